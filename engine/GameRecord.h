#pragma once
// The moves of one game, kept in memory for a later look at the game: for each turn the faces after
// every throw, the dice kept before it, and the category entered with its score.
#include "engine/Category.h"
#include "engine/Dice.h"

#include <QString>
#include <optional>
#include <vector>

namespace quinx {

struct ThrowRecord {
    DiceFlags keptBefore{}; // dice kept from the previous throw (none at the first throw of a turn)
    Faces faces{};          // the five faces after the throw
    bool operator==(const ThrowRecord &) const = default;
};

struct TurnRecord {
    std::vector<ThrowRecord> throws;
    std::optional<Category> category; // nothing until the turn is entered
    int score = 0;                    // what the category holds after the entry
    bool operator==(const TurnRecord &) const = default;
};

struct GameRecord {
    QString playerName;
    std::vector<TurnRecord> turns;
    int finalScore = 0; // once the game has ended
    bool operator==(const GameRecord &) const = default;
};

} // namespace quinx
