// Playing by ear: what a screen reader is handed at each step of a game (each throw, a die kept or
// released, an entry with its points and total, the announcements and reproaches, the end), the
// readings on demand, the focus sink out of its sight, and silence while no reader listens.
#include "engine/Narration.h"
#include "engine/ui/MainNames.h"
#include "platform/Language.h"
#include "platform/qt/Accessibility.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/Widgets.h"
#include "shell/ui/AboutDialog.h"
#include "shell/ui/AideNames.h"
#include "shell/ui/AproposNames.h"
#include "shell/ui/HelpDialog.h"
#include "shell/ui/MainWindow.h"
#include "stats/ui/RankingWindow.h"
#include "stats/ui/RecordsNames.h"
#include "stats/ui/TableauNames.h"
#include "support/Fakes.h"
#include "tournament/ui/OptionsNames.h"
#include "tournament/ui/TournoiNames.h"
#include "tournament_windows.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

using namespace quinx;
using namespace quinx::test;

namespace {

// What the screen reader was handed: the notifications that appeared in the game window, in order,
// as its accessible interfaces tell them.
QStringList g_heard;

class Ear : public QObject {
public:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && o->property("quinxReaderNotice").toBool()) {
            QAccessibleInterface *i = QAccessible::queryAccessibleInterface(o);
            if (i && i->role() == QAccessible::Notification)
                g_heard << i->text(QAccessible::Name);
        }
        return false;
    }
};

// What a reader says of a window as it comes up besides its title and focus: the loose labels
// that show, of three words or more (the labels that label something are left out).
QString windowReading(QWidget *window)
{
    QStringList said;
    for (QLabel *l : window->findChildren<QLabel *>()) {
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(l);
        if (!l->isVisibleTo(window) || !i || i->role() != QAccessible::StaticText
            || !i->relations(QAccessible::AllRelations).isEmpty())
            continue;
        const QString name = i->text(QAccessible::Name);
        if (name.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() >= 3)
            said << name;
    }
    return said.join(QLatin1Char('\n'));
}

struct Listening {
    // The tables hear every notice at once (a pace of zero); a test of the pace sets its own.
    explicit Listening(bool on = true, ReaderPace pace = {0, 0, 0})
    {
        g_heard.clear();
        setReaderListensForTests(on ? 1 : 0);
        saved = readerPace();
        setReaderPace(pace);
        qApp->installEventFilter(&ear);
    }
    ~Listening()
    {
        qApp->removeEventFilter(&ear);
        setReaderListensForTests(-1);
        setReaderPace(saved);
    }
    ReaderPace saved;
    Ear ear;
};

struct Window : Env {
    Window()
    {
        openData();
        addPlayer(1, QStringLiteral("Anne"));
        w = new MainWindow(*app);
        app->shell.load();
        startGame(1);
        w->show();
        w->activateWindow();
        exposed = QTest::qWaitForWindowExposed(w);
        sync();
        g_heard.clear();
    }
    ~Window() { delete w; }
    void sync()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    void key(Qt::Key k)
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, k);
        sync();
    }
    MainWindow *w = nullptr;
    bool exposed = false;
};

// The steps of a row: "t" a throw of the next faces (Enter), "1" to "5" a die's key, "e" the entry
// of the row's category, "D" and "F" the reading keys; after a game, "L" the last throw, "S" the
// smiley and "C" "Cette série" in the records panel.
enum class Start { Fresh, FullScratched, NearBonus, LastTurn };

} // namespace

Q_DECLARE_METATYPE(Start)

class NarrationTest : public QObject {
    Q_OBJECT
private slots:
    void whatThePlayerHears_data();
    void whatThePlayerHears();
    void whatThePlayerHearsInEnglish_data();
    void whatThePlayerHearsInEnglish();
    void silentWithoutAReader();
    void focusSinkOutOfSightAndOutOfTheTabChain();
    void offersReachableAfterTheRecordsPanel();
    void spelledTitlesSaidInWords_data();
    void spelledTitlesSaidInWords();
    void clickableLabelsFromTheKeyboard();
    void emptyCellsAreNoButtons();
    void noticeNeverRemovedBeforeItWasRead();
    void noticesGoWhenTheirWindowHides();
    void boxWaitsForTheReader();
    void windowsSpoken_data();
    void windowsSpoken();
    void windowsSpokenInEnglish_data();
    void windowsSpokenInEnglish();
    void focusOnOpening();
};

// The columns of both tables of steps: where the game starts, the suggestions' switch, the faces
// thrown in turn, the steps ("t" a throw, a digit a die's key, "e" the entry of the category,
// "D" and "F" the reading keys), the category (0: none) and what the player hears.
static void stepColumns()
{
    QTest::addColumn<Start>("start");
    QTest::addColumn<bool>("suggestions");
    QTest::addColumn<QList<int>>("faces");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("category");
    QTest::addColumn<QStringList>("heard");
}

void NarrationTest::whatThePlayerHears_data()
{
    stepColumns();
    const QList<int> some{3, 5, 5, 2, 6}, full{3, 3, 3, 2, 2};
    QTest::newRow("throw") << Start::Fresh << false << some << "t" << 0 << QStringList{"Essai 1 : 3, 5, 5, 2, 6."};
    QTest::newRow("keep and release") << Start::Fresh << false << some << "t33" << 0
                                      << QStringList{"Essai 1 : 3, 5, 5, 2, 6.", "Dé 3 gardé : 5.",
                                                     "Dé 3 relâché : 5."};
    QTest::newRow("kept dice said at the next throw")
        << Start::Fresh << false << (some + QList<int>{1, 4, 1}) << "t23t" << 0
        << QStringList{"Essai 1 : 3, 5, 5, 2, 6.", "Dé 2 gardé : 5.", "Dé 3 gardé : 5.",
                       "Essai 2 : 1, 5, 5, 4, 1 ; gardés : les deux 5."};
    QTest::newRow("announcement, once") << Start::Fresh << true << full << "t" << 0
                                        << QStringList{"Essai 1 : 3, 3, 3, 2, 2. Full !"};
    QTest::newRow("suggestion after the third throw")
        << Start::Fresh << true << QList<int>{1, 2, 4, 4, 6, 1, 2, 4, 4, 6, 1, 2, 4, 4, 6} << "ttt" << 0
        << QStringList{"Essai 1 : 1, 2, 4, 4, 6.", "Essai 2 : 1, 2, 4, 4, 6.",
                       "Essai 3 : 1, 2, 4, 4, 6. Suggestion : Mini."};
    QTest::newRow("reproach, once") << Start::FullScratched << true << full << "t" << 0
                                    << QStringList{"Essai 1 : 3, 3, 3, 2, 2. Dommage Anne... c'était un full !"};
    QTest::newRow("entry") << Start::Fresh << false << full << "te" << 9
                           << QStringList{"Essai 1 : 3, 3, 3, 2, 2.", "Full : 30 points. Total 30."};
    QTest::newRow("entry of a face, and the bonus")
        << Start::NearBonus << false << QList<int>{6, 6, 6, 1, 2} << "te" << 6
        << QStringList{"Essai 1 : 6, 6, 6, 1, 2.", "Les 6 : 18 points. Bonus gagné : 40 points. Total 106."};
    QTest::newRow("reading the dice and the sheet")
        << Start::NearBonus << false << QList<int>{6, 6, 6, 1, 2} << "tDF" << 0
        << QStringList{"Essai 1 : 6, 6, 6, 1, 2.", "Essai 1 : 6, 6, 6, 1, 2.",
                       "Cases libres : les 6 : 18 points ; Brelan : 21 points ; Suite : 0 point ; Full : 0 point ; "
                       "Carré : 0 point ; Quinx : 0 point ; Maxi : 21 points ; Mini : 21 points. Sous-total 48. Bonus "
                       ": il manque 17 points. Total 48."};
    const QList<int> lastGame{1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5};
    const QStringList lastTurn{"Essai 1 : 1, 2, 3, 4, 5.", "Essai 2 : 1, 2, 3, 4, 5.",
                               "Essai 3 : 1, 2, 3, 4, 5. Les 1 : 1 point. Total 189. Partie terminée : 189 points."};
    QTest::newRow("end of the game") << Start::LastTurn << false << lastGame << "ttt" << 0 << lastTurn;
    QTest::newRow("Enter with no suggestion after the third throw")
        << Start::Fresh << false << QList<int>{1, 2, 4, 4, 6, 1, 2, 4, 4, 6, 1, 2, 4, 4, 6} << "tttt" << 0
        << QStringList{"Essai 1 : 1, 2, 4, 4, 6.", "Essai 2 : 1, 2, 4, 4, 6.", "Essai 3 : 1, 2, 4, 4, 6.",
                       "Choisis une case avec Tab."};
    QTest::newRow("the last throw seen again, and D")
        << Start::LastTurn << false << lastGame << "tttLD" << 0
        << lastTurn + QStringList{"Dernier lancer : 1, 2, 3, 4, 5.", "Dernier lancer : 1, 2, 3, 4, 5."};
    QTest::newRow("the smiley turns the table") << Start::LastTurn << false << lastGame << "tttSS" << 0
                                                << lastTurn
                                                       + QStringList{"Les 10 pires scores : 1. Anne : 189 points.",
                                                                     "Les 10 meilleurs scores : 1. Anne : 189 points."};
    QTest::newRow("this series") << Start::LastTurn << false << lastGame << "tttC" << 0
                                 << lastTurn
                                        + QStringList{"Cette série : 1 partie, moyenne 189. Partie 1 : 189 points."};
}

void NarrationTest::whatThePlayerHears()
{
    QFETCH(Start, start);
    QFETCH(bool, suggestions);
    QFETCH(QList<int>, faces);
    QFETCH(QString, steps);
    QFETCH(int, category);
    QFETCH(QStringList, heard);
    Listening reader;
    Window env;
    env.app->s.suggestionsOn = suggestions;
    ScoreSheet sheet;
    switch (start) {
    case Start::Fresh: break;
    case Start::FullScratched: sheet.fill(Category::Full, 0); break;
    case Start::NearBonus:
        // 48 in five faces and nothing else: three sixes win the bonus.
        for (auto [c, p] : {std::pair{Category::Un, 4},
                            {Category::Deux, 8},
                            {Category::Trois, 9},
                            {Category::Quatre, 12},
                            {Category::Cinq, 15}})
            sheet.fill(c, p);
        break;
    case Start::LastTurn: sheet = sheetOf(12, 188); break;
    }
    if (start != Start::Fresh)
        env.setSheet(sheet);
    env.random.queueFaces(faces);
    env.sync();
    g_heard.clear();
    for (QChar s : steps) {
        if (s == 't')
            env.key(Qt::Key_Return); // the focus is on "Lancer le dé"
        else if (s == 'e')
            QTest::mouseClick(env.w->findChild<QPushButton *>(frmMain::cmdNbre(category)), Qt::LeftButton);
        else if (s == 'D' || s == 'F')
            env.key(s == 'D' ? Qt::Key_D : Qt::Key_F);
        else if (s == 'L' || s == 'S' || s == 'C') {
            // The records panel after the game: the last throw, the smiley, "Cette série".
            const QString name = s == 'L'   ? recordsPanel::imaLastCoup
                                 : s == 'S' ? recordsPanel::imaPire
                                            : recordsPanel::cmdTemp;
            QTRY_VERIFY(env.app->s.recordsPanelShown);
            QWidget *target = env.w->findChild<QWidget *>(name);
            QTRY_VERIFY(target && target->isVisible() && target->isEnabled());
            QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        } else
            env.key(Qt::Key(Qt::Key_0 + s.digitValue()));
        env.sync();
    }
    QCOMPARE(g_heard, heard);
}

// The same steps in English: whole sentences, each number with its plural.
void NarrationTest::whatThePlayerHearsInEnglish_data()
{
    stepColumns();
    const QList<int> some{3, 5, 5, 2, 6}, full{3, 3, 3, 2, 2};
    QTest::newRow("throw, keep and release")
        << Start::Fresh << false << some << "t33" << 0
        << QStringList{"Throw 1: 3, 5, 5, 2, 6.", "Die 3 kept: 5.", "Die 3 released: 5."};
    QTest::newRow("kept dice said at the next throw")
        << Start::Fresh << false << (some + QList<int>{1, 4, 1}) << "t23t" << 0
        << QStringList{"Throw 1: 3, 5, 5, 2, 6.", "Die 2 kept: 5.", "Die 3 kept: 5.",
                       "Throw 2: 1, 5, 5, 4, 1; kept: the two 5s."};
    QTest::newRow("one die of a face and three of another")
        << Start::Fresh << false << (QList<int>{4, 4, 4, 2, 6} + QList<int>{1}) << "t1235t" << 0
        << QStringList{"Throw 1: 4, 4, 4, 2, 6.", "Die 1 kept: 4.",
                       "Die 2 kept: 4.",          "Die 3 kept: 4.",
                       "Die 5 kept: 6.",          "Throw 2: 4, 4, 4, 1, 6; kept: the three 4s and the 6."};
    QTest::newRow("announcement") << Start::Fresh << true << full << "t" << 0
                                  << QStringList{"Throw 1: 3, 3, 3, 2, 2. Full House!"};
    QTest::newRow("reproach") << Start::FullScratched << true << full << "t" << 0
                              << QStringList{"Throw 1: 3, 3, 3, 2, 2. Too bad, Anne... that was a full house!"};
    QTest::newRow("entry") << Start::Fresh << false << full << "te" << 9
                           << QStringList{"Throw 1: 3, 3, 3, 2, 2.", "Full House: 30 points. Total 30."};
    QTest::newRow("entry of a face, and the bonus")
        << Start::NearBonus << false << QList<int>{6, 6, 6, 1, 2} << "te" << 6
        << QStringList{"Throw 1: 6, 6, 6, 1, 2.", "Sixes: 18 points. Bonus won: 40 points. Total 106."};
    QTest::newRow("reading the sheet")
        << Start::NearBonus << false << QList<int>{6, 6, 6, 1, 2} << "tF" << 0
        << QStringList{"Throw 1: 6, 6, 6, 1, 2.",
                       "Free boxes: Sixes for 18 points; Three of a Kind for 21 points; Straight for 0 points; "
                       "Full House for 0 points; Four of a Kind for 0 points; Quinx for 0 points; Maxi for 21 "
                       "points; Mini for 21 points. Subtotal 48. Bonus: 17 points to go. Total 48."};
    const QList<int> lastGame{1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5};
    const QStringList lastTurn{"Throw 1: 1, 2, 3, 4, 5.", "Throw 2: 1, 2, 3, 4, 5.",
                               "Throw 3: 1, 2, 3, 4, 5. Ones: 1 point. Total 189. Game over: 189 points."};
    QTest::newRow("end of the game") << Start::LastTurn << false << lastGame << "ttt" << 0 << lastTurn;
    QTest::newRow("Enter with no suggestion after the third throw")
        << Start::Fresh << false << QList<int>{1, 2, 4, 4, 6, 1, 2, 4, 4, 6, 1, 2, 4, 4, 6} << "tttt" << 0
        << QStringList{"Throw 1: 1, 2, 4, 4, 6.", "Throw 2: 1, 2, 4, 4, 6.", "Throw 3: 1, 2, 4, 4, 6.",
                       "Choose a box with Tab."};
    QTest::newRow("the last throw seen again, and D")
        << Start::LastTurn << false << lastGame << "tttLD" << 0
        << lastTurn + QStringList{"Last throw: 1, 2, 3, 4, 5.", "Last throw: 1, 2, 3, 4, 5."};
    QTest::newRow("the smiley turns the table")
        << Start::LastTurn << false << lastGame << "tttSS" << 0
        << lastTurn + QStringList{"Worst 10 scores: 1. Anne: 189 points.", "Top 10 scores: 1. Anne: 189 points."};
    QTest::newRow("this series") << Start::LastTurn << false << lastGame << "tttC" << 0
                                 << lastTurn + QStringList{"This series: 1 game, average 189. Game 1: 189 points."};
}

void NarrationTest::whatThePlayerHearsInEnglish()
{
    QVERIFY(installLanguage(Language::English));
    const auto french = qScopeGuard([] { installLanguage(Language::French); });
    whatThePlayerHears();
}

void NarrationTest::silentWithoutAReader()
{
    Listening reader(false);
    Window env;
    env.random.queueFaces({3, 3, 3, 2, 2});
    env.key(Qt::Key_Return);
    env.key(Qt::Key_1);
    env.key(Qt::Key_D);
    QVERIFY(g_heard.isEmpty());
    QVERIFY(env.app->narrator.take().isEmpty()); // nothing was even put into words
    for (QWidget *child : env.w->findChildren<QWidget *>())
        QVERIFY(!child->property("quinxReaderNotice").toBool()); // and nothing was added to the window
}

void NarrationTest::focusSinkOutOfSightAndOutOfTheTabChain()
{
    Listening reader;
    Window env;
    auto *bidon = env.w->findChild<QPushButton *>(frmMain::cmdBidon);
    QCOMPARE(bidon->focusPolicy(), Qt::NoFocus);
    QAccessibleInterface *client = QAccessible::queryAccessibleInterface(env.w->client());
    QAccessibleInterface *sink = QAccessible::queryAccessibleInterface(bidon);
    QCOMPARE(client->indexOfChild(sink), -1);
    for (int i = 0; i < client->childCount(); ++i)
        QVERIFY(client->child(i)->object() != bidon);
    QVERIFY(client->childCount() > 0);
    // The game still puts its focus there after a third throw with nothing to suggest, and Tab
    // leaves it for a control the player can see.
    env.app->s.suggestionsOn = false;
    for (int i = 0; i < 3; ++i) {
        env.random.queueFaces({1, 2, 4, 4, 6});
        env.key(Qt::Key_Return);
    }
    QTRY_COMPARE(QApplication::focusWidget(), bidon);
    for (int i = 0; i < 30; ++i) {
        env.key(Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != bidon);
    }
}

void NarrationTest::offersReachableAfterTheRecordsPanel()
{
    Window env;
    env.setSheet(sheetOf(12, 188));
    for (int i = 0; i < 3; ++i)
        env.throwDice({1, 2, 3, 4, 5});
    env.sync();
    QTRY_VERIFY(env.app->s.recordsPanelShown);
    // Tab from the panel's button reaches its row, which says its place, its player and its score;
    // an empty row is not reached.
    env.w->findChild<QPushButton *>(recordsPanel::cmdOKBest)->setFocus();
    QWidget *row1 = env.w->findChild<QWidget *>(recordsPanel::etiPlayer(1));
    QWidget *row2 = env.w->findChild<QWidget *>(recordsPanel::etiPlayer(2));
    bool reached = false;
    for (int i = 0; i < 20 && !reached; ++i) {
        env.key(Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != row2);
        reached = QApplication::focusWidget() == row1;
    }
    QVERIFY(reached);
    QCOMPARE(QAccessible::queryAccessibleInterface(row1)->text(QAccessible::Name),
             QStringLiteral("1. Anne : 189 points"));
    env.w->findChild<QPushButton *>(recordsPanel::cmdOKBest)->click();
    env.sync();
    // The focus is on the visible offer of a new game, which Enter takes.
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), recordsPanel::imaUnautre);
    QVERIFY(QApplication::focusWidget()->isVisible());
    env.key(Qt::Key_Return);
    QTRY_VERIFY(env.app->s.gameInProgress || env.app->s.gameAreaShown);
}

void NarrationTest::spelledTitlesSaidInWords_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("box") << " A T T E N T I O N     ! "
                         << "ATTENTION !";
    QTest::newRow("ranking") << "T A B L E A U    D E S    S C O R E S"
                             << "TABLEAU DES SCORES";
    QTest::newRow("help") << "A I D E    D U    Q U I N X"
                          << "AIDE DU QUINX";
    QTest::newRow("plain words") << "Bonus de 40 points"
                                 << "Bonus de 40 points";
    QTest::newRow("mixed") << "BONUS  D E  POINTS"
                           << "BONUS DE POINTS";
}

void NarrationTest::spelledTitlesSaidInWords()
{
    QFETCH(QString, title);
    QFETCH(QString, spoken);
    installAccessibility();
    QMessageBox box;
    box.setWindowTitle(title);
    QCOMPARE(QAccessible::queryAccessibleInterface(&box)->text(QAccessible::Name), spoken);
    QWidget window;
    ClickLabel label(&window);
    label.setText(title);
    QCOMPARE(QAccessible::queryAccessibleInterface(&label)->text(QAccessible::Name), spoken);
}

void NarrationTest::clickableLabelsFromTheKeyboard()
{
    // The offers, the smiley, the ranking's info line, the lead-gap target and the about window's
    // links are such labels: Tab reaches them, Space and Enter click them.
    QWidget window;
    auto *before = new QPushButton(QStringLiteral("avant"), &window);
    auto *label = new ClickLabel(&window);
    label->setText(QStringLiteral("Nouvelle partie"));
    label->setKeyboardReachable();
    int clicks = 0;
    QObject::connect(label, &ClickLabel::clicked, [&clicks] { ++clicks; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), label);
    QTest::keyClick(label, Qt::Key_Space);
    QTest::keyClick(label, Qt::Key_Return);
    QCOMPARE(clicks, 2);
}

void NarrationTest::emptyCellsAreNoButtons()
{
    installAccessibility();
    QWidget window;
    ClickLabel empty(&window), named(&window), picture(&window);
    for (ClickLabel *l : {&empty, &named, &picture})
        QObject::connect(l, &ClickLabel::clicked, [] {});
    named.setAccessibleName(QStringLiteral("Changer de tableau"));
    QPixmap pix(8, 8);
    pix.fill(Qt::red);
    picture.setPixmap(pix);
    QCOMPARE(QAccessible::queryAccessibleInterface(&empty)->role(), QAccessible::StaticText);
    QCOMPARE(QAccessible::queryAccessibleInterface(&named)->role(), QAccessible::Button);
    QCOMPARE(QAccessible::queryAccessibleInterface(&picture)->role(), QAccessible::Button);
    // A picture named by its tooltip is not said twice.
    picture.setToolTip(QStringLiteral(" Nouvelle partie "));
    QCOMPARE(QAccessible::queryAccessibleInterface(&picture)->text(QAccessible::Name),
             QStringLiteral("Nouvelle partie"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&picture)->text(QAccessible::Description), QString());
}

// The notices wait in turn: the second is shown once the first has had its time, and the first is
// still there when the second comes, and long after; then both go.
void NarrationTest::noticeNeverRemovedBeforeItWasRead()
{
    Listening reader(true, ReaderPace{150, 0, 400});
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto notices = [&window] {
        QStringList texts;
        for (QWidget *c : window.findChildren<QWidget *>())
            if (c->property("quinxReaderNotice").toBool())
                texts << c->accessibleName();
        return texts;
    };
    announceToReader(&window, QStringLiteral("Les 5 : 15 points. Total 55."));
    announceToReader(&window, QStringLiteral("Essai 1 : 1, 2, 3, 4, 5."));
    QCOMPARE(g_heard, QStringList({"Les 5 : 15 points. Total 55."}));
    QVERIFY(readerBusy());
    QTRY_COMPARE(g_heard.size(), 2);
    QCOMPARE(notices(), QStringList({"Les 5 : 15 points. Total 55.", "Essai 1 : 1, 2, 3, 4, 5."}));
    QTRY_VERIFY(!readerBusy());
    QTRY_VERIFY(notices().isEmpty());
    // Several reports waiting together are said as one.
    announceToReader(&window, QStringLiteral("A."));
    announceToReader(&window, QStringLiteral("B."));
    announceToReader(&window, QStringLiteral("C."));
    QTRY_COMPARE(g_heard.size(), 4);
    QCOMPARE(g_heard.mid(2), QStringList({"A.", "B. C."}));
}

// A box comes up once the reader has said what led to it: the news still waiting is handed over
// first, and nothing steps in meanwhile (the reader counts as busy).
void NarrationTest::boxWaitsForTheReader()
{
    Listening reader(true, ReaderPace{150, 0, 400});
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QObject flusher;
    whenReaderCatchesUp(&flusher, [&window] { announceToReader(&window, QStringLiteral("Les 5 : 15 points.")); });
    announceToReader(&window, QStringLiteral("Essai 3 : 5, 5, 5, 2, 6."));
    bool busyMeanwhile = false;
    QStringList heardWhenUp;
    QTimer::singleShot(0, [&busyMeanwhile] { busyMeanwhile = readerBusy(); });
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&heardWhenUp, &closer] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            heardWhenUp = g_heard;
            closer.stop();
            box->accept();
        }
    });
    closer.start(10);
    QtMessages().info(QStringLiteral("TOURNOI."), QStringLiteral("ANNE : 209 points"), BoxIcon::Information);
    QCOMPARE(heardWhenUp, QStringList({"Essai 3 : 5, 5, 5, 2, 6.", "Les 5 : 15 points."}));
    QVERIFY(busyMeanwhile);
}

// Back from a window that hid the game window, nothing old is said again.
void NarrationTest::noticesGoWhenTheirWindowHides()
{
    Listening reader(true, ReaderPace{0, 0, 60000});
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    announceToReader(&window, QStringLiteral("Full : 30 points. Total 30."));
    QCOMPARE(g_heard.size(), 1);
    window.hide();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    QCOMPARE(g_heard.size(), 1);
    for (QWidget *c : window.findChildren<QWidget *>())
        QVERIFY(!c->property("quinxReaderNotice").toBool());
}

// The windows around the game: what a reader hears, or the name of the control it lands on.
enum class Scene { ComputerTournament, Ranking, Help };
Q_DECLARE_METATYPE(Scene)

void NarrationTest::windowsSpoken_data()
{
    QTest::addColumn<Scene>("scene");
    QTest::addColumn<QStringList>("heard"); // regular expressions, each matched by one text in order
    QTest::newRow("a computer's game and the result")
        << Scene::ComputerTournament
        << QStringList{"^Ordi Débutant joue\\.",
                       "^Essai 1 : ",
                       "^(Les [1-6]|Brelan|Suite|Full|Carré|Quinx|Maxi|Mini) : \\d+ points?\\. Total \\d+\\.",
                       "Ordi Débutant termine sa partie : \\d+ points?\\.",
                       "Ordi Débutant 2 joue\\.",
                       "Ordi Débutant 2 termine sa partie : \\d+ points?\\.",
                       "^Classement final\\. 1\\. Ordi Débutant( 2)? : moyenne \\d+ ; 2\\. Ordi Débutant( 2)? : "
                       "moyenne \\d+\\. "
                       "(Et le vainqueur est : Ordi Débutant( 2)? !|Premiers ex æquo : .*)$"};
    QTest::newRow("the ranking's cells") << Scene::Ranking
                                         << QStringList{
                                                "^1\\. Anne : moyenne 200, meilleur score 200, moins bon 200, 1 jeu$",
                                                "^Anne, Moyenne : 200$", "^Anne, Nbre de jeux : 1$",
                                                "^1\\. Anne : moyenne 200, meilleur score 200, moins bon 200, 1 "
                                                "jeu$(?![\\s\\S]*Anne, )"};
    QTest::newRow("the help's explanations")
        << Scene::Help
        << QStringList{"^L'UN DES 5 DES Clique une fois", "^FULL Un BRELAN \\+ une PAIRE pour 30 points$",
                       "^Clique sur la case où tu as besoin d'aide \\.$(?![\\s\\S]*BRELAN)"};
}

void NarrationTest::windowsSpoken()
{
    QFETCH(Scene, scene);
    QFETCH(QStringList, heard);
    Listening reader;
    QStringList said;
    switch (scene) {
    case Scene::ComputerTournament: {
        Env env;
        env.startWith({"Anne"});
        env.app->s.suggestionsOn = false;
        MainWindow w(*env.app);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.action(frmMain::mnuOrdiInstant)->trigger();
        whenUp(currentOptionsWindow, [] {
            OptionsWindow *o = currentOptionsWindow();
            QVERIFY(o);
            QTest::mouseClick(o->findChild<QWidget *>(frmOptions::cmdNbre(2)), Qt::LeftButton);
            for (int i = 0; i < 2; ++i)
                o->findChild<QAction *>(frmOptions::mnuOrdiLevel(2))->trigger();
            o->findChild<QTabWidget *>(frmOptions::tbTournoi)->setCurrentIndex(2);
            o->render();
            QTest::mouseClick(o->findChild<QWidget *>(frmOptions::cmdNbreJx(0)), Qt::LeftButton);
        });
        QList<int> faces;
        for (int i = 0; i < 2 * 13 * 15; ++i)
            faces << 1 + (i * 7 + i / 5) % 6;
        env.random.queueFaces(faces);
        w.action(frmMain::mnuTournoi)->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(currentStandingsWindow() && currentStandingsWindow()->isVisible()
                                     && env.app->tournament.standingsState().final,
                                 60000);
        QTRY_VERIFY(!g_heard.isEmpty()
                    && g_heard.last().startsWith(QCoreApplication::translate("Tournoi", "Classement final.")));
        said = g_heard;
        // The notice says the rows, the window's reading does not again; the trophy leaves the
        // keyboard to the standings, whose notice names the winner.
        const QString reading = windowReading(currentStandingsWindow());
        QVERIFY2(!reading.contains(QCoreApplication::translate("Tournoi", "moyenne")), qPrintable(reading));
        QVERIFY(currentTrophyWindow());
        QVERIFY(currentTrophyWindow()->testAttribute(Qt::WA_ShowWithoutActivating));
        // Each row of the standings says its place, its name and its average.
        auto *row2 = currentStandingsWindow()->findChild<QWidget *>(frmTournoi::etiNom(2));
        QVERIFY(QRegularExpression(QStringLiteral("^2\\. .+ ?: \\S+ \\d+$"))
                    .match(QAccessible::queryAccessibleInterface(row2)->text(QAccessible::Name))
                    .hasMatch());
        break;
    }
    case Scene::Ranking: {
        Env env;
        env.openData();
        env.addPlayer(1, QStringLiteral("Anne"), 200, 1, 200, 200);
        env.startGame(1);
        MainWindow w(*env.app);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QPointer<RankingWindow> dlg = openRanking(*env.app, w, [] {});
        QVERIFY(QTest::qWaitForWindowExposed(dlg.data()));
        for (QString (*cell)(int) : {frmTableau::etiNom, frmTableau::etiMoy, frmTableau::etiNbJeux})
            said << QAccessible::queryAccessibleInterface(dlg->findChild<QWidget *>(cell(1)))->text(QAccessible::Name);
        // The window's reading says the rows, not their cells once more.
        said << windowReading(dlg);
        dlg->close();
        break;
    }
    case Scene::Help: {
        Env env;
        env.startWith({"Anne"});
        HelpDialog dlg(*env.app);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // Tab reaches the dice; Space presses one.
        QWidget *die = dlg.findChild<QWidget *>(frmAide::FondDe(0));
        for (int i = 0; i < 10 && dlg.focusWidget() != die; ++i)
            QTest::keyClick(dlg.focusWidget(), Qt::Key_Tab);
        QCOMPARE(dlg.focusWidget(), die);
        QTest::keyClick(die, Qt::Key_Space);
        QCoreApplication::processEvents();
        // A word spelled out on the strip is said as a word, and the strip is not said again with
        // the window.
        QTest::mouseClick(dlg.findChild<QWidget *>(frmAide::cmdFull), Qt::LeftButton);
        QCoreApplication::processEvents();
        said = g_heard;
        said << windowReading(&dlg);
        break;
    }
    }
    // Each expected text is heard, in this order, among what was said (^ and $ bound one notice).
    const QString all = said.join('\n');
    qsizetype from = 0;
    for (const QString &pattern : heard) {
        const QRegularExpressionMatch m =
            QRegularExpression(pattern, QRegularExpression::MultilineOption).match(all, from);
        if (!m.hasMatch())
            qWarning().noquote() << all.mid(from).right(3000);
        QVERIFY2(m.hasMatch(), qPrintable(QStringLiteral("not heard: %1").arg(pattern)));
        from = m.capturedEnd();
    }
}

void NarrationTest::windowsSpokenInEnglish_data()
{
    QTest::addColumn<Scene>("scene");
    QTest::addColumn<QStringList>("heard");
    QTest::newRow("a computer's game and the result")
        << Scene::ComputerTournament
        << QStringList{
               "^CPU Beginner is playing\\.",
               "^Throw 1: ",
               "^(Ones|Twos|Threes|Fours|Fives|Sixes|Three of a Kind|Straight|Full House|Four of a Kind|Quinx|"
               "Maxi|Mini): \\d+ points?\\. Total \\d+\\.",
               "CPU Beginner ends the game: \\d+ points?\\.",
               "CPU Beginner 2 is playing\\.",
               "CPU Beginner 2 ends the game: \\d+ points?\\.",
               "^Final standings\\. 1\\. CPU Beginner( 2)?: average \\d+; 2\\. CPU Beginner( 2)?: average \\d+\\. "
               "(And the winner is: CPU Beginner( 2)?!|Tied for first: .*)$"};
    QTest::newRow("the ranking's cells") << Scene::Ranking
                                         << QStringList{"^1\\. Anne: average 200, best score 200, worst 200, 1 game$",
                                                        "^Anne, Average: 200$", "^Anne, Games: 1$",
                                                        "^1\\. Anne: average 200, best score 200, worst 200, 1 "
                                                        "game$(?![\\s\\S]*Anne, )"};
    QTest::newRow("the help's explanations")
        << Scene::Help
        << QStringList{"^ONE OF THE 5 DICE Click once", "^FULL HOUSE THREE OF A KIND \\+ a PAIR for 30 points$",
                       "^Click on the box you need help with\\.?$(?![\\s\\S]*PAIR)"};
}

void NarrationTest::windowsSpokenInEnglish()
{
    QVERIFY(installLanguage(Language::English));
    const auto french = qScopeGuard([] { installLanguage(Language::French); });
    windowsSpoken();
}

// Each window opens with the focus on its own button, which Enter presses; the rest stays reachable.
void NarrationTest::focusOnOpening()
{
    Window env;
    QPointer<RankingWindow> ranking = openRanking(*env.app, *env.w, [] {});
    QVERIFY(QTest::qWaitForWindowExposed(ranking.data()));
    QTRY_COMPARE(ranking->focusWidget()->objectName(), frmTableau::cmdOK);
    QTest::keyClick(ranking->focusWidget(), Qt::Key_Tab);
    QVERIFY(ranking->focusWidget()->objectName() != frmTableau::cmdOK); // a row or a cell
    ranking->findChild<QWidget *>(frmTableau::cmdOK)->setFocus();
    QTest::keyClick(ranking->focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(ranking.isNull());

    AboutDialog about(*env.app, env.w);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(about.focusWidget()->objectName(), frmApropos::cmdOK);
    int reachable = 0;
    for (QWidget *c : about.findChildren<QWidget *>())
        reachable += c->objectName() != frmApropos::cmdOK && c->focusPolicy() != Qt::NoFocus ? 1 : 0;
    QVERIFY(reachable >= 3); // the picture and the two links
}

QTEST_MAIN(NarrationTest)
#include "test_narration.moc"
