#pragma once
// The tournament on the game window.
#include <functional>

namespace quinx {
class Core;
class GameWindowHost;
class Tournament;
namespace advisor {
class Advisor;
}
// Adds the tournament's controls and commands to the game window (the lead-gap target, the
// computers' panel, the menu entries) and makes the tournament's windows over it; openHelp is F1
// in those windows.
void attachTournament(GameWindowHost &w, Core &core, Tournament &tournament, advisor::Advisor &advisor,
                      std::function<void()> openHelp);
} // namespace quinx
