/*
 * Turns each call the game makes on its view into writes on the window's model, addressing every
 * control by a name from frmMain. The constructor registers all those names first, so that every
 * later lookup through m(name) or a setter refers to a known control. showStart sets the window's
 * first look, and the other methods change only what their arguments concern. The dice are drawn
 * by showing or hiding nine pip places per die, chosen from a fixed table for each face.
 */
#include "GameModelView.h"

#include "engine/Narration.h"
#include "engine/ui/MainNames.h"
#include "platform/Colours.h"
#include "platform/FormModel.h"
#include "platform/Text.h"

#include <QCoreApplication>

namespace quinx {

using namespace frmMain;

namespace {
constexpr int kFree = colour::FreeCell;  // free die and sheet cells
constexpr int kKept = colour::KeptFrame; // kept die and sheet frames
constexpr int kGrey = colour::Grey;      // the window's back colour
constexpr int kYellow = colour::Yellow;
// The pips' colour; showStart also gives the dice sum's text this same colour.
constexpr int kPip = colour::Blue;
constexpr int kPossible = 0x6E6E6E; // the greyed points a free box would take

// Pips shown for each face; faces 2, 3 and 6 have two drawings.
const QList<int> &pattern(int face, int o)
{
    // Returned for face 0 or for any face outside 1 to 6, so that no pip shows; it is static so
    // that the returned reference outlives the call.
    static const QList<int> none;
    // Places use Rond's 3×3 grid, in rows from the top left: 5 is the centre and 1, 3, 7 and 9 are
    // the corners. The lists are static because callers keep references to them.
    static const QList<int> p1{5}, p2a{3, 7}, p2b{1, 9}, p3a{3, 5, 7}, p3b{1, 5, 9}, p4{1, 3, 7, 9}, p5{1, 3, 5, 7, 9},
        p6a{1, 4, 7, 3, 6, 9}, p6b{1, 2, 3, 7, 8, 9};
    switch (face) {
    case 1: return p1;
    // Drawing 1 picks the first layout; any other value of o, 0 included, picks the second.
    case 2: return o == 1 ? p2a : p2b;
    case 3: return o == 1 ? p3a : p3b;
    case 4: return p4;
    case 5: return p5;
    // Face 6 with drawing 1 gives the two columns 1,4,7 and 3,6,9; with any other drawing it gives
    // the two rows 1,2,3 and 7,8,9.
    case 6: return o == 1 ? p6a : p6b;
    default: return none;
    }
}

// No value gives empty text, so the box shows blank rather than 0.
QString numberOrNothing(std::optional<int> n) { return n ? QString::number(*n) : QString(); }
} // namespace

std::unique_ptr<GameView> makeGameModelView(FormModel &window) { return std::make_unique<GameModelView>(window); }

// The names must be set before anything looks up a control through m(name).
GameModelView::GameModelView(FormModel &window) : m(window) { m.setNames(frmMain::all()); }

void GameModelView::showStart()
{
    // Five dice, numbered 0 to 4, as in showDiceArea and all().
    for (int i = 0; i < 5; ++i) {
        m(FormeDe(i)).back = kFree;
        m(FondDe(i));
        for (int k = 1; k <= 9; ++k) {
            Ctl &c = m(Rond(k, i));
            c.visible = false;
            // Pips start hidden in their colour; showDieFace later changes only their visibility.
            c.back = kPip;
        }
    }
    m(cmdLancer).text = QCoreApplication::translate("Jeu", "Lancer le dé");
    m(etiLancerDe).text = QCoreApplication::translate("Jeu", "Essai n° ");
    // Hidden until showThrowLabel shows it.
    m(etiLancerDe).visible = false;
    m(etiLancerDe).fore = 0x00FFFF;
    // Throw numbers 1 to 3 start hidden; showThrowNumber shows at most one of them.
    for (int i = 1; i <= 3; ++i) {
        Ctl &c = m(etiEssai(i));
        c.text = QString::number(i);
        c.visible = false;
        c.fore = 0x00FFFF;
    }
    m(etiTotalDes).text = QCoreApplication::translate("Jeu", "Somme des dés");
    m(etiTotalDes).fore = 0x004040;
    m(etiTotalDes).back = kFree;
    m(etiPointsde).fore = colour::Blue;
    m(etiPointsde).back = kFree;
    m(cmdBidon).text = QCoreApplication::translate("Jeu", "Bidon");

    m(grpScore).text = QCoreApplication::translate("Jeu", "Feuille de Score");
    m(grpScore).back = kKept;
    m(grp6).back = kKept;
    m(grp7).back = kKept;
    // The category groups stay disabled until showSheetOpen(true).
    m.setEnabled(grp6, false);
    m.setEnabled(grp7, false);
    for (Category c : kCategories) {
        m(cmdNbre(c)).text = sheetCaption(c);
        m(etiNbre(c)).back = kFree;
    }
    m(etiSubtotal).back = kFree;
    m(etiBonus).back = kFree;
    m(picScore).back = 0xFFFFC0;
    m(etiScoreActuel).text = QCoreApplication::translate("Jeu", "SCORE ACTUEL");
    m(etiScore0).text = QStringLiteral("0");
    m(etiMaxiScore).text = QCoreApplication::translate("Jeu", "Le score maximum est de 384 points.");
    m(etiMaxiScore).fore = 0xC0FFFF;

    m(etiAnnonce).fore = kGrey;
    m(etiDommage).fore = kYellow;

    // The target picture starts hidden; showTarget shows it.
    Ctl &target = m(imaCible);
    target.visible = false;
    target.picture = QStringLiteral(":/pictures/target.svg");
    target.tooltip = QCoreApplication::translate("Tournoi", " Combien dois-je faire pour passer en tête ? ");
}

// The same size and back colour whatever the box shows: only the text and its colour change.
void GameModelView::showScoreBox(Category c, std::optional<int> score, std::optional<int> preview)
{
    // With score 12 the box shows "12". With no score and a preview of 8 it shows "8". With
    // neither it is blank.
    m.setText(etiNbre(c), score ? QString::number(*score) : numberOrNothing(preview));
    // Only a preview is greyed; a taken score and an empty box both get kUnset.
    m.setFore(etiNbre(c), !score && preview ? kPossible : kUnset);
}

void GameModelView::showCategoryFree(Category c, bool free) { m.setEnabled(cmdNbre(c), free); }

void GameModelView::showTotals(std::optional<int> upperSubtotal, std::optional<int> bonus, int total)
{
    m.setText(etiSubtotal, numberOrNothing(upperSubtotal));
    m.setText(etiBonus, numberOrNothing(bonus));
    m.setText(etiScore0, QString::number(total));
}

void GameModelView::showSheetOpen(bool open)
{
    m.setEnabled(grp6, open);
    m.setEnabled(grp7, open);
}

void GameModelView::showSheetOwner(const QString &name)
{
    m.setText(grpScore, QCoreApplication::translate("FinDePartie", "Feuille de Score de %1").arg(upperName(name)));
}

void GameModelView::showScoreFinal(bool final)
{
    m.setText(etiScoreActuel, final ? QCoreApplication::translate("FinDePartie", "SCORE FINAL")
                                    : QCoreApplication::translate("FinDePartie", "SCORE ACTUEL"));
}

void GameModelView::showSheetVisible(bool shown) { m.setVisible(grpScore, shown); }

void GameModelView::showTournamentColours(bool tournament)
{
    // Tournament mode recolours the score cells and the three sheet frames; false restores the
    // colours that showStart set.
    const int cell = tournament ? colour::Pink : kFree;
    for (Category c : kCategories)
        m.setBack(etiNbre(c), cell);
    m.setBack(etiSubtotal, cell);
    m.setBack(etiBonus, cell);
    for (const QString &f : {grpScore, grp6, grp7})
        m.setBack(f, tournament ? colour::Salmon : kKept);
}

void GameModelView::showDieFace(int die, std::optional<int> face, int drawing)
{
    // With no face, pattern(0, 0) returns the empty list, so all nine pips are hidden.
    const QList<int> &pips = face ? pattern(*face, drawing) : pattern(0, 0);
    // Each place is visible only if the pattern lists it. For example, face 3 with drawing 1 shows
    // places 3, 5 and 7.
    for (int k = 1; k <= 9; ++k)
        m.setVisible(Rond(k, die), pips.contains(k));
}

void GameModelView::showDieKept(int die, bool kept) { m.setBack(FormeDe(die), kept ? kKept : kFree); }

void GameModelView::showDiceSum(std::optional<int> sum) { m.setText(etiPointsde, numberOrNothing(sum)); }

void GameModelView::showDiceArea(bool shown)
{
    for (int i = 0; i < 5; ++i)
        m.setVisible(FormeDe(i), shown);
    m.setVisible(etiTotalDes, shown);
    m.setVisible(etiPointsde, shown);
}

void GameModelView::showThrowButton(bool shown) { m.setVisible(cmdLancer, shown); }

void GameModelView::showThrowLabel(bool shown) { m.setVisible(etiLancerDe, shown); }

void GameModelView::showThrowNumber(int number)
{
    // A number of 0, or any number outside 1 to 3, hides all three labels.
    for (int i = 1; i <= 3; ++i)
        m.setVisible(etiEssai(i), i == number);
}

void GameModelView::showThrowAllowed(bool allowed) { m.setEnabled(cmdLancer, allowed); }

void GameModelView::showAnnouncement(const QString &text, const std::optional<QString> &reproach, bool lit)
{
    m.setText(etiAnnonce, text);
    // With no reproach, etiDommage keeps its old text, but its colour below still changes.
    if (reproach)
        m.setText(etiDommage, *reproach);
    // Lit: the announcement is yellow and the reproach grey. Unlit: the colours are swapped.
    m.setFore(etiAnnonce, lit ? kYellow : kGrey);
    m.setFore(etiDommage, lit ? kGrey : kYellow);
}

void GameModelView::clearAnnouncement()
{
    // Only the texts are cleared; the colours stay as the last showAnnouncement set them.
    m.setText(etiAnnonce, QString());
    m.setText(etiDommage, QString());
}

void GameModelView::focusThrow() { m.setFocus(cmdLancer); }
void GameModelView::focusCategory(Category c) { m.setFocus(cmdNbre(c)); }
// Focus goes to cmdBidon, the button labelled in showStart, so that no game control holds it.
void GameModelView::focusNowhere() { m.setFocus(cmdBidon); }

void GameModelView::showTarget(bool shown) { m.setVisible(imaCible, shown); }

void GameModelView::showTitle(const QString &title) { m.setCaption(title); }

void GameModelView::showSwitches(bool sound, bool suggestions, bool pointsPreview)
{
    m(mnuSon).checked = sound;
    m(mnuSuggere).checked = suggestions;
    m(mnuPointsPossibles).checked = pointsPreview;
}

void GameModelView::showNextLanguage(Language language)
{
    // Each entry is checked only for its own language; any other value unchecks both.
    m(mnuLangueFr).checked = language == Language::French;
    m(mnuLangueEn).checked = language == Language::English;
}

void GameModelView::showInstantComputers(bool instant) { m(mnuOrdiInstant).checked = instant; }

void GameModelView::showSavingNotice(const QString &text) { m.setText(etiSauvegarde, text); }

} // namespace quinx
