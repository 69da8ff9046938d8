#include "Startup.h"

#include "shell/App.h"
#include "players/ui/PlayerWindowsUi.h"
#include "shell/ui/MainWindow.h"

#include <QCoreApplication>

namespace quinx {

bool startProgram(App &a)
{
    auto *windows = new DesktopPlayerWindows(a);
    a.players.setWindows(windows);
    // The windows go before the program's state does.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [&a, windows] {
        a.players.setWindows(nullptr);
        delete windows;
        delete MainWindow::instance();
    });
    // The player-selection window comes first; the game window is made when a player is chosen.
    return a.players.startProgram();
}

} // namespace quinx
