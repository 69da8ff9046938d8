/*
 * Runs the game's help window. helpLines maps a HelpTopic to three lines: a face's lines are built
 * from its number, and the others come from kTexts, all translated in the "AideDuJeu" context.
 * showHelp and clickDie put their text on the HelpView strip through setStrip, which also keeps a
 * one-sentence spoken form until takeSpoken hands it over and clears it. stripShown,
 * diceClickCount and closed are public state read by the window. load resets the strip flag when
 * the window opens, and clickOK resets the counter and marks the window closed.
 */
#include "HelpWindow.h"

#include "platform/Text.h"
#include "shell/App.h"

#include <QCoreApplication>
#include <QHash>

#include <utility>

namespace quinx {

namespace {

// One row of kTexts: a topic and its three untranslated source lines, with "" for a blank line.
struct HelpText {
    HelpTopic topic;
    const char *lines[3];
};

// Lines 1 to 3 of each element's explanation; the faces 1 to 6 are built from their number.
const HelpText kTexts[] = {
    {HelpTopic::Brelan,
     {QT_TRANSLATE_NOOP("AideDuJeu", "B R E L A N"), QT_TRANSLATE_NOOP("AideDuJeu", "3 faces identiques"),
      QT_TRANSLATE_NOOP("AideDuJeu", "Points calculés par le total des dés")}},
    {HelpTopic::Suite,
     {QT_TRANSLATE_NOOP("AideDuJeu", "S U I T E"), "",
      QT_TRANSLATE_NOOP("AideDuJeu", "5 chiffres qui se suivent pour 30 points")}},
    {HelpTopic::Full,
     {QT_TRANSLATE_NOOP("AideDuJeu", "F U L L"), "",
      QT_TRANSLATE_NOOP("AideDuJeu", "Un BRELAN + une PAIRE pour 30 points")}},
    {HelpTopic::Carre,
     {QT_TRANSLATE_NOOP("AideDuJeu", "C A R R E"), "",
      QT_TRANSLATE_NOOP("AideDuJeu", "4 faces identiques pour 40 points")}},
    {HelpTopic::Quinx,
     {QT_TRANSLATE_NOOP("AideDuJeu", "Q U I N X"), "",
      QT_TRANSLATE_NOOP("AideDuJeu", "5 faces identiques pour 50 points")}},
    {HelpTopic::Maxi,
     {QT_TRANSLATE_NOOP("AideDuJeu", "M A X I"),
      QT_TRANSLATE_NOOP("AideDuJeu", "L'addition des points des 5 dés.    ATTENTION  : si le MAXI"),
      QT_TRANSLATE_NOOP("AideDuJeu", "est inférieur ou égal au MINI, tu marques 0 point à CHAQUE !")}},
    {HelpTopic::Mini,
     {QT_TRANSLATE_NOOP("AideDuJeu", "M I N I"),
      QT_TRANSLATE_NOOP("AideDuJeu", "L'addition des points des 5 dés.    ATTENTION  : si le MINI"),
      QT_TRANSLATE_NOOP("AideDuJeu", "est supérieur ou  égal au MAXI, tu marques 0 point à CHAQUE !")}},
    {HelpTopic::Subtotal,
     {QT_TRANSLATE_NOOP("AideDuJeu", "S O U S - T O T A L"),
      QT_TRANSLATE_NOOP("AideDuJeu", "Total de points des cases 1 à 6"),
      QT_TRANSLATE_NOOP("AideDuJeu", "Si ce total atteint ou dépasse 65, tu gagnes 40 points de bonus")}},
    {HelpTopic::Bonus,
     {QT_TRANSLATE_NOOP("AideDuJeu", "B O N U S"), "",
      QT_TRANSLATE_NOOP("AideDuJeu", "Ajoute 40 si ton SOUS-TOTAL atteint 65 points ou plus")}},
    {HelpTopic::Sheet,
     {QT_TRANSLATE_NOOP("AideDuJeu", "FEUILLE DE SCORE"), QT_TRANSLATE_NOOP("AideDuJeu", "C'est ta Feuille de Score."),
      QT_TRANSLATE_NOOP("AideDuJeu", "C'était inscrit en haut...")}},
    {HelpTopic::Throw,
     {QT_TRANSLATE_NOOP("AideDuJeu", "LANCER LES DES"),
      QT_TRANSLATE_NOOP("AideDuJeu", "Lance les 5 dés, sauf ceux que tu as"),
      QT_TRANSLATE_NOOP("AideDuJeu", " sélectionnés en cliquant dessus")}},
    {HelpTopic::DiceSum,
     {QT_TRANSLATE_NOOP("AideDuJeu", "TOTAL DES DES"), "",
      QT_TRANSLATE_NOOP("AideDuJeu", "L'addition des points des 5 dés")}},
    {HelpTopic::DiceSumTitle,
     {QT_TRANSLATE_NOOP("AideDuJeu", "TOTAL DES DES"), "",
      QT_TRANSLATE_NOOP("AideDuJeu", "L'addition des points des 5 dés")}},
    {HelpTopic::ThrowNumber,
     {QT_TRANSLATE_NOOP("AideDuJeu", "ESSAI N°"),
      QT_TRANSLATE_NOOP("AideDuJeu", "Indique le numéro de l'essai à venir"),
      QT_TRANSLATE_NOOP("AideDuJeu", "Il y en à 3 à chaque tour")}},
    {HelpTopic::NewGameDie,
     {QT_TRANSLATE_NOOP("AideDuJeu", "DESSIN D'UN DE"),
      QT_TRANSLATE_NOOP("AideDuJeu", "(apparaît à la fin de chaque jeu)"),
      QT_TRANSLATE_NOOP("AideDuJeu", "Lance une nouvelle partie")}},
    {HelpTopic::LastThrowEye,
     {QT_TRANSLATE_NOOP("AideDuJeu", "DESSIN D'UN OEIL"),
      QT_TRANSLATE_NOOP("AideDuJeu", "(apparaît à la fin du jeu si le dernier coup a nécessité 3 lancers)"),
      QT_TRANSLATE_NOOP("AideDuJeu", "Permet de voir le dernier lancer OU le tableau des 10 meilleurs")}},
    {HelpTopic::Hint,
     {QT_TRANSLATE_NOOP("AideDuJeu", "ON EST DISTRAIT ?"), "",
      QT_TRANSLATE_NOOP("AideDuJeu", "Eh ! Regarde où tu cliques !")}},
    {HelpTopic::Background,
     {QT_TRANSLATE_NOOP("AideDuJeu", "DISTRAIT OU CURIEUX ?"), "",
      QT_TRANSLATE_NOOP("AideDuJeu", "Eh ! Regarde où tu cliques !")}},
};

// A line of the table in the language of the run ("" stays empty).
QString said(const char *line) { return *line ? QCoreApplication::translate("AideDuJeu", line) : QString(); }

} // namespace

// Only references are kept, so the app and the view must outlive this window.
HelpWindow::HelpWindow(App &app, HelpView &view) : m_view(view), a(app) {}

QStringList HelpWindow::helpLines(HelpTopic topic)
{
    // Relies on Face1 to Face6 having the values 1 to 6: Face3 gives "LE N° 3", a blank line, then
    // the sum line for face 3.
    const int face = int(topic);
    if (face >= 1 && face <= 6)
        return {QCoreApplication::translate("AideDuJeu", "LE N° ") + QString::number(face), QString(),
                QCoreApplication::translate("AideDuJeu", "Total de points des dés tombés sur la face ")
                    + QString::number(face)};
    // A topic matched by neither branch gives an empty list, which showHelp treats as nothing to
    // show.
    for (const HelpText &t : kTexts)
        if (topic == t.topic)
            return {said(t.lines[0]), said(t.lines[1]), said(t.lines[2])};
    return {};
}

void HelpWindow::load()
{
    // The window opens short, without a strip; diceClickCount is not reset here, only by clickOK.
    stripShown = false;
    m_view.showStart();
}

void HelpWindow::setStrip(const QString &text)
{
    stripShown = true;
    m_view.showStrip(text);
    // The lines run on as one text for the ear; the spaces that lay them out go, and words spelled
    // out letter by letter ("F U L L   H O U S E": single spaces part the letters, wider ones the
    // words) are said as words.
    QStringList lines;
    // Lines that come out empty are dropped, so a blank middle line adds no extra space to the
    // sentence.
    for (const QString &line : text.split(CRLF))
        if (const QString said = spelledAsWords(line); !said.isEmpty())
            lines << said;
    // Replaces any text not yet taken; only the latest explanation is kept.
    m_spoken = lines.join(QLatin1Char(' '));
}

// The text is handed over and cleared, so a second call with no new strip returns empty.
QString HelpWindow::takeSpoken() { return std::exchange(m_spoken, QString()); }

void HelpWindow::showHelp(HelpTopic topic)
{
    const QStringList lines = helpLines(topic);
    // An unknown topic plays no sound and leaves the strip as it was.
    if (lines.isEmpty())
        return;
    a.joueSon(SoundId::Plop, false);
    setStrip(lines.join(CRLF));
}

void HelpWindow::clickDie(int i)
{
    Q_UNUSED(i); // the five dice share one counter
    a.joueSon(SoundId::Plop, false);
    stripShown = true;
    // The usual second line; only the sixth click replaces it.
    QString second =
        QCoreApplication::translate("AideDuJeu", "Clique une fois (ou touche 1 à 5) pour sélectionner le dé...") + CRLF
        + QCoreApplication::translate("AideDuJeu", "...et une autre fois pour le déselectionner");
    QString first;
    // Traced from 0: the first click gives "L'UN DES 5 DES", the second to fifth give "LE 2 ème"
    // to "LE 5 ème", and the sixth gives "...ET ENCORE UN DE !". The seventh laughs, teases the
    // current player by name with an empty first line, and restarts the cycle.
    if (diceClickCount == 0) {
        first = QCoreApplication::translate("AideDuJeu", "L'UN DES 5 DES");
    } else if (diceClickCount >= 1 && diceClickCount <= 4) {
        first = QCoreApplication::translate("AideDuJeu", "LE ") + QString::number(diceClickCount + 1)
                + QCoreApplication::translate("AideDuJeu", " ème DES 5 DES ");
    } else if (diceClickCount == 5) {
        first = QCoreApplication::translate("AideDuJeu", "...ET ENCORE UN DE !");
    } else {
        a.joueSon(SoundId::Rire, false);
        second = QCoreApplication::translate("AideDuJeu", "Dis ") + a.s.currentPlayerName
                 + QCoreApplication::translate("AideDuJeu", ", t'en a pas marre de faire le clown ?");
        // Set to -1 so that the increment below brings it back to 0.
        diceClickCount = -1;
    }
    ++diceClickCount;
    // After the teasing branch, first is empty, so the strip starts with a blank line.
    setStrip(first + CRLF + second);
}

void HelpWindow::clickBases()
{
    // The bases frame takes the place of the pictures, and the strip flag drops with it.
    m_view.showBases(true);
    stripShown = false;
}

void HelpWindow::clickOKBases() { m_view.showBases(false); }

void HelpWindow::clickHelpFile() { a.shell.ouvreAide(); }

void HelpWindow::keyReleased(int keyCode)
{
    // F1 opens the same help document as the button, with no topic.
    if (keyCode == KeyF1)
        a.shell.ouvreAide();
}

void HelpWindow::clickOK()
{
    // Resetting the counter means the teasing starts over the next time the window opens.
    diceClickCount = 0;
    stripShown = false;
    closed = true;
}

} // namespace quinx
