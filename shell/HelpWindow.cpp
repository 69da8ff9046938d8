#include "HelpWindow.h"

#include "platform/Text.h"
#include "shell/AideNames.h"
#include "shell/App.h"

#include <QHash>

namespace quinx {

namespace {

struct HelpText {
    QString element;
    const char *lines[3];
};

// Lines 1 to 3 of each element's explanation; the faces 1 to 6 are built from their number.
const HelpText kTexts[] = {
    {frmAide::cmdBrelan, {"B R E L A N", "3 faces identiques", "Points calculés par le total des dés"}},
    {frmAide::cmdSuite, {"S U I T E", "", "5 chiffres qui se suivent pour 30 points"}},
    {frmAide::cmdFull, {"F U L L", "", "Un BRELAN + une PAIRE pour 30 points"}},
    {frmAide::cmdCarre, {"C A R R E", "", "4 faces identiques pour 40 points"}},
    {frmAide::cmdQuinx, {"Q U I N X", "", "5 faces identiques pour 50 points"}},
    {frmAide::cmdMaxi,
     {"M A X I", "L'addition des points des 5 dés.    ATTENTION  : si le MAXI",
      "est inférieur ou égal au MINI, tu marques 0 point à CHAQUE !"}},
    {frmAide::cmdMini,
     {"M I N I", "L'addition des points des 5 dés.    ATTENTION  : si le MINI",
      "est supérieur ou  égal au MAXI, tu marques 0 point à CHAQUE !"}},
    {frmAide::cmdSubtotal,
     {"S O U S - T O T A L", "Total de points des cases 1 à 6",
      "Si ce total atteint ou dépasse 65, tu gagnes 40 points de bonus"}},
    {frmAide::cmdBonus, {"B O N U S", "", "Ajoute 40 si ton SOUS-TOTAL atteint 65 points ou plus"}},
    {frmAide::grpScore, {"FEUILLE DE SCORE", "C'est ta Feuille de Score.", "C'était inscrit en haut..."}},
    {frmAide::cmdLancer,
     {"LANCER LES DES", "Lance les 5 dés, sauf ceux que tu as", " sélectionnés en cliquant dessus"}},
    {frmAide::etiPointsde, {"TOTAL DES DES", "", "L'addition des points des 5 dés"}},
    {frmAide::Label1, {"TOTAL DES DES", "", "L'addition des points des 5 dés"}},
    {frmAide::etiLancerDe, {"ESSAI N°", "Indique le numéro de l'essai à venir", "Il y en à 3 à chaque tour"}},
    {frmAide::etiDe, {"DESSIN D'UN DE", "(apparaît à la fin de chaque jeu)", "Lance une nouvelle partie"}},
    {frmAide::etiLast,
     {"DESSIN D'UN OEIL", "(apparaît à la fin du jeu si le dernier coup a nécessité 3 lancers)",
      "Permet de voir le dernier lancer OU le tableau des 10 meilleurs"}},
    {frmAide::Label4, {"ON EST DISTRAIT ?", "", "Eh ! Regarde où tu cliques !"}},
    {frmAide::form, {"DISTRAIT OU CURIEUX ?", "", "Eh ! Regarde où tu cliques !"}},
};

} // namespace

HelpWindow::HelpWindow(App &app) : a(app) {}

const QStringList &HelpWindow::elements()
{
    static const QStringList names = [] {
        QStringList n;
        for (int i = 1; i <= 6; ++i)
            n << frmAide::cmdNbre(i);
        for (const HelpText &t : kTexts)
            n << t.element;
        return n;
    }();
    return names;
}

QStringList HelpWindow::helpLines(const QString &element)
{
    for (int i = 1; i <= 6; ++i)
        if (element == frmAide::cmdNbre(i))
            return {QStringLiteral("LE N° ") + QString::number(i), QString(),
                    QStringLiteral("Total de points des dés tombés sur la face ") + QString::number(i)};
    for (const HelpText &t : kTexts)
        if (element == t.element)
            return {QString::fromUtf8(t.lines[0]), QString::fromUtf8(t.lines[1]), QString::fromUtf8(t.lines[2])};
    return {};
}

void HelpWindow::load()
{
    m.setCaption(QStringLiteral("A I D E    D U    Q U I N X"));
    height = ShortHeight;
    m.setText(frmAide::etiAide, QString());
    m.setText(frmAide::grpBases, QStringLiteral("Bases du Jeu "));
    m.setVisible(frmAide::grpBases, false);
    m(frmAide::etiDe).picture = QStringLiteral(":/pictures/die_small.svg");
    m(frmAide::etiLast).picture = QStringLiteral(":/pictures/eye.svg");
    m.setVisible(frmAide::etiDe, true);
    m.setVisible(frmAide::etiLast, true);
}

void HelpWindow::setStrip(const QString &text)
{
    height = TallHeight;
    m.setText(frmAide::etiAide, text);
    m.setFocus(frmAide::cmdOK);
}

void HelpWindow::showHelp(const QString &element)
{
    const QStringList lines = helpLines(element);
    if (lines.isEmpty())
        return;
    a.joueSon(SoundId::Plop, false);
    setStrip(lines.join(CRLF));
}

void HelpWindow::clickDie(int i)
{
    Q_UNUSED(i); // the five dice share one counter
    a.joueSon(SoundId::Plop, false);
    height = TallHeight;
    QString second = QStringLiteral("Clique une fois (ou touche 1 à 5) pour sélectionner le dé...") + CRLF
                     + QStringLiteral("...et une autre fois pour le déselectionner");
    QString first;
    if (diceClickCount == 0) {
        first = QStringLiteral("L'UN DES 5 DES");
    } else if (diceClickCount >= 1 && diceClickCount <= 4) {
        first = QStringLiteral("LE ") + QString::number(diceClickCount + 1) + QStringLiteral(" ème DES 5 DES ");
    } else if (diceClickCount == 5) {
        first = QStringLiteral("...ET ENCORE UN DE !");
    } else {
        a.joueSon(SoundId::Rire, false);
        second =
            QStringLiteral("Dis ") + a.s.currentPlayerName + QStringLiteral(", t'en a pas marre de faire le clown ?");
        diceClickCount = -1;
    }
    ++diceClickCount;
    setStrip(first + CRLF + second);
}

void HelpWindow::clickBases()
{
    m.setVisible(frmAide::grpBases, true);
    m.setVisible(frmAide::etiDe, false);
    m.setVisible(frmAide::etiLast, false);
    m.setFocus(frmAide::cmdOKBases);
    height = ShortHeight;
}

void HelpWindow::clickOKBases()
{
    m.setVisible(frmAide::grpBases, false);
    m.setVisible(frmAide::etiDe, true);
    m.setVisible(frmAide::etiLast, true);
    m.setFocus(frmAide::cmdOK);
}

void HelpWindow::clickHelpFile() { a.shell.ouvreAide(); }

void HelpWindow::keyReleased(int keyCode)
{
    if (keyCode == KeyF1)
        a.shell.ouvreAide();
}

void HelpWindow::clickOK()
{
    diceClickCount = 0;
    height = ShortHeight;
    closed = true;
}

} // namespace quinx
