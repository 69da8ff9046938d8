#pragma once
// The trainer's part of the history's database, as plain rows: the positions a player trains on with
// their place in the repetition schedule, the games already searched for positions, and every answer
// given. The SQLite store (history/store) implements it beside `HistoryStore`
// (`HistoryStore::training()`); the rows hang on the player's identity and go with it (removal,
// reset). The meaning of a position's text is the trainer's (history/Training).
#include <QDateTime>
#include <QString>
#include <vector>

namespace quinx::history {

struct TrainingRow {
    QString key;      // the position's identity for this player
    QString position; // the position itself, as the trainer writes it
    bool simulated = false;
    double priority = 0; // the costliest first (log2 of the points lost, recent games weighing more)
    int occurrences = 0; // how often the player's games met it
    int seen = 0;        // answers given on it
    int streak = 0;      // good answers in a row
    qint64 intervalSeconds = 0;
    QDateTime due; // UTC; invalid while never shown
    bool operator==(const TrainingRow &) const = default;
};

struct TrainingAnswer {
    QString key;
    QDateTime at; // UTC
    double loss = 0;
    bool operator==(const TrainingAnswer &) const = default;
};

struct StoredTraining {
    std::vector<TrainingRow> positions;
    std::vector<qint64> studiedGames;
    std::vector<TrainingAnswer> answers; // in the order given
};

class TrainingStore {
public:
    virtual ~TrainingStore() = default;
    // A player's training; false when it cannot be read.
    virtual bool loadTraining(qint64 playerId, StoredTraining &out) = 0;
    // Writes these positions (a position already there is replaced), games studied and answers, all
    // or none.
    virtual bool saveTraining(qint64 playerId, const std::vector<TrainingRow> &positions,
                              const std::vector<qint64> &studiedGames, const std::vector<TrainingAnswer> &answers) = 0;
};

} // namespace quinx::history
