#include "Startup.h"

#include "players/ui/PlayerWindowsUi.h"
#include "shell/App.h"
#include "shell/ui/HelpViewerWindow.h"
#include "shell/ui/MainWindow.h"

#include <QCoreApplication>
#include <QTimer>

namespace quinx {

bool startProgram(App &a)
{
    // The help pages' own window, for a desktop without a program for AIDE.CHM (made at its first use).
    auto *help = new DesktopHelpViewer(a.services.shell);
    a.shell.setHelpViewer(help);
    // The player-selection window comes first; the game window is made when a player is chosen.
    auto *game = new MainWindowPlace(a);
    auto *windows = new DesktopPlayerWindows(a.players, *game, [&a] { a.shell.ouvreAide(); });
    // The windows go before the program's state does.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [&a, windows, game, help] {
        delete windows;
        delete game;
        a.shell.setHelpViewer(nullptr);
        delete help;
    });
    if (!a.players.startProgram())
        return false;
    // The history is checked against the data file in the background, a while after the first
    // window (the game window opens it sooner when it is made first).
    QTimer::singleShot(history::History::OpenAfterStartMs, &a.history, [&a] { a.history.open(); });
    return true;
}

} // namespace quinx
