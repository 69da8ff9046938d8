/*
 * Ties the game window's roster menu entries to the players' commands. Each entry the window can
 * find by name runs its command and then redraws the window, so the menu's effect shows at once.
 */
#include "PlayersMenus.h"

#include "engine/ui/MainNames.h"
#include "platform/qt/GameWindowHost.h"
#include "players/Players.h"

#include <QAction>
#include <QWidget>

namespace quinx {

void attachPlayers(GameWindowHost &w, Players &players)
{
    // An entry the window lacks is skipped; each connection lives in the window's widget and ends
    // with it.
    auto on = [&w](const QString &name, auto fn) {
        if (QAction *act = w.action(name))
            QObject::connect(act, &QAction::triggered, &w.widget(), [&w, fn] {
                fn();
                w.render();
            });
    };
    on(frmMain::mnuChange, [&players] { players.changeCommand(); });
    // Both change entries lead to the same command.
    on(frmMain::mnuChange2, [&players] { players.changeCommand(); });
    on(frmMain::mnuNewPlayer, [&players] { players.newPlayerCommand(); });
    on(frmMain::mnuClear, [&players] { players.clearCommand(); });
    on(frmMain::mnuReset, [&players] { players.resetCommand(); });
}

} // namespace quinx
