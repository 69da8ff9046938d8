/*
 * Turns the solver's values into decisions within a turn, and plays or replays whole games with
 * them. choices ranks every free entry and every keep by expected final score, using one
 * Solver::Turn per sheet state. Player builds on that ranking (Master takes the top, Skilled
 * samples near it, Beginner follows fixed rules). playGame drives the throws and entries on a
 * SheetState, simulate averages many games, and analyse replays a GameRecord through the same
 * ranking to price each decision. Player::startTurn must come before decide in each turn; playGame
 * calls it on the first throw.
 */
#include "Play.h"

#include <algorithm>
#include <cmath>

namespace quinx::advisor {

namespace {

// Every multiset of dice that can be kept out of a throw with counts n.
std::vector<DiceCounts> subsets(const DiceCounts &n)
{
    // Starting from the empty keep, each face extends only the keeps made before it with 1..n[f]
    // dice of that face, so each multiset appears once. Counts of two 1s and one 5 give {}, {1},
    // {1,1}, {5}, {1,5} and {1,1,5}: (2+1)×(1+1) = 6 keeps.
    std::vector<DiceCounts> out{DiceCounts{}};
    for (int f = 1; f <= 6; ++f) {
        const size_t before = out.size();
        for (size_t i = 0; i < before; ++i)
            for (int k = 1; k <= n[f]; ++k) {
                DiceCounts c = out[i];
                c[f] = uint8_t(k);
                out.push_back(c);
            }
    }
    return out;
}

// Best first; an entry goes before a keep of the same value (there is no point throwing again).
void sortChoices(std::vector<Choice> &list)
{
    std::stable_sort(list.begin(), list.end(), [](const Choice &a, const Choice &b) {
        // Values within 1e-9 count as equal; stable_sort keeps the category order among such ties.
        if (std::abs(a.expected - b.expected) > 1e-9)
            return a.expected > b.expected;
        return a.enter && !b.enter;
    });
}

} // namespace

std::vector<Choice> choices(const Solver &solver, const Solver::Turn &turn, const SheetState &s, int total,
                            const Faces &faces, int throwsDone)
{
    const DiceCounts n = countsOf(faces);
    std::vector<Choice> list;
    for (int c = 1; c <= kCategories; ++c) {
        if (s.isFilled(c))
            continue;
        Choice ch;
        ch.enter = true;
        ch.category = c;
        // The solver values the entry from here on; adding the sheet total makes it an expected
        // final score.
        ch.expected = total + solver.entryValue(s, c, n);
        list.push_back(ch);
    }
    if (throwsDone < 3) {
        // After throw 1 a keep leads to two more throws (keep2); after throw 2 only one remains
        // (keep3). Both are indexed by the keep's multiset index.
        const std::vector<double> &keepValues = throwsDone == 1 ? turn.keep2 : turn.keep3;
        for (const DiceCounts &k : subsets(n)) {
            Choice ch;
            ch.keep = k;
            ch.expected = total + keepValues[size_t(multisetIndex(k))];
            list.push_back(ch);
        }
    }
    sortChoices(list);
    return list;
}

std::vector<Choice> choices(const Solver &solver, const SheetState &s, int total, const Faces &faces, int throwsDone)
{
    if (throwsDone >= 3) {
        // With no throw left no keep value is read, so an empty Turn avoids calling solver.turn.
        static const Solver::Turn none;
        return choices(solver, none, s, total, faces, throwsDone);
    }
    return choices(solver, solver.turn(s), s, total, faces, throwsDone);
}

DiceFlags keepFlags(const Faces &faces, const DiceCounts &keep, const DiceFlags &keptNow)
{
    DiceFlags flags{};
    DiceCounts left = keep;
    // Pass 0 takes only dice already kept and pass 1 any others, so a kept die is never swapped
    // for an equal free one. Faces 3 3 5 with die 1 kept and keep {3}: pass 0 flags die 1, and
    // pass 1 finds no 3 left.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < 5; ++i) {
            const int f = faces[size_t(i)];
            if (flags[size_t(i)] || f < 1 || f > 6 || left[f] == 0)
                continue;
            if (pass == 0 && !keptNow[size_t(i)])
                continue;
            flags[size_t(i)] = true;
            --left[f];
        }
    }
    return flags;
}

Player::Player(const Solver &solver, Level level, uint64_t seed) : m_solver(solver), m_level(level), m_rng(seed) {}

void Player::startTurn(const SheetState &s, int total)
{
    m_state = s;
    m_total = total;
    // Beginner never reads m_turn, so it skips the solver lookup.
    if (m_level != Level::Beginner)
        m_turn = m_solver.turn(s);
}

Choice Player::decide(const Faces &faces, int throwsDone)
{
    if (m_level == Level::Beginner) {
        // A Suite, Full, Carré or Quinx already made and still free is entered at once (the one
        // that gives most); otherwise the most frequent face (the lowest of equals: a beginner
        // does not weigh the faces) is kept while throws remain; then the category that gives
        // most at once is entered.
        const DiceCounts n = countsOf(faces);
        Choice ch;
        if (throwsDone < 3) {
            int madePoints = 0;
            // Strict > keeps the first best in this order (Quinx, Carré, Full, Suite). A made
            // combination scoring 0 is never entered early.
            for (const Category c : {Category::Quinx, Category::Carre, Category::Full, Category::Suite}) {
                const int points = m_state.isFilled(number(c)) ? 0 : categoryScore(number(c), n);
                if (points > madePoints) {
                    ch.enter = true;
                    ch.category = number(c);
                    madePoints = points;
                }
            }
            if (ch.enter)
                return ch;
            // Only a strictly larger count replaces the current face, so the lowest face wins
            // ties: 2 2 5 5 6 keeps the two 2s.
            int best = 1;
            for (int f = 2; f <= 6; ++f)
                if (n[f] > n[best])
                    best = f;
            ch.keep[best] = n[best];
            return ch;
        }
        ch.enter = true;
        int bestPoints = 0;
        for (int c = 1; c <= kCategories; ++c) {
            if (m_state.isFilled(c))
                continue;
            const int points = enter(m_state, c, n).points;
            // The category == 0 test makes the first free category the default even at zero or
            // negative points; later ones need strictly more points.
            if (ch.category == 0 || points > bestPoints) {
                ch.category = c;
                bestPoints = points;
            }
        }
        return ch;
    }
    const std::vector<Choice> list = choices(m_solver, m_turn, m_state, m_total, faces, throwsDone);
    if (m_level == Level::Master || list.size() == 1)
        return list.front();
    // The skilled player weighs the choices by their expected scores: close ones are taken
    // often, costly ones seldom.
    constexpr double kTemperature = 1.0;
    std::vector<double> weights;
    for (const Choice &c : list)
        weights.push_back(std::exp((c.expected - list.front().expected) / kTemperature));
    std::discrete_distribution<size_t> pick(weights.begin(), weights.end());
    return list[pick(m_rng)];
}

int playGame(Player &player, SeededDice &dice)
{
    return playGame(dice, [&player](const SheetState &s, int total, const Faces &faces, int throwsDone) {
        // The first throw starts the turn, so the player has the turn's sheet and values before it
        // decides.
        if (throwsDone == 1)
            player.startTurn(s, total);
        return player.decide(faces, throwsDone);
    });
}

int playGame(SeededDice &dice, const Decide &decide)
{
    SheetState s;
    int total = 0;
    for (int turn = 1; turn <= kCategories; ++turn) {
        Faces faces{};
        DiceFlags kept{};
        for (int throwsDone = 1; throwsDone <= 3; ++throwsDone) {
            for (int i = 0; i < 5; ++i)
                if (!kept[size_t(i)])
                    faces[size_t(i)] = dice.roll();
            const Choice ch = decide(s, total, faces, throwsDone);
            if (ch.enter) {
                const Entry e = enter(s, ch.category, countsOf(faces));
                total += e.points;
                s = e.next;
                break;
            }
            // The previous kept flags let keepFlags hold on to the same dice.
            kept = keepFlags(faces, ch.keep, kept);
        }
    }
    return total;
}

Summary simulate(const Solver &solver, Level level, int games, uint64_t seed)
{
    SeededDice dice(seed);
    // The same seed xored with a constant gives the player its own stream, different from the
    // dice's, while the whole run stays reproducible.
    Player player(solver, level, seed ^ 0x9E3779B97F4A7C15ull);
    double sum = 0, squares = 0;
    for (int g = 0; g < games; ++g) {
        const double score = playGame(player, dice);
        sum += score;
        squares += score * score;
    }
    Summary out;
    out.games = games;
    if (games > 0) {
        out.mean = sum / games;
        // (Σx² − Σx·mean)/(n−1) equals the sample variance. Scores 200 and 220 give 88400 −
        // 420×210 = 200, so the deviation is √200 ≈ 14.1. The max with 0 absorbs rounding below
        // zero.
        out.deviation = games > 1 ? std::sqrt(std::max(0.0, (squares - sum * out.mean) / (games - 1))) : 0.0;
    }
    return out;
}

Analysis analyse(const Solver &solver, const GameRecord &game)
{
    Analysis a;
    a.expectedAtStart = solver.expectedScore();
    SheetState s;
    int total = 0;
    int number = 0;
    for (const TurnRecord &t : game.turns) {
        ++number;
        // Stops at a turn with no throws, no category, or a category already filled, since later
        // sheet states could not be rebuilt from it.
        if (t.throws.empty() || !t.category || s.isFilled(quinx::number(*t.category)))
            break;
        const int category = quinx::number(*t.category);
        // Computed once per turn and shared by all of its throws.
        const Solver::Turn values = solver.turn(s);
        const int last = int(t.throws.size());
        for (int k = 1; k <= last; ++k) {
            const Faces &faces = t.throws[size_t(k - 1)].faces;
            const std::vector<Choice> list = choices(solver, values, s, total, faces, k);
            Choice played;
            if (k < last) {
                // The dice kept before the next throw show what was chosen after this one; their
                // faces become the played keep's counts.
                const DiceFlags &kept = t.throws[size_t(k)].keptBefore;
                for (int i = 0; i < 5; ++i)
                    if (kept[size_t(i)])
                        ++played.keep[faces[size_t(i)]];
            } else {
                played.enter = true;
                played.category = category;
            }
            const auto it = std::find(list.begin(), list.end(), played);
            // A played choice missing from the list ends this turn's decisions, but the entry
            // below is still applied.
            if (it == list.end())
                break;
            Decision d;
            d.turn = number;
            d.throwsDone = k;
            d.played = *it;
            d.best = list.front();
            d.loss = d.best.expected - d.played.expected;
            // Differences under 1e-9, including a played choice that is the best one, count as no
            // loss.
            if (d.loss < 1e-9)
                d.loss = 0;
            a.totalLoss += d.loss;
            a.decisions.push_back(d);
        }
        // The entry uses the last throw's faces, so the next turn starts from the sheet as it was
        // actually played.
        const Entry e = enter(s, category, countsOf(t.throws.back().faces));
        total += e.points;
        s = e.next;
    }
    a.finalScore = total;
    return a;
}

} // namespace quinx::advisor
