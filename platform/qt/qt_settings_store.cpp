/*
 * Keeps each application's settings in an INI file named <application>.conf in one folder, the XDG
 * config folder by default. Writes collect in pending_, which read consults first. flush writes
 * each application's pending values in one atomic sync, clears them all and returns the first
 * failure. A file judged damaged is never read; on flush it is renamed with a .damaged suffix
 * before the new values go in.
 */
#include "platform/qt/qt_settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStringDecoder>
#include <filesystem>
#include <system_error>

#include "platform/qt/recent/xdg_base_folder.h"

namespace platform::qt {

namespace {

// Section and key join into a QSettings group path: section "Window" and key "Left" become
// "Window/Left".
QString settingsKey(const std::string& section, const std::string& key) {
    return QString::fromStdString(section) + QLatin1Char('/') + QString::fromStdString(key);
}

// QSettings reads nearly anything as INI; a file with NUL bytes or text that
// is not UTF-8 was written by something else, and is kept rather than redone.
bool looksLikeText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray bytes = file.readAll();
    // The decoded text is thrown away; decoding serves only to let hasError report bytes that are
    // not UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8);
    (void)QString(utf8(bytes));
    return !bytes.contains('\0') && !utf8.hasError();
}

// QSettings tells that a write failed, never why: a new file beside the
// settings, made and dropped as QSettings makes its own, finds the system's
// reason.
std::string whyNotWritable(const QString& path) {
    QSaveFile probe(path);
    if (!probe.open(QIODevice::WriteOnly)) {
        return probe.errorString().toStdString();
    }
    // cancelWriting drops the probe, so the settings file is left as it was.
    probe.cancelWriting();
    return "the system gave no reason";
}

}  // namespace

QtSettingsStore::QtSettingsStore(QString folder)
    : folder_(folder.isEmpty() ? userConfigFolder() : std::move(folder)) {}

QString QtSettingsStore::userConfigFolder() {
    return xdgBaseFolder("XDG_CONFIG_HOME", QStringLiteral(".config"));
}

QString QtSettingsStore::filePath(const std::string& application) const {
    return folder_ + QLatin1Char('/') + QString::fromStdString(application) +
           QStringLiteral(".conf");
}

bool QtSettingsStore::unusable(const std::string& application) {
    // The verdict is cached per application, so each file is checked once until flushApplication
    // sets it aside.
    if (auto known = unusable_.find(application); known != unusable_.end()) {
        return known->second;
    }
    QFileInfo file(filePath(application));
    bool damaged = false;
    // isSymLink also catches a dangling link, for which exists() is false; isFile then fails and
    // the file counts as damaged.
    if (file.exists() || file.isSymLink()) {
        QSettings settings(file.filePath(), QSettings::IniFormat);
        // Qt parses the lines of a section only when it is first read, and
        // only then reports their errors: read every key before asking.
        (void)settings.allKeys();
        damaged = !file.isFile() || !file.isReadable() || settings.status() != QSettings::NoError ||
                  !looksLikeText(file.filePath());
    }
    unusable_[application] = damaged;
    return damaged;
}

std::optional<std::string> QtSettingsStore::read(const std::string& application,
                                                 const std::string& section,
                                                 const std::string& key) {
    // Pending values answer first, so a value written before flush reads back even when the file
    // is unusable.
    if (auto found = pending_.find(Key{application, section, key}); found != pending_.end()) {
        return found->second;
    }
    if (unusable(application)) {
        return std::nullopt;
    }
    QSettings settings(filePath(application), QSettings::IniFormat);
    QVariant value = settings.value(settingsKey(section, key));
    if (!value.isValid()) {
        return std::nullopt;
    }
    return value.toString().toStdString();
}

void QtSettingsStore::write(const std::string& application, const std::string& section,
                            const std::string& key, const std::string& value) {
    pending_[Key{application, section, key}] = value;
}

std::optional<std::string> QtSettingsStore::flush() {
    std::set<std::string> applications;
    for (const auto& entry : pending_) {
        applications.insert(std::get<0>(entry.first));
    }
    std::optional<std::string> failure;
    for (const std::string& application : applications) {
        // Every application is flushed even after one fails; only the first problem is returned.
        if (auto problem = flushApplication(application); problem && !failure) {
            failure = problem;
        }
    }
    // Pending values are dropped even when their write failed.
    pending_.clear();
    return failure;
}

std::optional<std::string> QtSettingsStore::flushApplication(const std::string& application) {
    const QString path = filePath(application);
    QFileInfo file(path);
    // Only a regular file is set aside; a damaged path that is not a file stays where it is.
    if (unusable(application) && file.isFile()) {
        // Keep what could not be read rather than lose it to the new values.
        const QString keep = path + QStringLiteral(".damaged");
        // Any older .damaged copy is replaced.
        QFile::remove(keep);
        QFile unreadable(path);
        if (!unreadable.rename(keep)) {
            return "the unreadable file " + path.toStdString() + " could not be set aside (" +
                   unreadable.errorString().toStdString() + ")";
        }
        // Once the file is set aside, the application is no longer unusable, so later reads go to
        // the new file.
        unusable_[application] = false;
    }
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(file.absolutePath()).toStdString(),
                                        error);
    if (error) {
        return "the folder " + file.absolutePath().toStdString() + " could not be made (" +
               error.message() + ")";
    }
    QSettings settings(path, QSettings::IniFormat);
    // With atomic sync, QSettings writes to a temporary file and renames it over the old one, so a
    // failed write leaves the old file whole.
    settings.setAtomicSyncRequired(true);
    for (const auto& [key, value] : pending_) {
        if (std::get<0>(key) == application) {
            settings.setValue(settingsKey(std::get<1>(key), std::get<2>(key)),
                              QString::fromStdString(value));
        }
    }
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        return path.toStdString() + " could not be written (" + whyNotWritable(path) + ")";
    }
    return std::nullopt;
}

}  // namespace platform::qt
