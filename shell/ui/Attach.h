#pragma once
// Each subsystem adds its controls and menu actions to the main window through one function.
namespace quinx {
class App;
class MainWindow;
void attachRecordsPanel(MainWindow &w, App &a); // stats/ui
void attachPlayers(MainWindow &w, App &a);      // players/ui
void attachTournament(MainWindow &w, App &a);   // tournament/ui
void attachHelpAbout(MainWindow &w, App &a);    // shell/ui help and about windows
void attachAdvisor(MainWindow &w, App &a);      // advisor/ui advice and game analysis
} // namespace quinx
