// The interactive help window: the explanation of every element, the teasing counter of the drawn
// dice, the two heights, the rules frame, the help document and the way out.
#include "engine/ui/MainNames.h"
#include "shell/ui/AideNames.h"
#include "support/Fakes.h"

#include "platform/Text.h"
#include "platform/qt/Widgets.h"
#include "shell/ui/HelpDialog.h"
#include "shell/ui/MainWindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace quinx;
using namespace quinx::test;

namespace {

// Joins three lines with CRLF, so an empty middle line still leaves two separators: lines3("S U I
// T E", "", "5 chiffres…") gives "S U I T E", CRLF, CRLF, then the third line.
QString lines3(const QString &a, const QString &b, const QString &c) { return a + CRLF + b + CRLF + c; }

// A help window over a game of "Anne", shown without waiting.
struct Help {
    // Holds the fakes that the checks read back: recorded sounds, message boxes and shell
    // openings.
    Env env;
    // Declared after env, so it is destroyed first and never outlives the app it was built on; it
    // is built in the constructor body, after startWith has prepared that app.
    std::unique_ptr<HelpDialog> dlg;
    Help()
    {
        env.startWith({"Anne"});
        dlg = std::make_unique<HelpDialog>(*env.app);
        dlg->show();
        // Clicks sent before the window is exposed could be lost, so the constructor waits for it.
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
        // Drops any sounds made while opening, so each test counts only the sounds from its own
        // clicks.
        env.sound.calls.clear();
    }
    // Exposes the state the tests check directly: stripShown, diceClickCount and closed.
    HelpWindow &logic() { return dlg->logic(); }
    // Reads the strip's text from the model, with CRLF separators, rather than from the label,
    // which shows "\n".
    QString strip() { return dlg->model().text(frmAide::etiAide); }
    // Finds a control by object name and returns null when none has that name; click turns that
    // null into a failure named after the control.
    QWidget *child(const QString &name) { return dlg->findChild<QWidget *>(name); }
    void click(const QString &name)
    {
        QWidget *w = child(name);
        QVERIFY2(w, qPrintable(name));
        // Clicks the centre of the widget, so a child that sits over an edge cannot take the
        // click.
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        // Lets queued events run before the caller checks the strip, the sounds or the focus.
        QCoreApplication::processEvents();
    }
    // Dice are addressed by the name FondDe(i); these tests use indexes 0 to 4.
    void clickDie(int i) { click(frmAide::FondDe(i)); }
};

} // namespace

// Every slot builds its own Help or Env, so no counter, sound or window state carries from one
// test to the next.
class HelpTest : public QObject {
    Q_OBJECT
private slots:
    void everyElementExplainsItself_data();
    void everyElementExplainsItself();
    void frameAndBackgroundExplainThemselves();
    void diceTeaseTheCurious();
    void diceCounterSurvivesOtherClicksButNotOK();
    void heightsShowAndHideTheTextStrip();
    void basesFrameComesAndGoes();
    void helpFileFromButtonAndF1();
    void escapeClosesLikeOK();
    void menuOpensTheWindowModally();
};

// Each row pairs an element's object name with the exact three-line text its click must show.
void HelpTest::everyElementExplainsItself_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("text");
    // The six number boxes share one pattern; for n = 3 the row expects "LE N° 3", an empty line,
    // then "…sur la face 3".
    for (int n = 1; n <= 6; ++n)
        QTest::newRow(qPrintable(frmAide::cmdNbre(n)))
            << frmAide::cmdNbre(n)
            << lines3(QStringLiteral("LE N° %1").arg(n), QString(),
                      QStringLiteral("Total de points des dés tombés sur la face %1").arg(n));
    QTest::newRow("Brelan") << frmAide::cmdBrelan
                            << lines3("B R E L A N", "3 faces identiques", "Points calculés par le total des dés");
    QTest::newRow("Suite") << frmAide::cmdSuite << lines3("S U I T E", "", "5 chiffres qui se suivent pour 30 points");
    QTest::newRow("Full") << frmAide::cmdFull << lines3("F U L L", "", "Un BRELAN + une PAIRE pour 30 points");
    QTest::newRow("Carré") << frmAide::cmdCarre << lines3("C A R R E", "", "4 faces identiques pour 40 points");
    QTest::newRow("Quinx") << frmAide::cmdQuinx << lines3("Q U I N X", "", "5 faces identiques pour 50 points");
    QTest::newRow("Maxi") << frmAide::cmdMaxi
                          << lines3("M A X I", "L'addition des points des 5 dés.    ATTENTION  : si le MAXI",
                                    "est inférieur ou égal au MINI, tu marques 0 point à CHAQUE !");
    QTest::newRow("Mini") << frmAide::cmdMini
                          << lines3("M I N I", "L'addition des points des 5 dés.    ATTENTION  : si le MINI",
                                    "est supérieur ou  égal au MAXI, tu marques 0 point à CHAQUE !");
    QTest::newRow("Sous-total") << frmAide::cmdSubtotal
                                << lines3("S O U S - T O T A L", "Total de points des cases 1 à 6",
                                          "Si ce total atteint ou dépasse 65, tu gagnes 40 points de bonus");
    QTest::newRow("Bonus") << frmAide::cmdBonus
                           << lines3("B O N U S", "", "Ajoute 40 si ton SOUS-TOTAL atteint 65 points ou plus");
    QTest::newRow("Lancer") << frmAide::cmdLancer
                            << lines3("LANCER LES DES", "Lance les 5 dés, sauf ceux que tu as",
                                      " sélectionnés en cliquant dessus");
    // Two different elements, the sum and its caption, must show the same text.
    QTest::newRow("somme") << frmAide::etiPointsde << lines3("TOTAL DES DES", "", "L'addition des points des 5 dés");
    QTest::newRow("Total des dés") << frmAide::Label1 << lines3("TOTAL DES DES", "", "L'addition des points des 5 dés");
    QTest::newRow("Essai") << frmAide::etiLancerDe
                           << lines3("ESSAI N°", "Indique le numéro de l'essai à venir", "Il y en à 3 à chaque tour");
    QTest::newRow("dé") << frmAide::etiDe
                        << lines3("DESSIN D'UN DE", "(apparaît à la fin de chaque jeu)", "Lance une nouvelle partie");
    QTest::newRow("oeil") << frmAide::etiLast
                          << lines3("DESSIN D'UN OEIL",
                                    "(apparaît à la fin du jeu si le dernier coup a nécessité 3 lancers)",
                                    "Permet de voir le dernier lancer OU le tableau des 10 meilleurs");
    QTest::newRow("consigne") << frmAide::Label4 << lines3("ON EST DISTRAIT ?", "", "Eh ! Regarde où tu cliques !");
}

// For each element, a single click must give the text, exactly one PLOP.WAV played without
// waiting, a visible strip, and the focus back on OK.
void HelpTest::everyElementExplainsItself()
{
    QFETCH(QString, element);
    QFETCH(QString, text);
    Help h;
    h.click(element);
    QCOMPARE(h.strip(), text);
    QCOMPARE(h.env.sound.calls.size(), 1);
    QCOMPARE(h.env.sound.calls.first().file, QStringLiteral("PLOP.WAV"));
    QCOMPARE(h.env.sound.calls.first().wait, false);
    QVERIFY(h.logic().stripShown);
    QCOMPARE(QApplication::focusWidget(), h.child(frmAide::cmdOK));
    // The strip shows the text, on its lines, inside the grown window.
    auto *strip = h.dlg->findChild<QLabel *>(frmAide::etiAide);
    // The label shows the model's text with each CRLF turned into a newline.
    QCOMPARE(strip->text(), QString(text).replace(CRLF, QStringLiteral("\n")));
    // The strip only fits inside the dialog once the window has grown to its taller height.
    QVERIFY(h.dlg->rect().contains(strip->geometry()));
}

void HelpTest::frameAndBackgroundExplainThemselves()
{
    Help h;
    auto *sheet = h.dlg->findChild<QGroupBox *>(frmAide::grpScore);
    // Between the two columns of buttons: the frame itself.
    const QPoint gap(tw(1447), tw(2000));
    // Checked first, so the click lands on the group box itself and not on one of its buttons.
    QVERIFY(!sheet->childAt(gap));
    QTest::mouseClick(sheet, Qt::LeftButton, {}, gap);
    QCOMPARE(h.strip(), lines3("FEUILLE DE SCORE", "C'est ta Feuille de Score.", "C'était inscrit en haut..."));

    // Left of "Total des dés": the bare window.
    const QPoint bare(tw(60), tw(4100));
    // Likewise, no child may lie under this point, so the click goes to the dialog's own
    // background.
    QVERIFY(!h.dlg->childAt(bare));
    QTest::mouseClick(h.dlg.get(), Qt::LeftButton, {}, bare);
    QCOMPARE(h.strip(), lines3("DISTRAIT OU CURIEUX ?", "", "Eh ! Regarde où tu cliques !"));
    QCOMPARE(h.env.sound.files(), QStringList({"PLOP.WAV", "PLOP.WAV"}));

    // The text strip and the rules' labels are no element: a click on them changes nothing.
    h.click(frmAide::etiAide);
    h.click(frmAide::Command3);
    h.click(frmAide::Label6);
    QCOMPARE(h.strip(), lines3("DISTRAIT OU CURIEUX ?", "", "Eh ! Regarde où tu cliques !"));
    QCOMPARE(h.env.sound.files(), QStringList({"PLOP.WAV", "PLOP.WAV"}));
}

// The opening line depends on how many dice have been clicked, not on which one: die 4 clicked
// twice still advances from the 2nd text to the 3rd.
void HelpTest::diceTeaseTheCurious()
{
    Help h;
    const QString second = QStringLiteral("Clique une fois (ou touche 1 à 5) pour sélectionner le dé...") + CRLF
                           + QStringLiteral("...et une autre fois pour le déselectionner");
    const QStringList firstLines = {"L'UN DES 5 DES",      "LE 2 ème DES 5 DES ", "LE 3 ème DES 5 DES ",
                                    "LE 4 ème DES 5 DES ", "LE 5 ème DES 5 DES ", "...ET ENCORE UN DE !"};
    // The repeated 4 makes that point; the six clicks must give the six lines of firstLines in
    // order.
    const int dice[6] = {0, 4, 4, 2, 1, 3};
    for (int k = 0; k < 6; ++k) {
        h.clickDie(dice[k]);
        QCOMPARE(h.strip(), firstLines[k] + CRLF + second);
        QVERIFY(h.logic().stripShown);
    }
    QCOMPARE(h.env.sound.files(), QStringList(6, QStringLiteral("PLOP.WAV")));

    // On the seventh click the text starts with an empty line, names the player "Anne" from
    // startWith, and plays RIRE.WAV right after PLOP.WAV.
    h.clickDie(2); // the seventh
    QCOMPARE(h.strip(), CRLF + QStringLiteral("Dis Anne, t'en a pas marre de faire le clown ?"));
    QCOMPARE(h.env.sound.files().mid(6), QStringList({"PLOP.WAV", "RIRE.WAV"}));
    QCOMPARE(QApplication::focusWidget(), h.child(frmAide::cmdOK));

    // After the joke the count starts again, so the next die gives the first text.
    h.clickDie(0); // and round again
    QCOMPARE(h.strip(), QStringLiteral("L'UN DES 5 DES") + CRLF + second);
}

// Clicks on an element, on the rules button and on the rules' OK leave the dice count alone: two
// dice clicks, then die 3 is the third, giving "LE 3 ème".
void HelpTest::diceCounterSurvivesOtherClicksButNotOK()
{
    Help h;
    h.clickDie(1);
    h.clickDie(1);
    h.click(frmAide::cmdFull);
    h.click(frmAide::Command3);
    h.click(frmAide::cmdOKBases);
    h.clickDie(3);
    QVERIFY(h.strip().startsWith(QStringLiteral("LE 3 ème DES 5 DES ") + CRLF));
    QCOMPARE(h.logic().diceClickCount, 3);

    // Only the window's OK resets the count and hides the strip, besides hiding the dialog and
    // setting closed.
    h.click(frmAide::cmdOK);
    QVERIFY(!h.dlg->isVisible());
    QVERIFY(h.logic().closed);
    QCOMPARE(h.logic().diceClickCount, 0);
    QVERIFY(!h.logic().stripShown);
}

// With no text shown, the dialog has its short size and the strip lies wholly outside it.
void HelpTest::heightsShowAndHideTheTextStrip()
{
    Help h;
    auto *strip = h.dlg->findChild<QLabel *>(frmAide::etiAide);
    QVERIFY(!h.logic().stripShown);
    QCOMPARE(h.dlg->size(), HelpDialog::clientSizeFor(5400));
    QVERIFY(!h.dlg->rect().intersects(strip->geometry()));
    QVERIFY(h.dlg->rect().contains(h.child(frmAide::cmdOK)->geometry()));
    QCOMPARE(h.dlg->windowTitle(), QStringLiteral("A I D E    D U    Q U I N X"));
    QCOMPARE(h.strip(), QString());

    h.click(frmAide::cmdQuinx);
    // One element click grows the window to its tall size; 6100 − 5400 = 700, which the last check
    // compares with tw(700).
    QCOMPARE(h.dlg->size(), HelpDialog::clientSizeFor(6100));
    QVERIFY(h.dlg->rect().contains(strip->geometry()));
    QCOMPARE(HelpDialog::clientSizeFor(6100).height() - HelpDialog::clientSizeFor(5400).height(), tw(700));
}

// The rules frame starts hidden; opening it hides the die and eye pictures and the strip, keeps
// the short height, and moves the focus to the frame's own OK.
void HelpTest::basesFrameComesAndGoes()
{
    Help h;
    QWidget *bases = h.child(frmAide::grpBases);
    QVERIFY(!bases->isVisible());
    h.click(frmAide::cmdMaxi);
    h.click(frmAide::Command3);
    QVERIFY(bases->isVisible());
    QVERIFY(!h.child(frmAide::etiDe)->isVisible() && !h.child(frmAide::etiLast)->isVisible());
    // stripShown is false even though Maxi was clicked just before: opening the rules hides the
    // strip.
    QVERIFY(!h.logic().stripShown);
    QCOMPARE(h.dlg->size(), HelpDialog::clientSizeFor(5400));
    QCOMPARE(QApplication::focusWidget(), h.child(frmAide::cmdOKBases));
    const QStringList sentences = {
        "Tu as droit à 3 lancers de dés à chaque coup.",
        "Tu peux sélectionner les dés que tu veux garder en cliquant dessus une fois.",
        "Inscris ensuite les points sur la FEUILLE DE SCORE en cliquant sur la case de ton choix.",
        "Pour connaître la signification des termes de la feuille de score, clique dessus."};
    QStringList shown;
    for (QLabel *l : bases->findChildren<QLabel *>())
        shown << l->text();
    // The comparison is order-sensitive, so findChildren must return the four labels in reading
    // order.
    QCOMPARE(shown, sentences);
    QCOMPARE(static_cast<QGroupBox *>(bases)->title(), QStringLiteral("Bases du Jeu "));

    // An element clicked meanwhile shows its text; the frame stays.
    h.click(frmAide::cmdBonus);
    QVERIFY(h.logic().stripShown);
    QVERIFY(bases->isVisible());
    QVERIFY(h.strip().startsWith(QStringLiteral("B O N U S")));

    // Closing the frame brings both pictures back, with images loaded, and returns the focus to
    // the window's OK.
    h.click(frmAide::cmdOKBases);
    QVERIFY(!bases->isVisible());
    QVERIFY(h.child(frmAide::etiDe)->isVisible() && h.child(frmAide::etiLast)->isVisible());
    QVERIFY(!h.dlg->findChild<QLabel *>(frmAide::etiDe)->pixmap().isNull());
    QVERIFY(!h.dlg->findChild<QLabel *>(frmAide::etiLast)->pixmap().isNull());
    QCOMPARE(QApplication::focusWidget(), h.child(frmAide::cmdOK));
}

void HelpTest::helpFileFromButtonAndF1()
{
    Help h;
    // The document is looked for in the program folder under the name AIDE.CHM.
    const QString doc = h.env.app->s.programFolder + QStringLiteral("AIDE.CHM");
    h.click(frmAide::cmdAide);
    QCOMPARE(h.env.shell.opened, QStringList({doc}));
    QVERIFY(h.dlg->isVisible());

    // F1 released on a control is the control's business, not the window's.
    QWidget *ok = h.child(frmAide::cmdOK);
    ok->setFocus();
    QTest::keyRelease(ok, Qt::Key_F1);
    // Still a single opening: F1 released on the focused OK does not reach the window.
    QCOMPARE(h.env.shell.opened.size(), 1);
    // With the window itself holding the focus, F1 opens the document.
    ok->clearFocus();
    QVERIFY(!h.dlg->focusWidget());
    QTest::keyRelease(h.dlg.get(), Qt::Key_F1);
    QCOMPARE(h.env.shell.opened, QStringList({doc, doc}));

    // No document: the box of the main window's help entry, and the window stays.
    h.env.shell.result = false;
    h.click(frmAide::cmdAide);
    QCOMPARE(h.env.msg.boxes.size(), 1);
    QCOMPARE(h.env.msg.boxes.first().text, QStringLiteral("Le fichier AIDE.CHM n'a pas pu être ouvert.") + CRLF
                                               + QStringLiteral("Il a probablement été renommé, déplacé ou effacé."));
    QVERIFY(h.dlg->isVisible());
}

// Escape after a die click closes the dialog with Accepted rather than Rejected, and resets the
// count as OK does.
void HelpTest::escapeClosesLikeOK()
{
    Help h;
    h.clickDie(0);
    QTest::keyClick(h.dlg.get(), Qt::Key_Escape);
    QVERIFY(!h.dlg->isVisible());
    QCOMPARE(h.dlg->result(), int(QDialog::Accepted));
    QCOMPARE(h.logic().diceClickCount, 0);
}

void HelpTest::menuOpensTheWindowModally()
{
    Env env;
    env.startWith({"Anne"});
    MainWindow w(*env.app);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QAction *entry = w.action(frmMain::mnuAide);
    QVERIFY(entry);

    // Twice: each opening starts afresh, with the dice counter at 0.
    for (int round = 0; round < 2; ++round) {
        QString caption, strip;
        bool modal = false;
        // The dialog is found as the active modal widget, and everything is checked through values
        // captured in this callback and read after trigger() returns.
        whenUp([] { return qobject_cast<HelpDialog *>(QApplication::activeModalWidget()); },
               [&] {
                   auto *dlg = qobject_cast<HelpDialog *>(QApplication::activeModalWidget());
                   if (!dlg)
                       return;
                   modal = dlg->isModal();
                   caption = dlg->windowTitle();
                   // Two clicks on the same die must give the 2nd text in both rounds; in the
                   // second round it would be the 4th if the count carried over from the first
                   // opening.
                   QTest::mouseClick(dlg->findChild<QWidget *>(frmAide::FondDe(2)), Qt::LeftButton);
                   QTest::mouseClick(dlg->findChild<QWidget *>(frmAide::FondDe(2)), Qt::LeftButton);
                   strip = dlg->model().text(frmAide::etiAide);
                   // Closing with OK ends the modal dialog, so after trigger() no modal widget may
                   // remain.
                   QTest::mouseClick(dlg->findChild<QPushButton *>(frmAide::cmdOK), Qt::LeftButton);
               });
        entry->trigger();
        QVERIFY(modal);
        QCOMPARE(caption, QStringLiteral("A I D E    D U    Q U I N X"));
        QVERIFY(strip.startsWith(QStringLiteral("LE 2 ème DES 5 DES ")));
        QVERIFY(!QApplication::activeModalWidget());
    }
}

// Creates the application and runs every private slot of HelpTest, each _data slot feeding rows to
// the test of the same name.
QTEST_MAIN(HelpTest)
#include "test_help.moc"
