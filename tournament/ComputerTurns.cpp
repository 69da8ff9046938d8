// A computer participant's game, step by step on the main window.
#include "ComputerTurns.h"

#include "advisor/Advisor.h"
#include "engine/Availability.h"
#include "engine/Core.h"
#include "platform/Platform.h"
#include "platform/Text.h"
#include "tournament/Tournament.h"

#include <QCoreApplication>
#include <QRandomGenerator>

namespace quinx {

ComputerTurns::ComputerTurns(Core &app, advisor::Advisor &advisor, Tournament &tournament)
    : a(app), m_advisor(advisor), m_tournament(tournament)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ComputerTurns::step);
    // A computer that waits for the solver's table goes on once it is there.
    connect(&m_advisor, &advisor::Advisor::ready, this, [this] {
        if (!m_waitingForTable)
            return;
        m_waitingForTable = false;
        showStatus();
        if (playing())
            schedule(0);
    });
}

advisor::SheetState ComputerTurns::sheetState(const ScoreSheet &sheet)
{
    advisor::SheetState s;
    for (Category c : kCategories)
        if (!sheet.isFree(c))
            s.filled |= advisor::bit(number(c));
    s.upperSubtotal = sheet.upperSubtotal();
    s.maxiValue = sheet.score(Category::Maxi).value_or(0);
    s.miniValue = sheet.score(Category::Mini).value_or(0);
    return s;
}

void ComputerTurns::setInstant(bool on)
{
    m_instant = on;
    a.gameView().showInstantComputers(on);
    if (on)
        hurry();
    showStatus();
}

bool ComputerTurns::playing() const
{
    const TournamentState &st = m_tournament.state();
    return a.s.tournamentActive && m_player && st.currentRound >= 1 && st.currentRound <= st.roundCount
           && st.isComputer(st.turnIndex);
}

bool ComputerTurns::needsTable() const { return m_player && m_player->level() != advisor::Level::Beginner; }

void ComputerTurns::gameSetUp()
{
    const TournamentState &st = m_tournament.state();
    ++m_game;
    m_actions.clear();
    m_throwsDone = 0;
    m_player.reset();
    const std::optional<advisor::Level> level = st.computerLevel(st.turnIndex);
    if (!a.s.tournamentActive || !level || st.currentRound < 1 || st.currentRound > st.roundCount) {
        finish();
        return;
    }
    const quint64 seed = fixedSeed ? *fixedSeed : QRandomGenerator::global()->generate64();
    m_player = std::make_unique<advisor::Player>(m_advisor.solver(), *level, seed);
    showStatus();
    schedule(m_instant ? 0 : pauseMs);
}

void ComputerTurns::gameEnded(bool lastOfTournament)
{
    if (!m_player)
        return; // a person's game
    m_player.reset();
    m_actions.clear();
    m_timer.stop();
    const bool ask = m_stopRequested && !lastOfTournament;
    m_stopRequested = false;
    showStatus();
    if (ask) {
        BriefBoxes waiting(a.msg, false); // the question and what follows wait for the person
        m_tournament.askToStop();
    }
}

void ComputerTurns::stop()
{
    m_player.reset();
    m_actions.clear();
    m_stopRequested = false;
    finish();
}

void ComputerTurns::finish()
{
    m_timer.stop();
    m_waitingForTable = false;
    showStatus();
}

void ComputerTurns::requestStop()
{
    if (!playing())
        return;
    m_stopRequested = true;
    showStatus();
    hurry();
}

void ComputerTurns::hurry()
{
    if (m_timer.isActive() && !m_inStep)
        m_timer.start(0);
}

void ComputerTurns::schedule(int ms)
{
    if (m_instant || m_stopRequested)
        ms = qMin(ms, 0);
    m_timer.start(qMax(ms, 0));
}

void ComputerTurns::waitForTable()
{
    if (m_waitingForTable)
        return;
    m_waitingForTable = true;
    showStatus();
    m_advisor.prepare();
}

void ComputerTurns::step()
{
    if (!playing()) {
        finish();
        return;
    }
    // Never inside a box or a sound the game waits for (availability), a menu or a window that
    // waits for someone (the desktop), nor inside a step of its own (a box or a sound that waits
    // runs the event loop).
    if (m_inStep || !availability(availabilityStateOf(a, false)).computerSteps || (canStep && !canStep())) {
        m_timer.start(kRetryMs);
        return;
    }
    if (needsTable() && !m_advisor.isReady()) {
        waitForTable();
        return;
    }
    if (m_stopRequested && !a.game.dice().onTable) {
        askRequestedStop();
        return;
    }
    m_inStep = true;
    const quint64 game = m_game;
    {
        BriefBoxes brief(a.msg);
        playOneStep();
    }
    m_inStep = false;
    if (game != m_game) {
        // The game ended and the next one was set up, which scheduled its own first step.
        return;
    }
    if (playing())
        schedule(pauseMs);
    else
        finish();
}

void ComputerTurns::askRequestedStop()
{
    // Between two turns a stop that was asked for takes effect, or not, if the answer is No.
    m_stopRequested = false;
    showStatus();
    m_inStep = true;
    m_tournament.askToStop();
    m_inStep = false;
    if (!a.s.tournamentActive) {
        stop();
        return;
    }
    schedule(0);
}

void ComputerTurns::playOneStep()
{
    Game &g = a.game;
    if (m_actions.empty()) {
        // A new turn: the first throw.
        m_throwsDone = 0;
        m_player->startTurn(sheetState(g.sheet()), g.sheet().scoreTotal());
        m_actions.push_back({Kind::Throw, 0});
    }
    const Action act = m_actions.front();
    m_actions.pop_front();
    switch (act.kind) {
    case Kind::Throw: {
        const quint64 game = m_game;
        const int filled = g.sheet().filledCount();
        g.lanceDes(Hand::Computer);
        ++m_throwsDone;
        if (game != m_game || g.sheet().filledCount() != filled || !g.dice().onTable)
            return; // the last category was entered by the third throw itself
        decide();
        break;
    }
    case Kind::Toggle: g.basculeDe(act.value, Hand::Computer); break;
    case Kind::Enter: g.entreCategorie(Category(act.value), EntryMode::ByComputer); break;
    }
}

void ComputerTurns::decide()
{
    const Dice &d = a.game.dice();
    const advisor::Choice ch = m_player->decide(d.value, m_throwsDone);
    if (ch.enter) {
        m_actions.push_back({Kind::Enter, ch.category});
        return;
    }
    const DiceFlags keep = advisor::keepFlags(d.value, ch.keep, d.kept);
    for (int i = 0; i < 5; ++i)
        if (keep[size_t(i)] != d.kept[size_t(i)])
            m_actions.push_back({Kind::Toggle, i});
    m_actions.push_back({Kind::Throw, 0});
}

void ComputerTurns::showStatus()
{
    Panel p;
    p.shown = playing();
    p.preparing = p.shown && m_waitingForTable;
    if (p.shown) {
        const TournamentState &st = m_tournament.state();
        const QString who = st.name(st.turnIndex);
        if (m_waitingForTable)
            p.text = QCoreApplication::translate("Tournoi", "%1 se prépare à jouer...").arg(who);
        else if (m_stopRequested)
            p.text = QCoreApplication::translate("Tournoi", "%1 finit son tour,").arg(who) + CRLF
                     + QCoreApplication::translate("Tournoi", "puis le tournoi pourra s'arrêter.");
        else if (m_instant)
            p.text = QCoreApplication::translate("Tournoi", "%1 joue.").arg(who);
        else
            p.text = QCoreApplication::translate("Tournoi", "%1 joue.").arg(who) + CRLF
                     + QCoreApplication::translate("Tournoi", "Une touche ou un clic : plus vite !");
    } else {
        p.text = m_panel.text; // the panel goes as it stood
    }
    m_panel = p;
    emit changed();
}

} // namespace quinx
