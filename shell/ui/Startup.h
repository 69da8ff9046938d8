#pragma once
namespace quinx {
class App;
// Starts the program's first window. Returns false when the program must end at once.
bool startProgram(App &app);
} // namespace quinx
