#pragma once
// What the game says about a throw: the blinking announcements and reproaches after every throw,
// and the category it suggests after the third. Pure functions of the sheet and the dice; the game
// applies what they return to the window.
#include "engine/ScoreSheet.h"

#include <QString>
#include <optional>

namespace quinx::rules {

// The announcement of one throw.
struct Announcement {
    std::optional<QString> text;   // the last text raised by the throw; the blinking runs with it
    bool regret = false;           // a reproach ("c'était ...") was raised
    std::optional<Category> focus; // the announced category, when suggestions are on
    bool fiveOfAKind = false;      // five equal dice: counted outside a tournament
};

// After every throw: the big combinations, announced when their category is free and suggestions
// are on, reproached when their category was filled with 0.
Announcement CheckBigOnes(const ScoreSheet &sheet, const FaceCounts &n, bool suggestionsOn);

// Where the keyboard focus goes: unchanged, to a category, or nowhere (cmdBidon).
struct Suggestion {
    enum class Move { Stay, ToCategory, Nowhere };
    Move move = Move::Stay;
    Category category = Category::Un;

    static Suggestion stay() { return {}; }
    static Suggestion nowhere() { return {Move::Nowhere, Category::Un}; }
    static Suggestion to(Category c) { return {Move::ToCategory, c}; }
    bool operator==(const Suggestion &) const = default;
};

// After the third throw, with suggestions on: the category to enter.
Suggestion CheckDiceCombination(const ScoreSheet &sheet, const FaceCounts &n, int diceSum);
// Maxi or Mini when they fit, else Brelan for small throws, else a category to sacrifice.
Suggestion MaxiMini(const ScoreSheet &sheet, const FaceCounts &n, int diceSum);
// A category to sacrifice: "1", else a pair's face.
Suggestion LastChance(const ScoreSheet &sheet, const FaceCounts &n);

} // namespace quinx::rules
