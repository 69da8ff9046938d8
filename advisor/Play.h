#pragma once
// Decisions of a turn read from the solver's table: the choices after a throw with their expected
// final scores, the players that the computer can field (the master, the skilled one and the
// beginner), whole games played by them with seeded dice, and the analysis of a game played.
#include "advisor/Solver.h"
#include "engine/Dice.h"
#include "engine/GameRecord.h"

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace quinx::advisor {

using quinx::DiceFlags;
using quinx::Faces;

// One choice after a throw: keep some dice and throw again, or enter a category now.
struct Choice {
    bool enter = false;
    int category = 0;    // when enter
    DiceCounts keep{};   // when !enter: the faces kept, as counts
    double expected = 0; // expected final score of the game after this choice
    bool operator==(const Choice &o) const
    {
        return enter == o.enter && (enter ? category == o.category : keep == o.keep);
    }
};

// Every choice open after throw `throwsDone` (1..3) with these faces, best first. Keeps are only
// offered while a throw remains; keeping all five dice stands for "throw no die again".
// `total` is the sheet's total so far, added to every expected value.
std::vector<Choice> choices(const Solver &solver, const SheetState &s, int total, const Faces &faces, int throwsDone);
// The same with the values of the turn already computed (solver.turn(s)).
std::vector<Choice> choices(const Solver &solver, const Solver::Turn &turn, const SheetState &s, int total,
                            const Faces &faces, int throwsDone);

// Which of the five dice to keep for the faces `keep`, preferring dice already kept.
DiceFlags keepFlags(const Faces &faces, const DiceCounts &keep, const DiceFlags &keptNow = {});

enum class Level { Master, Skilled, Beginner };

// A computer player: decides after each throw of a turn.
class Player {
public:
    Player(const Solver &solver, Level level, uint64_t seed);
    // Called at the start of each turn.
    void startTurn(const SheetState &s, int total);
    Choice decide(const Faces &faces, int throwsDone);
    Level level() const { return m_level; }

private:
    const Solver &m_solver;
    Level m_level;
    std::mt19937_64 m_rng;
    SheetState m_state;
    int m_total = 0;
    Solver::Turn m_turn;
};

// Dice drawn as the game draws them: floor(6 u) + 1 for a uniform u in [0, 1).
class SeededDice {
public:
    explicit SeededDice(uint64_t seed) : m_rng(seed) {}
    int roll() { return int(6.0 * double(m_rng() >> 11) * 0x1.0p-53) + 1; }

private:
    std::mt19937_64 m_rng;
};

// Plays one whole game with this player and these dice; returns the final total.
int playGame(Player &player, SeededDice &dice);
// The same with any rule of play, asked after every throw (it must enter after the third).
using Decide = std::function<Choice(const SheetState &s, int total, const Faces &faces, int throwsDone)>;
int playGame(SeededDice &dice, const Decide &decide);

struct Summary {
    double mean = 0, deviation = 0;
    int games = 0;
};
// Plays `games` games with seed `seed` (dice and the player's own draws derive from it).
Summary simulate(const Solver &solver, Level level, int games, uint64_t seed);

// One decision of a played game, with what optimal play would have done.
struct Decision {
    int turn = 0;       // 1..13
    int throwsDone = 0; // the decision came after this throw
    Choice played;
    Choice best;
    double loss = 0; // best.expected - played.expected, 0 when optimal
};

struct Analysis {
    std::vector<Decision> decisions;
    double expectedAtStart = 0;
    double totalLoss = 0;
    int finalScore = 0;
    // What the dice gave beyond the expectation of the choices made.
    double luck() const { return finalScore - (expectedAtStart - totalLoss); }
};
// The decisions of a game as the game recorded them; a turn not entered ends the analysis.
Analysis analyse(const Solver &solver, const GameRecord &game);

} // namespace quinx::advisor
