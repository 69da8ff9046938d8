// Startup and the selection window, the new player, removals, change of player and resets, driven
// through the real windows by objectName.
#include "engine/ui/MainNames.h"
#include "players/ui/InscriptionNames.h"
#include "players/ui/NomNames.h"
#include "stats/ui/RecordsNames.h"
#include "support/Fakes.h"

#include "platform/qt/Widgets.h"
#include "players/ui/PlayerWindowsUi.h"
#include "shell/ui/MainWindow.h"

#include <QAccessible>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QPushButton>
#include <QtTest>

using namespace quinx;
using namespace quinx::test;

namespace {

// Stats for one roster entry, passed in this order to Env::addPlayer; a bare name gives a player
// with every count at zero.
struct Player {
    QString name;
    qint32 total = 0;
    int games = 0;
    int best = 0;
    int worst = 0;
};

// The desktop windows, with the end of the program recorded instead of carried out.
class Windows : public DesktopPlayerWindows {
public:
    using DesktopPlayerWindows::DesktopPlayerWindows;
    // Counts each call instead of ending the process, so a test can press Escape and then check
    // that the program asked to end.
    void quit() override { ++quits; }
    int quits = 0;
};

// A program in a temporary folder, started on the selection window.
struct Run {
    // The members are built in declaration order, so env must come first: a points into env.app,
    // place is built on a, and win is built on a.players and place.
    Env env;
    App &a = *env.app;
    MainWindowPlace place{a};
    // The last argument is the help opener: pressing F1 in a player window ends up in
    // a.shell.ouvreAide.
    Windows win{a.players, place, [this] { a.shell.ouvreAide(); }};

    // Each player in a non-empty roster is written to the data file under record numbers 1, 2, …
    // in list order. The file is then closed, so startProgram opens it the way a real start would.
    // An empty roster writes nothing, which lets start create a new file.
    explicit Run(const QList<Player> &roster = {})
    {
        if (!roster.isEmpty()) {
            env.openData();
            int n = 0;
            for (const Player &p : roster)
                env.addPlayer(++n, p.name, p.total, p.games, p.best, p.worst);
            a.data.close();
        }
    }
    // Deletes the main window and flushes pending deleteLater calls. A Run can then be dropped and
    // another built in the same test, as several tests do.
    ~Run()
    {
        delete place.window();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Passes on startProgram's result (false when a second instance is refused) after one sync, so
    // the windows it opened can be inspected right away.
    bool start()
    {
        const bool ok = a.players.startProgram();
        sync();
        return ok;
    }
    // Flushing deferred deletes after the event loop is what makes win.nom() and win.inscription()
    // become null once a window closes, which many checks rely on. Each window still open is then
    // rendered, so widget checks read the current state.
    void sync()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (win.nom())
            win.nom()->render();
        if (win.inscription())
            win.inscription()->render();
        if (place.window())
            place.window()->render();
    }
    // Returns null when no selection window is open; click turns that into a failed check rather
    // than a crash.
    QPushButton *nomButton(const QString &name) const
    {
        return win.nom() ? win.nom()->findChild<QPushButton *>(name) : nullptr;
    }
    // Needs the selection window open and a QLabel with that objectName in it.
    QString nomLabel(const QString &name) const { return win.nom()->findChild<QLabel *>(name)->text(); }
    // isVisibleTo is relative to the selection window, so the answer reflects the window's own
    // layout even while the window itself is hidden.
    bool shown(const QString &name) const
    {
        QWidget *w = win.nom()->findChild<QWidget *>(name);
        return w && w->isVisibleTo(win.nom());
    }
    // A failed QVERIFY2 records the failure and returns from this helper only, so the click is
    // skipped and the rest of the test goes on.
    void click(const QString &name)
    {
        QPushButton *b = nomButton(name);
        QVERIFY2(b && b->isVisible() && b->isEnabled(), qPrintable(name));
        QTest::mouseClick(b, Qt::LeftButton);
        sync();
    }
    // Clearing first makes each call replace the text. Each character is sent as a keystroke
    // carrying its text with Key_unknown, so the input filter sees real key events and not a
    // setText.
    void typeName(const QString &text)
    {
        auto *txt = win.inscription()->findChild<QLineEdit *>(frmInscription::txtNom);
        txt->clear();
        for (QChar ch : text) // typed one key at a time, accents included
            QTest::sendKeyEvent(QTest::Click, txt, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        sync();
    }
    // Unlike click, only enabled is required here, not visible.
    void clickInsc(const QString &name)
    {
        auto *b = win.inscription()->findChild<QPushButton *>(name);
        QVERIFY2(b && b->isEnabled(), qPrintable(name));
        QTest::mouseClick(b, Qt::LeftButton);
        sync();
    }
};

// Anne's numbers give a worked average: 2451 / 12 = 204.25, and her next game is number 13. Bob
// has played no games, so his average is "0" and his next game is number 1.
const QList<Player> kFour = {
    {"Anne", 2451, 12, 251, 170}, {"Bob", 0, 0, 0, 0}, {"Chloé", 40000, 150, 330, 120}, {"Dany", 900, 4, 260, 190}};

// Slots 5 to 8 add four more names; Christoph has nine letters, the most a name may have.
QList<Player> eight()
{
    QList<Player> p = kFour;
    p << Player{"Élodie", 500, 2, 260, 240} << Player{"Jean-Luc"} << Player{"Zoé"} << Player{"Christoph"};
    return p;
}

// The file is a run of 34-byte records numbered from 1. playerPart is a record's first 21 bytes
// and otherParts its last 13. For example, record 4's player part is bytes 102 to 122.
QByteArray playerPart(const QByteArray &file, int record) { return file.mid((record - 1) * 34, 21); }
QByteArray otherParts(const QByteArray &file, int record) { return file.mid((record - 1) * 34 + 21, 13); }

// Nine 34-byte records (306 bytes), all zero except byte 32 of records 4 and 5 (offsets 134 =
// 3*34+32 and 168 = 4*34+32): the bytes a fresh start writes.
QByteArray newFile()
{
    QByteArray b(306, '\0');
    b[134] = 1;
    b[168] = 1;
    return b;
}

} // namespace

class PlayersTest : public QObject {
    Q_OBJECT
private slots:
    void startupLayouts_data();
    void startupLayouts();
    void damagedFileShowsTheSanityBoxAndGoesOn();
    void choosingAPlayer();
    void seriesKeptOnlyForTheSamePlayer();
    void capitals_data();
    void capitals();
    void newPlayerFromTheWindow();
    void tooLongAndDuplicateNames();
    void typingKeepsToStorableCharacters();
    void everySpaceIsAPlainSpace();
    void savingLineInBothWindows();
    void ampersandShownAsTyped();
    void newPlayerFromTheGame();
    void removalInTheWindow();
    void removalFromTheGame();
    void changeOfPlayer();
    void chooseAgainAfterAStartWithoutPlayers();
    void spokenNamesAndRoles();
    void resetFromTheWindow();
    void declinedResetLeavesTheFile();
    void resetFromTheGame();
    void escapeEndsAndF1OpensHelp();
    void secondInstanceIsRefused();
};

// Empty, partly filled and full roster, since each count changes which controls the selection
// window shows.
void PlayersTest::startupLayouts_data()
{
    QTest::addColumn<int>("players");
    QTest::newRow("0") << 0;
    QTest::newRow("3") << 3;
    QTest::newRow("8") << 8;
}

void PlayersTest::startupLayouts()
{
    QFETCH(int, players);
    // eight().mid(0, 0) is an empty list, so the "0" row starts with no data file at all.
    Run r(eight().mid(0, players));
    QVERIFY(r.start());
    NomWindow *w = r.win.nom();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("Une petite partie de QUINX ?"));
    // The selection window offers no close box; leaving goes through its own buttons or Escape.
    QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
    // At startup only the selection window exists; the name window and the main window are opened
    // later.
    QVERIFY(!r.win.inscription() && !r.place.window());
    for (int n = 1; n <= 8; ++n) {
        QPushButton *b = r.nomButton(frmNom::cmdNom(n));
        const bool used = n <= players;
        // Slots past the roster are shown but disabled, with no text and the free-place colour.
        QCOMPARE(b->isEnabled(), used);
        QCOMPARE(b->text(), used ? eight().at(n - 1).name : QString());
        QCOMPARE(b->palette().color(QPalette::Button), QColor(used ? 0xFFE0C0 : 0x00C0C0));
        // The score labels are numbered from 0 while the name buttons are numbered from 1, hence n
        // - 1.
        QCOMPARE(r.nomLabel(frmNom::etiMaxiscore(n - 1)), used ? QString::number(eight().at(n - 1).best) : QString());
        // Two rows of four, 1920 apart across. For example, n = 6 gives x = 480 + 1920 * 1 = 2400
        // and y = 2400 (second row).
        QCOMPARE(b->geometry(), twRect(480 + 1920 * ((n - 1) % 4), n <= 4 ? 480 : 2400, 1400, 1000));
    }
    QVERIFY(r.shown(frmNom::cmdExit));
    QVERIFY(!r.shown(frmNom::cmdAnnule));
    // The new player button goes once all eight slots are used; the removal button then takes the
    // same place.
    QCOMPARE(r.shown(frmNom::cmdNewPlayer), players < 8);
    QCOMPARE(r.shown(frmNom::cmdClear), players == 8);
    QCOMPARE(r.shown(frmNom::cmdReset), players > 0);
    QCOMPARE(r.shown(frmNom::etiNewPlayer), players > 0);
    QCOMPARE(r.shown(frmNom::etiComplet), players == 8);
    if (players == 3) {
        QCOMPARE(r.nomLabel(frmNom::etiNewPlayer), QStringLiteral("Clique sur ton prénom ou alors sur :"));
        QCOMPARE(r.nomLabel(frmNom::etiReset), QString());
    }
    if (players == 8) {
        QCOMPARE(r.nomLabel(frmNom::etiComplet), QStringLiteral("Clique sur ton prénom s'il est sur le tableau."));
        QCOMPARE(r.nomLabel(frmNom::etiNewPlayer), QStringLiteral("Sinon, il va te falloir :"));
        QCOMPARE(r.nomLabel(frmNom::etiReset), QStringLiteral("ou effectuer une :"));
        QCOMPARE(r.nomButton(frmNom::cmdClear)->geometry(), r.nomButton(frmNom::cmdNewPlayer)->geometry());
    }
    if (players == 0)
        QCOMPARE(r.env.dataBytes(), newFile());
    QVERIFY(r.env.msg.boxes.isEmpty());
}

void PlayersTest::damagedFileShowsTheSanityBoxAndGoesOn()
{
    Run r(eight());
    r.env.openData();
    // Puts a value out of range into record 1's setting word, the kind of change the start-up
    // check is meant to catch.
    r.a.data.update(1, [](DataRecord &d) { d.settingWord = 30000; });
    r.a.data.close();
    QVERIFY(r.start());
    QCOMPARE(r.env.msg.boxes.size(), 1);
    const Box &b = r.env.msg.boxes.first();
    QCOMPARE(b.title, QStringLiteral(" *** ATTENTION *** ATTENTION *** ATTENTION *** "));
    QCOMPARE(b.text,
             QStringLiteral("Le fichier QUINX.QXZ a été modifié.\r\n\r\nLes données étant incorrectes, le "
                            "logiciel risque de très mal fonctionner !\r\n\r\nIl est conseillé de réinitialiser "
                            "le Quinx.\r\nDepuis l'interface principale : Menu Options / Remise à Zéro\r\n"));
    QCOMPARE(b.icon, BoxIcon::Critical);
    // After the warning the start goes on with the count as stored.
    QCOMPARE(r.a.s.playerCount, 8);
    QVERIFY(r.shown(frmNom::cmdClear));
    // Removing a player from such a file stays inside the roster.
    r.click(frmNom::cmdClear);
    r.click(frmNom::cmdNom(8));
    QCOMPARE(r.a.data.readRecord(8).playerName, QString());
    // A removal on a damaged file keeps the file at nine records.
    QCOMPARE(r.env.dataBytes().size(), 306);
}

void PlayersTest::choosingAPlayer()
{
    Run r(kFour);
    QVERIFY(r.start());
    // The roster as the logic holds it, beside the buttons that show it.
    const QList<PlayerStats> &roster = r.a.players.roster();
    // The logic always holds eight entries; free slots compare equal to a default PlayerStats.
    QCOMPARE(roster.size(), 8);
    QCOMPARE(roster[0], (PlayerStats{QStringLiteral("Anne"), 2451, 12, 251, 170, 0}));
    QCOMPARE(roster[2].playerName, QStringLiteral("Chloé"));
    QCOMPARE(roster[4], PlayerStats{});
    QCOMPARE(r.nomButton(frmNom::cmdNom(3))->text(), roster[2].playerName);
    r.click(frmNom::cmdNom(1));
    QCOMPARE(r.a.players.chosenSlot(), 1);
    GameSession &s = r.a.s;
    // 2451 points over 12 games, written with two decimals.
    QCOMPARE(s.startAverageText, QStringLiteral("204.25"));
    QCOMPARE(s.currentPlayerName, QStringLiteral("Anne"));
    QCOMPARE(s.currentPlayerRecord, 1);
    // The count of games played plus one.
    QCOMPARE(s.gameNumber, 13);
    // Choosing from the startup window marks the next game as the first one after a selection, and
    // nothing is waiting to reopen the selection window.
    QVERIFY(s.firstGameAfterSelection && !s.returnToSelection);
    QVERIFY(!r.win.nom());
    MainWindow *m = r.place.window();
    QVERIFY(m && m->isVisible() && m->isEnabled());
    // The caption shows the name in capitals, after the fixed spacing and before the game number.
    QCOMPARE(m->windowTitle(), QStringLiteral("   JEU DE QUINX        Joueur Actuel  :    ANNE         Jeu n° 13"));
    QCOMPARE(r.a.main.text(frmMain::grpScore), QStringLiteral("Feuille de Score de ANNE"));
    // The New game commands are not offered from the main window right after a player is chosen.
    QVERIFY(!m->action(frmMain::mnuNew)->isEnabled());
    QVERIFY(!m->action(frmMain::mnuNew2)->isVisible());

    // A player without games.
    Run r2(kFour);
    QVERIFY(r2.start());
    // Bob has no games, so there is nothing to divide: the average text is "0" and the game number
    // is 1.
    r2.click(frmNom::cmdNom(2));
    QCOMPARE(r2.a.s.startAverageText, QStringLiteral("0"));
    QVERIFY(r2.a.main.caption().endsWith(QStringLiteral("Jeu n° 1")));
}

void PlayersTest::seriesKeptOnlyForTheSamePlayer()
{
    Run r(kFour);
    QVERIFY(r.start());
    r.click(frmNom::cmdNom(1));
    GameSession &s = r.a.s;
    // Puts a series in progress into the session by hand, as if two games had been played.
    s.seriesCount = 2;
    s.seriesScores = {200, 220};
    s.seriesTotal = 420;
    r.a.players.changeCommand();
    r.sync();
    // Opened from the game, the selection window carries a different title from the one at
    // startup.
    QCOMPARE(r.win.nom()->windowTitle(), QStringLiteral("    J E U     D U     Q U I N X "));
    r.click(frmNom::cmdNom(1));
    // Choosing the same player again keeps the series; choosing anyone else clears the count, the
    // scores and the total.
    QCOMPARE(s.seriesCount, 2);
    QCOMPARE(s.seriesTotal, 420);
    r.a.players.changeCommand();
    r.sync();
    r.click(frmNom::cmdNom(3));
    QCOMPARE(s.seriesCount, 0);
    QCOMPARE(s.seriesTotal, 0);
    QVERIFY(s.seriesScores.isEmpty());
    QCOMPARE(s.currentPlayerName, QStringLiteral("Chloé"));
}

// The rule these rows pin down: the first letter, the letter after the first hyphen and the letter
// after each space are made capitals, and the rest are made small. A second hyphen does not count,
// a trailing hyphen is left as it is, and ß stays as it is, since its capital form would be two
// letters.
void PlayersTest::capitals_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::newRow("accent") << "ÉLODIE"
                            << "Élodie";
    QTest::newRow("hyphen") << "jean-luc"
                            << "Jean-Luc";
    QTest::newRow("space") << "JEAN LUC"
                           << "Jean Luc";
    QTest::newRow("hyphen lower") << "jean-PIERRE"
                                  << "Jean-Pierre";
    QTest::newRow("first hyphen only") << "anne-marie-louise"
                                       << "Anne-Marie-louise";
    QTest::newRow("both") << "marie-anne de"
                          << "Marie-Anne De";
    QTest::newRow("last hyphen") << "zoé-"
                                 << "Zoé-";
    QTest::newRow("sharp s kept") << "ßa"
                                  << "ßa";
}

// Calls the static function directly, with no windows involved.
void PlayersTest::capitals()
{
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QCOMPARE(Players::capitalize(typed), name);
}

void PlayersTest::newPlayerFromTheWindow()
{
    // Three players, so the new player button is shown.
    Run r(kFour.mid(0, 3));
    QVERIFY(r.start());
    r.click(frmNom::cmdNewPlayer);
    QVERIFY(r.win.inscription() && r.win.inscription()->isVisible());
    QCOMPARE(r.win.inscription()->windowTitle(), QStringLiteral("Nouveau Joueur"));
    // The selection window stays open but disabled while the name window is up.
    QVERIFY(!r.win.nom()->isEnabled());
    auto *ok = r.win.inscription()->findChild<QPushButton *>(frmInscription::cmdOK);
    r.typeName("  ");
    // Spaces alone, or two letters, leave OK disabled; three letters with spaces around them
    // enable it.
    QVERIFY(!ok->isEnabled());
    r.typeName("zo");
    QVERIFY(!ok->isEnabled());
    r.typeName("  zoé ");
    QVERIFY(ok->isEnabled());
    // The typed text is kept raw; trimming and capitals are applied only when the name is stored.
    QCOMPARE(r.a.players.typedName(), QStringLiteral("  zoé "));
    r.clickInsc(frmInscription::cmdOK);

    QVERIFY(!r.win.inscription());
    // The selection window is only hidden, so a later change of player can show it again.
    QVERIFY(r.win.nom() && !r.win.nom()->isVisible()); // hidden, not closed
    QCOMPARE(r.a.players.nomState, WinState::Hidden);
    const QByteArray f = r.env.dataBytes();
    // The stored name is in a single-byte code page where é is 0xE9. It is padded with spaces to
    // nine bytes, and the other 12 bytes of the player part are zero.
    QCOMPARE(playerPart(f, 4), QByteArray("Zo\xE9      ", 9) + QByteArray(12, '\0'));
    // Byte 32 of record 1 tracks the player count, as settingWord does in the other tests here:
    // three before, four now.
    QCOMPARE(f.at(32), char(4));
    GameSession &s = r.a.s;
    QCOMPARE(s.currentPlayerName, QStringLiteral("Zoé"));
    QCOMPARE(s.currentPlayerRecord, 4);
    QCOMPARE(s.playerCount, 4);
    QCOMPARE(s.startAverageText, QStringLiteral("0"));
    MainWindow *m = r.place.window();
    QVERIFY(m && m->isVisible());
    // Right after a new player is set up, the game's own menu commands are all disabled and the
    // second menu's entries are hidden.
    for (const QString &e : {frmMain::mnuGeneral, frmMain::mnuNew, frmMain::mnuTournoi, frmMain::mnuChange,
                             frmMain::mnuNewPlayer, frmMain::mnuClear, frmMain::mnuReset, frmMain::mnuFin})
        QVERIFY2(!m->action(e)->isEnabled(), qPrintable(e));
    for (const QString &e :
         {frmMain::mnuGeneral2, frmMain::mnuNew2, frmMain::mnuChange2, frmMain::sep2, frmMain::mnuFin2})
        QVERIFY2(!m->action(e)->isVisible(), qPrintable(e));
    // The records panel shows a prompt instead of an average, and focus starts on the dice button.
    QCOMPARE(r.a.main.text(recordsPanel::etiMoyenne), QStringLiteral("Clique sur ce petit dé !"));
    QCOMPARE(r.a.main.focus(), frmMain::cmdLancer);

    // Cancelling from the selection window goes back to it.
    Run c(kFour.mid(0, 3));
    QVERIFY(c.start());
    const QByteArray before = c.env.dataBytes();
    c.click(frmNom::cmdNewPlayer);
    c.typeName("Paul");
    // Command1 is the name window's cancel button.
    c.clickInsc(frmInscription::Command1);
    QVERIFY(!c.win.inscription());
    QVERIFY(c.win.nom()->isEnabled());
    // Focus goes back to the button that opened the name window, and nothing is written.
    QCOMPARE(c.a.players.nom.focus(), frmNom::cmdNewPlayer);
    QCOMPARE(c.env.dataBytes(), before);
}

void PlayersTest::tooLongAndDuplicateNames()
{
    Run r(kFour.mid(0, 3));
    QVERIFY(r.start());
    r.click(frmNom::cmdNewPlayer);
    auto *txt = r.win.inscription()->findChild<QLineEdit *>(frmInscription::txtNom);

    // The queue answers the next question box; false declines the shortened name.
    r.env.msg.answers = {false};
    r.typeName("christophe");
    r.clickInsc(frmInscription::cmdOK);
    // The title uses the capitalized name in full; the text offers its first nine letters.
    QCOMPARE(r.env.msg.boxes.last().title, QStringLiteral("Désolé Christophe..."));
    QCOMPARE(r.env.msg.boxes.last().text,
             QStringLiteral("...mais ton prénom doit compter un maximum de 9 lettres\r\n\r\n"
                            "Est-ce que Christoph te convient ?"));
    // Declining leaves the name window open with an empty box and stores nothing, so the count in
    // record 1 stays 3.
    QVERIFY(r.win.inscription() && txt->text().isEmpty());
    QCOMPARE(r.a.data.readRecord(1).settingWord, 3);

    // Names are compared after trimming and ignoring case, so "ANNE" and " bob " both clash. The
    // text quotes the name as it was typed, while the title capitalizes it.
    r.typeName("ANNE");
    r.clickInsc(frmInscription::cmdOK);
    QCOMPARE(r.env.msg.boxes.last().title, QStringLiteral("Pas de chance Anne..."));
    QCOMPARE(r.env.msg.boxes.last().text,
             QStringLiteral("Il va te falloir choisir un autre prénom\r\n\r\n     car \"ANNE\" est déjà utilisé !"));
    QVERIFY(r.win.inscription() && txt->text().isEmpty());
    r.typeName(" bob ");
    r.clickInsc(frmInscription::cmdOK);
    QCOMPARE(r.env.msg.boxes.last().title, QStringLiteral("Pas de chance Bob..."));
    QCOMPARE(r.a.data.readRecord(1).settingWord, 3);

    // This time the shortened name is accepted, so it is stored in the next free record and
    // becomes the current player.
    r.env.msg.answers = {true};
    r.typeName("christophe");
    r.clickInsc(frmInscription::cmdOK);
    QCOMPARE(r.a.data.readRecord(4).playerName, QStringLiteral("Christoph"));
    QCOMPARE(r.a.s.currentPlayerName, QStringLiteral("Christoph"));
}

void PlayersTest::typingKeepsToStorableCharacters()
{
    // No roster, so the name window is reached through the new player button of an empty start.
    Run r;
    QVERIFY(r.start());
    r.click(frmNom::cmdNewPlayer);
    r.typeName(QStringLiteral("Łu€ka"));
    auto *txt = r.win.inscription()->findChild<QLineEdit *>(frmInscription::txtNom);
    // Ł has no byte in the file's code page, so its keystroke is dropped; € has one (0x80) and is
    // kept.
    QCOMPARE(txt->text(), QStringLiteral("u€ka"));
    // Control characters are refused however they come, pasted ones included, the invisible C1
    // controls as well.
    for (const QString &pasted :
         {QStringLiteral("b\ncd"), QStringLiteral("b") + QChar(0) + QStringLiteral("cd"), QStringLiteral("\t"),
          QStringLiteral("\x7F"), QStringLiteral("\x1B"), QString(QChar(0x81)), QString(QChar(0x9D))}) {
        // insert acts like a paste: the whole insertion is refused when any character in it is
        // refused.
        txt->insert(pasted);
        QCOMPARE(txt->text(), QStringLiteral("u€ka"));
    }
    // Each refusal is explained in the line under the buttons, in a word: the character shown, or
    // its number when it cannot be seen; the next accepted keystroke clears the line.
    auto *why = r.win.inscription()->findChild<QLabel *>(frmInscription::etiRefus);
    QVERIFY(why);
    // Each paste is paired with the exact notice expected. The first one shows that a whole paste
    // is refused even when only its last character is bad, Zoé included.
    const struct {
        QString pasted;
        QString line;
    } refusals[] = {
        {QStringLiteral("Zo\u00E9\U0001F600"),
         QStringLiteral("Un prénom ne peut pas contenir « \U0001F600 » (U+1F600).")},
        {QStringLiteral("b\u200Bc"), QStringLiteral("Un prénom ne peut pas contenir U+200B.")},
        {QStringLiteral("\u202Eab"), QStringLiteral("Un prénom ne peut pas contenir U+202E.")},
        {QStringLiteral("b\ncd"), QStringLiteral("Un prénom ne peut pas contenir U+000A.")},
    };
    for (const auto &refusal : refusals) {
        // The refused paste leaves the text untouched, and the notice is given as both label text
        // and accessible name.
        txt->insert(refusal.pasted);
        r.sync();
        QCOMPARE(txt->text(), QStringLiteral("u€ka"));
        QCOMPARE(why->text(), refusal.line);
        QCOMPARE(why->accessibleName(), refusal.line);
    }
    // An accent pasted as a letter and a combining mark becomes the accented letter.
    txt->insert(QStringLiteral("e\u0301"));
    r.sync();
    QCOMPARE(txt->text(), QStringLiteral("u€ka\u00E9"));
    QCOMPARE(why->text(), QString());
    r.clickInsc(frmInscription::cmdOK);
    // The first letter is made a capital on storage; € and é are stored as 0x80 and 0xE9.
    QCOMPARE(playerPart(r.env.dataBytes(), 1).left(9), QByteArray("U\x80ka\xE9    ", 9));
}

void PlayersTest::everySpaceIsAPlainSpace()
{
    // A non-breaking space (or a thin one) is a space: it never makes a name that only looks like
    // another one.
    Env env;
    env.openData();
    env.addPlayer(1, QStringLiteral("Anne Lou"));
    for (const QString &typed :
         {QStringLiteral("Anne\u00A0Lou"), QStringLiteral("Anne\u202FLou"), QStringLiteral("\u2003Anne Lou\u00A0")}) {
        env.app->players.inscTextChanged(typed);
        // These spaces are never refused: they are changed into plain spaces, so the notice stays
        // empty.
        QCOMPARE(env.app->players.insc.text(frmInscription::etiRefus), QString());
        env.app->players.clickOK();
        // Each try clashes with the stored "Anne Lou", so the count stays at 1. The spaces around
        // the third one are trimmed like plain spaces.
        QCOMPARE(env.app->data.playerCountInFile(), 1);
        QCOMPARE(env.msg.boxes.last().title, QStringLiteral("Pas de chance Anne Lou..."));
    }
    env.app->players.inscTextChanged(QStringLiteral("Léa\u00A0Rose"));
    env.app->players.clickOK();
    // A name without a clash is stored with a plain space in the next record.
    QCOMPARE(env.app->data.player(2).playerName, QStringLiteral("Léa Rose"));
}

void PlayersTest::savingLineInBothWindows()
{
    const QString full =
        QStringLiteral("Le disque est plein : tes scores ne sont pas encore enregistrés. Le jeu réessaie tout seul.");
    const QString saved = QStringLiteral("Tout est de nouveau enregistré.");
    // Two players named only, all their counts zero.
    Run r({{"Anne"}, {"Bob"}});
    QVERIFY(r.start());
    r.click(frmNom::cmdNom(1));
    auto *line = r.place.window()->findChild<QLabel *>(frmMain::etiSauvegarde);
    QVERIFY(line && line->text().isEmpty());
    // A change that cannot be saved: the line says why, and a screen reader hears it.
    r.a.data.writeGate = [](DataFile::WriteStep) { return false; };
    // Toggling sound changes a setting, which triggers a save; the save fails, so the notice
    // appears in a line and not in a message box.
    r.a.shell.toggleSound();
    r.sync();
    QCOMPARE(line->text(), full);
    QCOMPARE(line->accessibleName(), full);
    QVERIFY(line->isVisible());
    QCOMPARE(line->textFormat(), Qt::PlainText);
    // Inside the window, clear of every other control of the client area.
    QWidget *client = r.place.window()->client();
    QVERIFY(client->rect().contains(line->geometry()));
    // The label's height fits this text at its width, so the notice is shown whole, not cut.
    QVERIFY(line->heightForWidth(line->width()) <= line->height()); // the longest notice, whole
    // Checks the visible direct children of the client area only; hidden ones may overlap.
    for (QWidget *w : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QVERIFY2(w == line || !w->isVisible() || !w->geometry().intersects(line->geometry()),
                 qPrintable(w->objectName()));
    QVERIFY(r.env.msg.boxes.isEmpty());
    // The selection window shows it too.
    r.a.players.changeCommand();
    r.sync();
    QCOMPARE(r.nomLabel(frmNom::etiSauvegarde), full);
    // Room again.
    r.a.data.writeGate = nullptr;
    r.a.saving.retry();
    r.sync();
    QCOMPARE(r.nomLabel(frmNom::etiSauvegarde), saved);
    QCOMPARE(line->text(), saved);
    QCOMPARE(r.env.dataBytes().at(3 * 34 + 32), char(0)); // the sound switch, off
}

void PlayersTest::ampersandShownAsTyped()
{
    Run r({{"Tom&jerry", 300, 2, 160, 140}, {"Bob"}});
    QVERIFY(r.start());
    QPushButton *b = r.nomButton(frmNom::cmdNom(1));
    // Qt treats a single & in button text as a mnemonic marker, so the name is shown with it
    // doubled. The check below confirms no shortcut key comes from it.
    QCOMPARE(b->text(), QStringLiteral("Tom&&jerry"));
    QVERIFY(QKeySequence::mnemonic(b->text()).isEmpty());
    r.click(frmNom::cmdNom(1));
    auto *sheet = r.place.window()->findChild<QGroupBox *>(frmMain::grpScore);
    QVERIFY(sheet);
    // The score sheet title uses the name in capitals, with the & doubled in the same way.
    QCOMPARE(sheet->title(), QStringLiteral("Feuille de Score de TOM&&JERRY"));
}

void PlayersTest::newPlayerFromTheGame()
{
    // Seven players leave one free slot; Bob (slot 2) is chosen.
    Run r(eight().mid(0, 7));
    QVERIFY(r.start());
    r.click(frmNom::cmdNom(2));
    r.a.players.newPlayerCommand();
    r.sync();
    QVERIFY(r.win.inscription());
    // While the name window is open from the game, the main window is disabled.
    QVERIFY(!r.place.window()->isEnabled());
    // Cancelling changes nothing in the game.
    r.clickInsc(frmInscription::Command1);
    QVERIFY(r.place.window()->isEnabled());
    QCOMPARE(r.a.s.currentPlayerName, QStringLiteral("Bob"));

    r.a.players.newPlayerCommand();
    r.sync();
    r.typeName("Hugo");
    r.clickInsc(frmInscription::cmdOK);
    // The eighth player fills record 8, and the count in record 1 goes to 8.
    QCOMPARE(r.a.data.readRecord(8).playerName, QStringLiteral("Hugo"));
    QCOMPARE(r.a.data.readRecord(1).settingWord, 8);
    // Adding a player from the game clears the series, since the new player becomes current; the
    // refusal below names Hugo.
    QVERIFY(r.a.s.seriesScores.isEmpty());

    r.a.players.newPlayerCommand();
    r.sync();
    // With eight players, no name window opens, and the box tells the current player to remove
    // someone first.
    QVERIFY(!r.win.inscription());
    QCOMPARE(r.env.msg.boxes.last().title, QStringLiteral("  I M P O S S I B L E "));
    QCOMPARE(r.env.msg.boxes.last().text,
             QStringLiteral("Désolé Hugo mais il n'y a plus de place pour un nouveau joueur,\r\n\r\n"
                            "Il va te falloir RETIRER UN JOUEUR dans le menu JEU."));
}

void PlayersTest::removalInTheWindow()
{
    Run r(eight());
    QVERIFY(r.start());
    // Opens the file again to add table fields in the records' other parts, so the test can check
    // that a removal leaves them alone.
    r.env.openData(); // tables and settings beside the roster
    r.a.data.update(2, [](DataRecord &d) {
        d.tableName = "Bob";
        d.tableScore = 300;
    });
    r.a.data.update(3, [](DataRecord &d) {
        d.tableName = "Anne";
        d.tableScore = 250;
    });
    const QByteArray before = r.env.dataBytes();

    // The removal button switches the window to a removal mode: its text, its place and the prompt
    // all change, and reset is hidden.
    r.click(frmNom::cmdClear);
    QCOMPARE(r.a.s.selectionMode, SelectionMode::Remove);
    QCOMPARE(r.nomLabel(frmNom::etiComplet), QStringLiteral("Clique sur le joueur que tu veux retirer."));
    QCOMPARE(r.nomButton(frmNom::cmdClear)->text(), QStringLiteral("Non, n'efface plus !"));
    QCOMPARE(r.nomButton(frmNom::cmdClear)->pos(), QPoint(tw(2880), tw(4800)));
    QVERIFY(!r.shown(frmNom::cmdReset));

    // A no changes nothing; "Non, n'efface plus !" gives the full roster's layout back.
    r.env.msg.answers = {false};
    // The question names the player in capitals. Declining leaves the file exactly as before.
    r.click(frmNom::cmdNom(2));
    QCOMPARE(r.env.msg.boxes.last().title, QStringLiteral("   A T T E N T I O N "));
    QCOMPARE(r.env.msg.boxes.last().text, QStringLiteral("Es-tu sûr de vouloir effacer BOB et tous ses scores ?"));
    QCOMPARE(r.env.dataBytes(), before);
    // Pressing the same button again leaves removal mode and moves it back to where the full
    // roster puts it.
    r.click(frmNom::cmdClear);
    QCOMPARE(r.a.s.selectionMode, SelectionMode::Choose);
    QCOMPARE(r.nomButton(frmNom::cmdClear)->text(), QStringLiteral("Effacer un joueur"));
    QCOMPARE(r.nomLabel(frmNom::etiComplet), QStringLiteral("Clique sur ton prénom s'il est sur le tableau"));
    QCOMPARE(r.nomButton(frmNom::cmdClear)->pos(), QPoint(tw(5280), tw(4440)));

    // Bob goes: the later players move down, player parts only.
    r.click(frmNom::cmdClear);
    // Removing slot 2 moves each later player part down one record. Record 8's part is blanked to
    // nine spaces and 12 zeros.
    r.click(frmNom::cmdNom(2));
    const QByteArray after = r.env.dataBytes();
    QCOMPARE(after.size(), before.size());
    for (int n = 3; n <= 8; ++n)
        QCOMPARE(playerPart(after, n - 1), playerPart(before, n));
    QCOMPARE(playerPart(after, 8), QByteArray(9, ' ') + QByteArray(12, '\0'));
    QCOMPARE(playerPart(after, 1), playerPart(before, 1));
    // Only record 1's first 11 other bytes are compared: its last two are file offsets 32 and 33,
    // where the count goes from 8 to 7. The other parts of records 2 to 9 are unchanged.
    QCOMPARE(otherParts(after, 1).left(11), otherParts(before, 1).left(11));
    for (int n = 2; n <= 9; ++n)
        QCOMPARE(otherParts(after, n), otherParts(before, n));
    QCOMPARE(after.at(32), char(7));
    // The file, the logic's roster and the buttons all now show Chloé in slot 2.
    QCOMPARE(r.a.data.readRecord(2).totalPoints, 40000);
    QCOMPARE(r.a.players.nameInSlot(2), QStringLiteral("Chloé"));
    QCOMPARE(r.a.players.roster()[1].totalPoints, 40000);
    QCOMPARE(r.a.players.nameInSlot(8), QString());
    // After a removal in the window, new player stays hidden until the removal button is pressed
    // once more. That press restores the layout for seven players.
    QCOMPARE(r.a.s.selectionMode, SelectionMode::RemovedInWindow);
    QCOMPARE(r.nomButton(frmNom::cmdNom(2))->text(), QStringLiteral("Chloé"));
    QVERIFY(!r.nomButton(frmNom::cmdNom(8))->isEnabled());
    QVERIFY(!r.shown(frmNom::cmdNewPlayer));
    r.click(frmNom::cmdClear);
    QVERIFY(r.shown(frmNom::cmdNewPlayer) && r.shown(frmNom::cmdReset) && !r.shown(frmNom::cmdClear));
    QCOMPARE(r.nomLabel(frmNom::etiNewPlayer), QStringLiteral("Clique sur ton prénom ou alors sur :"));
}

void PlayersTest::removalFromTheGame()
{
    Run r(kFour);
    QVERIFY(r.start());
    r.click(frmNom::cmdNom(4)); // Dany
    // Removal from the game opens the selection window in a form with its own title, Annule in
    // place of Exit, and neither new player nor reset.
    r.a.players.clearCommand();
    r.sync();
    QCOMPARE(r.win.nom()->windowTitle(), QStringLiteral("       CLIQUE   SUR   LE   NOM   DU   JOUEUR   A   RETIRER"));
    QVERIFY(r.shown(frmNom::cmdAnnule) && !r.shown(frmNom::cmdExit) && !r.shown(frmNom::cmdNewPlayer)
            && !r.shown(frmNom::cmdReset));
    QVERIFY(!r.place.window()->isEnabled());
    // The current player's own slot is disabled, so they cannot remove themselves.
    QVERIFY(!r.nomButton(frmNom::cmdNom(4))->isEnabled());
    const QByteArray before = r.env.dataBytes();

    r.click(frmNom::cmdNom(2));
    // Dany moves from record 4 to record 3 and the current record follows him. His button, now
    // slot 3, is disabled in turn.
    QCOMPARE(r.a.s.currentPlayerRecord, 3);
    QCOMPARE(r.a.s.selectionMode, SelectionMode::Removed);
    QVERIFY(!r.nomButton(frmNom::cmdNom(3))->isEnabled());
    QVERIFY(r.shown(frmNom::cmdNewPlayer));
    const QByteArray after = r.env.dataBytes();
    QCOMPARE(playerPart(after, 2), playerPart(before, 3));
    QCOMPARE(playerPart(after, 3), playerPart(before, 4));
    QCOMPARE(playerPart(after, 4), QByteArray(9, ' ') + QByteArray(12, '\0'));
    // The count in record 1 drops from 4 to 3.
    QCOMPARE(r.a.data.readRecord(1).settingWord, 3);

    // Back to the game.
    r.click(frmNom::cmdAnnule);
    QVERIFY(!r.win.nom());
    QVERIFY(r.place.window()->isEnabled());
    QCOMPARE(r.a.s.selectionMode, SelectionMode::Choose);
    // Annule ends the selection, re-enables the game and keeps Dany as the selected player.
    QCOMPARE(r.a.s.selectedName, QStringLiteral("Dany"));

    // A lone player cannot remove anyone.
    Run one(kFour.mid(0, 1));
    QVERIFY(one.start());
    one.click(frmNom::cmdNom(1));
    // With one player, both removal and change of player give only a box, and no window opens.
    one.a.players.clearCommand();
    QCOMPARE(one.env.msg.boxes.last().title, QStringLiteral("Changement de Programme !"));
    QCOMPARE(one.env.msg.boxes.last().text,
             QStringLiteral("                  Il n'y a pas d'autre joueur que toi Anne...\r\n\r\n"
                            "Choisis plutôt la commande REMISE A ZERO si tu veux te retirer."));
    QVERIFY(!one.win.nom());
    one.a.players.changeCommand();
    QCOMPARE(one.env.msg.boxes.last().text, QStringLiteral("     Il n'y a pas d'autre joueur que toi Anne...\r\n\r\n"
                                                           "Choisis plutôt la commande NOUVEAU JOUEUR."));
    QVERIFY(!one.win.nom());
}

void PlayersTest::changeOfPlayer()
{
    Run r(kFour);
    QVERIFY(r.start());
    r.click(frmNom::cmdNom(1));
    // Triggering the menu action goes the same way as the menu command.
    r.place.window()->action(frmMain::mnuChange)->trigger();
    r.sync();
    QVERIFY(r.win.nom() && r.win.nom()->isVisible() && r.win.nom()->isEnabled());
    QVERIFY(!r.place.window()->isEnabled());
    // A change of player from the game shows only the name buttons and a short prompt.
    for (const QString &c : {frmNom::cmdClear, frmNom::cmdNewPlayer, frmNom::cmdReset, frmNom::cmdExit,
                             frmNom::cmdAnnule, frmNom::etiComplet})
        QVERIFY2(!r.shown(c), qPrintable(c));
    QCOMPARE(r.nomLabel(frmNom::etiNewPlayer), QStringLiteral("Clique sur ton prénom"));
    QVERIFY(r.nomButton(frmNom::cmdNom(1))->isEnabled()); // the current player may be chosen again
    r.click(frmNom::cmdNom(2));
    QCOMPARE(r.a.s.currentPlayerName, QStringLiteral("Bob"));
    QVERIFY(r.place.window()->isEnabled());
    // Once a player is chosen, the marker that the selection came from the game is cleared.
    QVERIFY(!r.a.s.selectionFromGame);
}

void PlayersTest::chooseAgainAfterAStartWithoutPlayers()
{
    Run r;
    QVERIFY(r.start());
    // With no players, the prompt above new player is hidden.
    QVERIFY(!r.shown(frmNom::etiNewPlayer));
    r.click(frmNom::cmdNewPlayer);
    r.typeName("Anne");
    r.clickInsc(frmInscription::cmdOK);
    r.a.players.newPlayerCommand();
    r.sync();
    r.typeName("Bob");
    r.clickInsc(frmInscription::cmdOK);
    r.a.players.changeCommand(); // as "Changement de Joueur" at the end of a game
    r.sync();
    QVERIFY(r.win.nom()->isVisible());
    // Two players were added later, so the prompt is shown again with its short text.
    QVERIFY(r.shown(frmNom::etiNewPlayer));
    QCOMPARE(r.nomLabel(frmNom::etiNewPlayer), QStringLiteral("Clique sur ton prénom"));
}

void PlayersTest::spokenNamesAndRoles()
{
    Run r(kFour);
    QVERIFY(r.start());
    // Looks up each button's accessibility interface by objectName; it needs the selection window
    // open.
    auto iface = [&](const QString &name) { return QAccessible::queryAccessibleInterface(r.nomButton(name)); };
    QCOMPARE(QAccessible::queryAccessibleInterface(r.win.nom())->role(), QAccessible::Dialog);
    QCOMPARE(QAccessible::queryAccessibleInterface(r.win.nom())->text(QAccessible::Name),
             QStringLiteral("Une petite partie de QUINX ?"));
    QCOMPARE(iface(frmNom::cmdNom(1))->role(), QAccessible::Button);
    // Each player slot's spoken name is the name followed by the best score; free slots say "Place
    // libre".
    QCOMPARE(iface(frmNom::cmdNom(1))->text(QAccessible::Name), QStringLiteral("Anne, meilleur score 251"));
    QCOMPARE(iface(frmNom::cmdNom(2))->text(QAccessible::Name), QStringLiteral("Bob, meilleur score 0"));
    QCOMPARE(iface(frmNom::cmdNom(5))->text(QAccessible::Name), QStringLiteral("Place libre"));
    r.click(frmNom::cmdNewPlayer);
    QCOMPARE(QAccessible::queryAccessibleInterface(r.win.inscription())->role(), QAccessible::Dialog);
    // The name box is named by its prompt.
    QAccessibleInterface *box =
        QAccessible::queryAccessibleInterface(r.win.inscription()->findChild<QLineEdit *>(frmInscription::txtNom));
    QCOMPARE(box->role(), QAccessible::EditableText);
    QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Inscris ton prénom :"));
    auto image = [](const QIcon &icon) { return icon.pixmap(32, 32).toImage(); };
    // Compared as 32×32 images, since two QIcon objects do not compare by content.
    QCOMPARE(image(r.win.inscription()->windowIcon()), image(gameIcon()));

    // The slots are painted flat in their colours: a player's #FFE0C0, a free place #00C0C0.
    auto inside = [&](const QString &name) {
        QPushButton *b = r.nomButton(name);
        // Samples a pixel just inside the button's lower left corner, clear of its edge, so the
        // fill colour is read and not the frame.
        return b->grab().toImage().pixelColor(6, b->height() - 6);
    };
    QCOMPARE(inside(frmNom::cmdNom(1)), QColor(0xFF, 0xE0, 0xC0));
    QCOMPARE(inside(frmNom::cmdNom(5)), QColor(0x00, 0xC0, 0xC0));
}

void PlayersTest::resetFromTheWindow()
{
    Run r(kFour);
    QVERIFY(r.start());
    // With no answers queued, both questions pass, as the reset that follows shows. The two titles
    // are recorded in the order asked.
    r.click(frmNom::cmdReset);
    QCOMPARE(r.env.msg.titles(), QStringList({"   DOUCEMENT   !! ", "   P R U D E N C E    !"}));
    QCOMPARE(r.env.msg.boxes.at(0).text, QStringLiteral("Etes-vous sûr de vouloir retirer TOUS les scores\r\n"
                                                        "et les noms de TOUS les joueurs ?"));
    QCOMPARE(r.env.msg.boxes.at(0).icon, BoxIcon::Warning);
    QCOMPARE(r.env.msg.boxes.at(1).text,
             QStringLiteral("Il n'y aura pas moyen de récupérer ces données.\r\n\r\nOn continue quand même ?"));
    QCOMPARE(r.env.msg.boxes.at(1).icon, BoxIcon::Information);
    // A reset leaves the first 170 bytes of a fresh file, five records, and not all nine.
    QCOMPARE(r.env.dataBytes(), newFile().left(170));
    for (int n = 1; n <= 8; ++n)
        QVERIFY(!r.nomButton(frmNom::cmdNom(n))->isEnabled());
    QVERIFY(r.shown(frmNom::cmdNewPlayer) && !r.shown(frmNom::cmdReset) && !r.shown(frmNom::cmdClear));
    QCOMPARE(r.a.players.nom.focus(), frmNom::cmdNewPlayer);
    // Sound and suggestions are both checked after a reset.
    QVERIFY(r.a.main.get(frmMain::mnuSon).checked && r.a.main.get(frmMain::mnuSuggere).checked);

    // The next new player takes record 1.
    r.click(frmNom::cmdNewPlayer);
    r.typeName("Paul");
    r.clickInsc(frmInscription::cmdOK);
    QCOMPARE(r.a.data.readRecord(1).playerName, QStringLiteral("Paul"));
    // The first player after a reset is record 1, and the count starts again at 1.
    QCOMPARE(r.a.data.readRecord(1).settingWord, 1);
}

void PlayersTest::declinedResetLeavesTheFile()
{
    // Declining at the first question, and accepting the first then declining the second, must
    // both leave the file as it was.
    for (const std::deque<bool> &answers : {std::deque<bool>{false}, std::deque<bool>{true, false}}) {
        Run r(kFour);
        QVERIFY(r.start());
        const QByteArray before = r.env.dataBytes();
        r.env.msg.answers = answers;
        r.click(frmNom::cmdReset);
        QCOMPARE(r.env.dataBytes(), before);
        QVERIFY(r.shown(frmNom::cmdReset));
        QCOMPARE(r.nomButton(frmNom::cmdNom(1))->text(), QStringLiteral("Anne"));

        r.click(frmNom::cmdNom(1));
        // The answers are queued again, since the first reset used them up; this time the reset
        // comes from the game.
        r.env.msg.answers = answers;
        r.a.players.resetCommand();
        r.sync();
        QCOMPARE(r.env.dataBytes(), before);
        // A declined reset from the game opens no selection window and leaves the game shown.
        QVERIFY(!r.win.nom() && r.place.window()->isVisible());
    }
}

void PlayersTest::resetFromTheGame()
{
    Run r(kFour);
    QVERIFY(r.start());
    r.click(frmNom::cmdNom(3));
    // Sound is switched off first, so the test can check that the reset switches it back on.
    r.a.main(frmMain::mnuSon).checked = false;
    r.a.players.resetCommand();
    r.sync();
    // Asked from the game, the first question names the current player in capitals.
    QCOMPARE(r.env.msg.boxes.at(0).title, QStringLiteral("   DOUCEMENT CHLOÉ  !! "));
    QCOMPARE(r.env.dataBytes(), newFile().left(170));
    QVERIFY(r.win.nom() && r.win.nom()->isVisible() && r.win.nom()->isEnabled());
    QCOMPARE(r.win.nom()->windowTitle(), QStringLiteral("    A  TA  DEMANDE,  LE  JEU  DE  QUINX  A  ETE  "
                                                        "ENTIEREMENT  REMIS  A  ZERO"));
    // After a reset from the game the main window is hidden, the selection window shows its reset
    // title, and new player takes the place used in removal mode.
    QVERIFY(!r.place.window()->isVisible());
    QVERIFY(r.shown(frmNom::cmdNewPlayer) && r.shown(frmNom::cmdExit) && !r.shown(frmNom::cmdReset)
            && !r.shown(frmNom::cmdAnnule));
    QCOMPARE(r.nomButton(frmNom::cmdNewPlayer)->pos(), QPoint(tw(2880), tw(4800)));
    for (int n = 1; n <= 8; ++n)
        QVERIFY(!r.nomButton(frmNom::cmdNom(n))->isEnabled());
    QVERIFY(r.place.window()->action(frmMain::mnuSon)->isChecked());
    QVERIFY(!r.a.s.gameAreaShown);
}

void PlayersTest::escapeEndsAndF1OpensHelp()
{
    Run r(kFour);
    QVERIFY(r.start());
    // F1 on any control of the selection window reaches the help callback, which opens AIDE.CHM
    // from the program folder.
    QTest::keyClick(r.nomButton(frmNom::cmdNom(2)), Qt::Key_F1);
    QCOMPARE(r.env.shell.opened, QStringList({r.env.folders.program + "AIDE.CHM"}));
    QTest::keyClick(r.nomButton(frmNom::cmdNom(2)), Qt::Key_Escape);
    r.sync();
    // Escape asks once for the program to end and closes the selection window.
    QCOMPARE(r.win.quits, 1);
    QVERIFY(!r.win.nom());
}

void PlayersTest::secondInstanceIsRefused()
{
    Run r;
    // Holds the lock start-up would take, in the data folder, as a first instance would.
    QLockFile other(r.env.dir.path() + "/Quinx/" + Players::lockName());
    QVERIFY(other.tryLock(0));
    // With the lock taken, start fails after one box and opens no window.
    QVERIFY(!r.start());
    QCOMPARE(r.env.msg.boxes.size(), 1);
    QCOMPARE(r.env.msg.boxes.first().title, QStringLiteral("Allo Houston..."));
    QCOMPARE(r.env.msg.boxes.first().text,
             QStringLiteral("           ...je vous reçois 5 sur 5,\r\n\r\nmais le jeu de Quinx est déjà ouvert !"));
    QCOMPARE(r.env.msg.boxes.first().icon, BoxIcon::None);
    QVERIFY(!r.win.nom());
    // The refused start writes no data file.
    QVERIFY(!QFileInfo::exists(r.env.dataPath()));
}

// Creates the application object that these widget tests need and runs every private slot in turn.
QTEST_MAIN(PlayersTest)
#include "test_players.moc"
