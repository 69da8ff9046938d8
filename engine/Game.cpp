#include "Game.h"

#include "engine/Availability.h"
#include "engine/Core.h"
#include "engine/MainNames.h"
#include "engine/Narration.h"
#include "platform/Colours.h"
#include "platform/Platform.h"
#include "platform/Text.h"

#include <QCoreApplication>
#include <cmath>

namespace quinx {

using namespace frmMain;

namespace {
constexpr int kFree = colour::FreeCell;  // free die and sheet cells
constexpr int kKept = colour::KeptFrame; // kept die and sheet frames
constexpr int kGrey = colour::Grey;      // the window's back colour
constexpr int kYellow = colour::Yellow;
constexpr int kPip = colour::Blue;
constexpr int kPossible = 0x6E6E6E; // the greyed points a free box would take

// The combination named in the question before a 0.
QString combinationName(Category c)
{
    switch (c) {
    case Category::Brelan: return QCoreApplication::translate("Jeu", "BRELAN");
    case Category::Suite: return QCoreApplication::translate("Jeu", "SUITE");
    case Category::Full: return QCoreApplication::translate("Jeu", "FULL");
    case Category::Carre: return QCoreApplication::translate("Jeu", "Carré");
    default: return QCoreApplication::translate("Jeu", "QUINX");
    }
}

// Pips shown for each face; faces 2, 3 and 6 have two drawings chosen at random.
const QList<int> &pattern(int face, int o)
{
    static const QList<int> none;
    static const QList<int> p1{5}, p2a{3, 7}, p2b{1, 9}, p3a{3, 5, 7}, p3b{1, 5, 9}, p4{1, 3, 7, 9}, p5{1, 3, 5, 7, 9},
        p6a{1, 4, 7, 3, 6, 9}, p6b{1, 2, 3, 7, 8, 9};
    switch (face) {
    case 1: return p1;
    case 2: return o == 1 ? p2a : p2b;
    case 3: return o == 1 ? p3a : p3b;
    case 4: return p4;
    case 5: return p5;
    case 6: return o == 1 ? p6a : p6b;
    default: return none;
    }
}

// A uniform draw in [0, 1) from the random service; 0 without one.
double rnd(RandomService *random) { return random ? random->next() : 0.0; }

} // namespace

Game::Game(Core &app) : a(app)
{
    timAnnonce.setInterval(300);
    connect(&timAnnonce, &QTimer::timeout, this, &Game::onAnnonceTick);
}

void Game::initMainModel()
{
    FormModel &m = a.main;
    for (int i = 0; i < 5; ++i) {
        m(FormeDe(i)).back = kFree;
        m(FondDe(i));
        for (int k = 1; k <= 9; ++k) {
            Ctl &c = m(Rond(k, i));
            c.visible = false;
            c.back = kPip;
        }
    }
    m(cmdLancer).text = QCoreApplication::translate("Jeu", "Lancer le dé");
    m(etiLancerDe).text = QCoreApplication::translate("Jeu", "Essai n° ");
    m(etiLancerDe).visible = false;
    m(etiLancerDe).fore = 0x00FFFF;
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
}

// ---------------------------------------------------------------- the projection

void Game::showSheet()
{
    FormModel &m = a.main;
    for (Category c : kCategories) {
        showScoreBox(c);
        m.setEnabled(cmdNbre(c), m_sheet.isFree(c));
    }
    m.setText(etiSubtotal, m_sheet.upperFilledCount() > 0 ? QString::number(m_sheet.upperSubtotal()) : QString());
    const std::optional<int> bonus = m_sheet.bonus();
    m.setText(etiBonus, bonus ? QString::number(*bonus) : QString());
    m.setText(etiScore0, QString::number(m_sheet.scoreTotal()));
}

std::optional<int> Game::previewOf(Category c) const
{
    if (!a.s.pointsPreviewOn || !m_dice.onTable || m_turnEntered)
        return std::nullopt;
    return possiblePoints(m_sheet, m_dice.value, c);
}

void Game::showPossiblePoints()
{
    for (Category c : kCategories)
        showScoreBox(c);
}

// A category's box: its score once filled, else the greyed preview or nothing; the same size and
// back colour in every case.
void Game::showScoreBox(Category c)
{
    FormModel &m = a.main;
    const std::optional<int> s = m_sheet.score(c);
    const std::optional<int> p = s ? std::nullopt : previewOf(c);
    const QString text = s ? QString::number(*s) : p ? QString::number(*p) : QString();
    const int fore = p ? kPossible : kUnset;
    m.setText(etiNbre(c), text);
    m.setFore(etiNbre(c), fore);
}

void Game::showPips(int die, bool shown)
{
    const QList<int> &pips = pattern(m_dice.value[die], m_dice.drawing[die]);
    for (int k = 1; k <= 9; ++k)
        a.main.setVisible(Rond(k, die), shown && pips.contains(k));
}

void Game::showDice()
{
    FormModel &m = a.main;
    for (int i = 0; i < 5; ++i) {
        showPips(i, m_dice.onTable);
        m.setBack(FormeDe(i), m_dice.kept[i] ? kKept : kFree);
    }
    m.setText(etiPointsde, m_dice.onTable ? QString::number(m_dice.diceSum) : QString());
}

// ---------------------------------------------------------------- the turn and the dice

bool Game::computerPlays() const { return a.s.tournamentActive && m_tournament && m_tournament->computerPlays(); }

bool Game::personMayPlay() const { return availability(availabilityStateOf(a, false)).personPlays; }

void Game::lanceDes(Hand hand)
{
    if (hand == Hand::Person && !personMayPlay())
        return;
    FormModel &m = a.main;
    a.joueSon(SoundId::Lancer, false);
    m.setEnabled(grp6, true);
    m.setEnabled(grp7, true);
    stopAnnonce();
    regretMode = false;

    const DiceFlags keptBefore = m_dice.kept;
    throwFreeDice();
    recordThrow(keptBefore);
    emit diceThrown(m_dice.throwNumber, m_dice);

    switch (m_dice.throwNumber) {
    case 1: afterFirstThrow(); break;
    case 2: afterSecondThrow(); break;
    default: afterThirdThrow(); break;
    }
}

void Game::throwFreeDice()
{
    for (int i = 0; i < 5; ++i) {
        if (!m_dice.kept[i]) {
            m_dice.value[i] = int(std::floor(6.0 * rnd(a.services.random))) + 1;
            dessineDe(i);
        }
    }
    m_dice.diceSum = sumOf(m_dice.value);
    m_dice.keptAtLastThrow = m_dice.kept;
    m_dice.onTable = true;
    m_turnEntered = false;
    showDice();
    showPossiblePoints();
}

void Game::afterFirstThrow()
{
    FormModel &m = a.main;
    a.s.gameInProgress = true;
    emit a.events.availabilityChanged();
    m.setVisible(etiLancerDe, true);
    m.setVisible(etiEssai(1), true);
    CheckBigOnes();
    m_dice.throwNumber = 2;
}

void Game::afterSecondThrow()
{
    a.main.setVisible(etiEssai(1), false);
    a.main.setVisible(etiEssai(2), true);
    CheckBigOnes();
    m_dice.throwNumber = 3;
}

void Game::afterThirdThrow()
{
    FormModel &m = a.main;
    m.setEnabled(cmdLancer, false);
    m.setVisible(etiEssai(2), false);
    m.setVisible(etiEssai(3), true);
    focusBidon();
    m_dice.throwNumber = 1;
    if (m_sheet.filledCount() == kCategoryCount - 1) {
        enterLastCategory();
        return;
    }
    CheckBigOnes();
    if (a.s.suggestionsOn)
        CheckDiceCombination();
    else
        focusBidon();
}

void Game::enterLastCategory()
{
    // The end of a tournament's game may stop the tournament: its five of a kind is still none of
    // the player's.
    const bool tournament = a.s.tournamentActive;
    if (const std::optional<Category> c = m_sheet.firstFree())
        entreCategorie(*c, EntryMode::Automatic);
    // A five of a kind in this throw still counts, though nothing is announced.
    if (m_dice.compteFaces().quinx() && !tournament)
        writeQuinx();
}

void Game::basculeDe(int i, Hand hand)
{
    if (hand == Hand::Person && !personMayPlay())
        return;
    if (i < 0 || i > 4 || m_dice.throwNumber == 1)
        return;
    m_dice.kept[i] = !m_dice.kept[i];
    showDice();
    emit dieToggled(i, m_dice.kept[i]);
}

void Game::dessineDe(int i)
{
    if (i < 0 || i > 4)
        return;
    const int face = m_dice.value[i];
    int o = 0;
    if (face == 2 || face == 3 || face == 6)
        o = int(std::floor(2.0 * rnd(a.services.random)));
    m_dice.drawing[i] = o;
    showPips(i, true);
}

void Game::effaceDes()
{
    FormModel &m = a.main;
    m_dice.kept = DiceFlags{};
    m_dice.onTable = false;
    showDice();
    showPossiblePoints();
    m.setVisible(etiLancerDe, false);
    m.setEnabled(grp6, false);
    m.setEnabled(grp7, false);
    stopAnnonce();
    m_dice.throwNumber = 1;
    m_sheet.bonusJustAwarded = false;
    emit a.events.availabilityChanged();
}

void Game::finTour()
{
    for (int i = 1; i <= 3; ++i)
        a.main.setVisible(etiEssai(i), false);
}

void Game::afficheDes()
{
    FormModel &m = a.main;
    for (int i = 0; i < 5; ++i)
        m.setVisible(FormeDe(i), true);
    m.setVisible(etiTotalDes, true);
    m.setVisible(etiPointsde, true);
    m.setVisible(cmdLancer, true);
    m.setFocus(cmdLancer);
}

// ---------------------------------------------------------------- the score sheet

// While a computer plays, the focus stays where it is: a reader would name the sheet and a box at
// each of its combinations, between the news of its throws.
void Game::focusCategory(Category c)
{
    if (!computerPlays())
        a.main.setFocus(cmdNbre(c));
}
void Game::focusBidon() { a.main.setFocus(cmdBidon); }

void Game::entreCategorie(Category c, EntryMode mode)
{
    if (number(c) < 1 || number(c) > kCategoryCount || !m_sheet.isFree(c))
        return;
    if (mode == EntryMode::ByPlayer && !personMayPlay())
        return;
    bool entered = false;
    if (isUpper(c))
        entered = enterUpper(c);
    else if (c == Category::Maxi || c == Category::Mini)
        entered = enterMaxiMini(c, mode);
    else
        entered = enterCombination(c, mode);
    if (!entered)
        return;
    recordEntry(c);
    emit categoryEntered(c, m_sheet);
    if (m_sheet.filledCount() == kCategoryCount && !endOfGame())
        return;
    effaceDes();
    finTour();
}

// The sheet's part of the end of an entry: the throw button comes back for the next turn.
void Game::endTurnOnSheet()
{
    m_turnEntered = true;
    showSheet();
    a.main.setEnabled(cmdLancer, true);
    a.main.setFocus(cmdLancer);
}

bool Game::enterUpper(Category c)
{
    const int points = scoreFor(c, m_dice.value);
    a.joueSon(SoundId::Laser, true);
    m_sheet.fill(c, points);
    endTurnOnSheet();
    checkBonus();
    return true;
}

bool Game::enterCombination(Category c, EntryMode mode)
{
    const int points = scoreFor(c, m_dice.value);
    if (points > 0) {
        a.joueSon(SoundId::Laser, true);
    } else if (!confirmZero(c, mode)) {
        return false;
    }
    m_sheet.fill(c, points);
    endTurnOnSheet();
    return true;
}

bool Game::confirmZero(Category c, EntryMode mode)
{
    if (mode == EntryMode::Automatic)
        return true;
    if (mode == EntryMode::ByComputer) {
        a.joueSon(SoundId::Zero, true);
        return true;
    }
    const QString text = QCoreApplication::translate("Jeu", "Sans %1, tu marqueras 0 point.").arg(combinationName(c))
                         + CRLF + QCoreApplication::translate("Jeu", "      Es-tu d'accord ?");
    if (!a.msg.askYes(QCoreApplication::translate("Jeu", " A T T E N T I O N     ! "), text))
        return false;
    a.joueSon(SoundId::Zero, true);
    return true;
}

bool Game::enterMaxiMini(Category c, EntryMode mode)
{
    const PairEntry e = maxiMiniEntry(m_sheet, c, m_dice.diceSum);
    (c == Category::Maxi ? m_sheet.maxiValue : m_sheet.miniValue) = e.value; // kept even when the player says No
    if (!e.breaksPair) {
        a.joueSon(SoundId::Laser, true);
        m_sheet.fill(c, e.value);
    } else {
        if (!confirmBrokenPair(c, e, mode))
            return false;
        tellBrokenPair(c, e);
        m_sheet.breakPair();
    }
    endTurnOnSheet();
    return true;
}

bool Game::confirmBrokenPair(Category c, const PairEntry &e, EntryMode mode)
{
    if (mode == EntryMode::Automatic)
        return true;
    if (mode == EntryMode::ByComputer) {
        a.joueSon(SoundId::Zero, true);
        return true;
    }
    const QString o = QString::number(e.otherValue);
    const QString text =
        c == Category::Maxi
            ? QCoreApplication::translate("Jeu", "Ton score MAXI doit être supérieur à ton score MINI.") + CRLF
                  + QCoreApplication::translate("Jeu", "Si tu cliques sur OUI tu marqueras 0 et perdras les ") + CRLF
                  + o + QCoreApplication::translate("Jeu", " points de ton score MINI.         Es-tu d'accord ?")
            : QCoreApplication::translate("Jeu", "Ton score MINI doit être inférieur à ton score MAXI.") + CRLF
                  + QCoreApplication::translate("Jeu", "Si tu cliques sur OUI tu marqueras 0 et perdras les ") + CRLF
                  + o + QCoreApplication::translate("Jeu", " points de ton score MAXI.         Es-tu d'accord ?");
    if (!a.msg.askYes(QCoreApplication::translate("Jeu", "A T T E N T I O N   !"), text))
        return false;
    a.joueSon(SoundId::Zero, true);
    return true;
}

// The box that tells a broken pair, shown also when the last category is entered by itself.
void Game::tellBrokenPair(Category c, const PairEntry &e)
{
    const QString name = a.s.currentPlayerName;
    const QString o = QString::number(e.otherValue);
    const bool equal = e.value == e.otherValue;
    if (c == Category::Maxi) {
        const QString tail =
            CRLF + CRLF
            + QCoreApplication::translate("Jeu", "Zéro au MAXI et tu perds les %1 points de ton score MINI.").arg(o);
        if (equal)
            a.msg.say(QCoreApplication::translate("Jeu", "Pas de chance %1 !").arg(name),
                      QCoreApplication::translate("Jeu", "Ton score MAXI est égal à ton score MINI !") + tail);
        else
            a.msg.say(QCoreApplication::translate("Jeu", "Aïe aïe aïe %1 !").arg(name),
                      QCoreApplication::translate("Jeu", "Ton score MAXI est inférieur à ton score MINI !") + tail);
    } else {
        const QString last =
            QCoreApplication::translate("Jeu", "Zéro au MINI et tu perds les %1 points de ton score MAXI.").arg(o);
        if (equal)
            a.msg.say(QCoreApplication::translate("Jeu", "Alors ça c'est balot %1 !").arg(name),
                      QCoreApplication::translate("Jeu", "Ton score MINI est égal à ton score MAXI !") + CRLF + CRLF
                          + last);
        else
            a.msg.say(QCoreApplication::translate("Jeu", "%1 ! Qu'as-tu fait !").arg(name), last);
    }
}

bool Game::endOfGame()
{
    if (a.s.tournamentActive) {
        // Taken before the tournament sets the next game up on the sheet; nobody leaves with nothing
        // (the tournament gives the point as the ordinary end does).
        FinishedGame done{m_record, m_sheet, true, computerPlays()};
        if (done.sheet.scoreTotal() == 0)
            done.sheet.giveOnePoint();
        done.record.finalScore = done.sheet.scoreTotal();
        emit tournamentGameEnded(m_tournament ? m_tournament->participantName() : a.s.currentPlayerName,
                                 done.record.finalScore);
        const bool goesOn = !m_tournament || m_tournament->gameEnded();
        emit gameFinished(done);
        return goesOn;
    }
    finPartie(); // the game reaches the history, then the data file
    emit ordinaryGameOver();
    return true;
}

void Game::checkBonus()
{
    switch (bonusAfterUpperEntry(m_sheet)) {
    case BonusOutcome::Won:
        a.msg.say(QCoreApplication::translate("Jeu", "BONUS DE POINTS"),
                  QCoreApplication::translate("Jeu", "Bravo, tu gagnes le bonus de 40 points"));
        a.joueSon(SoundId::Bonus, false);
        m_sheet.setBonus(kBonusPoints);
        m_sheet.bonusJustAwarded = true;
        showSheet();
        break;
    case BonusOutcome::Missed: {
        const int subtotal = m_sheet.upperSubtotal();
        const int missing = kBonusThreshold - subtotal;
        a.msg.say(QCoreApplication::translate("Jeu", "Bonus de 40 points"),
                  QCoreApplication::translate("Jeu", "Avec un SOUS-TOTAL de %1").arg(subtotal) + CRLF
                      + QCoreApplication::translate("Jeu", "   il te manque %1 point%2")
                            .arg(missing)
                            .arg(missing > 1 ? QStringLiteral("s") : QString())
                      + CRLF + QCoreApplication::translate("Jeu", "   pour gagner le bonus."));
        a.joueSon(SoundId::Zero, true);
        m_sheet.setBonus(0);
        showSheet();
        break;
    }
    case BonusOutcome::Undecided: break;
    }
}

// ---------------------------------------------------------------- combinations and suggestions

void Game::stopAnnonce()
{
    timAnnonce.stop();
    a.main.setText(etiAnnonce, QString());
    a.main.setText(etiDommage, QString());
}

void Game::CheckBigOnes() { applyAnnouncement(rules::CheckBigOnes(m_sheet, m_dice.compteFaces(), a.s.suggestionsOn)); }

void Game::applyAnnouncement(const rules::Announcement &an)
{
    emit announcementMade(an);
    if (an.fiveOfAKind && !a.s.tournamentActive)
        writeQuinx();
    if (an.regret)
        regretMode = true;
    if (an.text) {
        announceText = *an.text;
        if (!timAnnonce.isActive())
            timAnnonce.start();
    }
    if (an.focus)
        focusCategory(*an.focus);
}

void Game::CheckDiceCombination()
{
    applySuggestion(rules::CheckDiceCombination(m_sheet, m_dice.compteFaces(), m_dice.diceSum));
}

void Game::applySuggestion(const rules::Suggestion &s)
{
    switch (s.move) {
    case rules::Suggestion::Move::ToCategory: focusCategory(s.category); break;
    case rules::Suggestion::Move::Nowhere: focusBidon(); break;
    case rules::Suggestion::Move::Stay: break;
    }
}

void Game::writeQuinx()
{
    ++a.s.quinxRunningCount;
    a.data.setQuinxCount(a.s.currentPlayerRecord, a.s.quinxRunningCount);
    ++a.s.seriesQuinxCount;
}

void Game::onAnnonceTick()
{
    FormModel &m = a.main;
    m.setText(etiAnnonce, announceText);
    if (regretMode)
        m.setText(etiDommage, QCoreApplication::translate("Jeu", "Dommage %1...").arg(a.s.currentPlayerName));
    m_annonceLit = !m_annonceLit;
    m.setFore(etiAnnonce, m_annonceLit ? kYellow : kGrey);
    m.setFore(etiDommage, m_annonceLit ? kGrey : kYellow);
}

// ---------------------------------------------------------------- the record of moves

void Game::recordThrow(const DiceFlags &keptBefore)
{
    // The first throw of a turn opens the turn's record.
    if (m_record.turns.empty() || m_record.turns.back().category || m_dice.throwNumber == 1)
        m_record.turns.push_back({});
    m_record.turns.back().throws.push_back({keptBefore, m_dice.value});
}

void Game::recordEntry(Category c)
{
    if (m_record.turns.empty() || m_record.turns.back().category)
        m_record.turns.push_back({});
    TurnRecord &t = m_record.turns.back();
    t.category = c;
    t.score = m_sheet.score(c).value_or(0);
}

} // namespace quinx
