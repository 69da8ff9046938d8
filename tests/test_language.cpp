// The game in French and in English: the language chosen at the start, every window in the language
// of the run with nothing of the other one left, no caption too wide for its control in either
// language, and the "&Langue" entry keeping its choice outside the data file.
#include "advisor/ui/AdviceNames.h"
#include "advisor/ui/AdvicePanel.h"
#include "advisor/ui/AnalysisNames.h"
#include "advisor/ui/AnalysisWindow.h"
#include "engine/ui/MainNames.h"
#include "history/ui/ProgressNames.h"
#include "history/ui/ProgressWindow.h"
#include "history/ui/TrainingNames.h"
#include "history/ui/TrainingWindow.h"
#include "platform/Language.h"
#include "platform/qt/QtPlatform.h"
#include "players/ui/InscriptionNames.h"
#include "players/ui/NomNames.h"
#include "players/ui/PlayerWindowsUi.h"
#include "shell/ui/AboutDialog.h"
#include "shell/ui/AideNames.h"
#include "shell/ui/AproposNames.h"
#include "shell/ui/HelpDialog.h"
#include "shell/ui/HelpViewerWindow.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/PatNames.h"
#include "shell/ui/VisionneuseNames.h"
#include "stats/ui/RankingWindow.h"
#include "stats/ui/TableauNames.h"
#include "support/Fakes.h"
#include "support/SolverTable.h"
#include "tournament/ui/OptionsNames.h"
#include "tournament/ui/TournamentWindows.h"
#include "tournament/ui/TournoiNames.h"
#include "tournament/ui/TropheeNames.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

using namespace quinx;
using namespace quinx::test;

namespace {

// The translation file's texts: the French sources and their English translations.
struct Texts {
    // Texts of every <source> element, kept as written with their '&' marks and line breaks; the
    // set merges a text that several messages share.
    QSet<QString> french;
    // Texts of every <translation> element, or of each <numerusform> inside one, so each form of a
    // counted text is a separate entry.
    QSet<QString> english;
};

// Parsed once: the static local is built by the lambda on the first call and reused by every test
// row. If the file cannot be opened both sets stay empty, so no foreign text is ever found and the
// ownShown check of the window test fails instead.
const Texts &translationTexts()
{
    static const Texts t = [] {
        Texts r;
        QFile f(QStringLiteral(QUINX_SOURCE_DIR "/translations/quinx_en.ts"));
        if (!f.open(QIODevice::ReadOnly))
            return r;
        // A counted text's translation holds its forms (<numerusform>), each an English text.
        QXmlStreamReader xml(&f);
        // Collects the character data since the latest start element. For
        // <translation><numerusform>A</numerusform></translation> the inner end inserts "A" and
        // clears, so the outer end sees only whitespace and inserts nothing.
        QString text;
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            // A start element drops any whitespace left between tags, so a text never carries its
            // parent's indentation.
            if (token == QXmlStreamReader::StartElement)
                text.clear();
            else if (token == QXmlStreamReader::Characters)
                text += xml.text();
            else if (token == QXmlStreamReader::EndElement && !text.trimmed().isEmpty()) {
                // Other elements that end with text, such as a context's name, are cleared below
                // without being kept.
                if (xml.name() == QLatin1String("source"))
                    r.french.insert(text);
                else if (xml.name() == QLatin1String("translation") || xml.name() == QLatin1String("numerusform"))
                    r.english.insert(text);
                // Cleared so the enclosing element's end does not take the child's text a second
                // time.
                text.clear();
            }
        }
        return r;
    }();
    return t;
}

// Compares captions as they read: every '&' goes (a mnemonic mark), then runs of spaces and line
// breaks become one space and the ends are trimmed, e.g. "&Suite\n 30 " gives "Suite 30".
QString plain(QString s)
{
    s.remove(QLatin1Char('&'));
    return s.simplified();
}

// The texts of the other language that may not show: whole enough to mean something (fragments
// of a few letters, such as " en " or "S", would be found inside words of either language), and
// not written the same in both languages ("Maxi", "Bonus", "OK", "Quinx 50").
QStringList foreignTexts(Language shown)
{
    const Texts &t = translationTexts();
    // For an English run the French sources are the foreign ones and the English translations the
    // own ones, and the other way round for French.
    const QSet<QString> &other = shown == Language::English ? t.french : t.english;
    const QSet<QString> &own = shown == Language::English ? t.english : t.french;
    // Own texts in plain form, so a text written the same in both languages once its '&' is gone
    // is never counted as foreign.
    QSet<QString> ownPlain;
    for (const QString &s : own)
        ownPlain.insert(plain(s));
    // "QUINX", the game's name, is the same in both (the English of the question before a 0 says
    // "A QUINX").
    QStringList out;
    for (const QString &s : other) {
        const QString p = plain(s);
        if (p == QLatin1String("QUINX"))
            continue;
        // Both branches ask for at least five characters and no match among the own texts. A text
        // of several words is kept whatever its first character; a single word only when it starts
        // with a letter, so "en" (two letters) and a word such as "30x" are dropped.
        if (p.size() >= 5 && p.contains(QLatin1Char(' ')) && !ownPlain.contains(p))
            out << p;
        else if (p.size() >= 5 && !ownPlain.contains(p) && p.front().isLetter())
            out << p; // one word, matched whole only
    }
    // The list may hold the same plain text twice when two sources differ only by '&' or spacing;
    // that only repeats a check.
    return out;
}

// Every text of a window a person can see or hear: captions, titles, tab and column names, menu
// entries, tooltips, accessible names and descriptions, the rows of a list.
QStringList shownTexts(QWidget *window)
{
    // The window's own properties first; its title is added here, so the loop adds titles only for
    // other windows.
    QStringList out{window->windowTitle(), window->toolTip(), window->accessibleName(),
                    window->accessibleDescription()};
    // findChildren searches recursively, so actions, menus and widgets nested at any depth are all
    // read, with the window itself in the list too.
    QList<QObject *> objects{window};
    objects += window->findChildren<QObject *>();
    for (QObject *o : objects) {
        if (auto *w = qobject_cast<QWidget *>(o)) {
            out << w->toolTip() << w->accessibleName() << w->accessibleDescription() << w->statusTip()
                << w->whatsThis();
            // A child that is a window of its own, a dialog or a popup menu, shows its title in
            // its own frame.
            if (w->isWindow() && w != window)
                out << w->windowTitle();
        }
        // One caption per object: the first matching kind wins. Tabs and item views are tested
        // apart below, so a widget can give both.
        if (auto *l = qobject_cast<QLabel *>(o))
            out << l->text();
        else if (auto *b = qobject_cast<QAbstractButton *>(o))
            out << b->text();
        else if (auto *g = qobject_cast<QGroupBox *>(o))
            out << g->title();
        else if (auto *m = qobject_cast<QMenu *>(o))
            out << m->title();
        else if (auto *a = qobject_cast<QAction *>(o))
            out << a->text() << a->toolTip();
        // Each tab gives its name and tooltip, whichever page is shown.
        if (auto *tabs = qobject_cast<QTabWidget *>(o))
            for (int i = 0; i < tabs->count(); ++i)
                out << tabs->tabText(i) << tabs->tabToolTip(i);
        // A QTreeWidget is also a QTreeView, so it is read here from its header item and top-level
        // items, and the else keeps it from being read again through its model. Child rows are not
        // read.
        if (auto *tree = qobject_cast<QTreeWidget *>(o)) {
            for (int i = 0; i < tree->columnCount(); ++i)
                out << tree->headerItem()->text(i);
            for (int r = 0; r < tree->topLevelItemCount(); ++r)
                for (int i = 0; i < tree->columnCount(); ++i)
                    out << tree->topLevelItem(r)->text(i);
        } else if (auto *view = qobject_cast<QAbstractItemView *>(o);
                   view && view->model() && (qobject_cast<QTableView *>(o) || qobject_cast<QTreeView *>(o))) {
            // Tables give only their column headers; trees also give each top-level row through
            // the model's default root index.
            const QAbstractItemModel *m = view->model();
            for (int i = 0; i < m->columnCount(); ++i)
                out << m->headerData(i, Qt::Horizontal).toString();
            if (qobject_cast<QTreeView *>(o))
                for (int r = 0; r < m->rowCount(); ++r)
                    for (int i = 0; i < m->columnCount(); ++i)
                        out << m->index(r, i).data().toString();
        }
    }
    // Drops the null texts of unset properties, and with them the empty ones, since a null QString
    // compares equal to an empty one.
    out.removeAll(QString());
    return out;
}

// A few whole games of the current player, kept in the history (the fake draws give fours only;
// every 0 asked about is accepted), with the master's table there to judge them.
void playGames(App &a, int games)
{
    // The history is opened before play so the finished games are kept for the windows that show
    // them.
    a.history.open();
    a.advisor.adopt(test::solverTable());
    for (int g = 0; g < games; ++g) {
        // A full sheet means the previous game is over: e.g. with 3 games the first round fills
        // the sheet the Env started, and the next two each begin with a new game.
        if (a.game.sheet().filledCount() == kCategoryCount)
            a.game.newGameCommand();
        // One throw and one entry per category, so every turn of a game is played in category
        // order.
        for (Category c : kCategories) {
            a.game.lanceDes();
            a.game.entreCategorie(c);
        }
    }
}

// The windows of the game, each made on a program set up as a player would find it.
struct Window {
    // The form name: the data tag of each row and the key shownWindows uses to pick what to read.
    QString name;
    // Builds the window on the row's App; the unique_ptr owns what it returns.
    std::function<std::unique_ptr<QWidget>(App &)> make;
};

// Static so the data rows and the test body index the same list: a row stores the position, and
// reordering the list changes which window a tag names.
const std::vector<Window> &windows()
{
    static const std::vector<Window> w = {
        {frmMain::form, [](App &a) { return std::unique_ptr<QWidget>(new MainWindow(a)); }},
        {frmNom::form, [](App &a) { return std::unique_ptr<QWidget>(new NomWindow(a.players, {})); }},
        {frmInscription::form, [](App &a) { return std::unique_ptr<QWidget>(new InscriptionWindow(a.players)); }},
        {frmTableau::form, [](App &a) { return std::unique_ptr<QWidget>(new RankingWindow(a, nullptr, {})); }},
        {frmOptions::form,
         [](App &a) {
             // Loaded before the window is built, as the game does before it opens the options.
             a.tournament.optionsLoad();
             return std::unique_ptr<QWidget>(new OptionsWindow(a.tournament, {}));
         }},
        {frmTournoi::form,
         [](App &a) {
             // The standings model is reset before the standings window is built on it.
             a.tournament.resetStandingsModel();
             return std::unique_ptr<QWidget>(new StandingsWindow(a.tournament, {}));
         }},
        {frmTrophee::form, [](App &a) { return std::unique_ptr<QWidget>(new TrophyWindow(a.tournament)); }},
        {frmAide::form, [](App &a) { return std::unique_ptr<QWidget>(new HelpDialog(a)); }},
        // The viewer's own controls; its pages are the help document's (French or English pages).
        {frmVisionneuse::form,
         [](App &) {
             return std::unique_ptr<QWidget>(
                 new HelpViewerWindow(HelpBook::load(QStringLiteral("/nowhere/")), nullptr));
         }},
        {frmApropos::form, [](App &a) { return std::unique_ptr<QWidget>(new AboutDialog(a)); }},
        {frmPat::form,
         [](App &a) {
             // The frmPat window belongs to the About dialog, so the dialog is returned and owned;
             // shownWindows then reads its pat() window.
             auto *about = new AboutDialog(a);
             about->openPat(false);
             return std::unique_ptr<QWidget>(about);
         }},
        {frmConseil::window, [](App &) { return std::unique_ptr<QWidget>(new AdvicePanel(nullptr)); }},
        {frmAnalyse::window,
         [](App &) {
             GameRecord game;
             game.playerName = QStringLiteral("Alice");
             // An empty analysis of a game of "Alice", with the chart module loaded, so the window
             // shows its captions without any result.
             return std::unique_ptr<QWidget>(new AnalysisWindow(advisor::Analysis{}, game, loadChartModule(), nullptr));
         }},
        {frmProgression::window,
         [](App &a) {
             // Three finished games give the progress window something to show for the player
             // chosen below.
             playGames(a, 3);
             auto *w = new ProgressWindow(a, a.history, a.advisor, loadProgressChartModule(), nullptr);
             w->showPlayer(QStringLiteral("Alice"));
             return std::unique_ptr<QWidget>(w);
         }},
        {frmEntrainement::window,
         [](App &a) {
             playGames(a, 2);
             // The lambda holds the App by reference; the test destroys the window before the Env
             // that owns the App.
             auto *trainer = new history::Trainer(a.services, [&a] { return a.history.path(); });
             auto *w = new TrainingWindow(*trainer, a.advisor, nullptr);
             // Parented to the window so the window deletes the trainer; the trainer itself is
             // created with no parent.
             trainer->setParent(w);
             w->showPlayer(QStringLiteral("Alice"));
             return std::unique_ptr<QWidget>(w);
         }},
    };
    return w;
}

// The windows a window made (frmPat is a window of frmApropos).
QList<QWidget *> shownWindows(QWidget *made, const QString &name)
{
    // For frmPat only the pat() window is shown and read, not the About dialog that made it.
    if (name == frmPat::form)
        return {static_cast<AboutDialog *>(made)->pat()};
    return {made};
}

// A caption that does not fit its control: the text's width (each line of it) against the room
// the control gives it, with the control's own font.
QString clipped(QWidget *w, const QString &caption, bool button)
{
    // A caption that is empty once plain counts as none. Otherwise only '&' is removed and line
    // breaks stay, so each line can be measured by itself.
    const QString text = plain(caption).isEmpty() ? QString() : QString(caption).remove(QLatin1Char('&'));
    // A control hidden within its window, or squeezed to one pixel or less, shows nothing that
    // could be cut.
    if (text.isEmpty() || !w->isVisibleTo(w->window()) || w->width() <= 1)
        return QString();
    const QFontMetrics fm(w->font());
    const QStringList lines = text.split(QLatin1Char('\n'));
    // E.g. a label 100 pixels wide inside with margin 3 and indent 5 leaves 100 - 6 - 5 = 89
    // pixels; a negative indent takes nothing off.
    int room = w->contentsRect().width();
    if (button)
        room -= 4; // the button's frame
    else if (auto *l = qobject_cast<QLabel *>(w)) {
        room -= 2 * l->margin() + (l->indent() > 0 ? l->indent() : 0);
        // A wrapped label is cut when the text, wrapped at the label's room, is taller than the
        // label by more than one font descent; the whole text is then reported.
        if (l->wordWrap()) {
            const QRect r = fm.boundingRect(QRect(0, 0, room, 100000), Qt::TextWordWrap | int(l->alignment()), text);
            return r.height() > w->contentsRect().height() + fm.descent() ? text : QString();
        }
    }
    // The first line wider than the room is reported, so a caption of three lines names only the
    // line that overflows.
    for (const QString &line : lines)
        if (fm.horizontalAdvance(line) > room)
            return line;
    return QString();
}

} // namespace

// cleanup runs after each row of each test, putting French back so a row that installed English
// leaves no trace in the next.
class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { installLanguage(Language::French); }
    void theLanguageComesFromTheCommandLineTheChoiceThenTheSystem_data();
    void theLanguageComesFromTheCommandLineTheChoiceThenTheSystem();
    void everyWindowSpeaksTheLanguageOfTheRun_data();
    void everyWindowSpeaksTheLanguageOfTheRun();
    void noCaptionIsClipped_data();
    void noCaptionIsClipped();
    void theLanguageEntryKeepsTheChoiceOutsideTheDataFile();
    void theBoxesSpeakTheLanguageOfTheRun();
    void helpOpensInTheLanguageOfTheRun_data();
    void helpOpensInTheLanguageOfTheRun();
};

// The expected order: --lang first, then the stored choice, then the system languages. The rows
// pin the edges: a French variant such as fr-CA is French; German listed before French gives
// English; an unknown stored choice or a --lang without value falls through to the next source;
// --lang de over a French system stays French.
void LanguageTest::theLanguageComesFromTheCommandLineTheChoiceThenTheSystem_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("system");
    QTest::addColumn<bool>("english");
    const QStringList fr{QStringLiteral("fr-FR"), QStringLiteral("fr")};
    const QStringList us{QStringLiteral("en-US")};
    const QStringList de{QStringLiteral("de-DE"), QStringLiteral("fr-FR")};
    const QString prog = QStringLiteral("quinx");
    QTest::newRow("French system") << QStringList{prog} << QString() << fr << false;
    QTest::newRow("Canadian French system")
        << QStringList{prog} << QString() << QStringList{QStringLiteral("fr-CA")} << false;
    QTest::newRow("American system") << QStringList{prog} << QString() << us << true;
    QTest::newRow("German system, French second") << QStringList{prog} << QString() << de << true;
    QTest::newRow("no language at all") << QStringList{prog} << QString() << QStringList() << true;
    QTest::newRow("choice English, French system") << QStringList{prog} << QStringLiteral("en") << fr << true;
    QTest::newRow("choice French, American system") << QStringList{prog} << QStringLiteral("fr") << us << false;
    QTest::newRow("unknown choice") << QStringList{prog} << QStringLiteral("xx") << us << true;
    QTest::newRow("--lang en over the choice")
        << QStringList{prog, QStringLiteral("--lang"), QStringLiteral("en")} << QStringLiteral("fr") << fr << true;
    QTest::newRow("--lang=fr over the system")
        << QStringList{prog, QStringLiteral("--lang=fr")} << QString() << us << false;
    QTest::newRow("--lang of an unknown language")
        << QStringList{prog, QStringLiteral("--lang"), QStringLiteral("de")} << QString() << fr << false;
    QTest::newRow("--lang without a value") << QStringList{prog, QStringLiteral("--lang")} << QString() << us << true;
}

void LanguageTest::theLanguageComesFromTheCommandLineTheChoiceThenTheSystem()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, stored);
    QFETCH(QStringList, system);
    QFETCH(bool, english);
    // Only the chosen language is compared, as a yes/no for English.
    QCOMPARE(chooseLanguage(languageOfArguments(arguments), stored, system) == Language::English, english);
}

void LanguageTest::everyWindowSpeaksTheLanguageOfTheRun_data()
{
    // Each window gives two rows, French and English, and stores its position in windows().
    QTest::addColumn<int>("window");
    QTest::addColumn<bool>("english");
    for (int i = 0; i < int(windows().size()); ++i) {
        QTest::addRow("%s in French", qPrintable(windows()[i].name)) << i << false;
        QTest::addRow("%s in English", qPrintable(windows()[i].name)) << i << true;
    }
}

void LanguageTest::everyWindowSpeaksTheLanguageOfTheRun()
{
    QFETCH(int, window);
    QFETCH(bool, english);
    const Language language = english ? Language::English : Language::French;
    // The language is installed before the Env is built, so every text the App makes comes out in
    // it.
    QVERIFY(installLanguage(language));
    Env env;
    env.startWith({QStringLiteral("Alice"), QStringLiteral("Bob")});
    // The window is made on the App of this row's Env and destroyed before it, as it is declared
    // later.
    std::unique_ptr<QWidget> made = windows()[window].make(*env.app);
    QStringList texts;
    for (QWidget *w : shownWindows(made.get(), windows()[window].name)) {
        // Shown and given one pass of events so the texts filled in when the window appears are
        // there to read.
        w->show();
        QCoreApplication::processEvents();
        texts += shownTexts(w);
    }
    // An empty list would let every foreign check pass without looking at anything.
    QVERIFY(!texts.isEmpty());
    // Something of the language itself shows (the window is not just names and numbers).
    const Texts &all = translationTexts();
    const QSet<QString> &own = english ? all.english : all.french;
    // An own text of at least four characters found inside any shown text is enough, after both
    // are made plain.
    bool ownShown = false;
    for (const QString &t : texts)
        for (const QString &o : own)
            if (plain(o).size() >= 4 && plain(t).contains(plain(o)))
                ownShown = true;
    QVERIFY2(ownShown, "no text of the language of the run");
    // A single foreign word must match a whole text or one of its space-separated words, so e.g.
    // "Player" is not found in "Players"; a text of several words is matched anywhere inside.
    const QStringList foreign = foreignTexts(language);
    for (const QString &t : texts) {
        const QString p = plain(t);
        for (const QString &f : foreign) {
            const bool oneWord = !f.contains(QLatin1Char(' '));
            const bool found = oneWord ? p == f || p.split(QLatin1Char(' ')).contains(f) : p.contains(f);
            QVERIFY2(!found, qPrintable(QStringLiteral("\"%1\" shows \"%2\" of the other language").arg(t, f)));
        }
    }
}

// Same rows as the language test: each window in French and in English.
void LanguageTest::noCaptionIsClipped_data() { everyWindowSpeaksTheLanguageOfTheRun_data(); }

void LanguageTest::noCaptionIsClipped()
{
    QFETCH(int, window);
    QFETCH(bool, english);
    // The language is installed before the Env so the captions measured are the run's own.
    QVERIFY(installLanguage(english ? Language::English : Language::French));
    Env env;
    env.startWith({QStringLiteral("Alice"), QStringLiteral("Bob")});
    std::unique_ptr<QWidget> made = windows()[window].make(*env.app);
    QStringList found;
    for (QWidget *w : shownWindows(made.get(), windows()[window].name)) {
        w->show();
        QCoreApplication::processEvents();
        // Pictures of the windows for a person to look at, only when QUINX_SHOT_DIR names a folder.
        if (const QString dir = qEnvironmentVariable("QUINX_SHOT_DIR"); !dir.isEmpty())
            w->grab().save(dir + '/' + QString::fromUtf8(QTest::currentDataTag()) + QStringLiteral(".png"));
        // Every control at any depth of each shown window is measured with its own font.
        const QList<QWidget *> children = w->findChildren<QWidget *>();
        for (QWidget *c : children) {
            // The dummy button that only holds the focus is a few pixels wide, its caption cut in
            // French as in English; nobody reads it.
            if (c->objectName() == frmMain::cmdBidon)
                continue;
            QString bad;
            // Rich-text and picture labels are not measured: their width does not follow the plain
            // text's metrics.
            if (auto *l = qobject_cast<QLabel *>(c); l && l->textFormat() != Qt::RichText && l->pixmap().isNull())
                bad = clipped(l, l->text(), false);
            else if (auto *b = qobject_cast<QAbstractButton *>(c))
                bad = clipped(b, b->text(), true);
            // Each cut caption is kept as its control's name with the line that overflows, so one
            // run lists every clipped caption.
            if (!bad.isEmpty())
                found << c->objectName() + QStringLiteral(": \"") + bad + '"';
        }
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral(", "))));
}

// Choosing a language writes only the setting: the data file's bytes are read before and compared
// at the end.
void LanguageTest::theLanguageEntryKeepsTheChoiceOutsideTheDataFile()
{
    Env env;
    env.startWith({QStringLiteral("Alice")});
    App &a = *env.app;
    const QByteArray before = env.dataBytes();
    a.shell.chooseLanguage(Language::English);
    // The setting holds the short code of the language chosen.
    QCOMPARE(env.settings.values.value(languageSettingKey()), QStringLiteral("en"));
    // One box tells the player the change waits for the next start.
    QCOMPARE(env.msg.boxes.size(), 1);
    QCOMPARE(env.msg.boxes.last().text,
             QStringLiteral("C'est noté : le Quinx parlera anglais dès son prochain démarrage."));
    // The menu's check marks follow the choice at once, while the running game keeps its language.
    QVERIFY(a.main.get(frmMain::mnuLangueEn).checked);
    QVERIFY(!a.main.get(frmMain::mnuLangueFr).checked);
    // Chosen again: nothing more to say.
    a.shell.chooseLanguage(Language::English);
    // A choice equal to the stored one shows no box: still only the first.
    QCOMPARE(env.msg.boxes.size(), 1);
    // Back to the language of the run.
    a.shell.chooseLanguage(Language::French);
    // Choosing the running language again stores it and tells the player the language stays.
    QCOMPARE(env.settings.values.value(languageSettingKey()), QStringLiteral("fr"));
    QCOMPARE(env.msg.boxes.last().text, QStringLiteral("C'est noté : le Quinx garde sa langue au prochain démarrage."));
    QVERIFY(a.main.get(frmMain::mnuLangueFr).checked);
    QCOMPARE(env.dataBytes(), before);
}

// The boxes' texts are the logic's, translated as they are written (a 0 in the Quinx asked first).
void LanguageTest::theBoxesSpeakTheLanguageOfTheRun()
{
    // English installed before the Env, so the logic's texts come out translated.
    QVERIFY(installLanguage(Language::English));
    Env env;
    env.startWith({QStringLiteral("Alice")});
    // The dice 1, 2, 3, 5, 5 are no Quinx, so entering them in the Quinx would score 0 and the
    // game asks first.
    env.playTurn({1, 2, 3, 5, 5}, Category::Quinx);
    QVERIFY(!env.msg.boxes.isEmpty());
    // The title keeps its spacing and line breaks exactly as translated.
    QCOMPARE(env.msg.boxes.first().title, QStringLiteral(" W A T C H   O U T ! "));
    QCOMPARE(env.msg.boxes.first().text,
             QStringLiteral("Without A QUINX, you'll score 0 points.\r\n      Is that OK with you?"));
}

void LanguageTest::helpOpensInTheLanguageOfTheRun_data()
{
    // Columns: the run's language, whether an English help file exists, and the file expected to
    // open.
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("englishHelp");
    QTest::addColumn<QString>("opened");
    // A French run opens the French help even when the English one is there; an English run falls
    // back to it when no English file exists.
    QTest::newRow("French") << false << true << QStringLiteral("AIDE.CHM");
    QTest::newRow("English") << true << true << QStringLiteral("AIDE_EN.CHM");
    QTest::newRow("English, no English help yet") << true << false << QStringLiteral("AIDE.CHM");
}

void LanguageTest::helpOpensInTheLanguageOfTheRun()
{
    QFETCH(bool, english);
    QFETCH(bool, englishHelp);
    QFETCH(QString, opened);
    QVERIFY(installLanguage(english ? Language::English : Language::French));
    Env env;
    // Empty help files are created in the program folder; the English one is skipped for the row
    // without it.
    for (const QString &f : {QStringLiteral("AIDE.CHM"), QStringLiteral("AIDE_EN.CHM")}) {
        if (f == QLatin1String("AIDE_EN.CHM") && !englishHelp)
            continue;
        QFile file(env.folders.program + f);
        // Opened for writing only to create the file; the QFile closes it at the end of the loop
        // body.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    env.app->shell.ouvreAide();
    // The fake shell records each path it opens: exactly one, the expected file.
    QCOMPARE(env.shell.opened, QStringList{env.folders.program + opened});
}

QTEST_MAIN(LanguageTest)
#include "test_language.moc"
