#pragma once
// The advice and the game analysis on the game window.
namespace quinx {
class Core;
class GameWindowHost;
namespace advisor {
class Advisor;
}
// Adds the advice's marks and the commands "Conseil" and "Analyse de la partie" to the game window.
void attachAdvisor(GameWindowHost &w, Core &core, advisor::Advisor &advisor);
} // namespace quinx
