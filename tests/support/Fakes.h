#pragma once
// Scripted stand-ins for the desktop services: every box, sound and shell call is recorded in
// order; questions are answered and dice thrown from a script.
#include "platform/Platform.h"
#include "shell/App.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <sys/resource.h>

namespace quinx::test {

struct Box {
    QString title;
    QString text;
    BoxIcon icon = BoxIcon::None;
    bool question = false;
    bool defaultNo = false;
    bool answer = false;
    bool brief = false; // closed by itself, without waiting for OK
};

class FakeMessages : public MessageService {
public:
    void info(const QString &title, const QString &text, BoxIcon icon) override;
    bool ask(const QString &title, const QString &text, BoxIcon icon, bool defaultNo) override;
    void brief(const QString &title, const QString &text, BoxIcon icon, int ms) override;
    QList<Box> boxes;
    std::deque<bool> answers; // Yes = true; when empty, questions are answered Yes
    QStringList titles() const;

    // Runs while each box is up (a press that comes meanwhile).
    std::function<void()> whileOpen;
};

struct SoundCall {
    QString file; // bare file name, empty for a silent slot
    bool wait = false;
};

class FakeSound : public SoundService {
public:
    bool play(const QString &path, bool wait) override;
    QList<SoundCall> calls;
    QStringList files() const; // the non-empty file names played, in order

    // Runs while a sound the game waits for plays.
    std::function<void()> whileWaited;
};

class FakeShell : public ShellService {
public:
    bool open(const QString &target) override;
    bool canOpen(const QString &path) override;
    QStringList opened;
    bool result = true;
    QStringList asked;   // the documents canOpen was asked about
    bool handler = true; // a program is registered for every document
};

class FakeRandom : public RandomService {
public:
    double next() override;
    void seedFromClock() override { ++seeds; }
    std::deque<double> values;
    int seeds = 0;
    // Queues the draws that make the free dice show these faces (pips drawn the first way).
    void queueFaces(std::initializer_list<int> faces);
    void queueFaces(const QList<int> &faces);
};

class FakeFolders : public FolderService {
public:
    QString appDataFolder() override { return appData; }
    QString programFolder() override { return program; }
    QString appData;
    QString program;
};

class FakeFileDialog : public FileDialogService {
public:
    QString saveFileName(const QString &title, const QString &suggested, const QString &filter) override
    {
        asked << title;
        offered << suggested;
        Q_UNUSED(filter);
        return answer;
    }
    QString answer; // the path chosen; empty: cancelled
    QStringList asked;
    QStringList offered;
};

class FakeSettings : public SettingsService {
public:
    QString value(const QString &key) override { return values.value(key); }
    void setValue(const QString &key, const QString &value) override { values.insert(key, value); }
    QHash<QString, QString> values;
};

// A clock that stands still until a test moves it.
class FakeClock : public ClockService {
public:
    QDateTime now() override { return time; }
    QDateTime time = QDateTime(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC);
};

// A whole program in a temporary folder with every service faked.
class Env {
public:
    Env();
    // The game window's view made by makeView (a test's that records what it is told).
    explicit Env(GameViewMaker makeView);
    ~Env();
    FakeMessages msg;
    FakeSound sound;
    FakeShell shell;
    FakeRandom random;
    FakeFolders folders;
    FakeFileDialog files;
    FakeSettings settings;
    FakeClock clock;
    QTemporaryDir dir;
    AppViews views;           // the program's, or a test's game view
    std::unique_ptr<App> app; // built on the fakes above

    // The fakes above, as the services of a program.
    Platform services();
    QString dataPath() const;
    // Opens (creating) the data file, loads the switches.
    void openData();
    // The next start on the same folders: the program thrown away as it stands (nothing more is
    // written, as after a crash or a kill), a new one built, its data file opened. The boxes seen
    // so far are forgotten.
    void restart();
    // Writes a data file of these bytes before opening it.
    void writeDataFile(const QByteArray &bytes);
    QByteArray dataBytes() const;
    // Adds a roster player straight into the file (record n) and counts it.
    void addPlayer(int n, const QString &name, qint32 total = 0, int games = 0, int best = 0, int worst = 0);
    // Makes the given player current and sets a game up, as a choice in the selection window does.
    void startGame(int record);
    // Opens the data file with these players on the roster and sets a game up for the first one.
    void startWith(const QStringList &names);
    // Throws: the free dice take the next of these faces.
    void throwDice(std::initializer_list<int> faces);
    // Plays one whole turn: one throw of these five dice, then enters category c.
    void playTurn(std::initializer_list<int> faces, Category category);
    // Puts this sheet on the game, as the earlier turns of the game would have left it.
    void setSheet(const ScoreSheet &sheet);
};

// The file size limit of this process, put back whatever happens: a write past it fails as on a
// full disk (SIGXFSZ is ignored, as the program does).
struct FileSizeLimit {
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit() { lift(); }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    void lift();
    rlimit saved{};
    bool ok = false;
};

// A sheet with `filled` categories filled and this total: the categories with the highest scores
// first, each up to its highest score, the bonus when the total needs it.
ScoreSheet sheetOf(int filled, int total);

// Runs body once the window that find() looks for is up: a modal window runs its own loop, and
// whatever spins events before that loop must not find it missing. Gives up after ten seconds.
template <typename Find, typename Body>
void whenUp(Find find, Body body)
{
    auto *timer = new QTimer;
    timer->setInterval(5);
    auto *clock = new QElapsedTimer;
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [timer, clock, find, body] {
        if (!find() && clock->elapsed() < 10000)
            return;
        timer->stop();
        timer->deleteLater();
        delete clock;
        body();
    });
    timer->start();
}

} // namespace quinx::test
