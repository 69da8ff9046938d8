// The history's benchmark (tools/bench_history.sh): what recording a game adds to a game end, the
// opening of the progress window over 10,000 stored games, and the opening of the trainer over them
// until its first position is on the screen. The program runs on a data folder of
// its own (XDG_DATA_HOME of the script); each figure is the median of several runs, printed one per
// line as "<name> <median ms> <min ms> <max ms>".
#include "history/History.h"
#include "history/Training.h"
#include "history/ui/ProgressWindow.h"
#include "history/ui/TrainingWindow.h"
#include "platform/qt/QtPlatform.h"
#include "shell/App.h"
#include "shell/ui/ProgramViews.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>

using namespace quinx;

namespace {

// A whole game as the game hands it over at its end: thirteen turns of two or three throws.
FinishedGame aGame(int seed)
{
    FinishedGame g;
    g.record.playerName = QStringLiteral("Anne");
    for (int t = 0; t < 13; ++t) {
        TurnRecord turn;
        const int throws = 1 + (seed + t) % 3;
        for (int k = 0; k < throws; ++k)
            turn.throws.push_back(
                {{k > 0, k > 0, false, false, false},
                 {1 + (seed + t) % 6, 1 + (seed + t) % 6, 1 + (t + k) % 6, 1 + (2 * t + k) % 6, 1 + k}});
        turn.category = kCategories[size_t(t)];
        turn.score = 5 + (seed * 7 + t * 3) % 30;
        g.sheet.fill(kCategories[size_t(t)], turn.score);
        g.record.turns.push_back(turn);
    }
    g.sheet.setBonus(seed % 3 == 0 ? 40 : 0);
    g.record.finalScore = g.sheet.scoreTotal();
    return g;
}

void print(const char *name, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("%s %.3f %.3f %.3f\n", name, ms[ms.size() / 2], ms.front(), ms.back());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication qapp(argc, argv);
    QtPlatform desktop;
    App app(desktop.services(), programViews());
    app.s.dataFolder = QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath(QStringLiteral("Quinx/"));
    QDir().mkpath(app.s.dataFolder);
    app.data.openOrCreate(app.dataPath());
    app.data.addPlayer(1, QStringLiteral("Anne"));

    QElapsedTimer clock;
    clock.start();
    app.history.open();
    const double openMs = clock.nsecsElapsed() / 1e6;
    if (!app.history.kept()) {
        std::fprintf(stderr, "the history could not be opened\n");
        return 1;
    }
    std::printf("open %.3f %.3f %.3f\n", openMs, openMs, openMs);

    // 1. A game end: the row written, in its transaction, as the game's signal does it.
    std::vector<double> record;
    for (int i = 0; i < 200; ++i) {
        const FinishedGame g = aGame(i);
        clock.restart();
        app.history.record(g);
        record.push_back(clock.nsecsElapsed() / 1e6);
    }
    print("record", record);

    // 2. Up to 10,000 games of Anne, each with the master's verdict (as once the master has
    // studied them), then the progress window opened on them until it is on the screen.
    std::unique_ptr<history::HistoryStore> store = history::loadStoreModule();
    if (!store || !store->open(app.history.path())) {
        std::fprintf(stderr, "no second connection to the database\n");
        return 1;
    }
    const qint64 anne = store->playerId(QStringLiteral("Anne"), true);
    std::vector<history::GameRow> rows;
    // Each game with the count and total the data file holds after it, as a game end writes them.
    history::RosterFacts facts{QStringLiteral("Anne"), 0, 0, 0, 0};
    for (const auto &g : app.history.gamesOf(QStringLiteral("Anne")).value_or(std::vector<history::GameRow>{})) {
        facts.total += g.score;
        facts.best = facts.games == 0 ? g.score : std::max(facts.best, g.score);
        facts.worst = facts.games == 0 ? g.score : std::min(facts.worst, g.score);
        ++facts.games;
    }
    for (int i = 200; i < 10000; ++i) {
        history::GameRow r = app.history.rowOf(aGame(i), QDateTime::currentDateTimeUtc().addSecs(i * 600));
        r.playerId = anne;
        r.verdict = 5 + (i * 37 % 300) / 10.0;
        facts.total += r.score;
        facts.best = std::max(facts.best, r.score);
        facts.worst = std::min(facts.worst, r.score);
        r.dataGames = ++facts.games;
        r.dataTotal = facts.total;
        rows.push_back(r);
    }
    if (!store->addGames(rows)) {
        std::fprintf(stderr, "the games could not be written: %s\n", qPrintable(store->lastError()));
        return 1;
    }
    std::vector<std::pair<qint64, double>> verdicts;
    for (const auto &g : app.history.gamesOf(QStringLiteral("Anne")).value_or(std::vector<history::GameRow>{}))
        if (!g.verdict)
            verdicts.emplace_back(g.id, 12.5);
    store->setVerdicts(verdicts);
    store.reset();

    // 3. The check of the history against the data file at a start, over those 10,000 games: a
    // new connection opened and the check made, as the start does it in the background.
    std::vector<double> reconcile;
    for (int run = 0; run < 7; ++run) {
        clock.restart();
        std::unique_ptr<history::HistoryStore> again = history::loadStoreModule();
        if (!again || !again->open(app.history.path()) || !again->reconcile({facts})) {
            std::fprintf(stderr, "the check failed\n");
            return 1;
        }
        reconcile.push_back(clock.nsecsElapsed() / 1e6);
        history::HistoryFacts held;
        if (!again->factsOf(QStringLiteral("Anne"), held) || held.games != facts.games) {
            std::fprintf(stderr, "the check took games it should have kept (%d of %d)\n", held.games, facts.games);
            return 1;
        }
    }
    print("reconcile-10000", reconcile);

    clock.restart();
    const history::MakeProgressChart make = loadProgressChartModule();
    const double moduleMs = clock.nsecsElapsed() / 1e6;
    std::printf("chart-module %.3f %.3f %.3f\n", moduleMs, moduleMs, moduleMs);
    std::vector<double> open;
    for (int run = 0; run < 7; ++run) {
        clock.restart();
        auto *w = new ProgressWindow(app, app.history, app.advisor, make, nullptr);
        w->showPlayer(QStringLiteral("Anne"));
        w->show();
        while (!w->windowHandle() || !w->windowHandle()->isExposed())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        w->repaint(); // the charts drawn
        QCoreApplication::processEvents();
        open.push_back(clock.nsecsElapsed() / 1e6);
        if (w->games().size() != 10000) {
            std::fprintf(stderr, "%zu games instead of 10000\n", w->games().size());
            return 1;
        }
        delete w;
        QCoreApplication::processEvents();
    }
    print("progress-10000", open);

    // 3. The trainer over the same games, the master's table there (as once it is built): from the
    // command to its first position on the screen. Each opening is a new run's trainer.
    {
        advisor::Solver table;
        table.compute(0, 2);
        app.advisor.adopt(table);
    }
    std::vector<double> train;
    for (int run = 0; run < 7; ++run) {
        clock.restart();
        history::Trainer trainer(app.services, [&app] { return app.history.path(); });
        auto *w = new TrainingWindow(trainer, app.advisor, nullptr);
        w->showPlayer(QStringLiteral("Anne"));
        w->show();
        while (!w->windowHandle() || !w->windowHandle()->isExposed())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        w->repaint();
        train.push_back(clock.nsecsElapsed() / 1e6);
        if (!w->shown()) {
            std::fprintf(stderr, "the trainer shows no position\n");
            return 1;
        }
        delete w;
        QCoreApplication::processEvents();
    }
    print("trainer-10000", train);
    return 0;
}
