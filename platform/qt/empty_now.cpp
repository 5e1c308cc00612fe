// --empty-now on Linux: the running program empties the lists when there is
// one; otherwise this start empties them alone and ends. It needs neither a
// display nor the settings, so it works from a terminal, a script or a
// desktop action.
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <optional>
#include <string>
#include <vector>

#include "platform/program.h"
#include "platform/qt/recent/recent_documents.h"
#include "platform/qt/recent/standard_error.h"
#include "platform/qt/session_bus_instance.h"
#include "platform/second_start.h"

namespace platform {

namespace {

// KDE's activity manager answers over the bus; a hung service must not hang
// the command.
constexpr int AnswersTimeoutMs = 30'000;

// Empties every list with no program running, and waits for the lists that
// answer later (KDE's activity manager) before it tells what failed.
std::vector<std::string> emptyAlone() {
    qt::RecentDocuments lists;
    lists.onProblem = nullptr;  // each problem is said once, by the caller
    lists.clear();
    std::optional<QStringList> problems;
    QEventLoop untilAnswered;
    lists.whenSettled([&](const QStringList& found) {
        problems = found;
        untilAnswered.quit();
    });
    if (!problems) {
        QTimer::singleShot(AnswersTimeoutMs, &untilAnswered, &QEventLoop::quit);
        untilAnswered.exec();
    }
    if (!problems) {
        return {"KDE's activity manager did not answer in time"};
    }
    std::vector<std::string> lines;
    for (const QString& problem : *problems) {
        lines.push_back(problem.toStdString());
    }
    return lines;
}

}  // namespace

int emptyRecentDocumentsNow(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    qt::SessionBusChannel runningProgram;
    return emptyListsNow(runningProgram, emptyAlone,
                         [](const std::string& line) { qt::sayOnStandardError(line); });
}

}  // namespace platform
