#include "History.h"

#include "advisor/Advisor.h"
#include "advisor/Play.h"
#include "engine/Core.h"
#include "engine/RulesFingerprint.h"

#include <QCoreApplication>
#include <QDir>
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
}

History::~History() = default;

QString History::path() const { return a.s.dataFolder.isEmpty() ? QString() : a.s.dataFolder + databaseName(); }

void History::open()
{
    if (m_state != HistoryState::NotOpened)
        return;
    m_state = HistoryState::Off;
    if (m_maker && !path().isEmpty()) {
        m_store = m_maker();
        if (m_store && m_store->open(path()))
            m_state = HistoryState::Open;
        if (m_store)
            m_store->setVerdictRules(rulesFingerprint());
    }
    if (m_state == HistoryState::Off) {
        failed();
        m_store.reset();
        emit stateChanged();
        return;
    }
    // The roster is the truth: a player who is no longer on it (removed while the database could
    // not be written, in this run or an earlier one) has no history; a new player of the same name
    // must not find theirs. An empty roster takes nothing: the reset says so itself.
    QStringList roster;
    for (int slot = 1; slot <= DataFile::MaxPlayers; ++slot)
        if (const QString n = a.data.player(slot).playerName.trimmed(); !n.isEmpty())
            roster << n;
    if (!roster.isEmpty() && !m_store->keepOnly(roster))
        failed();
    else
        writePending();
    emit stateChanged();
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
    return row;
}

void History::record(const FinishedGame &game)
{
    QDateTime now = QDateTime::currentDateTimeUtc();
    now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    m_pending.push_back(rowOf(game, now));
    if (m_state == HistoryState::Open)
        writePending();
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

bool History::writePending()
{
    if (!m_store)
        return true;
    if (!applyRemovals()) {
        failed();
        return false;
    }
    if (m_pending.empty()) {
        if (m_failing) {
            m_failing = false;
            emit stateChanged();
        }
        return true;
    }
    // Each row's player: a person of the roster has an identity; a computer or a typed name none.
    for (GameRow &row : m_pending) {
        if (row.playerId != 0 || row.kind == GameKind::Computer || !inRoster(row.playerName))
            continue;
        const qint64 id = m_store->playerId(row.playerName, true);
        if (id <= 0) {
            failed();
            return false;
        }
        row.playerId = id;
    }
    if (!m_store->addGames(m_pending)) {
        failed();
        return false;
    }
    std::vector<GameRow> written;
    written.swap(m_pending);
    if (m_failing) {
        m_failing = false;
        emit stateChanged();
    }
    for (const GameRow &row : written) {
        emit gameRecorded(row.id);
        if (row.kind != GameKind::Computer)
            studyLater(row.id);
    }
    return true;
}

void History::studyLater(qint64 id)
{
    if (!m_advisor || !m_advisor->isReady())
        return;
    // After the game's end has been shown: the study takes a few milliseconds.
    QTimer::singleShot(0, this, [this, id] {
        GameRow row;
        if (m_state != HistoryState::Open || !m_advisor->isReady() || !m_store->game(id, row))
            return;
        forgetStaleVerdict(row);
        if (row.verdict)
            return;
        m_store->setVerdicts({{id, verdictOf(m_advisor->solver(), row.moves)}});
    });
}

void History::failed()
{
    const bool was = m_failing;
    m_failing = true;
    if (!was)
        qWarning("Quinx: the history of the games is not kept: %s",
                 qPrintable(m_store ? m_store->lastError() : QStringLiteral("no database")));
    if (!m_told) {
        m_told = true;
        a.saving.historyNotKept();
    }
    if (!was)
        emit stateChanged();
}

std::optional<std::vector<GameRow>> History::gamesOf(const QString &name)
{
    if (m_state != HistoryState::Open)
        return std::nullopt;
    std::vector<GameRow> rows;
    const qint64 id = m_store->playerId(name.trimmed(), false);
    if (id < 0) {
        failed();
        return std::nullopt;
    }
    if (id > 0 && !m_store->games(id, false, rows)) {
        failed();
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
        if (rows[i].verdict)
            continue;
        GameRow full;
        if (!m_store->game(rows[i].id, full))
            continue;
        found.emplace_back(rows[i].id, verdictOf(solver, full.moves));
        at.push_back(i);
    }
    if (found.empty())
        return 0;
    // Kept in the database when it can; shown in any case.
    m_store->setVerdicts(found);
    for (size_t k = 0; k < found.size(); ++k) {
        rows[at[k]].verdict = found[k].second;
        rows[at[k]].verdictRules = rulesFingerprint();
    }
    return int(found.size());
}

void History::removePlayer(const QString &name)
{
    // Waiting rows of that player go too: their identity would be made again.
    std::erase_if(m_pending, [&](const GameRow &r) { return r.playerName == name && r.kind != GameKind::Computer; });
    m_removals << name;
    if (m_state == HistoryState::Open)
        writePending();
}

void History::removeAll()
{
    m_pending.clear();
    m_removals.clear();
    m_resetPending = true;
    if (m_state == HistoryState::Open)
        writePending();
}

} // namespace quinx::history
