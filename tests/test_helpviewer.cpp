// The help document where the desktop has no program for AIDE.CHM: where F1 goes (the desktop's
// viewer, the program's own, the box), and the program's own viewer: its contents and index read
// from the sources of the CHM, its links, its index filter, and F1 bringing it back.
#include "engine/MainNames.h"
#include "platform/Text.h"
#include "shell/AideNames.h"
#include "shell/HelpBook.h"
#include "shell/VisionneuseNames.h"
#include "shell/ui/HelpDialog.h"
#include "shell/ui/HelpViewerWindow.h"
#include "shell/ui/MainWindow.h"
#include "support/Fakes.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QtTest>

using namespace quinx;
using namespace quinx::test;

namespace {

const QString kSources = QStringLiteral(QUINX_SOURCE_DIR "/assets/help/src/");

// A program whose help pages are (or are not) installed beside it, with the program's own viewer.
struct Help : Env {
    DesktopHelpViewer viewer{&shell};
    explicit Help(bool pages = true)
    {
        app->shell.setHelpViewer(&viewer);
        if (!pages)
            return;
        const QString folder = HelpBook::folderIn(folders.program);
        QDir().mkpath(folder);
        for (const QString &name : QDir(kSources).entryList(QDir::Files))
            QFile::copy(kSources + name, folder + name);
    }
    ~Help() { app->shell.setHelpViewer(nullptr); }
    QString doc() const { return folders.program + QStringLiteral("AIDE.CHM"); }
    HelpViewerWindow *window() const { return viewer.window(); }
    template <typename T>
    T *child(const QString &name) const
    {
        T *w = window() ? window()->findChild<T *>(name) : nullptr;
        if (!w)
            qWarning() << "no control" << name;
        return w;
    }
    QTextBrowser *page() const { return child<QTextBrowser>(frmVisionneuse::txtPage); }
    QString pageName() const { return page()->source().fileName(); }
    void press(const QString &button) { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }
    // Clicks the link of the page that leads to href, as a reader would: through the window system,
    // where a modal window would hold the click.
    bool clickLink(const QString &href)
    {
        QTextBrowser *b = page();
        QTextDocument *d = b->document();
        for (QTextBlock block = d->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                if (!f.charFormat().isAnchor() || f.charFormat().anchorHref() != href)
                    continue;
                QTextCursor c(d);
                c.setPosition(f.position() + f.length() / 2);
                b->setTextCursor(c);
                b->ensureCursorVisible();
                const QPoint at = b->viewport()->mapTo(window(), b->cursorRect(c).center() + QPoint(2, 0));
                QTest::mouseClick(window()->windowHandle(), Qt::LeftButton, {}, at);
                return true;
            }
        return false;
    }
};

// How many entries a contents or index source holds: its sitemap objects.
int sitemapEntries(const QString &file)
{
    QFile f(kSources + file);
    return f.open(QIODevice::ReadOnly) ? int(f.readAll().count("type=\"text/sitemap\"")) : -1;
}

} // namespace

class HelpViewerTest : public QObject {
    Q_OBJECT
private slots:
    void helpGoesWhereItCanBeShown_data();
    void helpGoesWhereItCanBeShown();
    void sitemapNestingAndCharacterReferences();
    void contentsAndIndexComeFromTheSources();
    void linksOpenPagesHereAndAddressesOnTheDesktop();
    void indexFilterIgnoresCaseAndAccents();
    void f1AgainBringsTheViewerToTheFront();
    void viewerOpenedFromAModalWindowTakesInput();
};

void HelpViewerTest::helpGoesWhereItCanBeShown_data()
{
    QTest::addColumn<bool>("registered"); // the desktop has a program for AIDE.CHM
    QTest::addColumn<bool>("starts");     // and it starts
    QTest::addColumn<bool>("pages");      // the help pages lie beside the program
    QTest::addColumn<QString>("where");
    QTest::newRow("CHM viewer") << true << true << true << "desktop";
    QTest::newRow("no CHM viewer") << false << true << true << "own viewer";
    QTest::newRow("CHM viewer that does not start") << true << false << true << "own viewer";
    QTest::newRow("neither") << false << true << false << "box";
    QTest::newRow("no pages, no viewer that starts") << true << false << false << "box";
}

void HelpViewerTest::helpGoesWhereItCanBeShown()
{
    QFETCH(bool, registered);
    QFETCH(bool, starts);
    QFETCH(bool, pages);
    QFETCH(QString, where);
    Help h(pages);
    h.shell.handler = registered;
    h.shell.result = starts;
    h.app->shell.ouvreAide();

    QCOMPARE(h.shell.asked, QStringList{h.doc()});
    QCOMPARE(h.shell.opened, registered ? QStringList{h.doc()} : QStringList());
    QCOMPARE(h.window() && h.window()->isVisible(), where == QLatin1String("own viewer"));
    if (where == QLatin1String("box")) {
        QCOMPARE(h.msg.boxes.size(), 1);
        QCOMPARE(h.msg.boxes[0].title, QStringLiteral("Quinx"));
        QCOMPARE(h.msg.boxes[0].text, QStringLiteral("Le fichier AIDE.CHM n'a pas pu être ouvert.") + CRLF
                                          + QStringLiteral("Il a probablement été renommé, déplacé ou effacé."));
    } else {
        QVERIFY(h.msg.boxes.isEmpty());
    }
}

// The sitemap lists as HTML Help writes them: unclosed items, nested lists after their item,
// properties that are not entries, references in the values, a Windows-1252 copy.
void HelpViewerTest::sitemapNestingAndCharacterReferences()
{
    const QByteArray hhc =
        "<HTML><HEAD><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
        "</HEAD><BODY><OBJECT type=\"text/site properties\"><param name=\"x\" value=\"y\"></OBJECT>"
        "<UL><LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Le tournoi\">"
        "<param name=\"Local\" value=\"tournoi.html\"></OBJECT>"
        "<UL><LI><object type='text/sitemap'><PARAM NAME=Name VALUE=\"Arr\xeater &amp; reprendre\">"
        "<param name=\"Local\" value=\"tournoi.html#arret\"></object></UL>"
        "<!-- <LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"cach\xe9\"></OBJECT> -->"
        "<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"&#201;cart\">"
        "<param name=\"Local\" value=\"tournoi.html#ecart\"></OBJECT></UL></BODY></HTML>";
    const QList<HelpEntry> expected{{QStringLiteral("Le tournoi"), QStringLiteral("tournoi.html"), 0},
                                    {QStringLiteral("Arrêter & reprendre"), QStringLiteral("tournoi.html#arret"), 1},
                                    {QStringLiteral("Écart"), QStringLiteral("tournoi.html#ecart"), 0}};
    QCOMPARE(HelpBook::readSitemap(hhc), expected);
}

void HelpViewerTest::contentsAndIndexComeFromTheSources()
{
    Help h;
    h.shell.handler = false;
    h.app->shell.ouvreAide();
    QVERIFY(h.window());
    QVERIFY(QTest::qWaitForWindowExposed(h.window()));
    QCOMPARE(h.window()->objectName(), frmVisionneuse::form);
    QCOMPARE(h.window()->windowTitle(), QStringLiteral("Aide du Quinx")); // the title of aide.hhp
    QVERIFY(!h.window()->isModal());
    // The default page of aide.hhp.
    QCOMPARE(h.pageName(), QStringLiteral("index.html"));
    QCOMPARE(h.page()->documentTitle(), QStringLiteral("Bienvenue dans le Quinx"));

    // The contents: every entry of sommaire.hhc, nested as there.
    auto *tree = h.child<QTreeWidget>(frmVisionneuse::tvwSommaire);
    int entries = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        ++entries;
    QCOMPARE(entries, sitemapEntries(QStringLiteral("sommaire.hhc")));
    QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("Bienvenue dans le Quinx"));
    QTreeWidgetItem *rules = tree->topLevelItem(1);
    QCOMPARE(rules->text(0), QStringLiteral("Les règles du jeu"));
    QCOMPARE(rules->child(1)->text(0), QStringLiteral("Les treize cases"));
    // A click on an entry shows its page.
    tree->scrollToItem(rules->child(1));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(rules->child(1)).center());
    QCOMPARE(h.pageName(), QStringLiteral("categories.html"));

    // The index: every keyword of index.hhk, in its order.
    auto *index = h.child<QListWidget>(frmVisionneuse::lstIndex);
    QCOMPARE(index->count(), sitemapEntries(QStringLiteral("index.hhk")));
    QCOMPARE(index->item(0)->text(), QStringLiteral("1 à 6 (cases)"));
    QVERIFY(!index->findItems(QStringLiteral("Boss (touche du patron)"), Qt::MatchExactly).isEmpty());

    // Every control speaks its name.
    for (const QString &name : frmVisionneuse::all())
        if (name != frmVisionneuse::etiFiltre) // a label is read by its text
            QVERIFY2(!h.child<QWidget>(name)->accessibleName().isEmpty(), qPrintable(name));
}

void HelpViewerTest::linksOpenPagesHereAndAddressesOnTheDesktop()
{
    Help h;
    h.shell.handler = false;
    h.app->shell.ouvreAide();
    QVERIFY(QTest::qWaitForWindowExposed(h.window()));
    auto *back = h.child<QPushButton>(frmVisionneuse::cmdPrecedent);
    auto *forward = h.child<QPushButton>(frmVisionneuse::cmdSuivant);
    QVERIFY(!back->isEnabled() && !forward->isEnabled());

    QVERIFY(h.clickLink(QStringLiteral("tour.html")));
    QCOMPARE(h.pageName(), QStringLiteral("tour.html"));
    QVERIFY(back->isEnabled());
    h.press(frmVisionneuse::cmdPrecedent);
    QCOMPARE(h.pageName(), QStringLiteral("index.html"));
    QVERIFY(forward->isEnabled());
    h.press(frmVisionneuse::cmdSuivant);
    QCOMPARE(h.pageName(), QStringLiteral("tour.html"));
    h.press(frmVisionneuse::cmdAccueil);
    QCOMPARE(h.pageName(), QStringLiteral("index.html"));
    QVERIFY(h.shell.opened.isEmpty());

    // A web address goes to the desktop; the page stays.
    QFile extra(HelpBook::folderIn(h.folders.program) + QStringLiteral("ailleurs.html"));
    QVERIFY(extra.open(QIODevice::WriteOnly));
    extra.write("<html><body><p>Voir <a href=\"https://example.org/quinx\">le site</a>.</p></body></html>");
    extra.close();
    h.app->shell.ouvreAide(QStringLiteral("ailleurs.html"));
    QCOMPARE(h.pageName(), QStringLiteral("ailleurs.html"));
    QVERIFY(h.clickLink(QStringLiteral("https://example.org/quinx")));
    QCOMPARE(h.shell.opened, QStringList{QStringLiteral("https://example.org/quinx")});
    QCOMPARE(h.pageName(), QStringLiteral("ailleurs.html"));
}

void HelpViewerTest::indexFilterIgnoresCaseAndAccents()
{
    Help h;
    h.shell.handler = false;
    h.app->shell.ouvreAide();
    QVERIFY(QTest::qWaitForWindowExposed(h.window()));
    auto *index = h.child<QListWidget>(frmVisionneuse::lstIndex);
    auto *filter = h.child<QLineEdit>(frmVisionneuse::txtFiltre);
    const int all = index->count();

    QTest::keyClicks(filter, QStringLiteral("CARRE"));
    QStringList shown;
    for (int i = 0; i < index->count(); ++i)
        shown << index->item(i)->text();
    QCOMPARE(shown, QStringList{QStringLiteral("Carré")});
    // Enter opens the first keyword found.
    QTest::keyClick(filter, Qt::Key_Return);
    QCOMPARE(h.page()->source().fileName() + '#' + h.page()->source().fragment(),
             QStringLiteral("categories.html#carre"));

    filter->clear();
    QCOMPARE(index->count(), all);
    QTest::keyClicks(filter, QStringLiteral("pas un mot de l'aide"));
    QCOMPARE(index->count(), 0);
}

void HelpViewerTest::f1AgainBringsTheViewerToTheFront()
{
    Help h;
    h.shell.handler = false;
    h.openData();
    h.addPlayer(1, QStringLiteral("Anne"));
    MainWindow w(*h.app);
    h.startGame(1);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.render();
    QTest::keyClick(&w, Qt::Key_F1);
    HelpViewerWindow *first = h.window();
    QVERIFY(first && first->isVisible());
    QVERIFY(h.clickLink(QStringLiteral("tour.html")));

    first->showMinimized();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_F1);
    QCOMPARE(h.shell.asked.size(), 2);
    QCOMPARE(h.window(), first); // the same window, on the page it was showing
    QVERIFY(first->isVisible() && !first->isMinimized());
    QCOMPARE(h.pageName(), QStringLiteral("tour.html"));

    // Closed, it is made afresh at the next F1.
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!h.window());
    QTest::keyClick(&w, Qt::Key_F1);
    QVERIFY(h.window() && h.window()->isVisible());
    QCOMPARE(h.pageName(), QStringLiteral("index.html"));
    QVERIFY(h.msg.boxes.isEmpty());
}

// The interactive help is modal: the viewer it opens must not be held by it.
void HelpViewerTest::viewerOpenedFromAModalWindowTakesInput()
{
    Help h;
    h.shell.handler = false;
    h.startWith({QStringLiteral("Anne")});
    HelpDialog dlg(*h.app);
    QString shown;
    whenUp([&dlg] { return dlg.isVisible() ? &dlg : nullptr; },
           [&] {
               QTest::mouseClick(dlg.findChild<QPushButton *>(frmAide::cmdAide), Qt::LeftButton);
               if (h.window() && QTest::qWaitForWindowExposed(h.window())) {
                   h.clickLink(QStringLiteral("tour.html"));
                   shown = h.pageName();
               }
               dlg.reject();
           });
    dlg.exec();
    QCOMPARE(shown, QStringLiteral("tour.html"));
}

QTEST_MAIN(HelpViewerTest)
#include "test_helpviewer.moc"
