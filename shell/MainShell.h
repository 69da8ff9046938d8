#pragma once
// The main window as a frame: its set-up, the two switches, the boss key, quitting and the help
// document.
#include <QString>

namespace quinx {

class App;

class MainShell {
public:
    explicit MainShell(App &app) : a(app) {}
    // Menu entries in their start state.
    void initMainModel();

    // Load of the main window: the switches from records 4 and 5.
    void load();
    void toggleSuggestions(); // "Toujours suggérer"
    void toggleSound();       // "Effets Sonores"

    // Caption for a window shown or restored: the game's or the tournament's.
    QString normalCaption() const;
    // Caption and icon after a minimise: the disguise only after the boss key.
    bool bossMinimized = false;

    // QueryUnload: true when the window may close (the scores not saved yet are tried once more).
    bool queryUnload();

    // Opens AIDE.CHM through the desktop shell, or says it could not.
    void ouvreAide();

private:
    App &a;
};

extern const QString kGameTitle; // "Quinx"

} // namespace quinx
