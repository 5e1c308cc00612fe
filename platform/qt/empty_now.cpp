// --empty-now on Linux: the running program empties the lists when there is
// one; otherwise this start empties them alone and ends. It needs neither a
// display nor the settings, so it works from a terminal, a script or a
// desktop action. A failure is told where the person is, in a desktop
// notification too; a success only when asked (the desktop action).
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <optional>
#include <string>
#include <vector>

#include "platform/program.h"
#include "platform/qt/desktop_notification.h"
#include "platform/qt/recent/list_failures.h"
#include "platform/qt/recent/recent_documents.h"
#include "platform/qt/recent/standard_error.h"
#include "platform/qt/session_bus_instance.h"
#include "platform/second_start.h"

namespace platform {

namespace {

// KDE's activity manager answers over the bus; a hung service must not hang
// the command.
constexpr int AnswersTimeoutMs = 30'000;
// The notifications must reach the service before the command ends.
constexpr int NotificationsAtEndMs = 2'000;

// Empties every list with no program running, and waits for the lists that
// answer later (KDE's activity manager) before it tells what failed.
std::vector<Failure> emptyAlone() {
    qt::RecentDocuments lists;
    lists.onProblem = nullptr;  // each problem is told once, by the caller
    lists.clear();
    std::optional<QList<Failure>> problems;
    QEventLoop untilAnswered;
    lists.whenSettled([&](const QList<Failure>& found) {
        problems = found;
        untilAnswered.quit();
    });
    if (!problems) {
        QTimer::singleShot(AnswersTimeoutMs, &untilAnswered, &QEventLoop::quit);
        untilAnswered.exec();
    }
    if (!problems) {
        return {qt::activityHistoryFailure(
            QStringLiteral("the activity manager did not answer in time"))};
    }
    return {problems->begin(), problems->end()};
}

}  // namespace

int emptyRecentDocumentsNow(int argc, char** argv, EmptyNowSuccess success) {
    QCoreApplication application(argc, argv);
    qt::SessionBusChannel runningProgram;
    EmptyNowTelling tell;
    tell.say = [](const std::string& line) { qt::sayOnStandardError(line); };
    tell.notifyFailure = [](const std::string& notice) {
        qt::notifyDesktop(QString::fromStdString(notice));
    };
    if (success == EmptyNowSuccess::Notified) {
        tell.notifySuccess = [] {
            qt::notifyDesktop(QStringLiteral("Wisplet emptied the recent documents."),
                              qt::NoticeLifetime::Brief);
        };
    }
    const int status = emptyListsNow(runningProgram, emptyAlone, tell);
    qt::waitForNotifications(NotificationsAtEndMs);
    return status;
}

}  // namespace platform
