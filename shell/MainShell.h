#pragma once
// The main window as a frame: its set-up, the two switches, the boss key, quitting and the help
// document.
#include "platform/Language.h"

#include <QString>

namespace quinx {

class App;
class HelpViewer;

class MainShell {
public:
    explicit MainShell(App &app) : a(app) {}
    // The mark of the language the next start takes, as the settings say.
    void markNextLanguage();

    // Load of the main window: the switches from records 4 and 5.
    void load();
    void toggleSuggestions(); // "Toujours suggérer"
    void toggleSound();       // "Effets Sonores"
    // "&Langue": the language of the next start, kept in the settings (the data file does not
    // change); the game says when it takes effect. The check mark shows the language chosen.
    void chooseLanguage(Language language);

    // Caption for a window shown or restored: the game's or the tournament's.
    QString normalCaption() const;
    // Caption and icon after a minimise: the disguise only after the boss key.
    bool bossMinimized = false;

    // QueryUnload: true when the window may close (the scores not saved yet are tried once more).
    // During a computer's game the question is about the tournament.
    bool queryUnload();

    // The help document of the language of the run (AIDE_EN.CHM and the pages of "aide_en" in
    // English, the French ones when they are missing): AIDE.CHM in the desktop's viewer when one is registered for it,
    // else the same pages in the program's own viewer, else the box that says it could not be opened. A topic
    // ("page.html#anchor") is where the program's own viewer opens; none keeps its page.
    void ouvreAide(const QString &topic = QString());
    // The program's own help window; none in a program without windows.
    void setHelpViewer(HelpViewer *viewer) { m_viewer = viewer; }

private:
    App &a;
    HelpViewer *m_viewer = nullptr;
};

extern const QString kGameTitle; // "Quinx"

} // namespace quinx
