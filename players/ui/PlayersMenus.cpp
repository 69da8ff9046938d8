#include "shell/ui/Attach.h"

#include "engine/App.h"
#include "shell/ui/MainWindow.h"

#include <QAction>

namespace quinx {

// The game menu's roster commands: change of player, new player, removal and reset.
void attachPlayers(MainWindow &w, App &a)
{
    auto on = [&w](const char *name, auto fn) {
        if (QAction *act = w.action(QString::fromUtf8(name)))
            QObject::connect(act, &QAction::triggered, &w, [&w, fn] {
                fn();
                w.render();
            });
    };
    on("mnuChange", [&a] { a.players.changeCommand(); });
    on("mnuChange2", [&a] { a.players.changeCommand(); });
    on("mnuNewPlayer", [&a] { a.players.newPlayerCommand(); });
    on("mnuClear", [&a] { a.players.clearCommand(); });
    on("mnuReset", [&a] { a.players.resetCommand(); });
}

} // namespace quinx
