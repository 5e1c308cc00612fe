// The reference for start-up and memory: a Qt 6 tray program with an icon
// and a menu, nothing else.
#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QMenu menu;
    QObject::connect(menu.addAction(QStringLiteral("Quit")), &QAction::triggered, &application,
                     &QCoreApplication::quit);
    QSystemTrayIcon icon(QIcon(QStringLiteral(":/bench/wisplet.png")));
    icon.setContextMenu(&menu);
    icon.show();
    return QApplication::exec();
}
