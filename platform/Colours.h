#pragma once
// The game's colours that more than one window uses, as 0xRRGGBB (the form models' `fore` and
// `back`, and the widgets' `setBackColour` / `setTextColour`). A colour only one window uses stays
// in that window's code.
namespace quinx::colour {

constexpr int FreeCell = 0x80FFFF;   // a free die, a free cell of the sheet, the records' notice
constexpr int KeptFrame = 0x00C0C0;  // a kept die, the sheet's frames, an empty slot of the roster
constexpr int Grey = 0x808080;       // the game window's ground
constexpr int Yellow = 0xFFFF00;     // the announcements' blink, the analysis' title
constexpr int Blue = 0x0000FF;       // the pips, a name or score put forward, a highlighted row
constexpr int WindowText = 0x000000; // the ordinary text of the lists and tables
constexpr int Red = 0xFF0000;        // the ranking's worst score
constexpr int Peach = 0xFFE0C0;      // the roster's names, the best table, the ranking and the standings
constexpr int Salmon = 0xFF8080;     // the worst table, the tournament's frames and windows
constexpr int Pink = 0xFFDDDD;       // the tournament's cells, the computer's panel

} // namespace quinx::colour
