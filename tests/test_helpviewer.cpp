// The help document where the desktop has no program for AIDE.CHM: where F1 goes (the desktop's
// viewer, the program's own, the box), and the program's own viewer: its contents and index read
// from the sources of the CHM, its links, its index filter, and F1 bringing it back.
#include "engine/ui/MainNames.h"
#include "platform/Text.h"
#include "shell/HelpBook.h"
#include "shell/ui/AideNames.h"
#include "shell/ui/HelpDialog.h"
#include "shell/ui/HelpViewerWindow.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/VisionneuseNames.h"
#include "support/Fakes.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QtTest>

using namespace quinx;
using namespace quinx::test;

namespace {

const QString kHelp = QStringLiteral(QUINX_SOURCE_DIR "/assets/help/");
const QString kSources = kHelp + QStringLiteral("src/");
const QString kSourcesEn = kHelp + QStringLiteral("src_en/");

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

QString readText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The pages of a folder of help sources, by name.
QStringList pagesIn(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

// Every capture of the pattern's first group in the text, in order.
QStringList captures(const QString &text, const QString &pattern)
{
    QStringList found;
    const QRegularExpression re(pattern, QRegularExpression::CaseInsensitiveOption);
    for (auto it = re.globalMatch(text); it.hasNext();)
        found << it.next().captured(1);
    return found;
}

// The places a page can be opened at: <a name="..."> and id="...".
QStringList anchorsOf(const QString &html)
{
    QStringList anchors = captures(html, QStringLiteral("<a\\s[^>]*\\bname\\s*=\\s*\"([^\"]+)\""))
                          + captures(html, QStringLiteral("\\bid\\s*=\\s*\"([^\"]+)\""));
    anchors.sort();
    return anchors;
}

// The links of a page as written in it, in order.
QStringList linksOf(const QString &html)
{
    return captures(html, QStringLiteral("<a\\s[^>]*\\bhref\\s*=\\s*\"([^\"]+)\""));
}

// The files a project compiles: the lines of its [FILES] section.
QStringList projectFiles(const QString &folder)
{
    QStringList files;
    bool inFiles = false;
    for (const QString &raw : readText(folder + QStringLiteral("aide.hhp")).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('[')))
            inFiles = line == QLatin1String("[FILES]");
        else if (inFiles && !line.isEmpty())
            files << line;
    }
    return files;
}

// Where the entries of a contents or index lead, with their depth.
QStringList placesOf(const QList<HelpEntry> &entries)
{
    QStringList places;
    for (const HelpEntry &e : entries)
        places << QString::number(e.depth) + QLatin1Char(' ') + e.local;
    return places;
}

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
    void everyLinkOfABookLeadsToAPlaceInIt_data();
    void everyLinkOfABookLeadsToAPlaceInIt();
    void bothLanguagesHaveTheSamePagesAndPlaces();
    void compiledDocumentHoldsEveryFileOfItsProject_data();
    void compiledDocumentHoldsEveryFileOfItsProject();
    void englishPagesInTheViewer();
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

void HelpViewerTest::everyLinkOfABookLeadsToAPlaceInIt_data()
{
    QTest::addColumn<QString>("sources");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::newRow("French") << kSources << "fr"
                            << "Aide du Quinx";
    QTest::newRow("English") << kSourcesEn << "en"
                             << "Quinx Help";
}

// The contents, the index and the links of every page lead to a page of the same book, and to an
// anchor of that page when they name one; every page is in the language of its book and compiled.
void HelpViewerTest::everyLinkOfABookLeadsToAPlaceInIt()
{
    QFETCH(QString, sources);
    QFETCH(QString, language);
    QFETCH(QString, title);
    const HelpBook book = HelpBook::load(sources);
    QVERIFY(book.isValid());
    QCOMPARE(book.title(), title);
    QCOMPARE(book.defaultTopic(), QStringLiteral("index.html"));
    const auto leadsIn = [&book](const QUrl &url) {
        return book.linkKind(url) == HelpLink::Page
               && (!url.hasFragment() || anchorsOf(readText(url.toLocalFile())).contains(url.fragment()));
    };
    QVERIFY(!book.contents().isEmpty() && !book.index().isEmpty());
    for (const HelpEntry &e : book.contents() + book.index())
        QVERIFY2(leadsIn(book.pageUrl(e.local)), qPrintable(e.name + QStringLiteral(" -> ") + e.local));

    const QStringList pages = pagesIn(sources);
    const QStringList compiled = projectFiles(sources);
    for (const QString &page : pages) {
        const QString html = readText(sources + page);
        QVERIFY2(html.contains(QStringLiteral("<html lang=\"%1\">").arg(language)), qPrintable(page));
        QVERIFY2(compiled.contains(page), qPrintable(page));
        const QStringList links = linksOf(html);
        QVERIFY2(!links.isEmpty(), qPrintable(page));
        for (const QString &href : links)
            QVERIFY2(leadsIn(book.pageUrl(page).resolved(QUrl(href))),
                     qPrintable(page + QStringLiteral(" -> ") + href));
    }
}

// Every page of one language has its counterpart in the other, with the same anchors and the same
// links; the contents match entry for entry and the two indexes lead to the same places.
void HelpViewerTest::bothLanguagesHaveTheSamePagesAndPlaces()
{
    const QStringList pages = pagesIn(kSources);
    QVERIFY(!pages.isEmpty());
    QCOMPARE(pagesIn(kSourcesEn), pages);
    for (const QString &page : pages) {
        const QString fr = readText(kSources + page);
        const QString en = readText(kSourcesEn + page);
        QVERIFY2(anchorsOf(en) == anchorsOf(fr), qPrintable(page));
        QVERIFY2(linksOf(en) == linksOf(fr), qPrintable(page));
    }
    QCOMPARE(projectFiles(kSourcesEn), projectFiles(kSources));

    const HelpBook fr = HelpBook::load(kSources);
    const HelpBook en = HelpBook::load(kSourcesEn);
    QCOMPARE(placesOf(en.contents()), placesOf(fr.contents()));
    QStringList frIndex = placesOf(fr.index()), enIndex = placesOf(en.index());
    frIndex.sort();
    frIndex.removeDuplicates();
    enIndex.sort();
    enIndex.removeDuplicates();
    QCOMPARE(enIndex, frIndex);
}

void HelpViewerTest::compiledDocumentHoldsEveryFileOfItsProject_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("sources");
    QTest::newRow("French") << "AIDE.CHM" << kSources;
    QTest::newRow("English") << "AIDE_EN.CHM" << kSourcesEn;
}

// The committed document was compiled from its project's present files: a page added to the
// sources without rebuilding is missing from its directory (names stored as "/page.html" after
// their length).
void HelpViewerTest::compiledDocumentHoldsEveryFileOfItsProject()
{
    QFETCH(QString, document);
    QFETCH(QString, sources);
    QVERIFY(readText(sources + QStringLiteral("aide.hhp")).contains(QStringLiteral("Compiled file=") + document));
    QFile f(kHelp + document);
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(document));
    const QByteArray chm = f.readAll();
    QVERIFY(chm.startsWith("ITSF"));
    const QStringList files = projectFiles(sources);
    QVERIFY(files.contains(QStringLiteral("index.html")));
    for (const QString &file : files) {
        const QByteArray name = '/' + file.toLatin1();
        QVERIFY2(chm.contains(char(name.size()) + name), qPrintable(file));
    }
}

// The English pages as the build lays them out (the French style sheet beside them), in the
// program's own viewer.
void HelpViewerTest::englishPagesInTheViewer()
{
    Help h(false);
    const QString folder = h.folders.program + QStringLiteral("aide_en/");
    QDir().mkpath(folder);
    for (const QString &name : QDir(kSourcesEn).entryList(QDir::Files))
        QVERIFY(QFile::copy(kSourcesEn + name, folder + name));
    QVERIFY(QFile::copy(kSources + QStringLiteral("quinx.css"), folder + QStringLiteral("quinx.css")));
    const HelpBook book = HelpBook::load(folder);
    QVERIFY(book.isValid());
    h.viewer.showBook(book, QString());
    QVERIFY(h.window());
    QVERIFY(QTest::qWaitForWindowExposed(h.window()));
    QCOMPARE(h.window()->windowTitle(), QStringLiteral("Quinx Help"));
    QCOMPARE(h.pageName(), QStringLiteral("index.html"));
    QCOMPARE(h.page()->documentTitle(), QStringLiteral("Welcome to Quinx"));

    auto *tree = h.child<QTreeWidget>(frmVisionneuse::tvwSommaire);
    QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("Welcome to Quinx"));
    QCOMPARE(tree->topLevelItem(1)->child(1)->text(0), QStringLiteral("The thirteen boxes"));
    auto *index = h.child<QListWidget>(frmVisionneuse::lstIndex);
    QCOMPARE(index->item(0)->text(), QStringLiteral("1 to 6 (boxes)"));
    QTest::keyClicks(h.child<QLineEdit>(frmVisionneuse::txtFiltre), QStringLiteral("FULL"));
    QCOMPARE(index->count(), 1);
    QCOMPARE(index->item(0)->text(), QStringLiteral("Full House"));
    QTest::keyClick(h.child<QLineEdit>(frmVisionneuse::txtFiltre), Qt::Key_Return);
    QCOMPARE(h.pageName() + '#' + h.page()->source().fragment(), QStringLiteral("categories.html#full"));

    h.press(frmVisionneuse::cmdAccueil);
    QVERIFY(h.clickLink(QStringLiteral("tour.html")));
    QCOMPARE(h.page()->documentTitle(), QStringLiteral("Playing a turn"));
    QVERIFY(h.shell.opened.isEmpty());
}

QTEST_MAIN(HelpViewerTest)
#include "test_helpviewer.moc"
