// Runs one clearing as the program does, then keeps the event loop going for
// the given number of milliseconds (default 0) so that the second look at
// GTK's list and the replies of the session bus can happen. Problems go to
// standard error.
#include <QCoreApplication>
#include <QTimer>

#include "platform/qt/recent/recent_documents.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int runMs = arguments.size() > 1 ? arguments.at(1).toInt() : 0;
    platform::qt::RecentDocuments recentDocuments;
    recentDocuments.clear();
    QTimer::singleShot(runMs, &app, &QCoreApplication::quit);
    return QCoreApplication::exec();
}
