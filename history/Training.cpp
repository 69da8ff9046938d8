/*
 * Builds the trainer's material and runs its sessions. Positions where a game's choice lost
 * expected points are found by replaying the game through the solver, keyed by what the solver
 * sees, and turned into text for the store. Each position has a schedule row: answers move its due
 * time, and its losses add up into a priority. Trainer loads a player's positions and answers at
 * start() and studies their recent games. It picks the next position, falling back on simulated
 * games, and judges answers. Every change is queued in per-player batches that retry() writes,
 * again on a timer after a failure.
 */
#include "Training.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace quinx::history {

using advisor::Choice;
using advisor::DiceCounts;
using advisor::SheetState;

// ---------------------------------------------------------------- positions

int Position::upperSubtotal() const
{
    // Upper boxes are categories 1 to 6; an empty box counts 0.
    int sum = 0;
    for (int c = 1; c <= 6; ++c)
        sum += entries[size_t(c - 1)].value_or(0);
    return sum;
}

int Position::bonus() const { return upperSubtotal() >= kBonusThreshold ? kBonusPoints : 0; }

int Position::total() const
{
    int sum = bonus();
    for (const auto &e : entries)
        sum += e.value_or(0);
    return sum;
}

SheetState Position::state() const
{
    // The filled boxes as a bit mask, plus the figures the solver's choices depend on: the upper
    // subtotal and the Maxi and Mini values.
    SheetState s;
    for (int c = 1; c <= kCategoryCount; ++c)
        if (entries[size_t(c - 1)])
            s.filled |= advisor::bit(c);
    s.upperSubtotal = upperSubtotal();
    s.maxiValue = entries[size_t(advisor::kMaxi - 1)].value_or(0);
    s.miniValue = entries[size_t(advisor::kMini - 1)].value_or(0);
    return s;
}

advisor::Moment Position::moment() const
{
    advisor::Moment m;
    m.state = state();
    m.total = total();
    m.faces = faces;
    m.kept = kept;
    m.throwsDone = throwsDone;
    return m;
}

QString Position::key() const
{
    // Positions share a key when the solver would see them alike. The dice are sorted so their
    // order does not matter, and the subtotal is capped at the bonus threshold so any subtotal
    // above it reads the same. The turn number and the kept flags are not part of the key.
    const SheetState s = state();
    Faces sorted = faces;
    std::sort(sorted.begin(), sorted.end());
    QString dice;
    for (int f : sorted)
        dice += QString::number(f);
    return QStringLiteral("%1.%2.%3.%4.%5.%6")
        .arg(QString::number(s.filled, 16), QString::number(std::min(s.upperSubtotal, kBonusThreshold)),
             QString::number(s.maxiValue), QString::number(s.miniValue), dice, QString::number(throwsDone));
}

namespace {

QString choiceCode(const Choice &c)
{
    // An entry is coded as 'E' and the category number. A keep is 'K' and six digits, the count
    // kept of each face 1 to 6, with keep[0] unused. Example: keeping two 3s and one 6 gives
    // K002001.
    if (c.enter)
        return QStringLiteral("E%1").arg(c.category);
    QString k = QStringLiteral("K");
    for (int f = 1; f <= 6; ++f)
        k += QString::number(c.keep[size_t(f)]);
    return k;
}

std::optional<Choice> choiceOf(const QString &code)
{
    Choice c;
    bool ok = false;
    if (code.startsWith(QLatin1Char('E'))) {
        c.enter = true;
        c.category = code.mid(1).toInt(&ok);
        return ok && c.category >= 1 && c.category <= kCategoryCount ? std::optional(c) : std::nullopt;
    }
    // A keep code is exactly 'K' and six digits. digitValue gives -1 for a non-digit, which the
    // range check below catches along with counts above 5. The counts may total at most five dice.
    if (!code.startsWith(QLatin1Char('K')) || code.size() != 7)
        return std::nullopt;
    int dice = 0;
    for (int f = 1; f <= 6; ++f) {
        const int n = code[f].digitValue();
        if (n < 0 || n > 5)
            return std::nullopt;
        c.keep[size_t(f)] = uint8_t(n);
        dice += n;
    }
    return dice <= 5 ? std::optional(c) : std::nullopt;
}

// The sheet's entries after entering category c with these dice: the category's points, a broken
// Maxi/Mini pair reading 0 on both.
// Returns the points the entry adds to the total.
int enterOnSheet(std::array<std::optional<int>, kCategoryCount> &entries, SheetState &s, int c, const Faces &faces)
{
    const DiceCounts n = advisor::countsOf(faces);
    const advisor::Entry e = advisor::enter(s, c, n);
    // A negative gain on Maxi or Mini is read as the pair broken: both boxes are set to 0, not
    // only the one entered.
    if ((c == advisor::kMaxi || c == advisor::kMini) && e.points < 0) {
        entries[size_t(advisor::kMaxi - 1)] = 0;
        entries[size_t(advisor::kMini - 1)] = 0;
    } else {
        entries[size_t(c - 1)] = advisor::categoryScore(c, n);
    }
    s = e.next;
    return e.points;
}

} // namespace

QString encodePosition(const Position &p)
{
    QStringList sheet;
    for (const auto &e : p.entries)
        sheet << (e ? QString::number(*e) : QStringLiteral("-"));
    QString faces, kept;
    for (int i = 0; i < 5; ++i) {
        faces += QString::number(p.faces[size_t(i)]);
        kept += p.kept[size_t(i)] ? QLatin1Char('1') : QLatin1Char('0');
    }
    // Eight fields separated by ';': turn, throws done, the boxes joined by ',' ('-' when empty),
    // the five faces, the five kept flags as 0/1, the played and best choice codes, and the loss
    // to ten significant digits.
    return QStringLiteral("%1;%2;%3;%4;%5;%6;%7;%8")
        .arg(QString::number(p.turn), QString::number(p.throwsDone), sheet.join(QLatin1Char(',')), faces, kept,
             choiceCode(p.played), choiceCode(p.best), QString::number(p.loss, 'g', 10));
}

std::optional<Position> decodePosition(const QString &text)
{
    const QStringList f = text.split(QLatin1Char(';'));
    if (f.size() != 8)
        return std::nullopt;
    Position p;
    bool ok1 = false, ok2 = false, ok3 = false;
    p.turn = f[0].toInt(&ok1);
    p.throwsDone = f[1].toInt(&ok2);
    p.loss = f[7].toDouble(&ok3);
    // Text outside the ranges checked here is refused: turn 1 to kCategoryCount, 1 to 3 throws,
    // box values 0 to 50, faces 1 to 6. Any kept character other than '1' reads as not kept.
    if (!ok1 || !ok2 || !ok3 || p.turn < 1 || p.turn > kCategoryCount || p.throwsDone < 1 || p.throwsDone > 3)
        return std::nullopt;
    const QStringList sheet = f[2].split(QLatin1Char(','));
    if (sheet.size() != kCategoryCount || f[3].size() != 5 || f[4].size() != 5)
        return std::nullopt;
    for (int c = 0; c < kCategoryCount; ++c) {
        if (sheet[c] == QLatin1String("-"))
            continue;
        bool ok = false;
        const int v = sheet[c].toInt(&ok);
        if (!ok || v < 0 || v > 50)
            return std::nullopt;
        p.entries[size_t(c)] = v;
    }
    for (int i = 0; i < 5; ++i) {
        const int face = f[3][i].digitValue();
        if (face < 1 || face > 6)
            return std::nullopt;
        p.faces[size_t(i)] = face;
        p.kept[size_t(i)] = f[4][i] == QLatin1Char('1');
    }
    const auto played = choiceOf(f[5]);
    const auto best = choiceOf(f[6]);
    if (!played || !best)
        return std::nullopt;
    p.played = *played;
    p.best = *best;
    return p;
}

bool matches(const Position &p, TrainingFilter filter)
{
    switch (filter) {
    case TrainingFilter::All: return true;
    case TrainingFilter::Keeps: return p.kind() == DecisionKind::Keep;
    case TrainingFilter::Entries: return p.kind() == DecisionKind::Entry;
    case TrainingFilter::Upper:
        // A position counts as upper when either the played choice or the best choice enters one
        // of categories 1 to 6.
        return (p.played.enter && p.played.category <= 6) || (p.best.enter && p.best.category <= 6);
    // The last three turns of the sheet.
    case TrainingFilter::LastTurns: return p.turn > kCategoryCount - 3;
    }
    // Reached only by a value outside the enum's listed cases.
    return false;
}

std::vector<Position> costlyPositions(const advisor::Solver &solver, const GameRecord &game)
{
    // The game's decisions as the analysis takes them, each judged against the choices the trainer
    // offers (every free box, every keep but all five dice).
    std::vector<Position> out;
    std::array<std::optional<int>, kCategoryCount> entries{};
    SheetState s;
    int total = 0;
    int number = 0;
    for (const TurnRecord &t : game.turns) {
        ++number;
        // The replay stops at the first turn it cannot follow (no throw, no category, or a box
        // already filled), and drops the rest of the game with it, since the sheet after that turn
        // is unknown.
        if (t.throws.empty() || !t.category || s.isFilled(quinx::number(*t.category)))
            break;
        // Qualified because the local counter `number` hides the free function.
        const int category = quinx::number(*t.category);
        const advisor::Solver::Turn values = solver.turn(s);
        const int last = int(t.throws.size());
        for (int k = 1; k <= last && k <= 3; ++k) {
            const Faces &faces = t.throws[size_t(k - 1)].faces;
            std::vector<Choice> list = advisor::choices(solver, values, s, total, faces, k);
            const DiceCounts all = advisor::countsOf(faces);
            // Keeping all five dice is removed from the offered choices, so a played keep of all
            // five is not found below and ends the turn's throws.
            std::erase_if(list, [&](const Choice &c) { return !c.enter && c.keep == all; });
            Choice played;
            // A keep between throws is not stored as a choice. It is rebuilt from the next throw's
            // kept-before flags by counting the faces those flags mark. Example: faces 3,3,5,6,1
            // with the first, second and fourth flagged give keep[3] = 2 and keep[6] = 1.
            if (k < last) {
                const DiceFlags &kept = t.throws[size_t(k)].keptBefore;
                for (int i = 0; i < 5; ++i)
                    if (kept[size_t(i)])
                        ++played.keep[size_t(faces[size_t(i)])];
            } else {
                played.enter = true;
                played.category = category;
            }
            const auto it = std::find(list.begin(), list.end(), played);
            // A choice that is not offered ends only this turn's throws; the turn's entry is still
            // applied below, so the sheet and the total stay in step.
            if (it == list.end())
                break;
            // The loss is measured against the list's first choice, taken as the best.
            const double loss = list.front().expected - it->expected;
            if (advisor::costsNothing(loss))
                continue;
            Position p;
            p.turn = number;
            p.throwsDone = k;
            p.entries = entries;
            p.faces = faces;
            // The sheet stored is the one before this turn's entry, and the kept flags are those
            // before throw k.
            p.kept = t.throws[size_t(k - 1)].keptBefore;
            p.played = *it;
            p.best = list.front();
            p.loss = loss;
            out.push_back(p);
        }
        // The entry uses the last throw's faces. Its points move the running total that the next
        // turns' choices are computed with.
        total += enterOnSheet(entries, s, category, t.throws.back().faces);
    }
    return out;
}

GameRecord simulatedGame(const advisor::Solver &solver, uint64_t seed)
{
    advisor::SeededDice dice(seed);
    // The player's seed is derived from the dice's seed, so one number fixes both.
    advisor::Player player(solver, advisor::Level::Skilled, seed ^ 0x9E3779B97F4A7C15ull);
    GameRecord record;
    DiceFlags kept{};
    advisor::playGame(dice, [&](const SheetState &s, int total, const Faces &faces, int throwsDone) {
        // playGame calls back once per throw; the first throw of a turn opens a new turn record
        // and clears the kept flags.
        if (throwsDone == 1) {
            player.startTurn(s, total);
            record.turns.emplace_back();
            kept = {};
        }
        TurnRecord &turn = record.turns.back();
        turn.throws.push_back({kept, faces});
        const Choice ch = player.decide(faces, throwsDone);
        if (ch.enter) {
            turn.category = Category(ch.category);
            turn.score = advisor::categoryScore(ch.category, advisor::countsOf(faces));
        } else {
            // The kept-before flags for the next throw, built from the chosen keep counts and the
            // flags so far.
            kept = advisor::keepFlags(faces, ch.keep, kept);
        }
        return ch;
    });
    return record;
}

std::optional<Judgement> judge(const advisor::Solver &solver, const Position &p, const Choice &answer)
{
    // An answer is judged only if it appears in the advice for the position's moment; otherwise
    // there is no judgement. The loss is clamped at 0, and at most the first three choices are
    // given as best.
    const std::vector<Choice> list = advisor::adviceList(solver, p.moment());
    const auto it = std::find(list.begin(), list.end(), answer);
    if (it == list.end() || list.empty())
        return std::nullopt;
    Judgement j;
    j.answer = *it;
    j.loss = std::max(0.0, list.front().expected - it->expected);
    j.best.assign(list.begin(), list.begin() + std::min<ptrdiff_t>(3, ptrdiff_t(list.size())));
    return j;
}

// ---------------------------------------------------------------- the schedule

void reschedule(TrainingRow &row, double loss, const QDateTime &now)
{
    ++row.seen;
    // A costless answer lengthens the interval: kFirstIntervalSeconds the first time, then three
    // times longer each time (F, 3F, 9F…). A costly answer resets the streak and brings the
    // position back after kSoonSeconds. Either way the due time counts from now.
    if (advisor::costsNothing(loss)) {
        ++row.streak;
        row.intervalSeconds = row.streak == 1 ? kFirstIntervalSeconds : row.intervalSeconds * 3;
    } else {
        row.streak = 0;
        row.intervalSeconds = kSoonSeconds;
    }
    row.due = now.addSecs(row.intervalSeconds);
}

double addedPriority(const TrainingRow &row, double loss, int gameIndex)
{
    // The loss weighs in through log2, floored at 1e-6 so that a zero loss stays finite. A later
    // game, with a higher index, adds gameIndex / kRecencyGames to it.
    const double q = std::log2(std::max(loss, 1e-6)) + gameIndex / kRecencyGames;
    if (row.occurrences == 0)
        return q;
    // Further occurrences add up in the log domain: the result is log2(2^priority + 2^q), computed
    // from the larger term so the powers cannot overflow. Example: priority 1 and q 1 give 2,
    // since 2 + 2 = 4.
    const double hi = std::max(row.priority, q), lo = std::min(row.priority, q);
    return hi + std::log2(1 + std::exp2(lo - hi));
}

TrainingProgress trainingProgressOf(const std::vector<TrainingAnswer> &answers)
{
    TrainingProgress out;
    std::set<QString> seen;
    double sum = 0;
    for (const TrainingAnswer &a : answers) {
        // The set counts distinct position keys, so two answers to the same position count once.
        seen.insert(a.key);
        out.losses.push_back(a.loss);
        sum += a.loss;
    }
    out.positionsSeen = int(seen.size());
    out.answers = int(answers.size());
    if (answers.empty())
        return out;
    out.lossPerAnswer = sum / double(answers.size());
    // The moving average over the last answers, as wide as the games' (5, more as they grow).
    const int width = std::clamp(int(answers.size()) / 10, 5, 50);
    double window = 0;
    for (size_t i = 0; i < out.losses.size(); ++i) {
        window += out.losses[i];
        if (i >= size_t(width))
            window -= out.losses[i - size_t(width)];
        out.trend.push_back(window / double(std::min(i + 1, size_t(width))));
    }
    // The early return above leaves at least one answer, so the trend always has a last value
    // here.
    out.recent = out.trend.back();
    return out;
}

// ---------------------------------------------------------------- the trainer

Trainer::Trainer(const Platform &services, std::function<QString()> databasePath, StoreMaker maker)
    : m_services(services), m_path(std::move(databasePath)), m_maker(std::move(maker))
{
    // A single-shot timer: retry() starts it only after a failure, so failed writes are tried
    // again 5 s later, not on a steady beat.
    m_retry.setSingleShot(true);
    m_retry.setInterval(5000);
    connect(&m_retry, &QTimer::timeout, this, &Trainer::retry);
}

Trainer::~Trainer()
{
    // One last attempt at the waiting writes before the trainer goes.
    if (!m_pending.empty())
        retry();
}

QDateTime Trainer::now() const { return m_services.clock ? m_services.clock->now() : QDateTime::currentDateTimeUtc(); }

bool Trainer::openStore()
{
    if (m_store)
        return true;
    const QString path = m_path ? m_path() : QString();
    // Without a maker or a data path there is no store. A store that fails to open, or has no
    // training part, is not kept, so a later call tries again.
    if (!m_maker || path.isEmpty())
        return false;
    std::unique_ptr<HistoryStore> store = m_maker();
    if (!store || !store->open(path) || !store->training())
        return false;
    m_store = std::move(store);
    return true;
}

bool Trainer::start(const QString &player, const advisor::Solver &solver)
{
    const QString name = player.trimmed();
    // The previous player's waiting batches are written first, while they still carry their
    // identity; then the state is reset for the new player.
    retry();
    m_player = name;
    m_playerId = 0;
    m_items.clear();
    m_answers.clear();
    m_toStudy.clear();
    m_current.clear();
    if (!openStore()) {
        m_failing = true;
        emit changed();
        return false;
    }
    StoredTraining stored;
    std::vector<GameRow> games;
    // Creates the player's identity when there is none, so a new player can start training at
    // once.
    m_playerId = m_store->playerId(name, true);
    if (m_playerId <= 0 || !m_store->training()->loadTraining(m_playerId, stored)
        || !m_store->games(m_playerId, false, games)) {
        m_failing = true;
        m_playerId = std::max<qint64>(m_playerId, 0);
        emit changed();
        return false;
    }
    for (TrainingRow &row : stored.positions)
        if (const auto p = decodePosition(row.position)) {
            // The key is copied before the row is moved into the item: the right-hand side of the
            // assignment is evaluated first and would leave row.key empty. A row whose text does
            // not decode is left out.
            const QString key = row.key;
            m_items[key] = {*p, std::move(row)};
        }
    m_answers = std::move(stored.answers);
    // What waits from an earlier failure belongs to the training too.
    for (const Pending &p : m_pending)
        if (p.playerId == m_playerId) {
            // Batches still waiting for this identity override the stored rows key by key, and
            // their answers are appended after the stored ones.
            for (const auto &[key, row] : p.positions)
                if (const auto pos = decodePosition(row.position))
                    m_items[key] = {*pos, row};
            m_answers.insert(m_answers.end(), p.answers.begin(), p.answers.end());
        }
    const std::set<qint64> studied(stored.studiedGames.begin(), stored.studiedGames.end());
    // Only the last kStudiedGames games are considered, newest first. Each keeps its index in
    // played order for the recency weight.
    const int first = std::max(0, int(games.size()) - kStudiedGames);
    for (int i = int(games.size()) - 1; i >= first; --i)
        if (!studied.count(games[size_t(i)].id))
            m_toStudy.emplace_back(games[size_t(i)].id, i);
    studyMore(solver, kFirstStudy);
    emit changed();
    return true;
}

int Trainer::studyMore(const advisor::Solver &solver, int limit)
{
    int done = 0;
    while (done < limit && !m_toStudy.empty()) {
        const auto [id, index] = m_toStudy.front();
        // The game is marked studied even when it cannot be read, so it is not tried again.
        m_toStudy.erase(m_toStudy.begin());
        GameRow game;
        if (m_store && m_store->game(id, game))
            study(solver, game, index);
        pendingFor().games.push_back(id);
        ++done;
    }
    if (done > 0) {
        save();
        emit changed();
    }
    return done;
}

void Trainer::study(const advisor::Solver &solver, const GameRow &game, int gameIndex)
{
    for (const Position &p : costlyPositions(solver, game.moves)) {
        const QString key = p.key();
        auto it = m_items.find(key);
        if (it == m_items.end()) {
            TrainingItem item{p, {}};
            item.row.key = key;
            it = m_items.emplace(key, std::move(item)).first;
        } else if (it->second.row.simulated) {
            // Met in the player's own game: it is theirs now.
            it->second.position = p;
            // A position first met in a simulated game takes the player's own version. With
            // occurrences back at 0, addedPriority starts it afresh from this game's weight alone.
            it->second.row.simulated = false;
            it->second.row.occurrences = 0;
        }
        TrainingRow &row = it->second.row;
        row.priority = addedPriority(row, p.loss, gameIndex);
        ++row.occurrences;
        touch(key);
    }
}

void Trainer::simulate(const advisor::Solver &solver, TrainingFilter filter)
{
    // A few games of the skilled computer player, with dice seeded through the platform's draw;
    // the decisions where he lost most join the training.
    constexpr int kGames = 6;
    constexpr int kKept = 12;
    const double draw = m_services.random ? m_services.random->next() : 0.5;
    // The draw, scaled to 53 bits, is combined with the simulation count in the bits above.
    // Successive calls therefore get different seeds even with the same draw, or with the fixed
    // 0.5 used without a random service.
    const uint64_t seed = uint64_t(draw * 9007199254740992.0) ^ (uint64_t(++m_simulations) << 53);
    // Only positions that match the filter and are not already in training are gathered; the same
    // key may come from several games.
    std::vector<Position> found;
    for (int g = 0; g < kGames; ++g)
        for (const Position &p : costlyPositions(solver, simulatedGame(solver, seed + uint64_t(g))))
            if (matches(p, filter) && !m_items.count(p.key()))
                found.push_back(p);
    // Costliest first; the sort is stable, so equal losses keep their game order. The count check
    // below drops a key that an earlier copy has already added.
    std::stable_sort(found.begin(), found.end(), [](const Position &a, const Position &b) { return a.loss > b.loss; });
    int added = 0;
    for (const Position &p : found) {
        if (added == kKept)
            break;
        const QString key = p.key();
        if (m_items.count(key))
            continue;
        TrainingItem item{p, {}};
        item.row.key = key;
        item.row.simulated = true;
        // A simulated position is weighted as if from game index 0 and counts one occurrence.
        item.row.priority = addedPriority(item.row, p.loss, 0);
        item.row.occurrences = 1;
        m_items.emplace(key, std::move(item));
        touch(key);
        ++added;
    }
}

const TrainingItem *Trainer::next(const advisor::Solver &solver, TrainingFilter filter)
{
    const QDateTime t = now();
    // Up to four rounds: when nothing fits, a round of simulated positions is added and the search
    // runs again.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const TrainingItem *due = nullptr, *own = nullptr, *simulated = nullptr;
        for (const auto &[key, item] : m_items) {
            // The position just shown is skipped, so it is not asked twice in a row.
            if (key == m_current || !matches(item.position, filter))
                continue;
            const TrainingRow &r = item.row;
            // There are three pools. The first holds positions answered before and due now,
            // earliest due first, with ties going to the higher priority. The others hold
            // unanswered positions from the player's games and unanswered simulated ones, each
            // ranked by priority. An answered position that is not yet due is never chosen.
            if (r.seen > 0) {
                if (r.due <= t
                    && (!due || r.due < due->row.due || (r.due == due->row.due && r.priority > due->row.priority)))
                    due = &item;
            } else if (!r.simulated) {
                if (!own || r.priority > own->row.priority)
                    own = &item;
            } else if (!simulated || r.priority > simulated->row.priority) {
                simulated = &item;
            }
        }
        // Due positions come before the player's own, and those come before simulated ones.
        if (const TrainingItem *chosen = due ? due : own ? own : simulated) {
            m_current = chosen->row.key;
            return chosen;
        }
        simulate(solver, filter);
    }
    // Nothing found after four rounds: there is no current position.
    m_current.clear();
    return nullptr;
}

const TrainingItem *Trainer::current() const
{
    const auto it = m_items.find(m_current);
    return it == m_items.end() ? nullptr : &it->second;
}

std::optional<Judgement> Trainer::answer(const advisor::Solver &solver, const Choice &choice)
{
    auto it = m_items.find(m_current);
    if (it == m_items.end())
        return std::nullopt;
    const std::optional<Judgement> j = judge(solver, it->second.position, choice);
    if (!j)
        return std::nullopt;
    const QDateTime t = now();
    reschedule(it->second.row, j->loss, t);
    touch(it->first);
    // A loss that costsNothing accepts is recorded as 0 in the answers.
    const TrainingAnswer a{it->first, t, advisor::costsNothing(j->loss) ? 0.0 : j->loss};
    m_answers.push_back(a);
    pendingFor().answers.push_back(a);
    // Written at once; on a failure the batch waits for the timer.
    save();
    emit changed();
    return j;
}

std::optional<TrainingProgress> Trainer::progressOf(const QString &player)
{
    const QString name = player.trimmed();
    // The player in training is answered from memory, which includes answers not yet written.
    if (name == m_player && !m_player.isEmpty())
        return progress();
    if (!openStore())
        return std::nullopt;
    const qint64 id = m_store->playerId(name, false);
    // An id of 0 (no identity) gives empty progress; only a negative id gives nothing.
    if (id < 0)
        return std::nullopt;
    StoredTraining stored;
    if (id > 0 && !m_store->training()->loadTraining(id, stored))
        return std::nullopt;
    return trainingProgressOf(stored.answers);
}

Trainer::Pending &Trainer::pendingFor()
{
    // A new batch starts whenever the identity or the name differs from the last batch's, so
    // batches stay in call order and each belongs to one player.
    if (m_pending.empty() || m_pending.back().playerId != m_playerId || m_pending.back().player != m_player)
        m_pending.push_back({m_playerId, m_player, {}, {}, {}});
    return m_pending.back();
}

void Trainer::touch(const QString &key)
{
    const TrainingItem &item = m_items.at(key);
    TrainingRow row = item.row;
    // The position is encoded when queued; a later touch of the same key in the same batch
    // replaces the earlier row.
    row.position = encodePosition(item.position);
    pendingFor().positions[key] = row;
}

// Saving is retry(): each change is written at once, and the timer only follows failures.
void Trainer::save() { retry(); }

bool Trainer::retry()
{
    if (m_pending.empty())
        return true;
    if (!m_store) {
        // Without the database the training lives in memory only: nothing to keep trying.
        m_pending.clear();
        return false;
    }
    while (!m_pending.empty()) {
        Pending &p = m_pending.front();
        // A player removed (or the reset) meanwhile: what waited for them goes with them.
        const qint64 id = p.playerId > 0 ? m_store->playerId(p.player, false) : 0;
        // The batch's player is looked up by name without creating one. A lookup that gives
        // another id (0 after a removal, a new id after the player is added again) drops the
        // batch. A negative result fails like a failed write below.
        if (id >= 0 && id != p.playerId) {
            m_pending.erase(m_pending.begin());
            continue;
        }
        std::vector<TrainingRow> rows;
        for (const auto &[key, row] : p.positions)
            rows.push_back(row);
        if (id < 0 || !m_store->training()->saveTraining(p.playerId, rows, p.games, p.answers)) {
            const bool was = m_failing;
            m_failing = true;
            // The warning is logged only when the trainer goes from working to failing, not on
            // every attempt.
            if (!was)
                qWarning("Quinx: the training could not be kept: %s", qPrintable(m_store->lastError()));
            // Started only when idle, so repeated failures do not push the next attempt further
            // back.
            if (!m_retry.isActive())
                m_retry.start();
            // The failing batch and every batch after it stay queued, in order.
            return false;
        }
        m_pending.erase(m_pending.begin());
    }
    // Cleared only once every batch has been written.
    m_failing = false;
    return true;
}

} // namespace quinx::history
