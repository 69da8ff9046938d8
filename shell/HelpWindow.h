#pragma once
// frmAide: the small copy of the game window where a click on any element explains it in the text
// strip at the bottom, the "Bases du Jeu" frame and the teasing counter of the drawn dice.

#include <QStringList>

namespace quinx {

class App;

// What the help window explains: a face's box (1 to 6, its number), a box or a part of the game
// window's copy, the hint above it, or the window's own background.
enum class HelpTopic {
    Face1 = 1,
    Face2,
    Face3,
    Face4,
    Face5,
    Face6,
    Brelan,
    Suite,
    Full,
    Carre,
    Quinx,
    Maxi,
    Mini,
    Subtotal,
    Bonus,
    Sheet,        // the score sheet's frame
    Throw,        // the throw button
    DiceSum,      // the dice's sum
    DiceSumTitle, // the title beside it
    ThrowNumber,  // "Essai n°"
    NewGameDie,   // the small die of the end of a game
    LastThrowEye, // the eye of the end of a game
    Hint,         // the line above the copy
    Background,
};

// What the help window is told, in its own terms. Its ui (shell/ui/HelpDialog's HelpModelView)
// puts it on the window's controls.
class HelpView {
public:
    virtual ~HelpView() = default;
    // The window as it opens: its title, the pictures, the rules' frame closed, no explanation.
    virtual void showStart() = 0;
    // An explanation on the text strip; the keyboard waits on OK.
    virtual void showStrip(const QString &text) = 0;
    // The frame of the game's bases opened (in place of the pictures) or closed again.
    virtual void showBases(bool shown) = 0;
};

class HelpWindow {
public:
    HelpWindow(App &app, HelpView &view);

    // The three lines shown for a topic.
    static QStringList helpLines(HelpTopic topic);

    bool stripShown = false; // the window is tall enough to show the text strip at its bottom
    int diceClickCount = 0;  // clicks on the drawn dice, shared by the five
    bool closed = false;

    void load();
    // Click of a part of the copy (or of the window background).
    void showHelp(HelpTopic topic);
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
    HelpView &m_view;
    App &a;
    QString m_spoken;
};

} // namespace quinx
