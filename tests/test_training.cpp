// The trainer: positions with known best choices and losses judged as the solver's own values say;
// the positions taken from a player's games, the costliest first and each once; the repetition
// schedule on a fake clock; the training kept in the real SQLite file, following the roster and
// written again after a failure; simulated positions for a player without history; the window
// driven by its controls' names, by mouse and keyboard; the figures in the progress window.
#include "advisor/Advisor.h"
#include "engine/ui/MainNames.h"
#include "history/History.h"
#include "history/Training.h"
#include "history/ui/ProgressNames.h"
#include "history/ui/ProgressWindow.h"
#include "history/ui/TrainingNames.h"
#include "history/ui/TrainingWindow.h"
#include "shell/ui/MainWindow.h"
#include "support/Fakes.h"
#include "support/SolverTable.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTreeWidget>
#include <QtTest>

using namespace quinx;
using namespace quinx::test;
using advisor::Choice;
using history::Position;
using history::Trainer;
using history::TrainingFilter;

namespace {

// Every helper below and every call into the code under test reads this same table, so the values
// computed here and the values the trainer reports come from one source and can be compared to
// 1e-9.
const advisor::Solver &solver() { return solverTable(); }

// A plain connection to the database, as the sqlite3 client would look at it.
struct Raw {
    // Opens a second connection, named "raw", to the same file, apart from the application's own,
    // so a test sees only what was written to the file. The name is fixed, so the tests keep their
    // Raw objects in separate scopes, never two alive at once.
    explicit Raw(const QString &path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(path);
        db.open();
    }
    // Dropping the named connection lets a later Raw add it again under the same name.
    ~Raw() { QSqlDatabase::removeDatabase(QStringLiteral("raw")); }
    int count(const QString &table) const
    {
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("raw")));
        // A failed query or an empty result gives -1, so a missing table cannot pass for an empty
        // one.
        return q.exec(QStringLiteral("SELECT count(*) FROM ") + table) && q.next() ? q.value(0).toInt() : -1;
    }
    bool exec(const QString &sql) const
    {
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("raw")));
        // Returns only whether the statement succeeded; the tests use it for BEGIN IMMEDIATE and
        // ROLLBACK, which take and release SQLite's write lock on the file.
        return q.exec(sql);
    }
};

// Builds the choice of entering the dice in the box with this category number, counted from 1.
Choice entry(int category)
{
    Choice c;
    c.enter = true;
    c.category = category;
    return c;
}

// Counts kept dice by face value, so repeated faces add up: keep({5, 5, 5, 5}) sets keep[5] to 4
// and leaves every other count at 0.
Choice keep(std::initializer_list<int> faces)
{
    Choice c;
    for (int f : faces)
        ++c.keep[size_t(f)];
    return c;
}

// The expected final score of a choice, read straight from the solver's table.
double valueOf(const Position &p, const Choice &c)
{
    // The table's value is added to p.total(), so both branches give a value on the scale of the
    // final score. An entry uses entryValue for the sheet state, box and dice counts; a keep reads
    // the turn's keep2 table after the first throw and keep3 otherwise, indexed by the multiset of
    // kept dice.
    const advisor::SheetState s = p.state();
    const advisor::DiceCounts n = advisor::countsOf(p.faces);
    if (c.enter)
        return p.total() + solver().entryValue(s, c.category, n);
    const advisor::Solver::Turn t = solver().turn(s);
    return p.total() + (p.throwsDone == 1 ? t.keep2 : t.keep3)[size_t(advisor::multisetIndex(c.keep))];
}

// Every choice open in the position, straight from the table: the free boxes, and while a throw
// remains every keep of some of the dice but all five.
double bestValue(const Position &p)
{
    // Starts below the values it is compared with; a sheet with no free box at the third throw
    // would return -1.
    double best = -1;
    for (int c = 1; c <= kCategoryCount; ++c)
        if (!p.entries[size_t(c - 1)])
            best = std::max(best, valueOf(p, entry(c)));
    // Keeps are open only while a throw remains; at the third throw only the free boxes count.
    if (p.throwsDone < 3) {
        const advisor::DiceCounts n = advisor::countsOf(p.faces);
        // Each mask is a subset of the dice by position, bit i for die i; 0 keeps none, and 31,
        // all five, is never reached. Subsets picking equal faces give equal counts and are simply
        // evaluated again, which leaves the maximum unchanged.
        for (int mask = 0; mask < 31; ++mask) {
            Choice k;
            for (int i = 0; i < 5; ++i)
                if (mask & (1 << i))
                    ++k.keep[size_t(p.faces[size_t(i)])];
            if (k.keep != n || mask != 31)
                best = std::max(best, valueOf(p, k));
        }
    }
    return best;
}

// turn is one more than the number of filled boxes, so an empty sheet is turn 1; entries are
// indexed by the category number minus 1.
Position position(int throwsDone, Faces faces, std::initializer_list<std::pair<Category, int>> filled = {})
{
    Position p;
    p.throwsDone = throwsDone;
    p.faces = faces;
    for (const auto &[c, v] : filled)
        p.entries[size_t(number(c) - 1)] = v;
    p.turn = 1 + int(filled.size());
    return p;
}

// A sheet with every box filled but these.
std::vector<std::pair<Category, int>> allBut(std::initializer_list<Category> free)
{
    std::vector<std::pair<Category, int>> out;
    // The scores written into the filled boxes; Carre and Quinx hold 0.
    const std::map<Category, int> values{{Category::Un, 3},      {Category::Deux, 6},   {Category::Trois, 9},
                                         {Category::Quatre, 12}, {Category::Cinq, 15},  {Category::Six, 18},
                                         {Category::Brelan, 20}, {Category::Suite, 30}, {Category::Full, 30},
                                         {Category::Carre, 0},   {Category::Quinx, 0},  {Category::Maxi, 25},
                                         {Category::Mini, 9}};
    // std::map walks its keys in the enum's order, so the result follows the category order,
    // skipping each category listed in free.
    for (const auto &[c, v] : values)
        if (std::find(free.begin(), free.end(), c) == free.end())
            out.emplace_back(c, v);
    return out;
}

// A whole game of the current player, written to the database as the history writes one.
struct Trained : Env {
    // Starts the application with these roster names, opens the history file and hands the shared
    // table to the advisor, so nothing built on this fixture waits for the advisor to compute one.
    explicit Trained(const QStringList &names = {QStringLiteral("Anne")})
    {
        startWith(names);
        app->history.open();
        app->advisor.adopt(solver());
    }
    QString path() const { return app->history.path(); }
    std::unique_ptr<Trainer> trainer()
    {
        // The path is passed as a callable that reads the history's current path, not as a fixed
        // string.
        return std::make_unique<Trainer>(services(), [this] { return path(); });
    }
    // Games of a roster player, the older first, each an hour after the one before.
    void addGames(const QString &name, const std::vector<GameRecord> &games)
    {
        // Games go through the store module into the same file the trainer reads, so the trainer
        // finds them as recorded games.
        auto store = history::loadStoreModule();
        QVERIFY(store && store->open(path()));
        std::vector<history::GameRow> rows;
        for (size_t i = 0; i < games.size(); ++i) {
            history::GameRow r;
            r.playerId = store->playerId(name, true);
            r.playerName = name;
            // Each game is an hour after the one before, offset by stamp; stamp then grows by an
            // hour per game, so a later call's games follow every earlier one. Two calls of one
            // game each give offsets of 0 and 3600 seconds.
            r.playedAt = QDateTime(QDate(2024, 1, 1), QTime(8, 0), Qt::UTC).addSecs(3600 * qint64(i) + stamp);
            r.moves = games[i];
            // The moves carry the roster name, whatever name the record held.
            r.moves.playerName = name;
            rows.push_back(r);
        }
        stamp += 3600 * qint64(games.size());
        QVERIFY(store->addGames(rows));
    }
    qint64 stamp = 0;
};

} // namespace

// Registering these types lets QTest::addColumn and QFETCH carry them in data rows.
Q_DECLARE_METATYPE(quinx::history::Position)
Q_DECLARE_METATYPE(quinx::advisor::Choice)
Q_DECLARE_METATYPE(quinx::history::TrainingFilter)

class TrainingTest : public QObject {
    Q_OBJECT
private slots:
    // Each _data slot fills the rows for the slot of the same name without the suffix; QtTest runs
    // that slot once per row.
    void knownPositions_data();
    void knownPositions();
    void positionsFromAGame();
    void positionTextRoundTrip();
    void costliestFirstEachOnce();
    void repetitionOnAFakeClock();
    void kindsAsked_data();
    void kindsAsked();
    void keptInTheDatabase();
    void followsTheRoster();
    void failedWritesWaitAndComeLater();
    void simulatedWithoutHistory();
    void windowByMouseAndKeyboard();
    void windowWaitsForTheMaster();
    void menuEntryAndProgressWindow();
};

void TrainingTest::knownPositions_data()
{
    // Each row gives a position, the choice the table rates best and an answer to judge.
    QTest::addColumn<Position>("p");
    QTest::addColumn<Choice>("best");
    QTest::addColumn<Choice>("answer");

    using C = Category;
    // Category numbers follow the sheet order: 6 is the sixes, 8 Suite, 11 Quinx and 13 Mini, as
    // the row names pair them.
    QTest::newRow("five sixes at the third throw: Quinx, not the sixes")
        << position(3, {6, 6, 6, 6, 6}) << entry(11) << entry(6);
    QTest::newRow("a straight at the third throw: Suite, not Mini")
        << position(3, {1, 2, 3, 4, 5}) << entry(8) << entry(13);
    // After the first throw two throws remain; keeping the four fives is rated above keeping the
    // lone 2.
    QTest::newRow("four fives after the first throw: keep them, not the odd die")
        << position(1, {5, 5, 2, 5, 5}) << keep({5, 5, 5, 5}) << keep({2});
    // The sheets of the last two rows: every box filled but one.
    Position last = position(3, {1, 1, 2, 3, 6});
    for (const auto &[c, v] : allBut({C::Un}))
        last.entries[size_t(number(c) - 1)] = v;
    last.turn = 13;
    QTest::newRow("the last box, every other filled") << last << entry(1) << entry(1);
    // After the second throw one throw remains to complete 2-3-4-5 with a 1 or a 6, rated above
    // keeping the pair of fives.
    Position suite = position(2, {2, 3, 4, 5, 5});
    for (const auto &[c, v] : allBut({C::Suite}))
        suite.entries[size_t(number(c) - 1)] = v;
    suite.turn = 13;
    QTest::newRow("only Suite free after the second throw") << suite << keep({2, 3, 4, 5}) << keep({5, 5});
}

void TrainingTest::knownPositions()
{
    QFETCH(Position, p);
    QFETCH(Choice, best);
    QFETCH(Choice, answer);
    // judge gives nothing for an answer not open in the position, as the end of this test checks;
    // every answer here is legal, so a judgement must come back.
    const std::optional<history::Judgement> j = history::judge(solver(), p, answer);
    QVERIFY(j);
    // One to three best choices are listed, the best first and the rest in falling expected value,
    // as the loop below checks.
    QVERIFY(!j->best.empty() && j->best.size() <= 3);
    QCOMPARE(j->best.front(), best);
    // The values are the solver's own.
    QVERIFY(qAbs(j->best.front().expected - bestValue(p)) < 1e-9);
    QVERIFY(qAbs(j->answer.expected - valueOf(p, answer)) < 1e-9);
    // The loss is the best value minus the answer's value; in the last-box row both are the same
    // choice, so it is 0.
    QVERIFY(qAbs(j->loss - (bestValue(p) - valueOf(p, answer))) < 1e-9);
    // good() must hold exactly when the answer equals the listed best choice.
    QCOMPARE(j->good(), answer == best);
    for (size_t i = 1; i < j->best.size(); ++i)
        QVERIFY(j->best[i - 1].expected >= j->best[i].expected);
    // Keeping all five dice is no answer, nor a filled box.
    Choice all;
    // Counts equal to the dice mean keeping all five, which is rejected only while a throw
    // remains; at the third throw no keep is asked at all.
    all.keep = advisor::countsOf(p.faces);
    if (p.throwsDone < 3)
        QVERIFY(!history::judge(solver(), p, all));
    for (int c = 1; c <= kCategoryCount; ++c)
        if (p.entries[size_t(c - 1)])
            QVERIFY(!history::judge(solver(), p, entry(c)));
}

void TrainingTest::positionsFromAGame()
{
    // Five sixes thrown at once and scratched in the ones; then a sure Suite entered as Mini.
    GameRecord g;
    // The first turn has a single throw, so its decision is a keep-kind position after throw 1,
    // answered by entering in Un at once.
    TurnRecord t1;
    t1.throws.push_back({{}, {6, 6, 6, 6, 6}});
    t1.category = Category::Un;
    g.turns.push_back(t1);
    TurnRecord t2;
    // Each throw holds the flags of the dice kept from the throw before and the five faces after
    // it; the first throw keeps none, and the next two keep the first four dice and throw the
    // fifth again.
    t2.throws.push_back({{}, {1, 2, 3, 4, 6}});
    t2.throws.push_back({{true, true, true, true, false}, {1, 2, 3, 4, 5}});
    t2.throws.push_back({{true, true, true, true, false}, {1, 2, 3, 4, 5}});
    t2.category = Category::Mini;
    g.turns.push_back(t2);
    const std::vector<Position> found = history::costlyPositions(solver(), g);
    // At least the turn 1 entry and the turn 2 final entry must be found.
    QVERIFY(found.size() >= 2);
    const Position &first = found.front();
    QCOMPARE(first.turn, 1);
    QCOMPARE(first.throwsDone, 1);
    QCOMPARE(first.kind(), history::DecisionKind::Keep);
    // The play entered in Un, while the table's best is Quinx for the five sixes.
    QCOMPARE(first.played, entry(1));
    QCOMPARE(first.best, entry(11));
    QVERIFY(qAbs(first.loss - (bestValue(first) - valueOf(first, entry(1)))) < 1e-9);
    // The second turn's positions show the sheet as the first turn left it.
    for (size_t i = 1; i < found.size(); ++i) {
        QCOMPARE(found[i].turn, 2);
        // Entering five sixes in Un scored 0, so the second turn starts with Un filled at 0 and a
        // total of 0.
        QCOMPARE(found[i].entries[0], std::optional<int>(0));
        QCOMPARE(found[i].total(), 0);
        QVERIFY(found[i].loss >= 0.05);
    }
    // The last position found is the Mini entry after the third throw, when Suite was still open.
    QCOMPARE(found.back().throwsDone, 3);
    QCOMPARE(found.back().played, entry(13));
    QCOMPARE(found.back().kind(), history::DecisionKind::Entry);
    // Nothing is a position where the choice cost nothing.
    GameRecord master = history::simulatedGame(solver(), 7);
    for (const Position &p : history::costlyPositions(solver(), master))
        QVERIFY(!advisor::costsNothing(p.loss));
}

void TrainingTest::positionTextRoundTrip()
{
    // Every position kept from a simulated game must survive encoding and decoding with its key,
    // sheet, dice, kept dice, both choices and loss.
    for (const Position &p : history::costlyPositions(solver(), history::simulatedGame(solver(), 11))) {
        const std::optional<Position> back = history::decodePosition(history::encodePosition(p));
        QVERIFY(back);
        QCOMPARE(back->key(), p.key());
        QCOMPARE(back->entries, p.entries);
        QCOMPARE(back->faces, p.faces);
        QCOMPARE(back->kept, p.kept);
        QCOMPARE(back->played, p.played);
        QCOMPARE(back->best, p.best);
        QVERIFY(qAbs(back->loss - p.loss) < 1e-9);
    }
    // Each malformed text, the empty one included, must decode to nothing rather than to a partial
    // position.
    for (const QString &bad : {QString(), QStringLiteral("1;2;3"),
                               QStringLiteral("1;4;-,-,-,-,-,-,-,-,-,-,-,-,-;"
                                              "12345;00000;E1;E2;1.5"),
                               QStringLiteral("1;1;-,-,-,-,-,-,-,-,-,-,-,-,-;12375;00000;E1;E2;1.5")})
        QVERIFY(!history::decodePosition(bad));
}

void TrainingTest::costliestFirstEachOnce()
{
    Trained env;
    // The same game twice (its positions met twice), then two others.
    const GameRecord a = history::simulatedGame(solver(), 21);
    const GameRecord b = history::simulatedGame(solver(), 22);
    const GameRecord c = history::simulatedGame(solver(), 23);
    // Game a is added first and third, so its positions are met in two games with different
    // recency weights.
    env.addGames(QStringLiteral("Anne"), {a, b, a, c});
    auto t = env.trainer();
    QVERIFY(t->start(QStringLiteral("Anne"), solver()));
    // studyMore reads the games a step at a time; calling it until studying() is false leaves
    // every added game read.
    while (t->studying())
        t->studyMore(solver(), 10);

    // Each distinct position once; its priority sums every meeting, the later games weighing more.
    std::map<QString, double> expected;
    std::map<QString, int> met;
    // The expected priority rebuilds the trainer's rule from the same games in the same order: the
    // game at index i, older first, weighs 2^(i / kRecencyGames), and the stored priority is the
    // log2 of the weighted sum of losses.
    const std::vector<GameRecord> games{a, b, a, c};
    for (int i = 0; i < int(games.size()); ++i) {
        std::set<QString> inThisGame;
        for (const Position &p : history::costlyPositions(solver(), games[size_t(i)])) {
            expected[p.key()] += p.loss * std::exp2(i / history::kRecencyGames);
            ++met[p.key()];
        }
    }
    // One item per distinct key, so a position met in both copies of a is stored once, its
    // occurrences counting each meeting.
    QCOMPARE(t->items().size(), expected.size());
    for (const auto &[key, item] : t->items()) {
        QVERIFY(!item.row.simulated);
        QCOMPARE(item.row.occurrences, met[key]);
        QVERIFY2(qAbs(item.row.priority - std::log2(expected[key])) < 1e-9, qPrintable(key));
    }
    // Shown the costliest first, each once, until the player's own are all seen.
    std::vector<std::pair<double, QString>> order;
    // Negated values sort the costliest first; equal values fall back to key order.
    for (const auto &[key, value] : expected)
        order.emplace_back(-value, key);
    std::sort(order.begin(), order.end());
    for (const auto &[value, key] : order) {
        const history::TrainingItem *item = t->next(solver(), TrainingFilter::All);
        QVERIFY(item);
        QCOMPARE(item->row.key, key);
        // Answering with the best choice schedules the position for later, so the next call moves
        // on instead of showing it again.
        QVERIFY(t->answer(solver(), item->position.best));
    }
    // Then the skilled computer's, from simulated games.
    const history::TrainingItem *more = t->next(solver(), TrainingFilter::All);
    QVERIFY(more && more->row.simulated);
}

void TrainingTest::repetitionOnAFakeClock()
{
    Trained env;
    // Two games give at least three positions: one answered well, one badly and a new one.
    env.addGames(QStringLiteral("Anne"), {history::simulatedGame(solver(), 31), history::simulatedGame(solver(), 32)});
    auto t = env.trainer();
    QVERIFY(t->start(QStringLiteral("Anne"), solver()));
    while (t->studying())
        t->studyMore(solver(), 10);
    QVERIFY(t->items().size() >= 3);
    // The fake clock stays at start until the test moves it, so every due time below is exact.
    const QDateTime start = env.clock.time;

    // The first answered well, the second badly.
    const history::TrainingItem *first = t->next(solver(), TrainingFilter::All);
    const QString good = first->row.key;
    QVERIFY(t->answer(solver(), first->position.best)->good());
    // A first good answer makes the item due kFirstIntervalSeconds later.
    QCOMPARE(t->items().at(good).row.due, start.addSecs(history::kFirstIntervalSeconds));
    const history::TrainingItem *second = t->next(solver(), TrainingFilter::All);
    const QString bad = second->row.key;
    QVERIFY(bad != good);
    const std::optional<history::Judgement> j = t->answer(solver(), second->position.played);
    QVERIFY(j && !j->good());
    QVERIFY(qAbs(j->loss - second->position.loss) < 1e-9);
    // A bad answer makes it due only kSoonSeconds later, and its judged loss equals the loss
    // recorded from the game.
    QCOMPARE(t->items().at(bad).row.due, start.addSecs(history::kSoonSeconds));

    // Soon after, the one answered badly comes back before any new one.
    QVERIFY(t->next(solver(), TrainingFilter::All)->row.key != bad);
    // One second past the soon delay the bad one is due and comes first.
    env.clock.time = start.addSecs(history::kSoonSeconds + 1);
    QCOMPARE(t->next(solver(), TrainingFilter::All)->row.key, bad);
    QVERIFY(t->answer(solver(), t->current()->position.best)->good());

    // A day later the one answered well; answered well again, it waits three days, then nine. A
    // position due before it (the one answered badly, answered well since) comes first.
    const auto reach = [&t](const QString &key) {
        for (int i = 0; i < 5; ++i) {
            const history::TrainingItem *item = t->next(solver(), TrainingFilter::All);
            if (!item)
                return false;
            if (item->row.key == key)
                return true;
            if (item->row.seen == 0 || item->row.due > t->items().at(key).row.due)
                return false;
            t->answer(solver(), item->position.best);
        }
        return false;
    };
    // Sixty seconds past the first interval the good one is due again.
    env.clock.time = start.addSecs(history::kFirstIntervalSeconds + 60);
    QVERIFY(reach(good));
    QVERIFY(t->answer(solver(), t->current()->position.best));
    // A second good answer triples the interval: due three first intervals from now, with a streak
    // of 2.
    QCOMPARE(t->items().at(good).row.due, env.clock.time.addSecs(3 * history::kFirstIntervalSeconds));
    QCOMPARE(t->items().at(good).row.streak, 2);
    env.clock.time = env.clock.time.addSecs(3 * history::kFirstIntervalSeconds);
    QVERIFY(reach(good));
    QVERIFY(t->answer(solver(), t->current()->position.best));
    // A third good answer triples it again, to nine first intervals.
    QCOMPARE(t->items().at(good).row.intervalSeconds, 9 * history::kFirstIntervalSeconds);
    // A bad answer starts it again.
    env.clock.time = env.clock.time.addSecs(9 * history::kFirstIntervalSeconds);
    QVERIFY(reach(good));
    // The played choice lost points in the game, so answering with it counts as bad.
    QVERIFY(t->answer(solver(), t->current()->position.played));
    QCOMPARE(t->items().at(good).row.streak, 0);
    // The streak falls to 0 and the item is due soon; seen counts its four showings.
    QCOMPARE(t->items().at(good).row.due, env.clock.time.addSecs(history::kSoonSeconds));
    QCOMPARE(t->items().at(good).row.seen, 4);
}

void TrainingTest::kindsAsked_data()
{
    QTest::addColumn<TrainingFilter>("filter");
    QTest::newRow("keeps") << TrainingFilter::Keeps;
    QTest::newRow("entries") << TrainingFilter::Entries;
    QTest::newRow("the upper section") << TrainingFilter::Upper;
    QTest::newRow("the last turns") << TrainingFilter::LastTurns;
}

void TrainingTest::kindsAsked()
{
    QFETCH(TrainingFilter, filter);
    Trained env;
    env.addGames(QStringLiteral("Anne"), {history::simulatedGame(solver(), 41), history::simulatedGame(solver(), 42)});
    auto t = env.trainer();
    QVERIFY(t->start(QStringLiteral("Anne"), solver()));
    while (t->studying())
        t->studyMore(solver(), 10);
    // Beyond the player's own, simulated positions of the same kind.
    for (int i = 0; i < 30; ++i) {
        const history::TrainingItem *item = t->next(solver(), filter);
        QVERIFY(item);
        const Position &p = item->position;
        switch (filter) {
        // Keeps are asked while a throw remains, entries only after the third; Upper takes
        // positions where the play or the best enters a box numbered 1 to 6; LastTurns takes turn
        // 11 or later.
        case TrainingFilter::Keeps: QVERIFY(p.throwsDone < 3); break;
        case TrainingFilter::Entries: QCOMPARE(p.throwsDone, 3); break;
        case TrainingFilter::Upper:
            QVERIFY((p.played.enter && p.played.category <= 6) || (p.best.enter && p.best.category <= 6));
            break;
        case TrainingFilter::LastTurns: QVERIFY(p.turn >= 11); break;
        default: break;
        }
        QVERIFY(t->answer(solver(), p.best));
    }
}

void TrainingTest::keptInTheDatabase()
{
    Trained env;
    env.addGames(QStringLiteral("Anne"), {history::simulatedGame(solver(), 51), history::simulatedGame(solver(), 52)});
    std::map<QString, history::TrainingRow> rows;
    {
        auto t = env.trainer();
        QVERIFY(t->start(QStringLiteral("Anne"), solver()));
        while (t->studying())
            t->studyMore(solver(), 10);
        for (int i = 0; i < 3; ++i) {
            const history::TrainingItem *item = t->next(solver(), TrainingFilter::All);
            // The second answer uses the played choice, the only one with a loss, which the loss
            // figures check below.
            QVERIFY(t->answer(solver(), i == 1 ? item->position.played : item->position.best));
        }
        // kept() with nothing pending means every answer reached the file.
        QVERIFY(t->kept() && !t->pending());
        for (const auto &[key, item] : t->items()) {
            rows[key] = item.row;
            // position is filled with the encoded text so rows compare whole, the position
            // included.
            rows[key].position = history::encodePosition(item.position);
        }
        QCOMPARE(t->progress().answers, 3);
    }
    // A trainer of the next run finds it all, and studies no game again.
    auto again = env.trainer();
    QVERIFY(again->start(QStringLiteral("Anne"), solver()));
    // The studied games are recorded, so the new trainer has none to read again.
    QVERIFY(!again->studying());
    QCOMPARE(again->items().size(), rows.size());
    for (const auto &[key, item] : again->items()) {
        history::TrainingRow row = item.row;
        row.position = history::encodePosition(item.position);
        QCOMPARE(row, rows[key]);
    }
    const history::TrainingProgress f = again->progress();
    QCOMPARE(f.answers, 3);
    QCOMPARE(f.positionsSeen, 3);
    QCOMPARE(int(f.trend.size()), 3);
    // losses holds one value per answer in order: only the second, the bad one, lost points, and
    // lossPerAnswer spreads that loss over the three answers.
    QVERIFY(f.losses[1] > 0 && f.losses[0] == 0 && f.losses[2] == 0);
    QVERIFY(qAbs(f.lossPerAnswer - f.losses[1] / 3) < 1e-9);
    // The figures of another player of the roster, read from the database.
    QCOMPARE(again->progressOf(QStringLiteral("Anne"))->answers, 3);
    Raw raw(env.path());
    // The file holds one row per answer and one per game studied.
    QCOMPARE(raw.count(QStringLiteral("training_answers")), 3);
    QCOMPARE(raw.count(QStringLiteral("training_games")), 2);
}

void TrainingTest::followsTheRoster()
{
    Trained env({QStringLiteral("Anne"), QStringLiteral("Bob")});
    env.addGames(QStringLiteral("Anne"), {history::simulatedGame(solver(), 61)});
    env.addGames(QStringLiteral("Bob"), {history::simulatedGame(solver(), 62)});
    // Each player gets a trainer and answers one position, so the file then holds two answers and
    // two studied games.
    for (const QString &name : {QStringLiteral("Anne"), QStringLiteral("Bob")}) {
        auto t = env.trainer();
        QVERIFY(t->start(name, solver()));
        QVERIFY(t->answer(solver(), t->next(solver(), TrainingFilter::All)->position.best));
    }
    // A removed player's training goes with their games; a new player of the same name starts anew.
    env.app->history.removePlayer(QStringLiteral("Anne"));
    {
        // This Raw sits in its own scope so the connection name is free again for the one below.
        Raw raw(env.path());
        // Only Bob's answer and studied game remain.
        QCOMPARE(raw.count(QStringLiteral("training_answers")), 1);
        QCOMPARE(raw.count(QStringLiteral("training_games")), 1);
    }
    auto anne = env.trainer();
    // A fresh Anne has no answers, and with her games gone there is nothing to study.
    QVERIFY(anne->start(QStringLiteral("Anne"), solver()));
    QCOMPARE(anne->progress().answers, 0);
    QVERIFY(!anne->studying());
    // The reset takes everything.
    env.app->history.removeAll();
    Raw raw(env.path());
    for (const QString &table :
         {QStringLiteral("training_positions"), QStringLiteral("training_games"), QStringLiteral("training_answers")})
        QCOMPARE(raw.count(table), 0);
}

void TrainingTest::failedWritesWaitAndComeLater()
{
    Trained env;
    env.addGames(QStringLiteral("Anne"), {history::simulatedGame(solver(), 71)});
    auto t = env.trainer();
    QVERIFY(t->start(QStringLiteral("Anne"), solver()));
    {
        Raw holder(env.path());
        // BEGIN IMMEDIATE takes the file's write lock, so the trainer's writes fail while the
        // holder keeps it.
        QVERIFY(holder.exec(QStringLiteral("BEGIN IMMEDIATE")));
        // Answers are still judged while their writes fail; they wait as pending, not kept.
        QVERIFY(t->answer(solver(), t->next(solver(), TrainingFilter::All)->position.best));
        QVERIFY(t->answer(solver(), t->next(solver(), TrainingFilter::All)->position.played));
        QVERIFY(t->pending());
        QVERIFY(!t->kept());
        holder.exec(QStringLiteral("ROLLBACK"));
    }
    // Tried again (the timer's step): nothing lost.
    QVERIFY(t->retry());
    QVERIFY(t->kept() && !t->pending());
    Raw raw(env.path());
    QCOMPARE(raw.count(QStringLiteral("training_answers")), 2);
    QCOMPARE(raw.count(QStringLiteral("training_games")), 1);

    // What waits for a player removed meanwhile goes with them.
    QVERIFY(raw.exec(QStringLiteral("BEGIN IMMEDIATE")));
    QVERIFY(t->answer(solver(), t->next(solver(), TrainingFilter::All)->position.best));
    QVERIFY(t->pending());
    raw.exec(QStringLiteral("ROLLBACK"));
    // Removing Anne drops her two written answers; the retry then ends with nothing pending, and
    // the waiting answer is not written either.
    env.app->history.removePlayer(QStringLiteral("Anne"));
    QVERIFY(t->retry());
    QVERIFY(!t->pending());
    QCOMPARE(raw.count(QStringLiteral("training_answers")), 0);
}

void TrainingTest::simulatedWithoutHistory()
{
    Trained env;
    QStringList firsts;
    for (int run = 0; run < 2; ++run) {
        // The fake random source gets the same value before each run, so both runs build the same
        // simulated games.
        env.random.values = {0.25};
        auto t = env.trainer();
        QVERIFY(t->start(QStringLiteral("Anne"), solver()));
        QVERIFY(!t->studying());
        const history::TrainingItem *item = t->next(solver(), TrainingFilter::All);
        QVERIFY(item && item->row.simulated);
        // The costliest of the skilled computer's decisions comes first.
        for (const auto &[key, other] : t->items())
            if (other.row.seen == 0)
                QVERIFY(other.position.loss <= item->position.loss);
        firsts << item->row.key;
        if (run == 0) {
            // Kept for the repetition, like the player's own.
            QVERIFY(t->answer(solver(), item->position.played));
        }
    }
    // The same draw makes the same games; the position answered waits for its time.
    QVERIFY(firsts[0] != firsts[1]);
    Raw raw(env.path());
    // The simulated positions themselves are written to training_positions.
    QVERIFY(raw.count(QStringLiteral("training_positions")) > 0);
}

void TrainingTest::windowByMouseAndKeyboard()
{
    Trained env;
    env.addGames(QStringLiteral("Anne"), {history::simulatedGame(solver(), 81)});
    Trainer trainer(env.services(), [&env] { return env.path(); });
    // The window uses this trainer and the application's advisor, which already holds the table,
    // so positions show without waiting.
    TrainingWindow w(trainer, env.app->advisor, nullptr);
    w.showPlayer(QStringLiteral("Anne"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The title shows the player's name in capitals.
    QCOMPARE(w.windowTitle(), QStringLiteral("Entraînement de ANNE"));
    // Go to a keep.
    w.setFilter(TrainingFilter::Keeps);
    QCOMPARE(w.findChild<QComboBox *>(frmEntrainement::cboGenre)->currentText(), QStringLiteral("Les dés à garder"));
    QVERIFY(w.shown());
    const Position p = w.shown()->position;
    QCOMPARE(p.kind(), history::DecisionKind::Keep);
    QVERIFY(w.findChild<QLabel *>(frmEntrainement::etiPosition)
                ->text()
                .startsWith(QStringLiteral("Tour %1 sur 13, lancer %2 sur 3.").arg(p.turn).arg(p.throwsDone)));
    QVERIFY(w.lastSpoken().contains(QStringLiteral("Quels dés gardes-tu")));
    // Box buttons are enabled only for free boxes, and each label shows a filled box's score or
    // nothing.
    for (int c = 1; c <= kCategoryCount; ++c) {
        auto *box = w.findChild<QPushButton *>(frmEntrainement::cmdCase(c));
        QCOMPARE(box->isEnabled(), !p.entries[size_t(c - 1)]);
        QCOMPARE(w.findChild<QLabel *>(frmEntrainement::etiCase(c))->text(),
                 p.entries[size_t(c - 1)] ? QString::number(*p.entries[size_t(c - 1)]) : QString());
    }

    // Keeps no die but the first, by mouse and keys, then throws the others.
    for (int i = 0; i < 5; ++i)
        if (w.keptNow()[size_t(i)])
            QTest::mouseClick(w.findChild<QAbstractButton *>(frmEntrainement::cmdDe(i)), Qt::LeftButton);
    QCOMPARE(w.keptNow(), DiceFlags{});
    // Key 1 toggles the first die, and its button shows as checked.
    QTest::keyClick(&w, Qt::Key_1);
    QCOMPARE(w.keptNow(), (DiceFlags{true, false, false, false, false}));
    QVERIFY(w.findChild<QAbstractButton *>(frmEntrainement::cmdDe(0))->isChecked());
    // Space on the rethrow button presses it, answering the position by keeping only the first
    // die.
    QTest::keyClick(w.findChild<QPushButton *>(frmEntrainement::cmdRelancer), Qt::Key_Space);
    QVERIFY(w.judgement());
    // The same answer judged directly gives the loss and best list the window must show.
    const std::optional<history::Judgement> j = history::judge(solver(), p, keep({p.faces[0]}));
    QVERIFY(qAbs(w.judgement()->loss - j->loss) < 1e-9);
    auto *list = w.findChild<QTreeWidget *>(frmEntrainement::lstMeilleurs);
    // One list row per best choice, worded and scored as the advisor words them for this moment.
    QCOMPARE(list->topLevelItemCount(), int(j->best.size()));
    QCOMPARE(list->topLevelItem(0)->text(0), advisor::choiceText(j->best.front(), p.moment()));
    QCOMPARE(list->topLevelItem(0)->text(1), advisor::scoreText(j->best.front().expected));
    const QString verdict = w.findChild<QLabel *>(frmEntrainement::etiJugement)->text();
    // The verdict's wording depends on whether the answer was good; the same text is the last
    // thing spoken.
    QVERIFY2(j->good() ? verdict.startsWith(QStringLiteral("Bien joué"))
                       : verdict.startsWith(QStringLiteral("Ce choix coûte")),
             qPrintable(verdict));
    QVERIFY(w.findChild<QLabel *>(frmEntrainement::etiMeilleur)->text().startsWith(QStringLiteral("Le meilleur : ")));
    QVERIFY(w.lastSpoken().startsWith(verdict));
    // The best choice is marked on the dice (or the sheet); nothing more can be answered.
    const Choice best = j->best.front();
    if (!best.enter) {
        // keepFlags maps the best keep's counts onto dice positions given what is kept now; the
        // marked dice must match it die by die.
        const DiceFlags marks = advisor::keepFlags(p.faces, best.keep, w.keptNow());
        for (int i = 0; i < 5; ++i)
            QCOMPARE(static_cast<TrainingDie *>(w.findChild<QAbstractButton *>(frmEntrainement::cmdDe(i)))->marked(),
                     marks[size_t(i)]);
    } else {
        // For an entry, the best box's accessible name ends with the master's mark.
        QCOMPARE(w.findChild<QPushButton *>(frmEntrainement::cmdCase(best.category))
                     ->accessibleName()
                     .endsWith(QStringLiteral("le choix du maître")),
                 true);
    }
    // Once judged, the rethrow button is disabled, and the trainer has counted one answer, also
    // shown in the progress label.
    QVERIFY(!w.findChild<QPushButton *>(frmEntrainement::cmdRelancer)->isEnabled());
    QCOMPARE(trainer.progress().answers, 1);
    QVERIFY(
        w.findChild<QLabel *>(frmEntrainement::etiProgres)->text().startsWith(QStringLiteral("Positions vues : 1.")));

    // The next position; an entry answered by a box.
    w.setFilter(TrainingFilter::Entries);
    QVERIFY(w.shown() && w.shown()->position.kind() == history::DecisionKind::Entry);
    QVERIFY(!w.judgement());
    QVERIFY(w.lastSpoken().endsWith(QStringLiteral("Quelle case remplis-tu ?")));
    // Picks the lowest free box of the shown sheet, which a click must accept.
    int free = 0;
    for (int c = 1; c <= kCategoryCount && !free; ++c)
        if (!w.shown()->position.entries[size_t(c - 1)])
            free = c;
    QTest::mouseClick(w.findChild<QPushButton *>(frmEntrainement::cmdCase(free)), Qt::LeftButton);
    QVERIFY(w.judgement());
    QCOMPARE(w.judgement()->answer, entry(free));
    QCOMPARE(trainer.progress().answers, 2);
    // The next button moves on, clearing the judgement and the verdict text.
    QTest::mouseClick(w.findChild<QPushButton *>(frmEntrainement::cmdSuivante), Qt::LeftButton);
    QVERIFY(!w.judgement());
    QVERIFY(w.findChild<QLabel *>(frmEntrainement::etiJugement)->text().isEmpty());
}

void TrainingTest::windowWaitsForTheMaster()
{
    // Env alone, unlike Trained, gives no table to any advisor, and this window gets its own
    // advisor without one.
    Env env;
    env.startWith({QStringLiteral("Anne")});
    env.app->history.open();
    // No table yet, and none can be read here: the window says so and waits.
    Trainer trainer(env.services(), [&env] { return env.app->history.path(); });
    advisor::Advisor master;
    TrainingWindow w(trainer, master, nullptr);
    // The queued call runs only once the event loop turns, so the checks below see the window
    // before the table arrives.
    QMetaObject::invokeMethod(
        &master, [&master] { master.adopt(solver()); }, Qt::QueuedConnection);
    w.showPlayer(QStringLiteral("Anne"));
    QVERIFY(w.findChild<QLabel *>(frmEntrainement::etiCalcul)->isVisibleTo(&w));
    QVERIFY(w.lastSpoken().startsWith(QStringLiteral("Le maître prépare ses tables")));
    QVERIFY(!w.shown());
    QVERIFY(!w.findChild<QPushButton *>(frmEntrainement::cmdSuivante)->isEnabled());
    // QTRY_VERIFY_WITH_TIMEOUT spins the event loop, which runs the queued adopt; a position must
    // then show within 60 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(w.shown(), 60000);
    QVERIFY(!w.findChild<QLabel *>(frmEntrainement::etiCalcul)->isVisibleTo(&w));
    // Anne has no games, so the first position comes from simulated games.
    QVERIFY(w.shown()->row.simulated);
}

void TrainingTest::menuEntryAndProgressWindow()
{
    Trained env;
    env.addGames(QStringLiteral("Anne"), {history::simulatedGame(solver(), 91)});
    MainWindow window(*env.app);
    QAction *entry = window.action(frmMain::mnuEntrainement);
    QVERIFY(entry);
    QCOMPARE(entry->text(), QStringLiteral("&Entraînement"));
    QCOMPARE(entry->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
    QVERIFY(entry->isEnabled());
    // Triggering the entry creates a TrainingCommand child of the main window, whose window must
    // be visible with a position shown.
    entry->trigger();
    TrainingCommand *command = window.findChild<TrainingCommand *>();
    QVERIFY(command && command->window() && command->window()->isVisible());
    TrainingWindow *w = command->window();
    QVERIFY(w->shown());
    // Box 0 is no box, so no judgement follows.
    w->chooseBox(0); // no box: nothing
    QVERIFY(!w->judgement());
    // A keep is answered by rethrowing; an entry by trying boxes in order until one is accepted,
    // filled boxes giving no judgement.
    if (w->shown()->position.kind() == history::DecisionKind::Keep)
        w->rethrow();
    else
        for (int c = 1; c <= kCategoryCount && !w->judgement(); ++c)
            w->chooseBox(c);
    QVERIFY(w->judgement());

    // The progress window shows the training beside the games' verdict.
    window.action(frmMain::mnuProgression)->trigger();
    ProgressWindow *progress = window.findChild<ProgressCommand *>()->window();
    QVERIFY(progress);
    const QString line = progress->findChild<QLabel *>(frmProgression::etiEntrainement)->text();
    QVERIFY2(line.startsWith(QStringLiteral("Entraînement : positions vues 1, réponses 1, points perdus par réponse ")),
             qPrintable(line));
    // Whichever kind the next position is, the rethrow or the loop over boxes answers it, and the
    // open progress line must already show two answers.
    w->nextPosition();
    w->rethrow();
    for (int c = 1; c <= kCategoryCount && !w->judgement(); ++c)
        w->chooseBox(c);
    QVERIFY(
        progress->findChild<QLabel *>(frmProgression::etiEntrainement)->text().contains(QStringLiteral("réponses 2")));

    // Not during a turn: the Score menu is closed then, and the entry with it.
    env.throwDice({1, 2, 3, 4, 5});
    QVERIFY(!env.app->main.get(frmMain::mnuScore).enabled);
}

// QTEST_MAIN creates the application object and runs each private slot of TrainingTest.
QTEST_MAIN(TrainingTest)
#include "test_training.moc"
