/*
 * Walks the folder's direct entries once and removes each .desktop file or link. It gathers a
 * problem for each entry, or for the folder, that fails for any reason but having vanished
 * already, so a missing folder yields no problems.
 */
#include "platform/qt/recent/kde_recent_documents_folder.h"

#include <QFile>
#include <filesystem>
#include <system_error>

namespace platform::qt {

namespace {

namespace fs = std::filesystem;

bool isDocumentLink(const fs::directory_entry& entry, std::error_code& error) {
    if (entry.path().extension() != ".desktop") {
        return false;
    }
    // symlink_status does not follow a link, so a link named like a .desktop file is removed
    // itself. A failed status gives no listed type, so the entry is kept and its error is reported
    // by the caller.
    const fs::file_type type = entry.symlink_status(error).type();
    return type == fs::file_type::regular || type == fs::file_type::symlink;
}

KdeFolderProblem problem(const fs::path& path, const std::error_code& error) {
    return {QFile::decodeName(path.c_str()), QString::fromLocal8Bit(error.message())};
}

}  // namespace

QList<KdeFolderProblem> emptyKdeRecentDocumentsFolder(const QString& folder) {
    QList<KdeFolderProblem> problems;
    const fs::path root = QFile::encodeName(folder).toStdString();
    std::error_code error;
    // The loop stops at the first error from opening or advancing the iterator; that error is
    // reported below against the folder itself, after the problems already gathered.
    for (fs::directory_iterator entry(root, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code entryError;
        if (isDocumentLink(*entry, entryError)) {
            fs::remove(entry->path(), entryError);
        }
        // Gone already is as good as removed.
        if (entryError && entryError != std::errc::no_such_file_or_directory) {
            problems << problem(entry->path(), entryError);
        }
    }
    // No folder means no list.
    if (error && error != std::errc::no_such_file_or_directory) {
        problems << problem(root, error);
    }
    return problems;
}

}  // namespace platform::qt
