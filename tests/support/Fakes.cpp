/*
 * Records each call the program makes on its desktop services and answers questions and dice draws
 * from scripted queues. Env builds a whole App on these fakes inside a temporary folder, then
 * drives it as a player would: openData or startWith opens the data file, addPlayer writes roster
 * records, and startGame, throwDice and playTurn move a game on. Tests read the results back from
 * msg.boxes, sound.calls and the data file. FileSizeLimit makes writes fail as on a full disk, and
 * sheetOf builds score sheets with a given total.
 */
#include "Fakes.h"

#include "shell/ui/ProgramViews.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>

namespace quinx::test {

void FakeMessages::info(const QString &title, const QString &text, BoxIcon icon)
{
    // Info boxes are recorded with answer true, though nothing is asked.
    boxes.append({title, text, icon, false, false, true});
    // The box is already in boxes when whileOpen runs, so a press scripted there sees it counted.
    if (whileOpen)
        whileOpen();
}

void FakeMessages::brief(const QString &title, const QString &text, BoxIcon icon, int ms)
{
    // The box is recorded at once; no time passes for ms.
    Q_UNUSED(ms);
    boxes.append({title, text, icon, false, false, true, true});
    if (whileOpen)
        whileOpen();
}

bool FakeMessages::ask(const QString &title, const QString &text, BoxIcon icon, bool defaultNo)
{
    // An unscripted question is answered Yes; each scripted answer is used once, front first.
    bool yes = true;
    if (!answers.empty()) {
        yes = answers.front();
        answers.pop_front();
    }
    boxes.append({title, text, icon, true, defaultNo, yes});
    if (whileOpen)
        whileOpen();
    return yes;
}

QStringList FakeMessages::titles() const
{
    QStringList t;
    for (const Box &b : boxes)
        t << b.title;
    return t;
}

bool FakeSound::play(const QString &path, bool wait)
{
    // Only the bare file name is kept, so tests compare names such as PLOP.WAV whatever the
    // folder.
    calls.append({QFileInfo(path).fileName(), wait});
    if (wait && whileWaited)
        whileWaited();
    // An empty path counts as a failed play; files() leaves these silent slots out.
    return !path.isEmpty();
}

QStringList FakeSound::files() const
{
    QStringList f;
    for (const SoundCall &c : calls)
        if (!c.file.isEmpty())
            f << c.file;
    return f;
}

bool FakeShell::open(const QString &target)
{
    opened << target;
    return result;
}

bool FakeShell::canOpen(const QString &path)
{
    asked << path;
    return handler;
}

double FakeRandom::next()
{
    // With nothing queued, every draw is 0.5.
    if (values.empty())
        return 0.5;
    const double v = values.front();
    values.pop_front();
    return v;
}

void FakeRandom::queueFaces(const QList<int> &faces)
{
    for (int f : faces) {
        // Each face takes a value 0.05 into its sixth of [0, 1): face 1 gives 0.05 and face 4
        // gives 0.55.
        values.push_back((f - 1) / 6.0 + 0.05);
        if (f == 2 || f == 3 || f == 6)
            values.push_back(0.25); // first drawing of the face
    }
}

void FakeRandom::queueFaces(std::initializer_list<int> faces) { queueFaces(QList<int>(faces)); }

Env::Env() : Env(programViews().game) {}

Env::Env(GameViewMaker makeView) : views(programViews())
{
    views.game = std::move(makeView);
    // Both folders lie inside the temporary folder, so every file the program writes goes away
    // with dir.
    folders.appData = dir.path();
    folders.program = dir.path() + QStringLiteral("/program/");
    QDir().mkpath(folders.program);
    app = std::make_unique<App>(services(), views);
    app->s.programFolder = folders.program;
    app->s.dataFolder = dir.path() + QStringLiteral("/Quinx/");
    // Created here once; restart reuses the folder without creating it again.
    QDir().mkpath(app->s.dataFolder);
}

// The App goes first, before the fakes and the folder it was built on.
Env::~Env() { app.reset(); }

void Env::restart()
{
    app.reset();
    // Boxes are cleared before the new App exists, so any box it shows while starting is kept.
    msg.boxes.clear();
    app = std::make_unique<App>(services(), views);
    app->s.programFolder = folders.program;
    app->s.dataFolder = dir.path() + QStringLiteral("/Quinx/");
    openData();
}

Platform Env::services() { return {&msg, &sound, &shell, &random, &folders, &files, &settings, &clock}; }

QString Env::dataPath() const { return app->dataPath(); }

void Env::openData()
{
    app->data.openOrCreate(dataPath());
    // The roster count comes from the file, passed through clampCount with MaxPlayers before the
    // session uses it.
    app->s.playerCount = DataFile::clampCount(app->data.playerCountInFile(), DataFile::MaxPlayers);
    app->shell.load();
}

void Env::writeDataFile(const QByteArray &bytes)
{
    QFile f(dataPath());
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

QByteArray Env::dataBytes() const
{
    QFile f(dataPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Env::addPlayer(int n, const QString &name, qint32 total, int games, int best, int worst)
{
    DataFile &d = app->data;
    d.update(n, [&](DataRecord &r) {
        r.playerName = name;
        r.totalPoints = total;
        r.gamesPlayed = qint16(games);
        r.bestScore = qint16(best);
        r.worstScore = qint16(worst);
    });
    // Record 1's settingWord holds the roster count, which only grows: adding n = 3 over a count
    // of 2 makes 3, while adding n = 1 over 4 keeps 4.
    const int count = qMax(n, int(d.readRecord(1).settingWord));
    d.update(1, [count](DataRecord &r) { r.settingWord = qint16(count); });
    app->s.playerCount = count;
}

void Env::startGame(int record)
{
    GameSession &s = app->s;
    s.selectedSlot = record;
    s.selectedName = app->data.readRecord(record).playerName;
    s.currentPlayerName = s.selectedName;
    s.currentPlayerRecord = record;
    s.firstGameAfterSelection = true;
    // The game is reset before the record is read again for the game number and the Quinx count.
    app->game.nouveauJeu();
    app->game.effaceDes();
    const DataRecord r = app->data.readRecord(record);
    // A player with 4 games played starts game 5.
    s.gameNumber = r.gamesPlayed + 1;
    s.quinxRunningCount = r.quinxCount;
}

void Env::startWith(const QStringList &names)
{
    openData();
    for (int i = 0; i < names.size(); ++i)
        addPlayer(i + 1, names[i]);
    startGame(1);
}

void Env::throwDice(std::initializer_list<int> faces)
{
    random.queueFaces(faces);
    app->game.lanceDes();
}

void Env::playTurn(std::initializer_list<int> faces, Category category)
{
    throwDice(faces);
    app->game.entreCategorie(category);
}

void Env::setSheet(const ScoreSheet &sheet)
{
    app->game.setSheet(sheet);
    app->game.showSheet();
}

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of ending the process
    // saved keeps the limit in force so that lift can put it back.
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = bytes;
    // ok is false when the limit could not be set; lift then leaves the process limit alone.
    ok = setrlimit(RLIMIT_FSIZE, &small) == 0;
}

void FileSizeLimit::lift()
{
    if (ok)
        setrlimit(RLIMIT_FSIZE, &saved);
    // Cleared so that the destructor does nothing after an explicit lift.
    ok = false;
}

ScoreSheet sheetOf(int filled, int total)
{
    using C = Category;
    // The thirteen highest scores add up to 344, so a full sheet with a total above 344 needs the
    // 40-point bonus.
    const std::pair<Category, int> byHighest[] = {
        {C::Quinx, 50}, {C::Carre, 40}, {C::Brelan, 30}, {C::Suite, 30}, {C::Full, 30}, {C::Maxi, 30}, {C::Six, 30},
        {C::Mini, 29},  {C::Cinq, 25},  {C::Quatre, 20}, {C::Trois, 15}, {C::Deux, 10}, {C::Un, 5}};
    ScoreSheet sheet;
    int left = total;
    if (filled == kCategoryCount && total > 344) {
        sheet.setBonus(40);
        left -= 40;
    }
    for (int i = 0; i < filled; ++i) {
        // Each category takes what is left, up to its highest score: sheetOf(2, 70) gives Quinx 50
        // and Carre 20. Once left reaches 0, the remaining categories get 0.
        const int points = qMin(left, byHighest[i].second);
        sheet.fill(byHighest[i].first, points);
        left -= points;
    }
    return sheet;
}

} // namespace quinx::test
