// The game window grows: the layout at 100 % exactly as built, at 150 % and 200 % every control and
// font scaled with no caption clipped (in French and in English), the binder's later moves and
// pictures at the scale, the scale's limits (100 % and the screen), the settings that keep it, and
// the maximised and full-screen window with its layout centred. The tests run on a large screen of
// their own (2560 x 1600), the offscreen platform's.
#include "engine/ui/MainNames.h"
#include "platform/Language.h"
#include "platform/WindowScale.h"
#include "platform/qt/LayoutScale.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/Widgets.h"
#include "shell/ui/MainWindow.h"
#include "stats/ui/RecordsNames.h"
#include "support/Fakes.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QtTest>

#include <unistd.h>

using namespace quinx;
using namespace quinx::test;

namespace {

struct Window : Env {
    Window()
    {
        openData();
        addPlayer(1, QStringLiteral("Anne"));
        addPlayer(2, QStringLiteral("Léo"));
    }
    ~Window() { delete w; }
    // The game window as the choice of a player makes it, shown.
    void open()
    {
        w = new MainWindow(*app);
        app->shell.load();
        startGame(1);
        app->offerNewGame(false);
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        sync();
    }
    void close()
    {
        delete w;
        w = nullptr;
    }
    void sync()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        w->render();
    }
    MainWindow *w = nullptr;
};

// What the scale reaches of a control: its place in its parent and its own font.
struct Look {
    QRect geometry;
    double points = 0;
};

// Every control of the client area, as the scale reaches them: named, of the window itself, not
// inside a control that lays out its own parts.
QList<QWidget *> controls(QWidget *client)
{
    QList<QWidget *> out;
    for (QWidget *c : client->findChildren<QWidget *>()) {
        if (c->objectName().isEmpty() || c->objectName().startsWith(QLatin1String("qt_")) || c->isWindow())
            continue;
        bool inside = false;
        for (QWidget *p = c->parentWidget(); p && p != client; p = p->parentWidget())
            inside = inside || qobject_cast<QAbstractButton *>(p) || qobject_cast<QAbstractScrollArea *>(p);
        if (!inside)
            out << c;
    }
    return out;
}

QHash<QString, Look> looks(QWidget *client)
{
    QHash<QString, Look> out;
    for (QWidget *c : controls(client))
        out.insert(c->objectName(), {c->geometry(), c->font().pointSizeF()});
    return out;
}

// A caption wider (or, wrapped, taller) than its control, measured with the control's own font.
QString clipped(QWidget *w, const QString &caption, bool button)
{
    const QString text = QString(caption).remove(QLatin1Char('&'));
    if (text.trimmed().isEmpty() || !w->isVisibleTo(w->window()) || w->width() <= 1)
        return QString();
    const QFontMetrics fm(w->font());
    int room = w->contentsRect().width() - (button ? 4 : 0);
    if (auto *l = qobject_cast<QLabel *>(w); l && l->wordWrap()) {
        const QRect r = fm.boundingRect(QRect(0, 0, room, 100000), Qt::TextWordWrap | int(l->alignment()), text);
        return r.height() > w->contentsRect().height() + fm.descent() ? text : QString();
    }
    for (const QString &line : text.split(QLatin1Char('\n')))
        if (fm.horizontalAdvance(line) > room)
            return line;
    return QString();
}

QStringList clippedCaptions(QWidget *client)
{
    QStringList found;
    for (QWidget *c : client->findChildren<QWidget *>()) {
        if (c->objectName() == frmMain::cmdBidon) // the focus sink, a few pixels wide, read by nobody
            continue;
        QString bad;
        if (auto *l = qobject_cast<QLabel *>(c); l && l->pixmap().isNull())
            bad = clipped(l, l->text(), false);
        else if (auto *b = qobject_cast<QAbstractButton *>(c))
            bad = clipped(b, b->text(), true);
        if (!bad.isEmpty())
            found << c->objectName() + QStringLiteral(": \"") + bad + '"';
    }
    return found;
}

int up(int v, int percent) { return windowScale::scaled(v, percent); }

} // namespace

class ScaleTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { installLanguage(Language::French); }
    void stepsAndLimits_data();
    void stepsAndLimits();
    void theLayoutGrowsWhole_data();
    void theLayoutGrowsWhole();
    void theBindersMovesLandAtTheScale();
    void theScaleIsKeptAndRestored();
    void zoomStaysBetweenNormalAndTheScreen();
    void maximisedAndFullScreenFillTheScreenCentred();
};

void ScaleTest::stepsAndLimits_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("largest");
    QTest::addColumn<int>("larger");
    QTest::addColumn<int>("smaller");
    QTest::newRow("as built") << 100 << 300 << 125 << 100;
    QTest::newRow("a step") << 150 << 300 << 175 << 125;
    QTest::newRow("between two steps (a dragged border)") << 163 << 300 << 175 << 150;
    QTest::newRow("the screen's last room") << 225 << 237 << 237 << 200;
    QTest::newRow("at the screen's limit") << 237 << 237 << 237 << 225;
    QTest::newRow("a screen smaller than the layout") << 100 << 100 << 100 << 100;
}

void ScaleTest::stepsAndLimits()
{
    QFETCH(int, current);
    QFETCH(int, largest);
    QFETCH(int, larger);
    QFETCH(int, smaller);
    QCOMPARE(windowScale::larger(current, largest), larger);
    QCOMPARE(windowScale::smaller(current), smaller);
}

void ScaleTest::theLayoutGrowsWhole_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("english");
    for (int percent : {100, 150, 200})
        for (bool english : {false, true})
            QTest::addRow("%d %% %s", percent, english ? "English" : "French") << percent << english;
}

void ScaleTest::theLayoutGrowsWhole()
{
    QFETCH(int, percent);
    QFETCH(bool, english);
    QVERIFY(installLanguage(english ? Language::English : Language::French));
    Window env;
    env.open();
    // Everything up that a game shows: the dice and their sum, the throw counter, the records panel.
    env.throwDice({1, 3, 3, 5, 6});
    env.app->records.top10Command();
    env.sync();
    QWidget *client = env.w->client();
    QCOMPARE(client->size(), MainWindow::clientSize());
    QCOMPARE(env.w->size(), env.w->minimumSize()); // as built: the smallest it may be
    const QHash<QString, Look> built = looks(client);
    QVERIFY(built.size() > 150);

    env.w->setLayoutScale(percent);
    env.sync();
    QCOMPARE(env.w->layoutScale(), percent);
    QCOMPARE(client->size(), windowScale::scaledSize(MainWindow::clientSize(), percent));
    for (QWidget *c : controls(client)) {
        const Look was = built.value(c->objectName());
        const QRect r = was.geometry;
        QCOMPARE(c->geometry(),
                 QRect(up(r.x(), percent), up(r.y(), percent), up(r.width(), percent), up(r.height(), percent)));
        QCOMPARE(c->font().pointSizeF(), was.points * percent / 100);
    }
    const QStringList clippedNow = clippedCaptions(client);
    QVERIFY2(clippedNow.isEmpty(), qPrintable(clippedNow.join(QStringLiteral(", "))));
    // The pictures are drawn at the size of their label.
    auto *smiley = client->findChild<QLabel *>(recordsPanel::imaPire);
    QVERIFY(smiley && !smiley->pixmap().isNull());
    QCOMPARE(smiley->pixmap().size(), smiley->pixmap().size().scaled(smiley->size(), Qt::KeepAspectRatio));
    QVERIFY(smiley->pixmap().width() == smiley->width() || smiley->pixmap().height() == smiley->height());

    // Back to 100 %: every control exactly as built.
    env.w->setLayoutScale(windowScale::kNormal);
    env.sync();
    QCOMPARE(client->size(), MainWindow::clientSize());
    for (QWidget *c : controls(client)) {
        QCOMPARE(c->geometry(), built.value(c->objectName()).geometry);
        QCOMPARE(c->font().pointSizeF(), built.value(c->objectName()).points);
    }
}

void ScaleTest::theBindersMovesLandAtTheScale()
{
    Window env;
    env.open();
    env.w->setLayoutScale(200);
    env.sync();
    // The game moves a control in twips after the layout grew: it lands at twice its place.
    QWidget *annonce = env.w->client()->findChild<QWidget *>(frmMain::etiAnnonce);
    const QSize size = annonce->size();
    env.app->main(frmMain::etiAnnonce).x = 1500;
    env.app->main(frmMain::etiAnnonce).y = 3000;
    env.sync();
    QCOMPARE(annonce->geometry(), QRect(2 * tw(1500), 2 * tw(3000), size.width(), size.height()));
    // And at 100 % at its own place, as the twips say.
    env.w->setLayoutScale(windowScale::kNormal);
    env.sync();
    QCOMPARE(annonce->pos(), QPoint(tw(1500), tw(3000)));
    QCOMPARE(annonce->size(), size / 2);
}

void ScaleTest::theScaleIsKeptAndRestored()
{
    Window env;
    env.open();
    env.w->action(frmMain::mnuAgrandir)->trigger();
    env.w->action(frmMain::mnuAgrandir)->trigger();
    QCOMPARE(env.w->layoutScale(), 150);
    QCOMPARE(env.settings.values.value(QStringLiteral("echelle")), QStringLiteral("150"));
    QCOMPARE(env.settings.values.value(QStringLiteral("fenetre"), QStringLiteral("normale")),
             QStringLiteral("normale"));
    env.close();
    // The next start opens the window at that scale, whole.
    env.open();
    QCOMPARE(env.w->layoutScale(), 150);
    QCOMPARE(env.w->client()->size(), windowScale::scaledSize(MainWindow::clientSize(), 150));
    QCOMPARE(env.w->client()->findChild<QWidget *>(frmMain::cmdLancer)->geometry(),
             QRect(up(tw(4320), 150), up(tw(7680), 150), up(tw(1695), 150), up(tw(1455), 150)));
    // Full screen is kept too, and comes back at the next start.
    env.w->action(frmMain::mnuPleinEcran)->trigger();
    QTRY_VERIFY(env.w->isFullScreen());
    QCOMPARE(env.settings.values.value(QStringLiteral("fenetre")), QStringLiteral("plein-ecran"));
    env.close();
    env.open();
    QTRY_VERIFY(env.w->isFullScreen());
    env.sync();
    QVERIFY(env.w->action(frmMain::mnuPleinEcran)->isChecked());
    // Ctrl+0 in the normal window: 100 %, kept.
    env.w->action(frmMain::mnuPleinEcran)->trigger();
    QTRY_VERIFY(!env.w->isFullScreen());
    QTRY_COMPARE(env.w->layoutScale(), 150);
    env.w->action(frmMain::mnuTailleNormale)->trigger();
    QCOMPARE(env.settings.values.value(QStringLiteral("echelle")), QStringLiteral("100"));
    QCOMPARE(env.settings.values.value(QStringLiteral("fenetre")), QStringLiteral("normale"));
    QCOMPARE(env.w->client()->size(), MainWindow::clientSize());
}

void ScaleTest::zoomStaysBetweenNormalAndTheScreen()
{
    Window env;
    env.open();
    // The keys, as a player presses them.
    QTest::keyClick(env.w, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(env.w->layoutScale(), 100);
    QTest::keyClick(env.w, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(env.w->layoutScale(), 125);
    QTest::keyClick(env.w, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(env.w->layoutScale(), 150);
    QTest::keyClick(env.w, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(env.w->layoutScale(), 100);
    // Up to what the screen holds, and no further: the window whole on its screen.
    const int largest = env.w->largestNormalScale();
    QVERIFY2(largest > 200, qPrintable(QString::number(largest))); // 2560 x 1600 holds more than twice 940 x 660
    for (int i = 0; i < 20; ++i)
        env.w->zoomIn();
    QCOMPARE(env.w->layoutScale(), largest);
    env.sync();
    QVERIFY(env.w->screen()->availableGeometry().contains(env.w->frameGeometry()));
    env.w->zoomIn();
    QCOMPARE(env.w->layoutScale(), largest);
    // A kept scale beyond the screen (a file edited by hand) comes back to what it holds.
    env.close();
    env.settings.values.insert(QStringLiteral("echelle"), QStringLiteral("900"));
    env.open();
    QCOMPARE(env.w->layoutScale(), largest);
    for (int i = 0; i < 20; ++i)
        env.w->zoomOut();
    QCOMPARE(env.w->layoutScale(), 100);
    QCOMPARE(env.w->client()->size(), MainWindow::clientSize());
}

void ScaleTest::maximisedAndFullScreenFillTheScreenCentred()
{
    Window env;
    env.open();
    QWidget *client = env.w->client();
    const QRect lancer = client->findChild<QWidget *>(frmMain::cmdLancer)->geometry();
    env.w->showMaximized();
    QTRY_VERIFY(env.w->isMaximized());
    env.sync();
    const QSize area = client->size();
    const int largest = windowScale::largestScale(area, MainWindow::clientSize());
    QVERIFY(largest > 200);
    QCOMPARE(env.w->layoutScale(), largest);
    const QSize used = windowScale::scaledSize(MainWindow::clientSize(), largest);
    const QPoint offset((area.width() - used.width()) / 2, (area.height() - used.height()) / 2);
    QCOMPARE(client->findChild<QWidget *>(frmMain::cmdLancer)->geometry(),
             QRect(up(lancer.x(), largest), up(lancer.y(), largest), up(lancer.width(), largest),
                   up(lancer.height(), largest))
                 .translated(offset));
    // The layout stays whole: the score sheet's right edge and the throw counter's bottom inside.
    for (const QString &name : {frmMain::grpScore, frmMain::etiEssai(3), frmMain::etiLancerDe})
        QVERIFY2(client->rect().contains(client->findChild<QWidget *>(name)->geometry()), qPrintable(name));
    // Ctrl+minus in the maximised window: a smaller layout, still centred.
    env.w->zoomOut();
    QVERIFY(env.w->layoutScale() < largest);
    // Back to the normal window: the scale it had.
    env.w->showNormal();
    QTRY_VERIFY(!env.w->isMaximized());
    QTRY_COMPARE(env.w->layoutScale(), 100);
    QCOMPARE(client->findChild<QWidget *>(frmMain::cmdLancer)->geometry(), lancer);
    // Full screen, and Escape to leave it.
    env.w->toggleFullScreen();
    QTRY_VERIFY(env.w->isFullScreen());
    env.sync();
    QCOMPARE(env.w->layoutScale(), windowScale::largestScale(client->size(), MainWindow::clientSize()));
    QVERIFY(env.w->action(frmMain::mnuPleinEcran)->isChecked());
    QTest::keyClick(env.w, Qt::Key_Escape);
    QTRY_VERIFY(!env.w->isFullScreen());
    env.sync();
    QVERIFY(!env.w->action(frmMain::mnuPleinEcran)->isChecked());
    QTRY_COMPARE(env.w->layoutScale(), 100);
    // The boss key still minimises the window, and it comes back in the state it left.
    env.w->showMaximized();
    QTRY_VERIFY(env.w->isMaximized());
    env.w->action(frmMain::mnuBoss)->trigger();
    QTRY_VERIFY(env.w->isMinimized());
    env.w->showAgain();
    QTRY_VERIFY(!env.w->isMinimized());
    QVERIFY(env.w->isMaximized());
}

// The tests' screen: 2560 x 1600, large enough to show the layout well beyond twice its size.
int main(int argc, char **argv)
{
    const QString config = QDir::temp().filePath(QStringLiteral("quinx-test-scale-%1.json").arg(getpid()));
    QFile f(config);
    if (f.open(QIODevice::WriteOnly))
        f.write(R"({"screens": [{"name": "large", "x": 0, "y": 0, "width": 2560, "height": 1600,
                    "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    f.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    ScaleTest test;
    const int result = QTest::qExec(&test, argc, argv);
    QFile::remove(config);
    return result;
}

#include "test_scale.moc"
