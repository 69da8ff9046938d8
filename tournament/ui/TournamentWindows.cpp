/*
 * Builds the tournament's three dialogs (setup, standings and trophy) as widgets placed in twips
 * and named after the controls of their form models, and shows, hides, centres and discards them
 * for the tournament. Each dialog hands its clicks to the Tournament and is redrawn from the
 * matching model by a FormBinder. The setup dialog also applies in sync() what comes from the
 * setup itself: the current tab, the entry boxes and the moving buttons. DesktopTournamentViews
 * registers itself as the tournament's views, deletes the dialogs it made, and unhooks itself when
 * destroyed.
 */
#include "TournamentWindows.h"

#include "platform/Colours.h"
#include "platform/qt/Accessibility.h"
#include "platform/qt/GameWindowHost.h"
#include "platform/qt/Widgets.h"
#include "tournament/Tournament.h"
#include "tournament/ui/OptionsNames.h"
#include "tournament/ui/TournoiNames.h"
#include "tournament/ui/TropheeNames.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

namespace quinx {

namespace {

// Title bar only: no close box, no minimise or maximise button.
constexpr Qt::WindowFlags kFixedFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
// Borders and title bar around a client area, in twips.
constexpr int kFrameW = 60;
// These frame sizes are subtracted from the windows' outer sizes in their clientSize().
constexpr int kFrameH = 420;

// Makes a named push button at a rectangle the caller has already converted; it is bold 8.25 point
// unless told otherwise.
QPushButton *button(QWidget *parent, const QString &name, const QRect &r, double pt = 8.25, bool bold = true)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(name);
    b->setGeometry(r);
    b->setFont(uiFont(pt, bold));
    b->setAutoDefault(true); // Enter presses the focused button
    return b;
}

// Every label is a ClickLabel, so any of them can report clicks. Text is left-aligned and
// vertically centred unless an alignment is given.
ClickLabel *label(QWidget *parent, const QString &name, const QRect &r, double pt = 8.25, bool bold = true,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *l = new ClickLabel(parent);
    l->setObjectName(name);
    l->setGeometry(r);
    l->setFont(uiFont(pt, bold));
    l->setAlignment(align);
    l->setTextFormat(Qt::PlainText); // names typed by players are never markup
    return l;
}

// The image is scaled once to the label's rectangle, keeping its proportions, and centred in it;
// through label() it also gets that helper's font and plain-text format.
ClickLabel *picture(QWidget *parent, const QString &name, const QString &file, const QRect &r)
{
    ClickLabel *l = label(parent, name, r);
    l->setPixmap(QPixmap(file).scaled(r.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// Centres the frame within the screen's size; nothing happens when the widget has no screen.
void centre(QWidget *w)
{
    if (QScreen *s = w->screen()) {
        const QRect r = s->geometry();
        const QRect f = w->frameGeometry();
        w->move((r.width() - f.width()) / 2, (r.height() - f.height()) / 2);
    }
}

// Falls back to 1280 by 1024 when there is no widget or no screen.
QSize screenSize(QWidget *w)
{
    QScreen *s = w ? w->screen() : nullptr;
    return s ? s->geometry().size() : QSize(1280, 1024);
}

} // namespace

// ---------------------------------------------------------------- frmOptions

QSize OptionsWindow::clientSize() { return QSize(tw(9060 - kFrameW), tw(qMax(5055 - kFrameH, 4635))); }

// Builds the three tabs and the bottom buttons, then binds the dialog to the tournament's setup
// model. Most actions call the Tournament and then sync(), which brings the tabs, entry boxes and
// moving buttons in line with the setup.
OptionsWindow::OptionsWindow(Tournament &tournament, std::function<void()> openHelp, QWidget *parent)
    : QDialog(parent, kFixedFlags), m_t(tournament), m_openHelp(std::move(openHelp))
{
    setObjectName(frmOptions::form);
    // Qt leaves this dialog out when it decides to quit after the last window closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(uiFont(8.25));
    setBackColour(this, colour::Salmon);
    setFixedSize(clientSize());
    Tournament &t = m_t;

    picture(this, frmOptions::imgLeft, QStringLiteral(":/pictures/tournament_left.svg"), twRect(120, 240, 1080, 3000));
    picture(this, frmOptions::imgCorner, QStringLiteral(":/pictures/tournament_corner.svg"),
            twRect(7920, 120, 960, 960));

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(frmOptions::tbTournoi);
    m_tabs->setGeometry(twRect(1320, 120, 6420, 3960));
    m_tabs->setFont(uiFont(8.25, true));

    // Tab 0: the number of participants.
    auto *tab0 = new QWidget;
    tab0->setObjectName(frmOptions::tab0);
    picture(tab0, frmOptions::icoTab0, QStringLiteral(":/pictures/icon_players.svg"), twRect(240, 240, 480, 480));
    // Even counts sit on the upper row and odd counts on the lower one, shifted 600 twips right.
    // Example: k 2 lands at x 1500, k 3 at 2100, k 4 at 2700, and k 8 at 5100 on the upper row.
    for (int k = 2; k <= 8; ++k) {
        const bool top = k % 2 == 0;
        const int x = top ? 1500 + (k / 2 - 1) * 1200 : 2100 + (k / 2 - 1) * 1200;
        QPushButton *b = button(tab0, frmOptions::cmdNbre(k), twRect(x, top ? 600 : 1260, 495, 495), 9.75);
        connect(b, &QPushButton::clicked, this, [this, k] {
            m_t.optionsNbre(k);
            sync();
        });
    }
    ClickLabel *eti0 = label(tab0, frmOptions::etiTab0, twRect(240, 2280, 5900, 600), 9.75, true, Qt::AlignCenter);
    eti0->setWordWrap(true);
    m_tabs->addTab(tab0, QCoreApplication::translate("Tournoi", "Nombre de Joueurs"));

    // Tab 1: the names.
    auto *tab1 = new QWidget;
    tab1->setObjectName(frmOptions::tab1);
    for (int i = 0; i < 8; ++i) {
        // The slots form two columns of four, 540 twips apart: 0 to 3 at the left, 4 to 7 at 2160.
        // Slot 5 lands at (2160, 660).
        const QRect r = twRect(i < 4 ? 240 : 2160, 120 + (i % 4) * 540, 1800, 420);
        QPushButton *b = button(tab1, frmOptions::cmdPlayer(i), r);
        connect(b, &QPushButton::clicked, this, [this, i] {
            m_t.optionsPlayer(i);
            sync();
        });
    }
    auto *lis = new QListWidget(tab1);
    lis->setObjectName(frmOptions::lisNom);
    lis->setGeometry(twRect(4260, 120, 1860, 2340));
    lis->setFont(uiFont(8.25, true));
    ClickLabel *eti1 = label(tab1, frmOptions::etiTab1, twRect(1860, 2400, 2280, 900), 8.25, true, Qt::AlignCenter);
    eti1->setWordWrap(true);
    picture(tab1, frmOptions::icoTab1a, QStringLiteral(":/pictures/icon_players.svg"), twRect(240, 2400, 480, 480));
    picture(tab1, frmOptions::icoTab1b, QStringLiteral(":/pictures/icon_names.svg"), twRect(780, 2400, 480, 480));
    // Computer participants, beside the roster and the typed names: a level from a small menu.
    QPushButton *ordi = button(tab1, frmOptions::cmdOrdi, twRect(240, 3000, 1500, 375));
    auto *levels = new QMenu(ordi);
    levels->setObjectName(frmOptions::mnuOrdi);
    // The captions are only marked for translation here; each is translated when its action is
    // made.
    const struct {
        advisor::Level level;
        const char *caption;
    } choices[] = {{advisor::Level::Master, QT_TRANSLATE_NOOP("Tournoi", "&Maître : il joue parfaitement")},
                   {advisor::Level::Skilled, QT_TRANSLATE_NOOP("Tournoi", "&Habile : il joue bien")},
                   {advisor::Level::Beginner, QT_TRANSLATE_NOOP("Tournoi", "&Débutant : il joue simplement")}};
    for (int i = 0; i < 3; ++i) {
        QAction *act = levels->addAction(QCoreApplication::translate("Tournoi", choices[i].caption));
        act->setObjectName(frmOptions::mnuOrdiLevel(i));
        act->setIcon(QIcon(QStringLiteral(":/pictures/computer.svg")));
        const advisor::Level level = choices[i].level;
        connect(act, &QAction::triggered, this, [this, level] {
            m_t.optionsComputer(level);
            sync();
        });
    }
    // The menu opens on its first level, which a screen reader then says.
    connect(ordi, &QPushButton::clicked, this, [ordi, levels] {
        // The menu pops up just below the button's lower edge.
        levels->popup(ordi->mapToGlobal(QPoint(0, ordi->height())));
        if (!levels->actions().isEmpty())
            levels->setActiveAction(levels->actions().first());
    });
    // "Nouveau Prénom" needs a little more than 1500 twips in bold: the button and its entry box
    // are widened about the same centre.
    QPushButton *newPlayer = button(tab1, frmOptions::cmdNewPlayer, twRect(4350, kNewPlayerTop, 1680, 375));
    m_newPlayer = newPlayer;
    connect(newPlayer, &QPushButton::clicked, this, [this] {
        m_t.optionsNewPlayer();
        sync();
    });
    m_txtNom = new QLineEdit(tab1);
    m_txtNom->setObjectName(frmOptions::txtNom);
    m_txtNom->setGeometry(twRect(4350, 3000, 1680, 375));
    m_txtNom->setFont(uiFont(8.25, true));
    // Only the player's own edits reach the tournament; text written while m_syncing is set is not
    // sent back.
    connect(m_txtNom, &QLineEdit::textEdited, this, [this](const QString &s) {
        if (!m_syncing)
            m_t.typeName(s);
    });
    m_tabs->addTab(tab1, QCoreApplication::translate("Tournoi", "Prénoms"));

    // Tab 2: the number of games.
    auto *tab2 = new QWidget;
    tab2->setObjectName(frmOptions::tab2);
    for (int i = 0; i < 8; ++i) {
        // The choices form four columns 1080 twips apart on two rows; choice 6 lands at (3660,
        // 1020).
        const QRect r = twRect(1500 + (i % 4) * 1080, i < 4 ? 360 : 1020, 735, 495);
        QPushButton *b = button(tab2, frmOptions::cmdNbreJx(i), r, 9.75);
        connect(b, &QPushButton::clicked, this, [this, i] { m_t.optionsNbreJx(i); });
    }
    QPushButton *other = button(tab2, frmOptions::cmdNbAutre, twRect(2580, kOtherTop, 735, 375));
    m_other = other;
    connect(other, &QPushButton::clicked, this, [this] {
        m_t.optionsNbAutre();
        sync();
    });
    m_txtNbreJx = new QLineEdit(tab2);
    m_txtNbreJx->setObjectName(frmOptions::txtNbreJx);
    m_txtNbreJx->setGeometry(twRect(2580, 2040, 735, 375));
    m_txtNbreJx->setFont(uiFont(8.25, true));
    connect(m_txtNbreJx, &QLineEdit::textEdited, this, [this](const QString &s) {
        if (!m_syncing)
            m_t.typeGameCount(s);
    });
    other->raise(); // the button covers the entry box until it is opened
    label(tab2, frmOptions::Label1, twRect(240, 2640, 5900, 300), 8.25, true, Qt::AlignCenter);
    picture(tab2, frmOptions::icoTab2a, QStringLiteral(":/pictures/icon_rounds.svg"), twRect(240, 2940, 480, 480));
    picture(tab2, frmOptions::icoTab2b, QStringLiteral(":/pictures/die_small.svg"), twRect(780, 2940, 480, 480));
    picture(tab2, frmOptions::icoTab2c, QStringLiteral(":/pictures/trophy.svg"), twRect(5520, 2940, 480, 480));
    m_tabs->addTab(tab2, QCoreApplication::translate("Tournoi", "Nombre de Parties"));

    for (QWidget *page : {tab0, tab1, tab2})
        setBackColour(page, colour::Peach);
    // A tab not open yet keeps a caption that can be read: dark grey, not the faint grey of the style.
    QPalette tabColours = m_tabs->tabBar()->palette();
    // Only the Disabled group changes, so open tabs keep the style's colours.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        tabColours.setColor(QPalette::Disabled, role, QColor(0x50, 0x50, 0x50));
    m_tabs->tabBar()->setPalette(tabColours);

    // Only a tab the player picks reaches the tournament; a change made inside sync() has
    // m_syncing set.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int i) {
        if (!m_syncing)
            m_t.showOptionsTab(i);
    });

    QPushButton *refresh = button(this, frmOptions::cmdRefresh, twRect(2520, 4170, 1800, 390));
    connect(refresh, &QPushButton::clicked, this, [this] {
        m_t.optionsRefresh();
        sync();
    });
    QPushButton *cancel = button(this, frmOptions::cmdCancel, twRect(4740, 4170, 1800, 390));
    connect(cancel, &QPushButton::clicked, this, [this] { m_t.optionsCancel(); });

    // The binder renders the setup model onto this dialog, and every change of that model also
    // runs sync().
    m_binder = new FormBinder(this, &t.options());
    connect(&t.options(), &FormModel::changed, this, &OptionsWindow::sync);
    render();
    sync();
}

void OptionsWindow::render()
{
    m_binder->render();
    sync();
}

// Writes onto the widgets what comes from the setup rather than from the model's controls.
// m_syncing is set meanwhile, so the signals these writes raise are not taken for the player's.
// The binder renders only after the flag is cleared.
void OptionsWindow::sync()
{
    Tournament &t = m_t;
    m_syncing = true;
    for (int i = 0; i < 3; ++i) {
        // A closed tab's accessible name becomes its title followed by "(pas encore)"; an open one
        // gets an empty accessible name back.
        const bool open = t.setup().tabSelectable[size_t(i)];
        m_tabs->setTabEnabled(i, open);
        // Qt does not tell a screen reader that a tab is disabled: its name says so.
        m_tabs->tabBar()->setAccessibleTabName(
            i, open ? QString() : QCoreApplication::translate("Tournoi", "%1 (pas encore)").arg(m_tabs->tabText(i)));
    }
    // setCurrentIndex emits currentChanged; with m_syncing set, that emission does not reach
    // showOptionsTab.
    if (m_tabs->currentIndex() != t.setup().tab)
        m_tabs->setCurrentIndex(t.setup().tab);
    for (QLineEdit *e : {m_txtNom, m_txtNbreJx}) {
        const QString want = e == m_txtNom ? t.setup().typedName : t.setup().typedCount;
        // Writing only a text that differs keeps the caret of a box being typed in, since setText
        // moves it.
        if (e->text() != want)
            e->setText(want);
    }
    m_syncing = false;
    m_binder->render();
    // A button whose entry is open stands above it, and comes back down over it once it closes.
    m_newPlayer->move(m_newPlayer->x(), tw(t.setup().nameEntryOpen ? kNewPlayerEntryTop : kNewPlayerTop));
    m_other->move(m_other->x(), tw(t.setup().countEntryOpen ? kOtherEntryTop : kOtherTop));
    // The names tab's instruction is said when it changes or when its tab comes forward.
    const QString instruction = t.options().text(frmOptions::etiTab1);
    // Off the names tab the instruction becomes empty, so coming back to the tab says it again.
    // While the dialog is hidden nothing is said or recorded.
    const QString told = t.setup().tab == 1 ? instruction : QString();
    if (told != m_toldInstruction && isVisible()) {
        announceAfterOpening(this, told); // after what the reader says of the tab or focus that moved
        m_toldInstruction = told;
    }
    // The serial works as a one-shot request: each new value selects the typed name and focuses
    // its box once, and later syncs with the same value leave the selection alone.
    if (m_selectApplied != t.setup().selectNameSerial) {
        m_selectApplied = t.setup().selectNameSerial;
        m_txtNom->selectAll();
        m_txtNom->setFocus(Qt::OtherFocusReason);
    }
}

// Escape goes to the tournament as a cancel, instead of QDialog closing the dialog itself.
void OptionsWindow::reject() { m_t.optionsCancel(); }

// Close requests are refused, so closing goes through the tournament and discard().
void OptionsWindow::closeEvent(QCloseEvent *e) { e->ignore(); }

// Returning without calling QDialog keeps QDialog from pressing a default button on that Enter.
void OptionsWindow::keyPressEvent(QKeyEvent *e)
{
    // Enter presses the focused button, and "Nouveau Prénom" from anywhere else.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !qobject_cast<QPushButton *>(focusWidget())) {
        m_t.optionsEnter();
        sync();
        return;
    }
    QDialog::keyPressEvent(e);
}

void OptionsWindow::keyReleaseEvent(QKeyEvent *e)
{
    // Help opens on the release of F1, and auto-repeated releases are skipped, so holding the key
    // opens it once.
    if (e->key() == Qt::Key_F1 && !e->isAutoRepeat()) {
        if (m_openHelp)
            m_openHelp();
        return;
    }
    QDialog::keyReleaseEvent(e);
}

// ---------------------------------------------------------------- frmTournoi

QSize StandingsWindow::clientSize()
{
    // Outer 7350 x 5130 twips; the client grows just enough to hold the buttons of the bottom line.
    return QSize(tw(7350 - kFrameW), tw(qMax(5130 - kFrameH, 4440 + 420 + 60)));
}

// Lays out eight fixed rows (place, name, computer mark, best, worst, average), a scores panel
// over the middle columns, two hidden lists and the bottom line. The binder fills all of them from
// the standings model.
StandingsWindow::StandingsWindow(Tournament &tournament, std::function<void()> openHelp, QWidget *parent)
    : QDialog(parent, kFixedFlags), m_t(tournament), m_openHelp(std::move(openHelp))
{
    setObjectName(frmTournoi::form);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(uiFont(8.25));
    setBackColour(this, colour::Peach);
    setFixedSize(clientSize());
    Tournament &t = m_t;

    const struct {
        QString name;
        int x, w;
    } titles[] = {{frmTournoi::Label6, 120, 600},
                  {frmTournoi::Label7, 1080, 1300},
                  {frmTournoi::Label2, 2520, 1560},
                  {frmTournoi::Label3, 4200, 1200},
                  {frmTournoi::Label4, 5640, 1200}};
    for (const auto &c : titles)
        label(this, c.name, twRect(c.x, 120, c.w, 255));

    // The rows are 480 twips apart, from 600 for the first to 3960 for the eighth.
    constexpr int tops[8] = {600, 1080, 1560, 2040, 2520, 3000, 3480, 3960};
    for (int r = 1; r <= 8; ++r) {
        const int y = tops[r - 1];
        label(this, frmTournoi::etiplace(r), twRect(120, y, 495, 285), 8.25, true, Qt::AlignCenter);
        ClickLabel *name = label(this, frmTournoi::etiNom(r), twRect(675, y, 1900, 285), 8.25, true, Qt::AlignCenter);
        name->setKeyboardReachable(); // Tab goes down the rows, each said whole
        sayOnFocusOnly(name);         // the standings' notice says the rows when the window opens
        // r is the 1-based row number, the same number that names the row's controls.
        connect(name, &ClickLabel::clicked, this, [this, r] { m_t.standingsNameClick(r); });
        // A computer participant's mark, at the end of its name.
        ClickLabel *ordi = picture(this, frmTournoi::imaOrdi(r), QStringLiteral(":/pictures/computer.svg"),
                                   twRect(2460, y + 15, 255, 255));
        ordi->setToolTip(QCoreApplication::translate("Tournoi", " Un joueur de l'ordinateur "));
        ordi->hide();
        label(this, frmTournoi::etiBest(r), twRect(2985, y, 975, 285), 8.25, true, Qt::AlignCenter);
        label(this, frmTournoi::etiPire(r), twRect(4275, y, 975, 285), 8.25, true, Qt::AlignCenter);
        ClickLabel *avg = label(this, frmTournoi::etiMoy(r), twRect(5670, y, 975, 285), 8.25, true, Qt::AlignCenter);
        connect(avg, &ClickLabel::clicked, this, [this, r] { m_t.standingsAverageClick(r); });
        sayOnFocusOnly(avg);
    }

    // The scores panel, over the best and worst columns, to the right edge of the worst scores
    // (5250): at 1695 twips wide a computer's name in capitals, "ORDI DÉBUTANT 2", was cut.
    constexpr int kScoresLeft = 2640, kScoresWidth = 5250 - kScoresLeft;
    ClickLabel *scores =
        label(this, frmTournoi::etiScores, twRect(kScoresLeft, 600, kScoresWidth, 240), 9.75, true, Qt::AlignCenter);
    setBackColour(scores, 0x008080);
    setTextColour(scores, 0xFFFFC0);
    connect(scores, &ClickLabel::clicked, this, [this] { m_t.standingsHideScores(); });
    auto *jeux = new QListWidget(this);
    jeux->setObjectName(frmTournoi::lisJeux);
    jeux->setGeometry(twRect(kScoresLeft, 840, kScoresWidth, 3180));
    jeux->setFont(uiFont(8.25, false));
    jeux->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    jeux->setTextElideMode(Qt::ElideNone);
    // The filter sits on the list's viewport, where its mouse releases arrive.
    jeux->viewport()->installEventFilter(this);
    QPushButton *hide = button(this, frmTournoi::cmdScores, twRect(kScoresLeft, 3960, kScoresWidth, 375));
    connect(hide, &QPushButton::clicked, this, [this] { m_t.standingsHideScores(); });

    // The hidden work lists of the ranking.
    for (const QString &n : {frmTournoi::lisClassMoy, frmTournoi::lisGood}) {
        auto *l = new QListWidget(this);
        l->setObjectName(n);
        l->setGeometry(twRect(0, 0, 100, 100));
        l->hide();
        hideFromReaders(l); // a list that only sorts: nothing a player reads
    }

    // The bottom line.
    ClickLabel *info =
        picture(this, frmTournoi::etiIconInfo, QStringLiteral(":/pictures/info.svg"), twRect(120, 4380, 480, 480));
    connect(info, &ClickLabel::clicked, this, [this] { m_t.standingsInfoClick(); });
    ClickLabel *next = label(this, frmTournoi::etiInfo, twRect(1500, 4470, 3000, 300), 8.25, true, Qt::AlignCenter);
    next->setFrameShape(QFrame::Box);
    setBackColour(next, 0x8BF8EF);
    QPushButton *ok = button(this, frmTournoi::cmdOK, twRect(5280, 4440, 1815, 420));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { m_t.standingsContinue(); });
    QPushButton *retour = button(this, frmTournoi::cmdRetour, twRect(690, 4440, 2250, 420));
    connect(retour, &QPushButton::clicked, this, [this] { m_t.standingsRetour(); });
    QPushButton *again = button(this, frmTournoi::cmdNew, twRect(3000, 4440, 2220, 420));
    connect(again, &QPushButton::clicked, this, [this] { m_t.standingsNew(); });
    // cmdFin takes the same rectangle as cmdOK; the model view makes exactly one of the two
    // visible.
    QPushButton *quit = button(this, frmTournoi::cmdFin, twRect(5280, 4440, 1815, 420));
    connect(quit, &QPushButton::clicked, this, [this] { m_t.standingsQuit(); });

    m_binder = new FormBinder(this, &t.standings());
    connect(&t.standings(), &FormModel::changed, this, [next] {
        // etiInfo is sized to its text, in the middle of the bottom line.
        const int w = next->fontMetrics().horizontalAdvance(next->text()) + 12;
        // Example: a text 200 pixels wide gives a width of 212 and a left edge 106 pixels left of
        // tw(3630).
        next->setGeometry(tw(3630) - w / 2, next->y(), w, next->height());
    });
    render();
}

// After the binder renders, the name and average of an empty row lose the focus, so Tab walks only
// over participants. etiInfo is then sized as in the change handler, so it is right even when no
// change has fired.
void StandingsWindow::render()
{
    m_binder->render();
    // Tab reaches the rows that hold a participant, and their averages.
    for (int r = 1; r <= 8; ++r)
        for (const QString &n : {frmTournoi::etiNom(r), frmTournoi::etiMoy(r)})
            if (auto *l = findChild<ClickLabel *>(n))
                l->setFocusPolicy(l->text().isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
    if (auto *next = findChild<QLabel *>(frmTournoi::etiInfo)) {
        const int w = next->fontMetrics().horizontalAdvance(next->text()) + 12;
        next->setGeometry(tw(3630) - w / 2, next->y(), w, next->height());
    }
}

// Before the end, cmdOK is shown and takes the focus; at the end it is hidden and cmdRetour takes
// it.
void StandingsWindow::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // The focus starts on the way on, not on a row: Enter continues (or goes back to the game).
    for (const QString &n : {frmTournoi::cmdOK, frmTournoi::cmdRetour})
        if (auto *b = findChild<QPushButton *>(n); b && !b->isHidden()) {
            b->setFocus(Qt::OtherFocusReason);
            break;
        }
    // The standings are said once the reader has named the window and its button.
    announceAfterOpening(this, m_t.spokenStandings());
}

void StandingsWindow::closeEvent(QCloseEvent *e) { e->ignore(); }

// Escape is handed to the tournament rather than closing the dialog.
void StandingsWindow::reject() { m_t.standingsEscape(); }

void StandingsWindow::keyReleaseEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_F1 && !e->isAutoRepeat()) {
        if (m_openHelp)
            m_openHelp();
        return;
    }
    QDialog::keyReleaseEvent(e);
}

// A left click released on the scores list hides the scores; returning false lets the list handle
// the click as well.
bool StandingsWindow::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
        m_t.standingsHideScores();
        return false;
    }
    return QDialog::eventFilter(o, e);
}

// ---------------------------------------------------------------- frmTrophée

QSize TrophyWindow::clientSize() { return QSize(tw(1935), tw(3195)); }

// The picture and the winner's name both close the trophy through the tournament, as does a left
// click elsewhere in the window.
TrophyWindow::TrophyWindow(Tournament &tournament, QWidget *parent) : QDialog(parent, kFixedFlags), m_t(tournament)
{
    setObjectName(frmTrophee::form);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(uiFont(8.25));
    setBackColour(this, colour::Salmon);
    setFixedSize(clientSize());
    ClickLabel *img =
        picture(this, frmTrophee::Image3, QStringLiteral(":/pictures/trophy.svg"), twRect(240, 120, 1380, 2250));
    img->setAccessibleName(QCoreApplication::translate("Tournoi", "Le trophée du vainqueur"));
    connect(img, &ClickLabel::clicked, this, [this] { m_t.fermeTrophee(); });
    ClickLabel *win = label(this, frmTrophee::etiWin, twRect(0, 2640, 1935, 375), 8.25, true, Qt::AlignCenter);
    setBackColour(win, colour::Peach);
    connect(win, &ClickLabel::clicked, this, [this] { m_t.fermeTrophee(); });
    m_binder = new FormBinder(this, &m_t.trophy());
    render();
}

// The winner is the first row of the standings state; with no rows the accessible name is left
// empty.
void TrophyWindow::render()
{
    m_binder->render();
    // The window's name says who won: it has nothing else a reader could focus.
    const QList<StandingRow> &rows = m_t.standingsState().rows;
    setAccessibleName(
        rows.isEmpty() ? QString()
                       : QCoreApplication::translate("Tournoi", "Et le vainqueur est : %1 !").arg(rows.first().name));
}

// Escape is ignored; the player closes the trophy by clicking.
void TrophyWindow::reject() {}

void TrophyWindow::closeEvent(QCloseEvent *e) { e->ignore(); }

void TrophyWindow::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton) {
        m_t.fermeTrophee();
        return;
    }
    QDialog::mouseReleaseEvent(e);
}

// ---------------------------------------------------------------- the rules' window operations

namespace {
// Ends the dialog's exec with result 0 if it is running and hides it. It is then deleted once
// control is back in the event loop, so a call made from within the dialog's own handlers or its
// exec does not destroy it under them. A null pointer is ignored.
void discard(QDialog *w)
{
    if (!w)
        return;
    w->done(0);
    w->hide();
    w->deleteLater();
}
} // namespace

// Registering in the constructor makes this object the tournament's views from the start.
DesktopTournamentViews::DesktopTournamentViews(Tournament &tournament, GameWindowHost &game,
                                               std::function<void()> openHelp, QObject *parent)
    : QObject(parent), m_t(tournament), m_game(game), m_gameWidget(&game.widget()), m_openHelp(std::move(openHelp))
{
    m_t.setViews(this);
}

// The tournament is unhooked only if it still points here, which leaves a newer views object in
// place. The three dialogs are deleted directly, and deleting a null pointer does nothing.
DesktopTournamentViews::~DesktopTournamentViews()
{
    if (m_t.views() == this)
        m_t.setViews(nullptr);
    delete m_trophy.data();
    delete m_standings.data();
    delete m_options.data();
}

void DesktopTournamentViews::centreStandings()
{
    if (m_standings)
        centre(m_standings);
}

// Nothing happens when the game widget pointer is null.
void DesktopTournamentViews::enableMain(bool enabled)
{
    if (m_gameWidget)
        m_gameWidget->setEnabled(enabled);
}

// Ends the application's event loop with code 0.
void DesktopTournamentViews::quitProgram() { QCoreApplication::exit(0); }

// Each call makes a fresh setup dialog: any earlier one is discarded, and the setup is loaded
// before the new dialog's first render reads it.
void DesktopTournamentViews::showOptions(bool modal)
{
    discard(m_options);
    m_t.optionsLoad();
    auto *w = new OptionsWindow(m_t, m_openHelp);
    m_options = w;
    w->render();
    w->adjustSize();
    centre(w);
    if (modal) {
        w->setWindowModality(Qt::ApplicationModal);
        // exec runs a nested event loop during which this object or the dialog can be destroyed,
        // or m_options replaced. The guards check all three before the pointer is cleared and the
        // dialog deleted.
        QPointer<OptionsWindow> guard(w);
        QPointer<DesktopTournamentViews> self(this);
        w->exec();
        if (self && guard && m_options == guard) {
            m_options = nullptr;
            guard->deleteLater();
        }
    } else {
        w->show();
        // The dialog is centred again once shown, when the frame counts in frameGeometry.
        centre(w);
    }
}

void DesktopTournamentViews::closeOptions()
{
    QDialog *w = m_options;
    m_options = nullptr;
    discard(w);
}

// Unlike the setup, an existing standings dialog is kept and rendered again.
void DesktopTournamentViews::showStandings(bool modal)
{
    letReaderCatchUp(); // the last entry of the round is said before the standings
    StandingsWindow *w = m_standings;
    if (!w) {
        w = new StandingsWindow(m_t, m_openHelp);
        m_standings = w;
    }
    w->render();
    centre(w);
    if (modal) {
        w->setWindowModality(Qt::ApplicationModal);
        QPointer<StandingsWindow> guard(w);
        QPointer<DesktopTournamentViews> self(this);
        w->exec();
        if (self && guard && m_standings == guard) {
            // Closed some other way than "On peut continuer": discarded all the same.
            m_standings = nullptr;
            m_t.standingsClosed();
            guard->deleteLater();
        }
    } else {
        // Modality is reset because an earlier modal showing leaves ApplicationModal set on the
        // reused dialog.
        w->setWindowModality(Qt::NonModal);
        w->show();
        centre(w);
    }
}

void DesktopTournamentViews::closeStandings()
{
    QDialog *w = m_standings;
    m_standings = nullptr;
    discard(w);
}

// Nothing is shown without a standings dialog. The standings move to the right edge of the screen,
// and the trophy appears just to their left without taking the focus. Example: on a 1280 by 1024
// screen, with a standings frame 500 wide at y 200 and a trophy frame of 150 by 250, the trophy
// goes to x 630 and y (1024 − 200) / 2 − 125 = 287.
void DesktopTournamentViews::showTrophy()
{
    StandingsWindow *s = m_standings;
    if (!s)
        return;
    const QSize screen = screenSize(s);
    const QRect sf = s->frameGeometry();
    s->move(screen.width() - sf.width(), s->y());
    discard(m_trophy);
    auto *t = new TrophyWindow(m_t);
    m_trophy = t;
    // Beside the standings, which keep the keyboard: their notice names the winner to a reader.
    t->setAttribute(Qt::WA_ShowWithoutActivating);
    t->render();
    t->show();
    const QRect tf = t->frameGeometry();
    const QRect sNow = s->frameGeometry();
    // Both frames are read after show, so their borders are included.
    t->move(screen.width() - sNow.width() - tf.width(), (screen.height() - sNow.y()) / 2 - tf.height() / 2);
}

void DesktopTournamentViews::closeTrophy()
{
    QDialog *w = m_trophy;
    m_trophy = nullptr;
    discard(w);
}

// Showing asks the host to show the game window again and redraw it, while hiding hides only its
// widget. Nothing happens when the game widget pointer is null.
void DesktopTournamentViews::showMain(bool shown)
{
    if (!m_gameWidget)
        return;
    if (shown) {
        m_game.showAgain();
        m_game.render();
    } else {
        m_gameWidget->hide();
    }
}

} // namespace quinx
