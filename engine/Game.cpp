/*
 * Plays the turns on the score sheet. A throw draws the free dice, records the throw and updates
 * the window, then, by throw number, announces combinations or suggests a category. An entry
 * scores the dice into a category, confirming zeros and broken Maxi/Mini pairs with the person,
 * then clears the dice or ends the game. m_dice.throwNumber drives the turn: it is 1 before the
 * first throw and again after the third, when dice cannot be toggled. Moves sent by a person are
 * checked against availability first; other hands and entry modes are not.
 */
#include "Game.h"

#include "engine/Availability.h"
#include "engine/Core.h"
#include "engine/Narration.h"
#include "platform/Platform.h"
#include "platform/Text.h"

#include <QCoreApplication>
#include <cmath>

namespace quinx {

namespace {
// The combination named in the question before a 0.
QString combinationName(Category c)
{
    // Reached only through confirmZero from enterCombination, whose categories are Brelan to
    // Quinx, so the default names Quinx.
    switch (c) {
    case Category::Brelan: return QCoreApplication::translate("Jeu", "BRELAN");
    case Category::Suite: return QCoreApplication::translate("Jeu", "SUITE");
    case Category::Full: return QCoreApplication::translate("Jeu", "FULL");
    case Category::Carre: return QCoreApplication::translate("Jeu", "Carré");
    default: return QCoreApplication::translate("Jeu", "QUINX");
    }
}

// A uniform draw in [0, 1) from the random service; 0 without one.
double rnd(RandomService *random) { return random ? random->next() : 0.0; }

} // namespace

Game::Game(Core &app) : a(app)
{
    // The announcement blinks: each 300 ms tick turns it on or off (onAnnonceTick).
    timAnnonce.setInterval(300);
    connect(&timAnnonce, &QTimer::timeout, this, &Game::onAnnonceTick);
}

// ---------------------------------------------------------------- what the window is told

void Game::showSheet()
{
    for (Category c : kCategories) {
        showScoreBox(c);
        a.gameView().showCategoryFree(c, m_sheet.isFree(c));
    }
    // The subtotal stays blank rather than 0 until a face category is filled.
    a.gameView().showTotals(m_sheet.upperFilledCount() > 0 ? std::optional<int>(m_sheet.upperSubtotal()) : std::nullopt,
                            m_sheet.bonus(), m_sheet.scoreTotal());
}

std::optional<int> Game::previewOf(Category c) const
{
    // No preview when the switch is off, before the turn's first throw or once its entry is made;
    // m_turnEntered is set by endTurnOnSheet and cleared by the next throw.
    if (!a.s.pointsPreviewOn || !m_dice.onTable || m_turnEntered)
        return std::nullopt;
    return possiblePoints(m_sheet, m_dice.value, c);
}

void Game::showPossiblePoints()
{
    for (Category c : kCategories)
        showScoreBox(c);
}

// A category's box: its score once filled, else the preview or nothing.
void Game::showScoreBox(Category c)
{
    const std::optional<int> score = m_sheet.score(c);
    // A filled box shows its score and never a preview.
    a.gameView().showScoreBox(c, score, score ? std::nullopt : previewOf(c));
}

void Game::showPips(int die, bool shown)
{
    a.gameView().showDieFace(die, shown ? std::optional<int>(m_dice.value[die]) : std::nullopt, m_dice.drawing[die]);
}

void Game::showDice()
{
    for (int i = 0; i < 5; ++i) {
        showPips(i, m_dice.onTable);
        a.gameView().showDieKept(i, m_dice.kept[i]);
    }
    a.gameView().showDiceSum(m_dice.onTable ? std::optional<int>(m_dice.diceSum) : std::nullopt);
}

// ---------------------------------------------------------------- the turn and the dice

bool Game::computerPlays() const { return a.s.tournamentActive && m_tournament && m_tournament->computerPlays(); }

// The advice moment does not enter personPlays, so false serves.
bool Game::personMayPlay() const { return availability(availabilityStateOf(a, false)).personPlays; }

void Game::lanceDes(Hand hand)
{
    // Only a person's throw is checked here; other hands throw unchecked.
    if (hand == Hand::Person && !personMayPlay())
        return;
    a.joueSon(SoundId::Lancer, false);
    a.gameView().showSheetOpen(true);
    stopAnnonce();
    regretMode = false;

    // The flags in force for this throw, written into the record with its faces.
    const DiceFlags keptBefore = m_dice.kept;
    throwFreeDice();
    recordThrow(keptBefore);
    emit diceThrown(m_dice.throwNumber, m_dice);

    // throwNumber is still the number of the throw just made; each after-step advances it, and the
    // third sets it back to 1.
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
            // A draw r in [0, 1) gives floor(6r) + 1, from 1 to 6: r = 0.5 gives 4; without a
            // random service every draw is 0, so every face is 1.
            m_dice.value[i] = int(std::floor(6.0 * rnd(a.services.random))) + 1;
            dessineDe(i);
        }
    }
    m_dice.diceSum = sumOf(m_dice.value);
    m_dice.keptAtLastThrow = m_dice.kept;
    m_dice.onTable = true;
    // The new throw reopens the turn for entry and for previews.
    m_turnEntered = false;
    showDice();
    showPossiblePoints();
}

void Game::afterFirstThrow()
{
    a.s.gameInProgress = true;
    // gameInProgress is an availability fact, and a turn is now under way, so the entries are
    // recomputed.
    emit a.events.availabilityChanged();
    a.gameView().showThrowLabel(true);
    a.gameView().showThrowNumber(1);
    CheckBigOnes();
    m_dice.throwNumber = 2;
}

void Game::afterSecondThrow()
{
    a.gameView().showThrowNumber(2);
    CheckBigOnes();
    m_dice.throwNumber = 3;
}

void Game::afterThirdThrow()
{
    // No fourth throw: the button stays disabled until an entry brings it back (endTurnOnSheet).
    a.gameView().showThrowAllowed(false);
    a.gameView().showThrowNumber(3);
    focusBidon();
    m_dice.throwNumber = 1;
    // With twelve categories filled only one is left, so it is entered at once, without
    // announcement or suggestion.
    if (m_sheet.filledCount() == kCategoryCount - 1) {
        enterLastCategory();
        return;
    }
    CheckBigOnes();
    // With suggestions on, the suggestion places the focus; with them off, the focus goes nowhere.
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
    // throwNumber 1 means before the turn's first throw or after its third, when no die may be
    // held or freed.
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
    // Only 2, 3 and 6 have two pictures; a draw below 0.5 gives picture 0, else 1.
    if (face == 2 || face == 3 || face == 6)
        o = int(std::floor(2.0 * rnd(a.services.random)));
    m_dice.drawing[i] = o;
    showPips(i, true);
}

void Game::effaceDes()
{
    // With no die kept, the next turn throws all five.
    m_dice.kept = DiceFlags{};
    m_dice.onTable = false;
    showDice();
    showPossiblePoints();
    a.gameView().showThrowLabel(false);
    a.gameView().showSheetOpen(false);
    stopAnnonce();
    m_dice.throwNumber = 1;
    m_sheet.bonusJustAwarded = false;
    // onTable just went false, so turnUnderWay changes and the entries are recomputed.
    emit a.events.availabilityChanged();
}

void Game::finTour() { a.gameView().showThrowNumber(0); }

void Game::afficheDes()
{
    a.gameView().showDiceArea(true);
    a.gameView().showThrowButton(true);
    a.gameView().focusThrow();
}

// ---------------------------------------------------------------- the score sheet

// While a computer plays, the focus stays where it is: a reader would name the sheet and a box at
// each of its combinations, between the news of its throws.
void Game::focusCategory(Category c)
{
    if (!computerPlays())
        a.gameView().focusCategory(c);
}
void Game::focusBidon() { a.gameView().focusNowhere(); }

void Game::entreCategorie(Category c, EntryMode mode)
{
    // A filled category is refused before anything is asked or played.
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
    // A No to a zero or a broken pair leaves the category free and the dice on the table, with
    // nothing recorded.
    if (!entered)
        return;
    recordEntry(c);
    emit categoryEntered(c, m_sheet);
    // When the sheet is full and endOfGame answers false, the dice stay on the table and finTour
    // is skipped.
    if (m_sheet.filledCount() == kCategoryCount && !endOfGame())
        return;
    effaceDes();
    finTour();
}

// The sheet's part of the end of an entry: the throw button comes back for the next turn.
void Game::endTurnOnSheet()
{
    // Set before showSheet, so the redrawn boxes carry no previews.
    m_turnEntered = true;
    showSheet();
    a.gameView().showThrowAllowed(true);
    a.gameView().focusThrow();
}

bool Game::enterUpper(Category c)
{
    const int points = scoreFor(c, m_dice.value);
    a.joueSon(SoundId::Laser, true);
    m_sheet.fill(c, points);
    // The sheet shows the entry before the bonus box, which may redraw the sheet with the bonus.
    endTurnOnSheet();
    checkBonus();
    return true;
}

bool Game::enterCombination(Category c, EntryMode mode)
{
    const int points = scoreFor(c, m_dice.value);
    // A nonzero score is entered straight away; a zero goes through confirmZero first.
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
    // An automatic entry takes its zero silently, and a computer's plays the zero sound without a
    // question; only a player is asked.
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
    // A score that keeps Maxi above Mini is entered; one that breaks the pair ends in breakPair
    // instead of fill, after confirmation and the box that tells it.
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
    // The other category's value: the points the player would lose.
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
    // Equal values break the pair too and get their own wording.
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
        // A total of 0 is raised to 1 point in done before its final score is read.
        if (done.sheet.scoreTotal() == 0)
            done.sheet.giveOnePoint();
        done.record.finalScore = done.sheet.scoreTotal();
        // The name is the tournament's participant, or the current player when no tournament is
        // set.
        emit tournamentGameEnded(m_tournament ? m_tournament->participantName() : a.s.currentPlayerName,
                                 done.record.finalScore);
        // goesOn false makes entreCategorie leave the dice as they are.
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
        // One point short gives "il te manque 1 point" and three short give "3 points": the s is
        // added only above one.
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
    // Called before each throw and when the dice are cleared, so an announcement lasts until one
    // of these.
    timAnnonce.stop();
    a.gameView().clearAnnouncement();
}

void Game::CheckBigOnes() { applyAnnouncement(rules::CheckBigOnes(m_sheet, m_dice.compteFaces(), a.s.suggestionsOn)); }

void Game::applyAnnouncement(const rules::Announcement &an)
{
    emit announcementMade(an);
    // Five of a kind is counted only outside a tournament.
    if (an.fiveOfAKind && !a.s.tournamentActive)
        writeQuinx();
    if (an.regret)
        regretMode = true;
    if (an.text) {
        announceText = *an.text;
        // A running timer is left alone, so a new text keeps the blink's rhythm.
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
    // The running count goes to the current player's record in the data file at once; the series
    // count stays in the session.
    ++a.s.quinxRunningCount;
    a.data.setQuinxCount(a.s.currentPlayerRecord, a.s.quinxRunningCount);
    ++a.s.seriesQuinxCount;
}

void Game::onAnnonceTick()
{
    // Each tick flips the lit state, so the text blinks; in regret mode a "Dommage" line with the
    // player's name is added.
    m_annonceLit = !m_annonceLit;
    a.gameView().showAnnouncement(announceText,
                                  regretMode ? std::optional<QString>(
                                      QCoreApplication::translate("Jeu", "Dommage %1...").arg(a.s.currentPlayerName))
                                             : std::nullopt,
                                  m_annonceLit);
}

// ---------------------------------------------------------------- the record of moves

void Game::recordThrow(const DiceFlags &keptBefore)
{
    // The first throw of a turn opens the turn's record.
    if (m_record.turns.empty() || m_record.turns.back().category || m_dice.throwNumber == 1)
        m_record.turns.push_back({});
    // Each throw keeps the flags it was thrown with and the faces it gave.
    m_record.turns.back().throws.push_back({keptBefore, m_dice.value});
}

void Game::recordEntry(Category c)
{
    // Opens a turn when none is open or the last one is already entered.
    if (m_record.turns.empty() || m_record.turns.back().category)
        m_record.turns.push_back({});
    TurnRecord &t = m_record.turns.back();
    t.category = c;
    // 0 when the sheet holds no score for the category.
    t.score = m_sheet.score(c).value_or(0);
}

} // namespace quinx
