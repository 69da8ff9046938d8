#pragma once
// The players' commands on the game window.
namespace quinx {
class GameWindowHost;
class Players;
// The game menu's roster commands: change of player, new player, removal and reset.
void attachPlayers(GameWindowHost &w, Players &players);
} // namespace quinx
