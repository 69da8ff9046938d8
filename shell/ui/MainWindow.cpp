#include "MainWindow.h"

#include "advisor/ui/AdvisorMenus.h"
#include "engine/ui/MainNames.h"
#include "history/ui/ProgressWindow.h"
#include "platform/Colours.h"
#include "platform/WindowScale.h"
#include "platform/qt/Accessibility.h"
#include "platform/qt/LayoutScale.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/Widgets.h"
#include "players/ui/PlayersMenus.h"
#include "shell/App.h"
#include "shell/ui/Attach.h"
#include "shell/ui/MenuTable.h"
#include "stats/ui/RecordsPanelView.h"
#include "tournament/ui/TournamentMenus.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <QWindowStateChangeEvent>

namespace quinx {

namespace {

QLabel *label(QWidget *parent, const QString &name, int x, int y, int w, int h, double pt, bool bold = true,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *l = new ClickLabel(parent);
    l->setObjectName(name);
    l->setGeometry(twRect(x, y, w, h));
    l->setFont(uiFont(pt, bold));
    l->setAlignment(align);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QPushButton *button(QWidget *parent, const QString &name, const QRect &geometry, double pt)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(name);
    b->setGeometry(geometry);
    b->setFont(uiFont(pt));
    b->setAutoDefault(true); // Enter presses the focused button, as Space does
    return b;
}

// Places of the five dice: shape left/top, click area left/top/size, first pip left/top.
struct DiePlace {
    int shapeX, shapeY, areaX, areaY, areaSize, pipX, pipY;
};
constexpr DiePlace kDice[5] = {
    {-240, 240, 240, 240, 2535, 480, 570},    {3720, 1440, 4080, 1440, 2655, 4440, 1770},
    {480, 3600, 840, 3600, 2655, 1200, 3930}, {3960, 4560, 4320, 4560, 2655, 4680, 4890},
    {-120, 6840, 240, 6840, 2655, 600, 7170},
};

// Back colour of a kept die.
constexpr int kKeptDie = colour::KeptFrame;

// Rows of the score sheet (top of the value labels, relative to the sheet).
constexpr int kRows[7] = {360, 992, 1624, 2256, 2888, 3520, 4155};

} // namespace

MainWindow::~MainWindow() = default;

QSize MainWindow::clientSize()
{
    // Outer 14160 x 10260 twips less the borders and the title bar; the client area keeps room
    // for the throw counter and the dice-sum caption at the bottom.
    return QSize(tw(14160 - 60), tw(9900));
}

MainWindow::MainWindow(App &app, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                              | Qt::WindowCloseButtonHint),
      a(app)
{
    installQtFrench(); // the key names of the menus ("Suppr")
    setObjectName(frmMain::form);
    setFont(uiFont(8.25));
    m_client = new QWidget(this);
    m_client->setObjectName(frmMain::frmMainClient);
    setBackColour(m_client, colour::Grey);
    m_client->setMinimumSize(clientSize()); // never smaller than the layout as built
    setCentralWidget(m_client);
    m_client->installEventFilter(this);
    m_scale = new LayoutScale(m_client);

    buildGameArea();
    buildScoreSheet();
    buildMenus();
    m_savingLine = makeNoticeLine(m_client, frmMain::etiSauvegarde);
    // Under the score sheet, below the end-of-game pictures: the one corner of the game window that
    // nothing else ever takes (two lines at most).
    m_savingLine->setGeometry(twRect(8280, 9180, 5775, 690));
    // Each subsystem adds its controls and commands; F1 in their windows opens the help document.
    const auto openHelp = [this] { a.shell.ouvreAide(); };
    attachRecordsPanel(*this, a, a.records, openHelp);
    attachPlayers(*this, a.players);
    attachTournament(*this, a, a.tournament, a.advisor, openHelp);
    attachHelpAbout(*this, a);
    attachAdvisor(*this, a, a.advisor);
    attachHistory(*this, a, a.history, a.advisor);
    a.applyAvailability(); // over the entries as the menus were built

    m_binder = new FormBinder(this, &a.main);
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it)
        m_binder->addAction(it.value());
    connect(&a.main, &FormModel::changed, this, &MainWindow::updateSpokenNames);
    a.narrator.setListening(&readerListens);
    // A box or a window that comes up over the game waits until the reader has said the steps that
    // led to it (the entry of a tournament's last category, then the round's box).
    whenReaderCatchesUp(this, [this] { announceToReader(m_client, a.narrator.take()); });
    render();
    adjustSize();
    // At 100 % the window is the layout's size, as built; it grows from there (the scale kept in the
    // settings, the maximise button, the full screen) and never gets smaller.
    setMinimumSize(sizeHint());
    m_chrome = sizeHint() - clientSize();
    if (SettingsService *settings = a.services.settings) {
        const windowScale::Mode mode = windowScale::modeOfSetting(settings->value(windowScale::modeKey()));
        setLayoutScale(windowScale::scaleOfSetting(settings->value(windowScale::scaleKey())));
        if (mode == windowScale::Mode::Maximised)
            setWindowState(windowState() | Qt::WindowMaximized);
        else if (mode == windowScale::Mode::FullScreen)
            setWindowState(windowState() | Qt::WindowFullScreen);
    }
}

int MainWindow::largestNormalScale() const
{
    const QScreen *s = screen();
    if (!s)
        return windowScale::kNormal;
    // The screen's room less the frame the desktop draws round the window (once it has) and the menu bar.
    const QRect room = s->availableGeometry();
    const QSize decor = frameGeometry().size() - geometry().size();
    return windowScale::largestScale(room.size() - decor - m_chrome, clientSize());
}

void MainWindow::setLayoutScale(int percent)
{
    if (fillsScreen()) {
        // Inside a maximised or full-screen window, between 100 % and the window's whole room.
        m_fitScreen = false;
        m_layoutPercent =
            qBound(windowScale::kNormal, percent, windowScale::largestScale(m_client->size(), clientSize()));
        layOutClient();
        return;
    }
    m_layoutPercent = qBound(windowScale::kNormal, percent, qMax(windowScale::kNormal, largestNormalScale()));
    if (m_normalScale != m_layoutPercent) {
        m_normalScale = m_layoutPercent;
        keepWindowSettings();
    }
    const QRect before = frameGeometry();
    resize(windowScale::scaledSize(clientSize(), m_layoutPercent) + m_chrome);
    layOutClient();
    if (isVisible() && m_centred && screen()) {
        // It grows or shrinks round its centre, and stays whole on its screen.
        const QRect room = screen()->availableGeometry();
        QRect frame(QPoint(), frameGeometry().size());
        frame.moveCenter(before.center());
        frame.moveLeft(qMax(room.left(), qMin(frame.left(), room.right() + 1 - frame.width())));
        frame.moveTop(qMax(room.top(), qMin(frame.top(), room.bottom() + 1 - frame.height())));
        move(frame.topLeft());
    }
}

void MainWindow::zoomIn()
{
    const int largest =
        fillsScreen() ? windowScale::largestScale(m_client->size(), clientSize()) : largestNormalScale();
    setLayoutScale(windowScale::larger(m_layoutPercent, largest));
}

void MainWindow::zoomOut() { setLayoutScale(windowScale::smaller(m_layoutPercent)); }

void MainWindow::toggleFullScreen() { setWindowState(windowState() ^ Qt::WindowFullScreen); }

void MainWindow::layOutClient()
{
    const QSize area = m_client->size();
    const int largest = windowScale::largestScale(area, clientSize());
    if (fillsScreen() && m_fitScreen)
        m_layoutPercent = largest;
    else if (!fillsScreen() && area != windowScale::scaledSize(clientSize(), m_layoutPercent))
        m_layoutPercent = largest; // the window's border dragged: the layout follows it
    m_layoutPercent = qMin(m_layoutPercent, largest);
    const QSize used = windowScale::scaledSize(clientSize(), m_layoutPercent);
    m_scale->apply(m_layoutPercent,
                   QPoint(qMax(0, (area.width() - used.width()) / 2), qMax(0, (area.height() - used.height()) / 2)));
}

void MainWindow::keepWindowSettings()
{
    SettingsService *settings = a.services.settings;
    if (!settings)
        return;
    using windowScale::Mode;
    const Mode mode = isFullScreen() ? Mode::FullScreen : isMaximized() ? Mode::Maximised : Mode::Normal;
    if (settings->value(windowScale::scaleKey()) != QString::number(m_normalScale))
        settings->setValue(windowScale::scaleKey(), QString::number(m_normalScale));
    if (windowScale::modeOfSetting(settings->value(windowScale::modeKey())) != mode)
        settings->setValue(windowScale::modeKey(), windowScale::settingOf(mode));
}

void MainWindow::render()
{
    m_binder->render();
    updateSpokenNames();
}

void MainWindow::updateSpokenNames()
{
    static const char *const kFaces[7] = {"",
                                          QT_TRANSLATE_NOOP("Jeu", "un"),
                                          QT_TRANSLATE_NOOP("Jeu", "deux"),
                                          QT_TRANSLATE_NOOP("Jeu", "trois"),
                                          QT_TRANSLATE_NOOP("Jeu", "quatre"),
                                          QT_TRANSLATE_NOOP("Jeu", "cinq"),
                                          QT_TRANSLATE_NOOP("Jeu", "six")};
    const FormModel &m = a.main;
    // The names come from the game's state: the dice on the table, or the last throw shown again.
    const Dice &dice = a.game.dice();
    const bool lastThrow = !dice.onTable && a.records.state().lastThrowShown;
    for (int i = 0; i < 5; ++i) {
        auto *area = m_client->findChild<ClickLabel *>(frmMain::FondDe(i));
        if (!area)
            continue;
        const bool shown = dice.onTable || lastThrow;
        const int value = dice.value[size_t(i)];
        const bool kept = dice.onTable ? dice.kept[size_t(i)] : lastThrow && dice.keptAtLastThrow[size_t(i)];
        const QString face = shown && value >= 1 && value <= 6 ? QCoreApplication::translate("Jeu", kFaces[value])
                                                               : QCoreApplication::translate("Jeu", "vide");
        setSpokenName(area, QCoreApplication::translate("Jeu", "Dé %1 : %2, %3")
                                .arg(i + 1)
                                .arg(face, kept ? QCoreApplication::translate("Jeu", "gardé")
                                                : QCoreApplication::translate("Jeu", "libre")));
        area->setAccessibleChecked(kept);
    }
    // A category says its score, else that it is free, with the points the preview shows in its box.
    const ScoreSheet &sheet = a.game.sheet();
    for (Category c : kCategories) {
        auto *b = m_client->findChild<QPushButton *>(frmMain::cmdNbre(c));
        if (!b)
            continue;
        const std::optional<int> score = sheet.score(c);
        const std::optional<int> possible = a.game.previewOf(c);
        QString state = QCoreApplication::translate("Jeu", "libre");
        QString box; // the box's own name: what a reader says of the preview, else its text
        if (score) {
            state = spokenPoints(*score);
        } else if (possible) {
            box = *possible <= 1 ? QCoreApplication::translate("Jeu", "%n point possible", nullptr, *possible)
                                 : QCoreApplication::translate("Jeu", "%n points possibles", nullptr, *possible);
            state = QCoreApplication::translate("Jeu", "libre, %1").arg(box);
        }
        setSpokenName(b, QCoreApplication::translate("Jeu", "%1 : %2").arg(b->text(), state));
        setSpokenName(m_client->findChild<QLabel *>(frmMain::etiNbre(c)), box);
    }
    announceNoticeLine(m_savingLine);
    // What the step just drawn said, once the focus is where the step put it; a step that put the
    // focus on a category (the announced combination, the suggestion after the third throw) says so,
    // as the reader's own word of the new focus is cut short by the news.
    const std::optional<Category> announced = a.narrator.announcedCategory();
    QString news = a.narrator.take();
    const QString focus = m.focus();
    if (!news.isEmpty() && focus != m_focusAtLastNews) {
        for (Category c : kCategories)
            if (focus == frmMain::cmdNbre(c) && c != announced)
                news += QLatin1Char(' ')
                        + QCoreApplication::translate("Annonces", "Suggestion : %1.").arg(spokenCategory(c));
    }
    m_focusAtLastNews = focus;
    announceToReader(m_client, news);
}

void MainWindow::keyPressEvent(QKeyEvent *e)
{
    // Keys 1 to 5 keep or release dice 1 to 5, as a click on the die does. On a French keyboard
    // the same keys without Shift give & é " ' (, which count too.
    static constexpr int kKeys[5][2] = {{Qt::Key_1, Qt::Key_Ampersand},
                                        {Qt::Key_2, Qt::Key_Eacute},
                                        {Qt::Key_3, Qt::Key_QuoteDbl},
                                        {Qt::Key_4, Qt::Key_Apostrophe},
                                        {Qt::Key_5, Qt::Key_ParenLeft}};
    const bool plain = !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    for (int i = 0; i < 5 && plain; ++i) {
        if (e->key() != kKeys[i][0] && e->key() != kKeys[i][1])
            continue;
        auto *area = m_client->findChild<QWidget *>(frmMain::FondDe(i));
        if (!e->isAutoRepeat() && area && area->isVisible() && area->isEnabled()) {
            a.game.basculeDe(i);
            render();
        }
        return;
    }
    // D reads the dice again, F the score sheet: the free categories with what the dice would
    // score there, the subtotal, the bonus and the total.
    if (plain && !e->isAutoRepeat() && (e->key() == Qt::Key_D || e->key() == Qt::Key_F)) {
        announceToReader(m_client,
                         e->key() == Qt::Key_D ? diceReading(a.game.dice(), a.records.state().lastThrowShown)
                                               : sheetReading(a.game.sheet(), a.game.dice()),
                         Speech::Reading);
        return;
    }
    // Enter after a third throw with nothing suggested: the focus rests out of sight, and the player
    // hears that a category is to be chosen.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && a.main.focus() == frmMain::cmdBidon
        && a.game.dice().onTable && a.game.dice().throwNumber == 1) {
        announceToReader(m_client, chooseCue(), Speech::Reading);
        return;
    }
    if (e->key() == Qt::Key_Escape && isFullScreen()) {
        toggleFullScreen();
        return;
    }
    QMainWindow::keyPressEvent(e);
}

void MainWindow::buildGameArea()
{
    QWidget *c = m_client;
    for (int i = 0; i < 5; ++i) {
        const DiePlace &d = kDice[i];
        auto *area = static_cast<ClickLabel *>(label(c, "", d.areaX, d.areaY, d.areaSize, d.areaSize, 8.25));
        area->setObjectName(frmMain::FondDe(i));
        area->setAccessibleKind(ClickLabel::Kind::CheckBox);
        connect(static_cast<ClickLabel *>(area), &ClickLabel::clicked, this, [this, i] { a.game.basculeDe(i); });
        addContextTarget(area);
    }
    for (int i = 0; i < 5; ++i) {
        const DiePlace &d = kDice[i];
        auto *shape = new ShapeWidget(ShapeWidget::RoundedSquare, c);
        shape->setObjectName(frmMain::FormeDe(i));
        shape->setGeometry(twRect(d.shapeX, d.shapeY, 3420, 2640));
        for (int k = 0; k < 9; ++k) {
            auto *pip = new ShapeWidget(ShapeWidget::Circle, c);
            pip->setObjectName(frmMain::Rond(k + 1, i));
            pip->setGeometry(twRect(d.pipX + 750 * (k % 3), d.pipY + 750 * (k / 3), 480, 480));
        }
    }

    auto *lancer = button(c, frmMain::cmdLancer, twRect(4320, 7680, 1695, 1455), 9.75);
    QPalette face = lancer->palette();
    face.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0)); // a button face on the grey table
    lancer->setPalette(face);
    setFlatButton(lancer);
    connect(lancer, &QPushButton::clicked, this, [this] { a.game.lanceDes(); });
    addContextTarget(lancer);

    addContextTarget(
        label(c, frmMain::etiLancerDe, 5700, 9480, 1380, 330, 12, true, Qt::AlignRight | Qt::AlignVCenter));
    for (int i = 1; i <= 3; ++i)
        label(c, "", 7080, 9450, 330, 360, 13.5)->setObjectName(frmMain::etiEssai(i));
    addContextTarget(label(c, frmMain::etiTotalDes, 2760, 9600, 1815, 270, 9.75, true, Qt::AlignCenter));
    addContextTarget(label(c, frmMain::etiPointsde, 3000, 9000, 975, 375, 13.5, false, Qt::AlignCenter));

    auto *bidon = button(c, frmMain::cmdBidon, twRect(5880, 15000, 90, 195), 8.25);
    bidon->setAutoDefault(false);
    // The focus sink takes the focus from the game alone: Tab passes it by, and a screen reader
    // neither lists it nor speaks it.
    bidon->setFocusPolicy(Qt::NoFocus);
    hideFromReaders(bidon);

    label(c, frmMain::etiAnnonce, 2865, 6255, 4200, 330, 12);
    label(c, frmMain::etiDommage, 3120, 15, 5000, 330, 12);
}

void MainWindow::buildScoreSheet()
{
    auto *sheet = new QGroupBox(m_client);
    sheet->setObjectName(frmMain::grpScore);
    sheet->setGeometry(twRect(8280, 240, 5775, 6735));
    sheet->setFont(uiFont(8.25));
    addContextTarget(sheet);

    auto *g6 = new QGroupBox(sheet);
    g6->setObjectName(frmMain::grp6);
    g6->setGeometry(twRect(270, 195, 1440, 3900));
    addContextTarget(g6);
    auto *g7 = new QGroupBox(sheet);
    g7->setObjectName(frmMain::grp7);
    g7->setGeometry(twRect(2880, 195, 1440, 4530));
    addContextTarget(g7);

    for (int c = 1; c <= 13; ++c) {
        QGroupBox *frame = c <= 6 ? g6 : g7;
        const int row = kRows[c <= 6 ? c - 1 : c - 7];
        auto *b = button(frame, frmMain::cmdNbre(c), twRect(120, row + 180 - 200 - 195, 1200, 400), 9.75);
        setFlatButton(b, true);
        connect(b, &QPushButton::clicked, this, [this, c] { a.game.entreCategorie(Category(c)); });
        auto *v = label(sheet, "", c <= 6 ? 1920 : 4600, row, 700, 360, 12, true, Qt::AlignCenter);
        v->setObjectName(frmMain::etiNbre(c));
        v->setFrameShape(QFrame::Box);
    }
    label(sheet, frmMain::Label17, 1920, 3840, 700, 240, 8.25, true, Qt::AlignCenter)
        ->setText(QStringLiteral("________"));
    label(sheet, frmMain::Label18, 360, 4155, 1500, 360, 8.25, true, Qt::AlignRight | Qt::AlignVCenter)
        ->setText(QCoreApplication::translate("Jeu", "Sous-total"));
    auto *sub = label(sheet, frmMain::etiSubtotal, 1920, 4155, 700, 360, 12, true, Qt::AlignCenter);
    sub->setFrameShape(QFrame::Box);
    label(sheet, frmMain::Label19, 360, 4725, 1500, 360, 8.25, true, Qt::AlignRight | Qt::AlignVCenter)
        ->setText(QCoreApplication::translate("Jeu", "Bonus :"));
    auto *bonus = label(sheet, frmMain::etiBonus, 1920, 4725, 700, 360, 12, true, Qt::AlignCenter);
    bonus->setFrameShape(QFrame::Box);
    auto *l20 = label(sheet, frmMain::Label20, 120, 5130, 2700, 210, 8.25, true, Qt::AlignCenter);
    l20->setText(QCoreApplication::translate("Jeu", "(40 points"));
    addContextTarget(l20);
    auto *l21 = label(sheet, frmMain::Label21, 120, 5340, 2700, 210, 8.25, true, Qt::AlignCenter);
    l21->setText(QCoreApplication::translate("Jeu", "si sous-total = 65 ou plus)"));
    addContextTarget(l21);
    auto *l22 = label(sheet, frmMain::Label22, 2760, 4750, 2940, 420, 8.25, true, Qt::AlignCenter);
    l22->setText(QCoreApplication::translate("Jeu", "(le Maxi DOIT être supérieur au Mini)"));
    l22->setWordWrap(true);
    addContextTarget(l22);

    auto *pic = new QWidget(sheet);
    pic->setObjectName(frmMain::picScore);
    pic->setGeometry(twRect(360, 5760, 5055, 495));
    auto *actuel =
        label(pic, frmMain::etiScoreActuel, 120, 60, 2760, 375, 9.75, true, Qt::AlignRight | Qt::AlignVCenter);
    addContextTarget(actuel);
    label(pic, frmMain::etiScore0, 3120, 60, 1215, 375, 12, true, Qt::AlignCenter);
    label(sheet, frmMain::etiMaxiScore, 0, 6330, 5775, 300, 9.75, true, Qt::AlignCenter);
}

void MainWindow::buildMenus()
{
    m_commands = new QActionGroup(this);
    m_commands->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    QHash<QString, QMenu *> menus;
    for (const MenuTitle &t : menuTitles()) {
        QMenu *menu = menuBar()->addMenu(t.caption);
        menu->setObjectName(t.name);
        menus.insert(t.name, menu);
        m_actions.insert(t.name, menu->menuAction());
        menu->menuAction()->setObjectName(t.name);
    }
    for (const MenuEntry &e : menuEntries()) {
        QMenu *menu = menus.value(e.menu);
        QAction *act = nullptr;
        if (e.submenu) {
            QMenu *sub = menu->addMenu(e.caption);
            sub->setObjectName(e.name);
            menus.insert(e.name, sub);
            act = sub->menuAction();
        } else {
            act = e.caption == QLatin1String("-") ? menu->addSeparator() : menu->addAction(e.caption);
        }
        act->setObjectName(e.name);
        if (!e.shortcut.isEmpty()) {
            act->setShortcut(QKeySequence(e.shortcut, QKeySequence::PortableText));
            act->setShortcutContext(Qt::WindowShortcut);
        }
        act->setCheckable(e.checkable);
        m_actions.insert(e.name, act);
        m_commands->addAction(act);
    }
    m_context = new QMenu(QCoreApplication::translate("Menus", "menu contextuel"), this);
    m_context->setObjectName(frmMain::mnuContextuel);
    for (const ContextEntry &e : contextEntries()) {
        QAction *act = e.caption == QLatin1String("-") ? m_context->addSeparator() : m_context->addAction(e.caption);
        act->setObjectName(e.name);
        m_actions.insert(e.name, act);
        m_commands->addAction(act);
    }
    // Every command of the menus waits while a modal window is open over the game window or a sound
    // is waited for: a disabled action ignores every trigger, a screen reader's included, and gets
    // back its own state when the hold ends. The menus cannot be opened meanwhile, so nothing shows.
    whenInputHeld(this, [this](bool held) {
        m_soundHeld = held;
        m_commands->setEnabled(!m_blocked && !m_soundHeld);
    });

    auto on = [this](const QString &name, auto fn) { connect(m_actions.value(name), &QAction::triggered, this, fn); };
    on(frmMain::mnuNew, [this] { a.game.newGameCommand(); });
    on(frmMain::mnuNew2, [this] { a.game.newGameCommand(); });
    on(frmMain::mnuSuggere, [this] {
        a.shell.toggleSuggestions();
        render();
    });
    on(frmMain::mnuSon, [this] {
        a.shell.toggleSound();
        render();
    });
    on(frmMain::mnuPointsPossibles, [this] {
        a.setPointsPreview(!a.s.pointsPreviewOn);
        render();
    });
    on(frmMain::mnuLangueFr, [this] {
        a.shell.chooseLanguage(Language::French);
        render();
    });
    on(frmMain::mnuLangueEn, [this] {
        a.shell.chooseLanguage(Language::English);
        render();
    });
    on(frmMain::mnuBest, [this] { a.records.top10Command(); });
    auto boss = [this] {
        a.shell.bossMinimized = true;
        showMinimized();
    };
    on(frmMain::mnuBoss, boss);
    on(frmMain::mnuBoss2, boss);
    on(frmMain::mnuAgrandir, [this] { zoomIn(); });
    on(frmMain::mnuReduire, [this] { zoomOut(); });
    on(frmMain::mnuTailleNormale, [this] { setLayoutScale(windowScale::kNormal); });
    on(frmMain::mnuPleinEcran, [this] { toggleFullScreen(); });
    // Ctrl and the + of the main keys, with or without Shift, as with the keypad's.
    if (QAction *larger = m_actions.value(frmMain::mnuAgrandir))
        larger->setShortcuts({larger->shortcut(), QKeySequence(QStringLiteral("Ctrl+="))});
    on(frmMain::mnuFin, [this] { close(); });
    on(frmMain::mnuFin2, [this] { close(); });
    on(frmMain::mnuLisez, [this] { a.shell.ouvreAide(); });
}

void MainWindow::addContextTarget(QWidget *w)
{
    w->setProperty("quinxContext", true);
    w->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject *o, QEvent *e)
{
    if (o == m_client && e->type() == QEvent::Resize)
        layOutClient();
    if (e->type() == QEvent::MouseButtonPress) {
        auto *me = static_cast<QMouseEvent *>(e);
        auto *target = qobject_cast<QWidget *>(o);
        // A press that a child passed up (a category button, say) is not one on the element itself.
        const bool onItself = target && !target->childAt(me->position().toPoint());
        if (me->button() == Qt::RightButton && onItself && (o == m_client || o->property("quinxContext").toBool())) {
            render();
            m_context->popup(me->globalPosition().toPoint());
            return true;
        }
    }
    return QMainWindow::eventFilter(o, e);
}

void MainWindow::refreshCaption()
{
    a.main.setCaption(a.shell.normalCaption());
    setWindowIcon(gameIcon());
}

void MainWindow::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    if (!m_centred && !fillsScreen()) {
        m_centred = true;
        // Now that the desktop has framed it: no larger than its screen holds.
        if (m_layoutPercent > largestNormalScale())
            setLayoutScale(largestNormalScale());
        if (QScreen *s = screen()) {
            const QRect r = s->availableGeometry();
            move(r.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
        }
    }
    // Qt may show the window again while it is still minimised (after a popup menu closes, say):
    // a minimised window keeps its caption and icon, the disguise included, until it is restored.
    if (!isMinimized())
        refreshCaption();
    render();
}

void MainWindow::showAgain()
{
    // Once minimised, a window keeps its iconic start hint on X11 even after it was restored: hidden
    // and mapped again, it would come back minimised. Hidden, it is made anew, in the normal state.
    const bool remade = !isVisible() && m_iconicHint;
    if (remade) {
        m_iconicHint = false;
        destroy(true, false); // the windows over it (the advice panel, say) stay as they are
    }
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    if (remade) {
        for (QWidget *w : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (w->isWindow() && w->windowHandle())
                w->windowHandle()->setTransientParent(windowHandle());
    }
}

void MainWindow::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::WindowStateChange) {
        if (isMinimized()) {
            m_iconicHint = true;
            if (a.shell.bossMinimized) {
                a.shell.bossMinimized = false;
                a.main.setCaption(QCoreApplication::translate("Jeu", "Dossiers Urgents"));
                setWindowIcon(disguiseIcon());
                render();
            }
        } else {
            const bool fills = fillsScreen();
            if (fills != m_filledScreen) {
                // Maximised or full screen: the layout as large as the screen holds. Back to the
                // normal state: the normal window's scale.
                m_filledScreen = fills;
                m_fitScreen = fills;
                if (!fills)
                    setLayoutScale(m_normalScale);
            }
            layOutClient();
            keepWindowSettings();
            a.main(frmMain::mnuPleinEcran).checked = isFullScreen();
            refreshCaption();
            render();
        }
    }
    QMainWindow::changeEvent(e);
}

bool MainWindow::event(QEvent *e)
{
    if (e->type() == QEvent::WindowBlocked || e->type() == QEvent::WindowUnblocked) {
        m_blocked = e->type() == QEvent::WindowBlocked;
        m_commands->setEnabled(!m_blocked && !m_soundHeld);
    }
    return QMainWindow::event(e);
}

void MainWindow::closeEvent(QCloseEvent *e)
{
    if (a.shell.queryUnload()) {
        if (!fillsScreen() && !isMinimized()) {
            m_normalScale = m_layoutPercent; // the size the window's border was dragged to
            keepWindowSettings();
        }
        e->accept();
    } else
        e->ignore();
}

MainWindowPlace::~MainWindowPlace() { delete m_window.data(); }

GameWindowHost &MainWindowPlace::make()
{
    if (!m_window) {
        m_window = new MainWindow(a);
        m_window->setAttribute(Qt::WA_DeleteOnClose);
    }
    return *m_window;
}

} // namespace quinx
