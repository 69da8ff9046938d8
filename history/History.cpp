#include "History.h"

#include "advisor/Advisor.h"
#include "advisor/Play.h"
#include "engine/Core.h"
#include "engine/RulesFingerprint.h"

#include "platform/Text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QTimer>

namespace quinx::history {

std::unique_ptr<HistoryStore> loadStoreModule()
{
    const QString app = QCoreApplication::applicationDirPath();
    // Beside the program in a build folder (the tests run one level below it), in lib/quinx once installed.
    for (const QString &dir : {app, app + QStringLiteral("/../lib/quinx"), app + QStringLiteral("/..")}) {
        QLibrary lib(dir + QStringLiteral("/quinx_history_store"));
        if (!lib.load())
            continue;
        if (auto make = reinterpret_cast<MakeStore>(lib.resolve(kMakeStoreSymbol)))
            return std::unique_ptr<HistoryStore>(make());
    }
    return nullptr;
}

namespace {

// A verdict computed for other rules (or kept before verdicts carried their rules) is none: the
// master studies the game again.
void forgetStaleVerdict(GameRow &row)
{
    if (row.verdict && row.verdictRules != rulesFingerprint())
        row.verdict.reset();
}

} // namespace

History::History(Core &core, const advisor::Advisor *advisor, StoreMaker maker)
    : a(core), m_maker(std::move(maker)), m_advisor(advisor)
{
    connect(&a.game, &Game::gameFinished, this, &History::record);
    connect(&a.events, &CoreEvents::playerRemoved, this, &History::removePlayer);
    connect(&a.events, &CoreEvents::rosterReset, this, &History::removeAll);
    connect(&a.events, &CoreEvents::playerAdded, this, &History::playerAdded);
    a.saving.setSecondStore(this);
}

History::~History() { a.saving.setSecondStore(nullptr); }

QString History::path() const { return a.s.dataFolder.isEmpty() ? QString() : a.s.dataFolder + databaseName(); }

namespace {

SaveProblem saveProblemOf(StoreProblem p)
{
    switch (p) {
    case StoreProblem::None: return SaveProblem::None;
    case StoreProblem::Locked: return SaveProblem::Locked;
    case StoreProblem::DiskFull: return SaveProblem::DiskFull;
    case StoreProblem::ReadOnly: return SaveProblem::ReadOnly;
    case StoreProblem::Damaged:
    case StoreProblem::Other: break;
    }
    return SaveProblem::Other;
}

} // namespace

void History::open()
{
    if (m_state == HistoryState::Open)
        return;
    tryOpen();
}

QString History::moveAside()
{
    const QString from = path();
    const QFileInfo file(from);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    const QString to = file.absolutePath() + QStringLiteral("/quinx-historique-abime-%1.sqlite").arg(stamp);
    if (!QFile::rename(from, to))
        return QString();
    // Its log goes with it (it belongs to that file alone); the shared memory index is rebuilt.
    if (QFile::exists(from + QStringLiteral("-wal")))
        QFile::rename(from + QStringLiteral("-wal"), to + QStringLiteral("-wal"));
    QFile::remove(from + QStringLiteral("-shm"));
    return to;
}

std::unique_ptr<HistoryStore> History::openStore(StoreProblem &problem)
{
    problem = StoreProblem::Other;
    if (!m_maker || path().isEmpty() || !passes())
        return nullptr;
    std::unique_ptr<HistoryStore> store = m_maker();
    if (!store)
        return nullptr;
    store->setVerdictRules(rulesFingerprint());
    if (store->open(path())) {
        problem = StoreProblem::None;
        return store;
    }
    problem = store->problem();
    qWarning("Quinx: the history could not be opened: %s", qPrintable(store->lastError()));
    if (problem != StoreProblem::Damaged)
        return nullptr;
    // A damaged file is never lost nor used: moved aside, dated, and a new history begins.
    store.reset();
    const QString aside = moveAside();
    if (aside.isEmpty())
        return nullptr;
    a.msg.say(
        QCoreApplication::translate("Historique", "Historique des parties"),
        QCoreApplication::translate("Historique", "Le fichier de l'historique de tes parties était abîmé.") + CRLF
            + CRLF + QCoreApplication::translate("Historique", "Il a été mis de côté, sans rien effacer, sous le nom :")
            + CRLF + QDir::toNativeSeparators(aside) + CRLF + CRLF
            + QCoreApplication::translate("Historique", "Un nouvel historique commence avec tes prochaines parties."),
        BoxIcon::Warning);
    store = m_maker();
    if (!store || !store->open(path())) {
        problem = store ? store->problem() : StoreProblem::Other;
        return nullptr;
    }
    problem = StoreProblem::None;
    return store;
}

bool History::tryOpen()
{
    StoreProblem problem = StoreProblem::None;
    m_store = openStore(problem);
    if (!m_store) {
        m_state = HistoryState::Off;
        m_problem = saveProblemOf(problem);
        report();
        return false;
    }
    m_state = HistoryState::Open;
    m_problem = SaveProblem::None;
    m_reconciled = false;
    writePending();
    report();
    return true;
}

bool History::reopen()
{
    m_store.reset();
    StoreProblem problem = StoreProblem::None;
    m_store = openStore(problem);
    if (!m_store) {
        m_state = HistoryState::Off;
        m_problem = saveProblemOf(problem);
        return false;
    }
    m_reconciled = false;
    // This run's games that the file does not hold (a new file, or an older one put in its place)
    // go into it again, before the ones that wait.
    std::vector<GameRow> again;
    for (GameRow row : m_written) {
        if (m_store->holds(row))
            continue;
        row.id = 0;
        row.playerId = 0;
        again.push_back(row);
    }
    m_written.clear();
    m_pending.insert(m_pending.begin(), again.begin(), again.end());
    return true;
}

bool History::inRoster(const QString &name) const
{
    for (int slot = 1; slot <= DataFile::MaxPlayers; ++slot)
        if (!name.isEmpty() && a.data.player(slot).playerName.trimmed() == name)
            return true;
    return false;
}

GameRow History::rowOf(const FinishedGame &game, const QDateTime &when) const
{
    GameRow row;
    row.playerName = game.record.playerName.trimmed();
    row.playedAt = when.toUTC();
    row.kind = game.computer ? GameKind::Computer : game.tournament ? GameKind::Tournament : GameKind::Ordinary;
    row.score = game.record.finalScore;
    for (Category c : kCategories)
        row.entries[size_t(number(c) - 1)] = game.sheet.score(c);
    row.bonus = game.sheet.bonus().value_or(0);
    row.moves = game.record;
    if (row.kind == GameKind::Ordinary) {
        row.dataGames = game.dataGames;
        row.dataTotal = game.dataTotal;
    }
    return row;
}

void History::record(const FinishedGame &game)
{
    QDateTime now = QDateTime::currentDateTimeUtc();
    now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    m_pending.push_back(rowOf(game, now));
    if (m_state == HistoryState::Off)
        tryOpen(); // a change: the database is tried again
    else if (m_state == HistoryState::Open)
        writePending();
    report();
}

bool History::reconcile()
{
    if (m_reconciled)
        return true;
    // Only a data file read as it is, with a sound count, says who the players are.
    const int count = a.data.playerCountInFile();
    if (!a.data.readWhole() || count < 0 || count > DataFile::MaxPlayers) {
        m_reconciled = true;
        return true;
    }
    std::vector<RosterFacts> roster;
    for (const PlayerStats &p : a.data.roster())
        if (const QString name = p.playerName.trimmed(); !name.isEmpty())
            roster.push_back({name, p.gamesPlayed, p.totalPoints, p.bestScore, p.worstScore});
    if (!m_store->reconcile(roster))
        return false;
    m_reconciled = true;
    return true;
}

bool History::applyRemovals()
{
    if (m_resetPending) {
        if (!m_store->removeAll())
            return false;
        m_resetPending = false;
    }
    while (!m_removals.isEmpty()) {
        if (!m_store->removePlayer(m_removals.first()))
            return false;
        m_removals.removeFirst();
    }
    return true;
}

bool History::failed(StoreProblem p)
{
    if (p == StoreProblem::Damaged && !m_reopening) {
        // Damaged under the running game: moved aside, and a new file written anew.
        m_reopening = true;
        const bool done = reopen() && writePending();
        m_reopening = false;
        if (done)
            return true;
        p = m_store ? m_store->problem() : StoreProblem::Other;
    }
    const bool first = m_problem == SaveProblem::None;
    m_problem = saveProblemOf(p);
    if (first)
        qWarning("Quinx: the history could not be written: %s",
                 qPrintable(m_store ? m_store->lastError() : QStringLiteral("no database")));
    return false;
}

bool History::writePending()
{
    if (!m_store)
        return false;
    if (!passes())
        return failed(StoreProblem::Other);
    // The file deleted or replaced under the running game, or one that could not be written
    // (a read-only connection stays so): a new store on the path.
    if ((!m_store->stillAtPath() || m_problem == SaveProblem::ReadOnly) && !reopen())
        return false;
    if (!reconcile() || !applyRemovals())
        return failed(m_store->problem());
    // Each row's player: a person of the roster has an identity; a computer or a typed name none.
    for (GameRow &row : m_pending) {
        if (row.playerId != 0 || row.kind == GameKind::Computer || !inRoster(row.playerName))
            continue;
        const qint64 id = m_store->playerId(row.playerName, true);
        if (id <= 0)
            return failed(m_store->problem());
        row.playerId = id;
    }
    if (!m_pending.empty() && !m_store->addGames(m_pending))
        return failed(m_store->problem());
    std::vector<GameRow> written;
    written.swap(m_pending);
    m_problem = SaveProblem::None;
    for (const GameRow &row : written) {
        m_written.push_back(row);
        emit gameRecorded(row.id);
        if (row.kind != GameKind::Computer)
            studyLater(row.id);
    }
    return true;
}

StoreState History::storeState() const
{
    StoreState st;
    // Before its opening (which the start schedules) what waits is not late: nothing to say yet.
    if (m_state == HistoryState::NotOpened)
        return st;
    st.pending = hasPending();
    st.problem = st.pending ? m_problem : SaveProblem::None;
    st.unreadable = m_state == HistoryState::Off;
    st.games = int(m_pending.size());
    st.removals = !m_removals.isEmpty() || m_resetPending;
    st.checkWaiting = m_state == HistoryState::Open && !m_reconciled;
    return st;
}

void History::report()
{
    const StoreState st = storeState();
    if (!(st == m_reported)) {
        m_reported = st;
        a.saving.storeChanged();
    }
    if (readable() != m_readableReported) {
        m_readableReported = readable();
        emit stateChanged();
    }
}

bool History::saveNow()
{
    bool done = true;
    if (m_state == HistoryState::NotOpened)
        return true; // what waits goes in at the opening, and the start checks the history anyway
    if (m_state == HistoryState::Off)
        done = tryOpen() && !hasPending(); // opened again
    else
        done = writePending() && !hasPending();
    report();
    return done;
}

void History::studyLater(qint64 id)
{
    if (!m_advisor || !m_advisor->isReady())
        return;
    // After the game's end has been shown: the study takes a few milliseconds.
    QTimer::singleShot(0, this, [this, id] {
        if (m_state != HistoryState::Open || !m_advisor->isReady() || !passes())
            return;
        GameRow row;
        if (!m_store->game(id, row)) {
            m_store->setVerdicts({{id, kNoVerdict}}); // its moves cannot be read: studied, no verdict
            return;
        }
        forgetStaleVerdict(row);
        if (!row.verdict)
            m_store->setVerdicts({{id, verdictOf(m_advisor->solver(), row.moves)}});
    });
}

std::optional<HistoryFacts> History::factsOf(const QString &name)
{
    HistoryFacts f;
    if (m_state != HistoryState::Open || !m_store->factsOf(name, f))
        return std::nullopt;
    return f;
}

std::optional<std::vector<GameRow>> History::gamesOf(const QString &name)
{
    if (m_state != HistoryState::Open)
        return std::nullopt;
    std::vector<GameRow> rows;
    const qint64 id = m_store->playerId(name.trimmed(), false);
    if (id < 0 || (id > 0 && !m_store->games(id, false, rows))) {
        qWarning("Quinx: the history could not be read: %s", qPrintable(m_store->lastError()));
        return std::nullopt;
    }
    for (GameRow &row : rows)
        forgetStaleVerdict(row);
    return rows;
}

std::optional<GameRow> History::gameWithMoves(qint64 id)
{
    GameRow row;
    if (m_state != HistoryState::Open || !m_store->game(id, row))
        return std::nullopt;
    forgetStaleVerdict(row);
    return row;
}

double History::verdictOf(const advisor::Solver &solver, const GameRecord &moves)
{
    return advisor::analyse(solver, moves).totalLoss;
}

int History::fillVerdicts(const advisor::Solver &solver, std::vector<GameRow> &rows, int limit)
{
    if (m_state != HistoryState::Open)
        return 0;
    std::vector<std::pair<qint64, double>> found;
    std::vector<size_t> at;
    for (size_t i = 0; i < rows.size() && int(found.size()) < limit; ++i) {
        if (rows[i].studied())
            continue;
        GameRow full;
        // A game whose moves cannot be read is studied all the same, without a verdict: it is
        // never waited for again.
        found.emplace_back(rows[i].id, m_store->game(rows[i].id, full) ? verdictOf(solver, full.moves) : kNoVerdict);
        at.push_back(i);
    }
    if (found.empty())
        return 0;
    // Kept in the database when it can; shown in any case.
    if (passes())
        m_store->setVerdicts(found);
    for (size_t k = 0; k < found.size(); ++k) {
        if (found[k].second == kNoVerdict)
            rows[at[k]].noVerdict = true;
        else
            rows[at[k]].verdict = found[k].second;
        rows[at[k]].verdictRules = rulesFingerprint();
    }
    return int(found.size());
}

void History::removePlayer(const QString &name)
{
    // Waiting rows of that player go too: their identity would be made again.
    const auto mine = [&](const GameRow &r) { return r.playerName == name && r.kind != GameKind::Computer; };
    std::erase_if(m_pending, mine);
    std::erase_if(m_written, mine);
    m_removals << name;
    if (m_state == HistoryState::Open)
        writePending();
    report();
}

void History::removeAll()
{
    m_pending.clear();
    m_written.clear();
    m_removals.clear();
    m_resetPending = true;
    if (m_state == HistoryState::Open)
        writePending();
    report();
}

void History::playerAdded(const QString &name)
{
    // An identity of that name left by an earlier player (removed while the history could not be
    // written) is not the new player's.
    m_removals << name.trimmed();
    if (m_state == HistoryState::Open)
        writePending();
    report();
}

} // namespace quinx::history
