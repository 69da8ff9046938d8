#pragma once
// The five dice of a turn and the counts of their faces, the values every rule of the game reads.
#include <array>

namespace quinx {

// The faces of the five dice, 1 to 6 (0 before the first throw of the run).
using Faces = std::array<int, 5>;
// One flag per die.
using DiceFlags = std::array<bool, 5>;

// How many dice show each face.
class FaceCounts {
public:
    explicit FaceCounts(const Faces &faces)
    {
        for (int f : faces)
            if (f >= 1 && f <= 6)
                ++m_n[f];
    }
    // Dice showing face f (0 for a face outside 1 to 6).
    int operator[](int face) const { return face >= 1 && face <= 6 ? m_n[face] : 0; }
    bool anyExactly(int k) const
    {
        for (int f = 1; f <= 6; ++f)
            if (m_n[f] == k)
                return true;
        return false;
    }
    bool anyAtLeast(int k) const
    {
        for (int f = 1; f <= 6; ++f)
            if (m_n[f] >= k)
                return true;
        return false;
    }
    // The combinations: some face on 3 or more dice; that and a pair or five equal dice; some face
    // on 4 or more; five equal dice; 1 to 5 or 2 to 6.
    bool brelan() const { return anyAtLeast(3); }
    bool full() const { return brelan() && (anyExactly(2) || anyExactly(5)); }
    bool carre() const { return anyAtLeast(4); }
    bool quinx() const { return anyExactly(5); }
    bool suite() const
    {
        const bool middle = m_n[2] == 1 && m_n[3] == 1 && m_n[4] == 1 && m_n[5] == 1;
        return middle && (m_n[1] == 1 || m_n[6] == 1);
    }
    bool operator==(const FaceCounts &) const = default;

private:
    std::array<int, 7> m_n{}; // [1..6]
};

inline int sumOf(const Faces &faces)
{
    int s = 0;
    for (int f : faces)
        s += f;
    return s;
}

// The dice of the turn.
struct Dice {
    Faces value{};    // kept after the turn: the last-throw view shows them again
    DiceFlags kept{}; // kept dice are not thrown again
    DiceFlags keptAtLastThrow{};
    std::array<int, 5> drawing{}; // which of the two pictures of a 2, a 3 or a 6 each die shows
    int throwNumber = 1;          // number of the next throw; 1 also after the third
    int diceSum = 0;              // sum of the faces at the last throw
    bool onTable = false;         // the dice of this turn are shown: from a throw until the turn is cleared

    FaceCounts compteFaces() const { return FaceCounts(value); }
};

} // namespace quinx
