// Playing by ear: what a screen reader is handed at each step of a game (each throw, a die kept or
// released, an entry with its points and total, the announcements and reproaches, the end), the
// readings on demand, the focus sink out of its sight, and silence while no reader listens.
#include "engine/MainNames.h"
#include "engine/Narration.h"
#include "platform/Language.h"
#include "platform/qt/Accessibility.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/Widgets.h"
#include "shell/ui/MainWindow.h"
#include "support/Fakes.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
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

struct Listening {
    explicit Listening(bool on = true)
    {
        g_heard.clear();
        setReaderListensForTests(on ? 1 : 0);
        qApp->installEventFilter(&ear);
    }
    ~Listening()
    {
        qApp->removeEventFilter(&ear);
        setReaderListensForTests(-1);
    }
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

// The steps of a row: "t" a throw of the next faces, "1" to "5" a die's key, "e" the entry of the
// row's category, "D" and "F" the reading keys.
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
                                      << QStringList{"Essai 1 : 3, 5, 5, 2, 6.", "Dé 3 gardé.", "Dé 3 relâché."};
    QTest::newRow("kept dice said at the next throw")
        << Start::Fresh << false << (some + QList<int>{1, 4, 1}) << "t23t" << 0
        << QStringList{"Essai 1 : 3, 5, 5, 2, 6.", "Dé 2 gardé.", "Dé 3 gardé.",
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
    QTest::newRow("end of the game")
        << Start::LastTurn << false << QList<int>{1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5} << "ttt" << 0
        << QStringList{"Essai 1 : 1, 2, 3, 4, 5.", "Essai 2 : 1, 2, 3, 4, 5.",
                       "Essai 3 : 1, 2, 3, 4, 5. Les 1 : 1 point. Total 189. Partie terminée : 189 points."};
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
        else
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
        << QStringList{"Throw 1: 3, 5, 5, 2, 6.", "Die 3 kept.", "Die 3 released."};
    QTest::newRow("kept dice said at the next throw")
        << Start::Fresh << false << (some + QList<int>{1, 4, 1}) << "t23t" << 0
        << QStringList{"Throw 1: 3, 5, 5, 2, 6.", "Die 2 kept.", "Die 3 kept.",
                       "Throw 2: 1, 5, 5, 4, 1; kept: the two 5s."};
    QTest::newRow("one die of a face and three of another")
        << Start::Fresh << false << (QList<int>{4, 4, 4, 2, 6} + QList<int>{1}) << "t1235t" << 0
        << QStringList{"Throw 1: 4, 4, 4, 2, 6.",
                       "Die 1 kept.",
                       "Die 2 kept.",
                       "Die 3 kept.",
                       "Die 5 kept.",
                       "Throw 2: 4, 4, 4, 1, 6; kept: the three 4s and the 6."};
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
    QTest::newRow("end of the game") << Start::LastTurn << false
                                     << QList<int>{1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5} << "ttt" << 0
                                     << QStringList{
                                            "Throw 1: 1, 2, 3, 4, 5.", "Throw 2: 1, 2, 3, 4, 5.",
                                            "Throw 3: 1, 2, 3, 4, 5. Ones: 1 point. Total 189. Game over: 189 points."};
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
    env.w->findChild<QPushButton *>(QStringLiteral("cmdOKBest"))->click();
    env.sync();
    // The focus is on the visible offer of a new game, which Enter takes.
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("imaUnautre"));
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

QTEST_MAIN(NarrationTest)
#include "test_narration.moc"
