#pragma once
// The views the program tells its game window through, over the window's model: the game's
// (engine/ui/GameModelView), the menus' (shell/ui/MenusModelView), the records panel's
// (stats/ui/RecordsModelView) and the tournament windows' (tournament/ui/TournamentModelView).
#include "shell/App.h"

namespace quinx {

AppViews programViews();

} // namespace quinx
