// The about window: caption, contact lines and links, and the hidden dice-catching game with its
// drift, its catches, hiding and showing again, and its end with the window.
#include "engine/ui/MainNames.h"
#include "shell/ui/AproposNames.h"
#include "shell/ui/PatNames.h"
#include "stats/ui/RecordsNames.h"
#include "support/Fakes.h"

#include "platform/qt/Widgets.h"
#include "shell/ui/AboutDialog.h"
#include "shell/ui/MainWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace quinx;
using namespace quinx::test;

namespace {

// An about window over a game of "Anne", shown without waiting.
struct About {
    // Declared before dlg, so the dialog is destroyed before the program it was made on.
    Env env;
    std::unique_ptr<AboutDialog> dlg;
    About()
    {
        env.startWith({"Anne"});
        open();
    }
    void open()
    {
        dlg = std::make_unique<AboutDialog>(*env.app);
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
        // Sounds played while showing the window are dropped, so tests see only what their own
        // actions play.
        env.sound.calls.clear();
    }
    QLabel *label(const QString &name) { return dlg->findChild<QLabel *>(name); }
    void click(QWidget *w)
    {
        QVERIFY(w);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        // Lets the work queued by the click finish before the test checks.
        QCoreApplication::processEvents();
    }
    PatDialog *pat() { return dlg->pat(); }
    QLabel *die(int i) { return pat()->findChild<QLabel *>(frmPat::picDes(i)); }
    QLabel *patLabel(const QString &name) { return pat()->findChild<QLabel *>(name); }
    // A click on the bare picture of frmPat.
    void clickPatBackground()
    {
        // The horizontal middle of the 270-pixel-wide game window; the check makes sure no die or
        // label lies under it, so the click lands on the picture itself.
        const QPoint p(135, 90);
        QVERIFY(!pat()->childAt(p));
        QTest::mouseClick(pat(), Qt::LeftButton, {}, p);
        QCoreApplication::processEvents();
    }
    void ticks(int n)
    {
        // The field is moved by hand rather than by the timer and drawn once at the end, so a test
        // knows exactly how many steps were taken.
        for (int k = 0; k < n; ++k)
            pat()->field().tick();
        pat()->render();
    }
};

// Used with kPatArea to tell whether any part of a die still lies on the game's field.
QRect dieRect(const QPoint &place) { return QRect(place, QSize(PatField::DieSize, PatField::DieSize)); }
const QRect kPatArea(0, 0, PatField::Width, PatField::Height);

} // namespace

// Each slot builds its own About or Env, so no state passes from one test to the next.
class AboutTest : public QObject {
    Q_OBJECT
private slots:
    void captionCarriesTheVersion();
    void contactLinesAndTooltips();
    void linksGoThroughTheShell_data();
    void linksGoThroughTheShell();
    void pictureOpensTheHiddenGame();
    void pictureShowsTheGameModally();
    void catchingAllSixDice();
    void hidingKeepsTheGameAsItIs();
    void diceDriftOutForGood();
    void reopeningTheAboutWindowStartsAfresh();
    void okGivesTheFocusBack_data();
    void okGivesTheFocusBack();
    void menuOpensTheWindowModally();
};

void AboutTest::captionCarriesTheVersion()
{
    // captionText is checked on its own and again as the title of a shown window.
    QCOMPARE(AboutWindow::captionText(), QStringLiteral("A propos du QUINX - 4.0.0"));
    About t;
    QCOMPARE(t.dlg->windowTitle(), QStringLiteral("A propos du QUINX - 4.0.0"));
    QCOMPARE(t.dlg->findChild<QPushButton *>(frmApropos::cmdOK)->text(), QStringLiteral("D'accord !"));
    // The contact box lies wholly inside the window.
    QVERIFY(t.dlg->rect().contains(t.dlg->findChild<QWidget *>(frmApropos::picAdresse)->geometry()));
    // The picture is drawn from its SVG file at the label's size, not left blank.
    auto *image = t.dlg->findChild<QLabel *>(frmApropos::Image1);
    // The pixmap must be as large as the label and not transparent at its middle.
    const QImage drawn = image->pixmap().toImage();
    QCOMPARE(drawn.size(), image->size());
    QVERIFY(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2).alpha() > 0);
}

void AboutTest::contactLinesAndTooltips()
{
    About t;
    QCOMPARE(t.label(frmApropos::etiAdresse1)->text(), Contact::author);
    QCOMPARE(t.label(frmApropos::etiAdresse2)->text(), Contact::address1);
    QCOMPARE(t.label(frmApropos::etiAdresse3)->text(), Contact::address2);
    QCOMPARE(t.label(frmApropos::etiEmail)->text(), Contact::email);
    QCOMPARE(t.label(frmApropos::etiAdresse1)->toolTip(),
             QStringLiteral(" CLIC = aller sur le site de ") + Contact::author + ' ');
    QCOMPARE(t.label(frmApropos::etiEmail)->toolTip(),
             QStringLiteral(" CLIC = envoyer un e-mail à ") + Contact::author + ' ');
    QVERIFY(Contact::siteHost.endsWith(QStringLiteral("example.org")));
    QVERIFY(Contact::email.endsWith(QStringLiteral("example.org")));
    QVERIFY(t.label(frmApropos::etiAdresse1)->font().underline());
    QVERIFY(t.label(frmApropos::etiEmail)->font().italic() && t.label(frmApropos::etiEmail)->font().underline());
    // Plain text, so the author's name is shown as written and never read as markup.
    QCOMPARE(t.label(frmApropos::etiAdresse1)->textFormat(), Qt::PlainText);
}

void AboutTest::linksGoThroughTheShell_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("target");
    // Each row names the label clicked and the exact target the shell must receive.
    QTest::newRow("site") << frmApropos::etiAdresse1 << QStringLiteral("http://") + Contact::siteHost;
    QTest::newRow("e-mail") << frmApropos::etiEmail << QStringLiteral("mailto:") + Contact::email;
}

void AboutTest::linksGoThroughTheShell()
{
    QFETCH(QString, element);
    QFETCH(QString, target);
    About t;
    t.env.shell.result = false; // the answer is not checked
    t.click(t.label(element));
    // There is one call with that target; the failed open brings no box and leaves the window up.
    QCOMPARE(t.env.shell.opened, QStringList({target}));
    QVERIFY(t.env.msg.boxes.isEmpty());
    QVERIFY(t.dlg->isVisible());
}

void AboutTest::pictureOpensTheHiddenGame()
{
    About t;
    QWidget *box = t.dlg->findChild<QWidget *>(frmApropos::picAdresse);
    // openPat(false) returns with the game up, so the test can inspect it directly; the picture
    // click in the next test instead waits in the game's own loop.
    t.dlg->openPat(false);
    QVERIFY(t.pat());
    QVERIFY(QTest::qWaitForWindowExposed(t.pat()));
    // Opening the game plays PLOP.WAV once, and the contact box hides while the game shows.
    QCOMPARE(t.env.sound.files(), QStringList({"PLOP.WAV"}));
    QVERIFY(!box->isVisible());
    QCOMPARE(t.pat()->windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
    QCOMPARE(t.pat()->size(), QSize(270, 232));
    QCOMPARE(t.patLabel(frmPat::etiPat)->text(), QStringLiteral("Salut à toi Anne"));
    QCOMPARE(t.patLabel(frmPat::etiPat2)->text(), QStringLiteral("Ô grand Maître du Quinx !"));
    QVERIFY(t.pat()->timer()->isActive());
    QCOMPARE(t.pat()->timer()->interval(), 80);
    // The dice's starting places, checked both in the field and as label positions converted
    // through tw.
    const std::array<QPoint, 6> start = {QPoint(-375, 2460), QPoint(-345, -165), QPoint(3900, -30),
                                         QPoint(3885, 2385), QPoint(2040, -240), QPoint(2040, 2280)};
    QCOMPARE(t.pat()->field().places, start);
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(t.die(i)->pos(), QPoint(tw(start[i].x()), tw(start[i].y())));
        QVERIFY(!t.die(i)->pixmap().isNull());
    }

    // Place: centred on the about window, 900 twips below the middle.
    QCOMPARE(AboutDialog::patPlace(QRect(1500, 3000, 4365, 5835)), QPoint(1500 + 157, 3000 + 900 + 1177));
}

void AboutTest::pictureShowsTheGameModally()
{
    About t;
    QWidget *box = t.dlg->findChild<QWidget *>(frmApropos::picAdresse);
    bool boxHidden = false;
    bool modal = false;
    // Set up before the click, because the click only returns once the modal game is closed. The
    // body inspects the game, catches die 5 and clicks the background to close it.
    whenUp([] { return qobject_cast<PatDialog *>(QApplication::activeModalWidget()); },
           [&] {
               auto *pat = qobject_cast<PatDialog *>(QApplication::activeModalWidget());
               if (!pat)
                   return;
               modal = pat->isModal();
               boxHidden = !box->isVisible();
               QWidget *die = pat->findChild<QWidget *>(frmPat::picDes(5));
               QTest::mouseClick(die, Qt::LeftButton, {}, die->rect().center());
               QTest::mouseClick(pat, Qt::LeftButton, {}, QPoint(135, 90));
           });
    t.click(t.label(frmApropos::Image1));
    // Back from the game: it is hidden, not discarded, and the contact box shows again.
    QVERIFY(modal && boxHidden);
    QVERIFY(box->isVisible());
    QVERIFY(t.pat() && !t.pat()->isVisible());
    QCOMPARE(t.pat()->game().clickCount, 1);
    // PLOP.WAV when the game opens, APROPOS.WAV for the catch, and PLOP.WAV again when it closes.
    QCOMPARE(t.env.sound.files(), QStringList({"PLOP.WAV", "APROPOS.WAV", "PLOP.WAV"}));
}

void AboutTest::catchingAllSixDice()
{
    About t;
    // Different names for the current and the selected player show which one each message uses:
    // the greeting names the current player, the final praise the selected one.
    t.env.app->s.currentPlayerName = QStringLiteral("Anne");
    t.env.app->s.selectedName = QStringLiteral("Bruno");
    t.dlg->openPat(false);
    t.env.sound.calls.clear();
    // Catching out of order shows that only the number of catches decides the sound and the
    // message.
    const int order[6] = {3, 0, 5, 1, 4, 2};
    for (int k = 0; k < 6; ++k) {
        t.click(t.die(order[k]));
        QVERIFY(!t.die(order[k])->isVisible());
        QCOMPARE(t.pat()->game().clickCount, k + 1);
        // The first five catches play APROPOS.WAV and the sixth RIRE.WAV, none of them waited for.
        QCOMPARE(t.env.sound.calls.last().file, k < 5 ? QStringLiteral("APROPOS.WAV") : QStringLiteral("RIRE.WAV"));
        QCOMPARE(t.env.sound.calls.last().wait, false);
        if (k < 5)
            QCOMPARE(t.patLabel(frmPat::etiPat)->text(), QStringLiteral("Salut à toi Anne"));
    }
    QCOMPARE(t.env.sound.files(),
             QStringList({"APROPOS.WAV", "APROPOS.WAV", "APROPOS.WAV", "APROPOS.WAV", "APROPOS.WAV", "RIRE.WAV"}));
    QCOMPARE(t.patLabel(frmPat::etiPat)->text(), QString());
    QCOMPARE(t.patLabel(frmPat::etiPat2)->text(), QStringLiteral("Alors là Bruno c'est trop fort !"));
    // Catching a die does not close the game.
    QVERIFY(t.pat()->isVisible());
}

void AboutTest::hidingKeepsTheGameAsItIs()
{
    About t;
    QWidget *box = t.dlg->findChild<QWidget *>(frmApropos::picAdresse);
    t.dlg->openPat(false);
    // QPointer tells whether the same window survives being hidden.
    QPointer<PatDialog> first = t.pat();
    t.click(t.die(4));
    // 10 ticks now and 5 more while hidden make 15 in all.
    t.ticks(10);
    t.env.sound.calls.clear();

    t.clickPatBackground();
    QCOMPARE(t.env.sound.files(), QStringList({"PLOP.WAV"}));
    QVERIFY(!first->isVisible());
    QVERIFY(box->isVisible());
    QVERIFY(first->timer()->isActive()); // the dice go on drifting while hidden
    t.ticks(5);

    t.dlg->openPat(false);
    QCOMPARE(t.pat(), first.data());
    QVERIFY(first->isVisible());
    QVERIFY(!box->isVisible());
    QCOMPARE(t.pat()->game().clickCount, 1);
    // The die caught before hiding stays caught, and the others still show.
    QVERIFY(!t.die(4)->isVisible() && t.die(3)->isVisible());
    QCOMPARE(t.patLabel(frmPat::etiPat)->text(), QStringLiteral("Salut à toi Anne"));
    for (int i = 0; i < 6; ++i)
        QCOMPARE(t.pat()->field().places[i], PatField::startPlaces()[i] + 15 * PatField::steps()[i]);
    // Die 0 moves by (15, -9) each tick, so after 15 ticks it stands at (-375 + 225, 2460 - 135).
    QCOMPARE(t.die(0)->pos(), QPoint(tw(-375 + 15 * 15), tw(2460 - 15 * 9)));

    // The two labels close it too.
    t.click(t.patLabel(frmPat::etiPat2));
    QVERIFY(!first->isVisible());
    QVERIFY(box->isVisible());
    // PLOP.WAV for the background close, for the reopening and for the label close.
    QCOMPARE(t.env.sound.files(), QStringList({"PLOP.WAV", "PLOP.WAV", "PLOP.WAV"}));
}

void AboutTest::diceDriftOutForGood()
{
    PatField g;
    auto anyInside = [&] {
        for (const QPoint &p : g.places)
            if (dieRect(p).intersects(kPatArea))
                return true;
        return false;
    };
    // The 295th tick is the first that leaves no die on the field, and 400 more ticks keep it that
    // way.
    for (int k = 0; k < 294; ++k)
        g.tick();
    QVERIFY(anyInside()); // the first die still shows its last edge
    g.tick();
    QVERIFY(!anyInside());
    for (int k = 0; k < 400; ++k) {
        g.tick();
        QVERIFY(!anyInside());
    }
    // 695 ticks in all at die 0's step of (15, -9).
    QCOMPARE(g.places[0], QPoint(-375 + 695 * 15, 2460 - 695 * 9));
}

void AboutTest::reopeningTheAboutWindowStartsAfresh()
{
    About t;
    t.dlg->openPat(false);
    QPointer<PatDialog> first = t.pat();
    t.click(t.die(0));
    // A catch and 40 ticks leave marks that a fresh start must clear from the click count and the
    // places.
    t.ticks(40);
    t.click(t.dlg->findChild<QPushButton *>(frmApropos::cmdOK));
    QVERIFY(first.isNull()); // discarded with its timer
    // The about window's logic drops its pointer to the game as well.
    QVERIFY(!t.dlg->logic().pat);
    QVERIFY(!t.dlg->isVisible());

    // A new about window over the same program.
    t.open();
    t.dlg->openPat(false);
    QVERIFY(t.pat() && t.pat() != first.data());
    QCOMPARE(t.pat()->game().clickCount, 0);
    QCOMPARE(t.pat()->field().places, PatField::startPlaces());
    QVERIFY(t.die(0)->isVisible());
}

void AboutTest::okGivesTheFocusBack_data()
{
    QTest::addColumn<bool>("gameArea");
    QTest::addColumn<bool>("recordsPanel");
    QTest::addColumn<bool>("offers");
    QTest::addColumn<QString>("focus");
    // A shown game area gives cmdLancer even when the records panel also shows; otherwise a shown
    // records panel gives cmdOKBest, the end-of-game offers give imaUnautre, and with none of
    // these the focus goes to cmdBidon.
    QTest::newRow("game") << true << true << false << frmMain::cmdLancer;
    QTest::newRow("records") << false << true << false << recordsPanel::cmdOKBest;
    QTest::newRow("end-of-game offers") << false << false << true << recordsPanel::imaUnautre;
    QTest::newRow("neither") << false << false << false << frmMain::cmdBidon;
}

void AboutTest::okGivesTheFocusBack()
{
    QFETCH(bool, gameArea);
    QFETCH(bool, recordsPanel);
    QFETCH(bool, offers);
    QFETCH(QString, focus);
    About t;
    if (offers)
        t.env.app->records.top10Command(); // a game ended: the panel with its offers
    t.env.app->s.gameAreaShown = gameArea;
    t.env.app->s.recordsPanelShown = recordsPanel;
    // The focus is first put elsewhere, so the check sees where closing puts it.
    t.env.app->main.setFocus(frmMain::etiDommage);
    QTest::keyClick(t.dlg.get(), Qt::Key_Escape);
    QVERIFY(!t.dlg->isVisible());
    QCOMPARE(t.env.app->main.focus(), focus);
}

void AboutTest::menuOpensTheWindowModally()
{
    Env env;
    env.startWith({"Anne"});
    MainWindow w(*env.app);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QString caption;
    bool modal = false;
    QPointer<AboutDialog> seen;
    // Set up before the menu fires, since trigger returns only after the modal window is closed.
    whenUp([] { return qobject_cast<AboutDialog *>(QApplication::activeModalWidget()); },
           [&] {
               seen = qobject_cast<AboutDialog *>(QApplication::activeModalWidget());
               if (!seen)
                   return;
               modal = seen->isModal();
               caption = seen->windowTitle();
               QTest::keyClick(seen.data(), Qt::Key_Escape);
           });
    w.action(frmMain::mnuAuteur)->trigger();
    QVERIFY(modal);
    QCOMPARE(caption, QStringLiteral("A propos du QUINX - 4.0.0"));
    QVERIFY(seen.isNull()); // discarded when closed
    QCOMPARE(env.app->main.focus(), frmMain::cmdLancer);
}

QTEST_MAIN(AboutTest)
#include "test_about.moc"
