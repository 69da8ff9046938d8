#pragma once
// The views the program tells its game window through, over the window's model: the game's
// (engine/ui/GameModelView), the menus' (shell/ui/MenusModelView), the records panel's
// (stats/ui/RecordsModelView), the tournament windows' (tournament/ui/TournamentModelView) and the
// player windows' (players/ui/PlayersModelView).
#include "shell/App.h"

namespace quinx {

AppViews programViews();

} // namespace quinx
