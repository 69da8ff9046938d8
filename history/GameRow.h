#pragma once
// One finished game as the history keeps it: when, who, which kind of game, the final score, the
// thirteen entries and the bonus, the moves (every throw, the dice kept, the entry) and, once the
// master has studied it, the points it lost to the best play.
#include "engine/Category.h"
#include "engine/GameRecord.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace quinx::history {

enum class GameKind {
    Ordinary,   // an ordinary game of a person
    Tournament, // a person's game in a tournament
    Computer,   // a computer participant's game in a tournament
};

// The kind as the database writes it, and back (an unknown word reads as an ordinary game).
QString kindKey(GameKind k);
GameKind kindFromKey(const QString &key);
// The kind in the game's words: "Partie", "Tournoi", "Ordinateur".
QString kindText(GameKind k);

struct GameRow {
    qint64 id = 0;       // the database's number, 0 before it is written
    qint64 playerId = 0; // the roster player's identity in the history, 0 for none (computer, typed name)
    QString playerName;
    QDateTime playedAt; // UTC, to the second
    GameKind kind = GameKind::Ordinary;
    int score = 0;
    std::array<std::optional<int>, kCategoryCount> entries{}; // [number(c) - 1]
    int bonus = 0;
    GameRecord moves;               // may be empty when read without its moves
    std::optional<double> verdict;  // expected points lost to the best play, once computed
    std::uint64_t verdictRules = 0; // fingerprint of the rules the verdict was computed for (engine/RulesFingerprint)
    bool noVerdict = false;         // its moves cannot be read: studied, without a verdict
    // An ordinary game of a roster player: the player's count of games and total points in the
    // data file once this game was in it (0: not known, a tournament's game or an older row).
    int dataGames = 0;
    qint64 dataTotal = 0;

    // The master has looked at it (with a verdict, or found its moves unreadable).
    bool studied() const { return verdict.has_value() || noVerdict; }

    std::optional<int> entry(Category c) const { return entries[size_t(number(c) - 1)]; }
    bool operator==(const GameRow &) const = default;
};

// The moves as one line of text, and back (nothing when the text is not a valid record). A turn
// is its throws, each the five dice kept before it (0/1) and the five faces, then the category's
// number and its score: "0000012345,1100012366=6:12;...".
QString encodeMoves(const GameRecord &moves);
std::optional<GameRecord> decodeMoves(const QString &text, const QString &playerName, int finalScore);

} // namespace quinx::history
