#pragma once
// frmAide: the small copy of the game window where a click on any element explains it in the text
// strip at the bottom, the "Bases du Jeu" frame and the teasing counter of the drawn dice.
#include "platform/FormModel.h"
#include "shell/AideNames.h"

#include <QStringList>

namespace quinx {

class App;

class HelpWindow {
public:
    explicit HelpWindow(App &app);

    // Elements that have a help text of their own; "frmAide" stands for the window background.
    static const QStringList &elements();
    // The three lines shown for an element; empty for an element without a text.
    static QStringList helpLines(const QString &element);

    FormModel m{frmAide::all()}; // frmAide
    bool stripShown = false;     // the window is tall enough to show the text strip at its bottom
    int diceClickCount = 0;      // clicks on the drawn dice, shared by the five
    bool closed = false;

    void load();
    // Click of an element of the table (or of the window background).
    void showHelp(const QString &element);
    // Click of a drawn die FondDé(i).
    void clickDie(int i);
    void clickBases();    // Command3 "Bases du Jeu"
    void clickOKBases();  // cmdOKBases
    void clickHelpFile(); // cmdAide "Fichier Aide"
    // A key released while the window itself has the keyboard focus.
    void keyReleased(int keyCode);
    void clickOK(); // cmdOK, Enter, Esc

    static constexpr int KeyF1 = 112;

    // The explanation shown since the last call, as a screen reader says it (its lines as one
    // sentence); empty when none was shown. The window hands it to the reader after each click.
    QString takeSpoken();

private:
    void setStrip(const QString &text);
    App &a;
    QString m_spoken;
};

} // namespace quinx
