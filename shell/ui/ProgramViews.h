#pragma once
// The views the program tells its game window through, over the window's model: the game's
// (engine/ui/GameModelView) and the menus' (shell/ui/MenusModelView).
#include "shell/App.h"

namespace quinx {

AppViews programViews();

} // namespace quinx
