#pragma once
// The help and about windows add their commands to the main window; every subsystem does the same
// through the attach function of its own ui folder.
namespace quinx {
class App;
class MainWindow;
void attachHelpAbout(MainWindow &w, App &a); // shell/ui help and about windows
} // namespace quinx
