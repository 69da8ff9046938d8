#include "shell/App.h"
#include "engine/MainNames.h"
#include "shell/ui/Attach.h"
#include "shell/ui/MainWindow.h"

#include <QAction>

namespace quinx {

// The game menu's roster commands: change of player, new player, removal and reset.
void attachPlayers(MainWindow &w, App &a)
{
    auto on = [&w](const QString &name, auto fn) {
        if (QAction *act = w.action(name))
            QObject::connect(act, &QAction::triggered, &w, [&w, fn] {
                fn();
                w.render();
            });
    };
    on(frmMain::mnuChange, [&a] { a.players.changeCommand(); });
    on(frmMain::mnuChange2, [&a] { a.players.changeCommand(); });
    on(frmMain::mnuNewPlayer, [&a] { a.players.newPlayerCommand(); });
    on(frmMain::mnuClear, [&a] { a.players.clearCommand(); });
    on(frmMain::mnuReset, [&a] { a.players.resetCommand(); });
}

} // namespace quinx
