#pragma once
// The views the program tells its game window through, over the window's model: the game's
// (engine/ui/GameModelView), the menus' (shell/ui/MenusModelView) and the records panel's
// (stats/ui/RecordsModelView).
#include "shell/App.h"

namespace quinx {

AppViews programViews();

} // namespace quinx
