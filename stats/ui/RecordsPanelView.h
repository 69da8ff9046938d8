#pragma once
// The records panel on the game window.
#include <functional>

namespace quinx {
class Core;
class GameWindowHost;
class RecordsPanel;
// Adds the records panel's controls and menu commands to the game window; openHelp is F1 in the
// general ranking it opens.
void attachRecordsPanel(GameWindowHost &w, Core &core, RecordsPanel &records, std::function<void()> openHelp);
} // namespace quinx
