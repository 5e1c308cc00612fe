#include "platform/qt/qt_shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <utility>

#include "platform/notify_icon_fields.h"
#include "platform/qt/qt_binding.h"
#include "platform/qt/qt_form_view.h"
#include "platform/shell_functions.h"

namespace platform::qt {

namespace {

// The shell's results: above 32 is success.
constexpr std::intptr_t OpenedOk = 42;
constexpr std::intptr_t FileNotFound = 2;
constexpr std::intptr_t NoAssociation = 31;

// Only these schemes are handed to the desktop's opener; any other text is
// neither a path nor an address this program opens.
bool isOpenableAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("mailto") || scheme == QLatin1String("http") ||
                             scheme == QLatin1String("https"));
}

}  // namespace

QtShell::QtShell(QtBinding& binding) : binding_(binding), tray_(binding) {
    recentDocuments_.onProblem = [this](const Failure& problem) {
        binding_.reportFailure(problem);
    };
}

void QtShell::addToRecentDocs(std::uint32_t flags, const void* item) {
    // Flags 0 with no item empties the lists; anything else would add an item,
    // which this program never asks for.
    if (flags == 0 && item == nullptr) {
        recentDocuments_.clear();
        // A list that failed before and was emptied this time may fail anew
        // later: that is then a new failure, told again.
        recentDocuments_.whenSettled([this](const QList<Failure>& problems) {
            for (const Failure& problem : std::exchange(listFailures_, problems)) {
                if (!problems.contains(problem)) {
                    binding_.failureCleared(problem.line);
                }
            }
        });
    }
}

std::int32_t QtShell::notifyIcon(std::uint32_t message, std::span<std::uint8_t, 88> record) {
    NotifyIconRecord copy{};
    std::copy(record.begin(), record.end(), copy.begin());
    NotifyIconFields fields = readNotifyIconFields(copy);
    if (fields.cbSize != static_cast<std::int32_t>(copy.size())) {
        return 0;
    }
    switch (message) {
        case NIM_ADD:
            return tray_.add(fields) ? 1 : 0;
        case NIM_DELETE:
            return tray_.remove(fields) ? 1 : 0;
        default:
            return 0;
    }
}

std::intptr_t QtShell::execute(std::int32_t /*owner*/, const std::string& verb,
                               const std::string& file, const char* parameters,
                               const char* /*directory*/, std::int32_t /*showCommand*/) {
    // The desktop's opener takes no verb, parameters or window size: only an
    // open of a plain target is honoured, and no command line is ever built.
    const QString operation = QString::fromStdString(verb);
    if ((!operation.isEmpty() &&
         operation.compare(QLatin1String("open"), Qt::CaseInsensitive) != 0) ||
        (parameters != nullptr && *parameters != '\0')) {
        return NoAssociation;
    }
    const QString target = QString::fromStdString(file);
    QUrl url;
    if (QDir::isAbsolutePath(target)) {
        if (!QFileInfo::exists(target)) {
            return FileNotFound;
        }
        url = QUrl::fromLocalFile(target);
    } else {
        url = QUrl(target, QUrl::StrictMode);
        if (!isOpenableAddress(url)) {
            return FileNotFound;
        }
    }
    return QDesktopServices::openUrl(url) ? OpenedOk : NoAssociation;
}

std::int32_t QtShell::setForegroundWindow(std::int32_t window) {
    QtFormView* view = binding_.viewByHandle(window);
    if (view == nullptr) {
        return 0;
    }
    view->bringToFront();
    return 1;
}

}  // namespace platform::qt
