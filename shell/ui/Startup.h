#pragma once
namespace quinx {
class App;
// Starts the program's first window. Returns false when the program must end at once.
bool startProgram(App &app);
// Tells the program (`App::firstWindowShown`, with this delay) when the first of its windows is
// exposed on the screen, whichever it is: the selection window, a new player's window or a box.
void watchFirstWindow(App &app, int delayMs);
} // namespace quinx
