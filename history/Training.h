#pragma once
// The trainer: puzzles taken from a player's own games. Every decision of the player's stored games
// that cost points against the exact master becomes a position (the sheet as it was before the turn,
// the dice of that throw, the throw number, what was played there); the costliest come first (the
// points lost, recent games weighing more), each distinct position once however often the games met
// it. An answer is judged by the solver (the points it costs against the best choice, the three best
// choices with their expected final scores) and puts the position back in a spaced repetition: a good
// answer brings it back after a day, then three, nine..., a bad one within minutes. A player without
// history, or who has learnt every position, gets those where the skilled computer player loses most
// in simulated games. The training is kept in the history's database (history/TrainingStore.h): a
// write that fails stays pending and is tried again at the next change and on a short timer.
// Plain QtCore; the window is history/ui/TrainingWindow.
#include "advisor/Advice.h"
#include "advisor/Play.h"
#include "history/HistoryStore.h"
#include "history/TrainingStore.h"
#include "platform/Platform.h"

#include <QObject>
#include <QTimer>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace quinx::history {

// After the first or second throw the player keeps dice (or enters at once); after the third he
// enters.
enum class DecisionKind { Keep, Entry };
// What the player asks to train on.
enum class TrainingFilter {
    All,
    Keeps,     // the decisions after a first or second throw
    Entries,   // the decisions after the third throw
    Upper,     // the box played or the master's box is one of the six faces
    LastTurns, // the last three turns of a game
};

// One decision to train on.
struct Position {
    int turn = 1;                                             // 1..13
    int throwsDone = 1;                                       // the decision comes after this throw, 1..3
    std::array<std::optional<int>, kCategoryCount> entries{}; // the sheet before the turn, [number(c) - 1]
    Faces faces{};                                            // the dice of the throw
    DiceFlags kept{};                                         // the dice kept before it
    advisor::Choice played;                                   // what was played there
    advisor::Choice best;                                     // the master's choice
    double loss = 0;                                          // the points the choice played lost

    DecisionKind kind() const { return throwsDone < 3 ? DecisionKind::Keep : DecisionKind::Entry; }
    advisor::SheetState state() const;
    int upperSubtotal() const;
    int bonus() const; // 40 once the six faces make 65, else 0
    int total() const; // the sheet's points, bonus included
    advisor::Moment moment() const;
    // The same decision, whichever game it comes from: the sheet as the solver sees it, the dice
    // as a multiset and the throw number.
    QString key() const;
    bool operator==(const Position &) const = default;
};

// The decisions of a game that cost points (more than shows at one decimal), in the game's order.
std::vector<Position> costlyPositions(const advisor::Solver &solver, const GameRecord &game);
// A position as one line of text, and back (nothing when the text is not a position).
QString encodePosition(const Position &p);
std::optional<Position> decodePosition(const QString &text);
bool matches(const Position &p, TrainingFilter filter);

// A whole game of the skilled computer player, with seeded dice, as the game records one.
GameRecord simulatedGame(const advisor::Solver &solver, uint64_t seed);

// The judgement of an answer.
struct Judgement {
    advisor::Choice answer;            // with its expected final score
    double loss = 0;                   // what it costs against the best choice
    std::vector<advisor::Choice> best; // the three best choices, best first
    bool good() const { return advisor::costsNothing(loss); }
};
// Nothing when the answer is not a choice open in this position (a keep of all five dice is none).
std::optional<Judgement> judge(const advisor::Solver &solver, const Position &p, const advisor::Choice &answer);

// The repetition: a good answer brings the position back after 1 day, then 3, 9, 27... days; a bad
// one after kSoonSeconds.
inline constexpr qint64 kSoonSeconds = 3 * 60;
inline constexpr qint64 kFirstIntervalSeconds = 24 * 3600;
void reschedule(TrainingRow &row, double loss, const QDateTime &now);
// A position met again in a game: its priority is log2 of the sum of each meeting's loss times
// 2^(game index / kRecencyGames), so that a game kRecencyGames later weighs twice as much.
inline constexpr double kRecencyGames = 50;
double addedPriority(const TrainingRow &row, double loss, int gameIndex);

// The figures of a player's training for the progress window.
struct TrainingProgress {
    int positionsSeen = 0;
    int answers = 0;
    double lossPerAnswer = 0;
    std::vector<double> losses; // each answer's, in order
    std::vector<double> trend;  // their moving average (Progress's window)
    double recent = 0;          // the average of the last answers (the moving average's width)
};
TrainingProgress trainingProgressOf(const std::vector<TrainingAnswer> &answers);

// A position in the training: the position and its row (priority, schedule).
struct TrainingItem {
    Position position;
    TrainingRow row;
};

class Trainer : public QObject {
    Q_OBJECT
public:
    using StoreMaker = std::function<std::unique_ptr<HistoryStore>()>;
    // `databasePath` names the history's database when asked (it is known once the data folder
    // is); the store is made by `maker` at the first start.
    Trainer(const Platform &services, std::function<QString()> databasePath, StoreMaker maker = loadStoreModule);
    ~Trainer() override;

    // Takes this player's training, and studies their latest games a few at a time: the first
    // ones at once. False when the database cannot be reached (the training then lives in memory).
    bool start(const QString &player, const advisor::Solver &solver);
    const QString &player() const { return m_player; }
    // Studies at most `limit` more of the player's games (the latest kStudiedGames ones, the
    // newest first); how many.
    int studyMore(const advisor::Solver &solver, int limit);
    bool studying() const { return !m_toStudy.empty(); }
    static constexpr int kStudiedGames = 500;
    static constexpr int kFirstStudy = 6;

    // The next position of this kind, which becomes the current one; null when there is none.
    const TrainingItem *next(const advisor::Solver &solver, TrainingFilter filter);
    const TrainingItem *current() const;
    // Judges the answer on the current position, keeps it and schedules the position again.
    std::optional<Judgement> answer(const advisor::Solver &solver, const advisor::Choice &choice);

    const std::map<QString, TrainingItem> &items() const { return m_items; }
    TrainingProgress progress() const { return trainingProgressOf(m_answers); }
    // A roster player's training figures (read from the database when it is not the player shown).
    std::optional<TrainingProgress> progressOf(const QString &player);

    // The training is kept: the database is there and nothing waits for it.
    bool kept() const { return m_store && !m_failing; }
    bool pending() const { return !m_pending.empty(); }
    // Writes what waits (the timer's step; tests call it).
    bool retry();

signals:
    // The training of the player shown changed (a game studied, an answer).
    void changed();

private:
    QDateTime now() const;
    bool openStore();
    void study(const advisor::Solver &solver, const GameRow &game, int gameIndex);
    void simulate(const advisor::Solver &solver, TrainingFilter filter);
    void touch(const QString &key);
    void save();

    struct Pending {
        qint64 playerId = 0;
        QString player;
        std::map<QString, TrainingRow> positions;
        std::vector<qint64> games;
        std::vector<TrainingAnswer> answers;
    };
    Pending &pendingFor();

    Platform m_services;
    std::function<QString()> m_path;
    StoreMaker m_maker;
    std::unique_ptr<HistoryStore> m_store;
    bool m_failing = false;

    QString m_player;
    qint64 m_playerId = 0;
    std::map<QString, TrainingItem> m_items;
    std::vector<TrainingAnswer> m_answers;
    std::vector<std::pair<qint64, int>> m_toStudy; // game id, its index among the player's games; newest first
    QString m_current;
    int m_simulations = 0;
    std::vector<Pending> m_pending;
    QTimer m_retry;
};

} // namespace quinx::history
