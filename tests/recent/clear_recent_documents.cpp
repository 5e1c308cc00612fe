// Runs the clearing as the program does. `wisplet_recent_clear [ms]` clears
// once, then keeps the event loop going for `ms` milliseconds (default 0) so
// that the watch on GTK's list and the replies of the session bus can happen.
// `wisplet_recent_clear --each-line` stays running like the program and clears
// once for each line read from standard input, answering "cleared" on standard
// output; it ends 1.5 s after the input ends. Problems go to standard error,
// their notices to standard output as "notice: ...".
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <array>
#include <cstdio>

#include "platform/qt/recent/recent_documents.h"

namespace {

constexpr int afterInputEndsMs = 1500;

void clearOnEachLine(platform::qt::RecentDocuments& recentDocuments, QTimer& quit) {
    auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &quit);
    QObject::connect(input, &QSocketNotifier::activated, &quit, [&recentDocuments, &quit, input] {
        std::array<char, 256> chunk{};
        const ssize_t got = ::read(STDIN_FILENO, chunk.data(), chunk.size());
        if (got <= 0) {
            input->setEnabled(false);
            quit.start(afterInputEndsMs);
            return;
        }
        for (ssize_t at = 0; at < got; ++at) {
            if (chunk.at(static_cast<std::size_t>(at)) == '\n') {
                recentDocuments.clear();
                std::puts("cleared");
                std::fflush(stdout);
            }
        }
    });
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    platform::qt::RecentDocuments recentDocuments;
    recentDocuments.onProblem = [](const platform::Failure& problem) {
        std::fprintf(stderr, "wisplet: %s\n", problem.line.c_str());
        std::printf("notice: %s\n", problem.notice.c_str());
        std::fflush(stdout);
    };
    QTimer quit;
    quit.setSingleShot(true);
    QObject::connect(&quit, &QTimer::timeout, &app, &QCoreApplication::quit);
    if (arguments.size() > 1 && arguments.at(1) == QStringLiteral("--each-line")) {
        clearOnEachLine(recentDocuments, quit);
    } else {
        recentDocuments.clear();
        quit.start(arguments.size() > 1 ? arguments.at(1).toInt() : 0);
    }
    return QCoreApplication::exec();
}
