#pragma once
// The exact solver of one player's game: the maximum expected final score of a sheet under the
// game's own rules, for every state a sheet can be in between two turns, by backward induction.
//
// A state between two turns is
//   - which of the thirteen categories are filled (13 bits);
//   - the upper subtotal as far as it still matters: capped at 65 (the bonus is then won), and
//     every subtotal from which 65 can no longer be reached folded into one;
//   - when exactly one of Maxi and Mini is filled, the value it holds (5 to 30): it decides what
//     the other one will score.
// Its value is the expected sum of everything the rest of the game adds to the total (category
// scores, the bonus, and the points a broken Maxi/Mini pair takes back), playing optimally.
//
// Within a turn the solver works on multisets of dice: the final score only depends on the faces,
// not on which die shows them, and rerolling m dice is the same as adding m dice one at a time.
#include "engine/Category.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace quinx::advisor {

// Categories are numbered as everywhere in the game (engine/Category.h), 1 to 13.
inline constexpr int kCategories = quinx::kCategoryCount;
inline constexpr int kMaxi = quinx::number(quinx::Category::Maxi);
inline constexpr int kMini = quinx::number(quinx::Category::Mini);
inline constexpr uint16_t kAllFilled = (1u << kCategories) - 1;

// Bit of category c (1..13) in a mask of filled categories.
constexpr uint16_t bit(int c) { return uint16_t(1u << (c - 1)); }

// The five dice of a throw as face counts: counts[f] dice show face f (1..6); counts[0] unused.
using DiceCounts = std::array<uint8_t, 7>;

// Points category c (1..13) gives to these dice by the game's own scoring, before the pair rule
// of Maxi and Mini.
int categoryScore(int c, const DiceCounts &n);

// A sheet between two turns, as the solver sees it.
struct SheetState {
    uint16_t filled = 0;   // bit c-1 set when category c is filled
    int upperSubtotal = 0; // sum of the scores of categories 1 to 6
    int maxiValue = 0;     // score of Maxi when it is filled (0 when broken or free)
    int miniValue = 0;     // score of Mini when it is filled
    bool isFilled(int c) const { return filled & bit(c); }
};

// What entering category c with these dice gives on this sheet: the points added to the total now
// (a broken Maxi/Mini pair takes back the other's points, a crossed threshold adds the bonus) and
// the sheet afterwards.
struct Entry {
    int points = 0;
    SheetState next;
};
Entry enter(const SheetState &s, int c, const DiceCounts &n);

// The table of state values.
class Solver {
public:
    Solver();

    // The table takes no memory until it is computed or loaded.
    // Computes the values of every state whose filled categories include `base` (0: the whole
    // game), with `threads` workers. `progress` (may be empty) hears the share done, 0..1, from
    // the workers; `cancel`, when set, stops the work early (the table is then incomplete).
    void compute(uint16_t base = 0, int threads = 2, const std::function<void(double)> &progress = {},
                 const std::atomic<bool> *cancel = nullptr);

    // Expected points still to come from this state, playing optimally.
    double value(const SheetState &s) const;
    // Expected final score of an empty sheet.
    double expectedScore() const { return value(SheetState{}); }

    bool complete() const { return m_complete; }
    // The raw table, for the cache. Copies of a solver share it: a copy costs no table.
    std::span<const double> table() const { return {m_values, m_valueCount}; }
    bool setTable(std::vector<double> values);
    // Takes values that live elsewhere (a cache file mapped into memory), kept alive by `owner`
    // for as long as this solver or a copy of it reads them.
    bool setTable(std::span<const double> values, std::shared_ptr<const void> owner);
    size_t stateCount() const { return m_stateCount; }

    // The values of one turn from a state, in the order of its decisions.
    struct Turn {
        // Value of a final throw (index into rolls()): best over the free categories.
        std::vector<double> final;
        // Expected value of keeping a multiset before the third (keep3) and the second (keep2)
        // throw; index into multisets().
        std::vector<double> keep3, keep2;
        // Value of seeing a throw with one (best2) or two (best1) throws left.
        std::vector<double> best2, best1;
        // Expected value of the whole turn and the rest of the game.
        double expected = 0;
    };
    Turn turn(const SheetState &s) const;
    // Value of entering category c with these dice now: points now + value of the next state.
    double entryValue(const SheetState &s, int c, const DiceCounts &n) const;

    // Index of a state in the table, -1 for a state outside it.
    long indexOf(const SheetState &s) const;

private:
    struct Layout {
        uint32_t offset = 0; // first value of the mask in the table
        uint8_t lo = 0;      // lowest upper subtotal kept apart (the lower ones are folded into it)
        uint8_t nu = 1;      // number of upper subtotals kept: lo..lo+nu-1
        uint8_t nm = 1;      // 26 when exactly one of Maxi and Mini is filled, else 1
    };
    // Within a turn the bulk computation runs in floats (measured from a base value of each lane);
    // a build with QUINX_SOLVER_DOUBLE runs it in doubles, to check the rounding.
#ifdef QUINX_SOLVER_DOUBLE
    using Real = double;
#else
    using Real = float;
#endif
    void solveMask(uint16_t mask, Real *scratch, double *vals) const;
    int laneOf(uint16_t mask, int upper, int mmValue) const;
    std::array<Layout, 1 << kCategories> m_layout{};
    size_t m_stateCount = 0;
    std::shared_ptr<const void> m_storage; // what holds the values: empty until computed or loaded
    const double *m_values = nullptr;
    size_t m_valueCount = 0;
    bool m_complete = false;
};

// The multisets of 0 to 5 dice (462), sorted by size; the last 252 are the throws of five dice.
struct Multiset {
    DiceCounts n{};
    int size = 0;
    double probability = 0; // of throwing exactly this, for five dice
    int sum = 0;
};
const std::vector<Multiset> &multisets();
// Index into multisets() of the five-dice throw with these counts, and of any multiset.
int multisetIndex(const DiceCounts &n);
inline constexpr int kMultisets = 462;
inline constexpr int kFirstThrow = 462 - 252;

// A throw of five dice as counts.
DiceCounts countsOf(const std::array<int, 5> &faces);

} // namespace quinx::advisor
