/*
 * Shows the master's advice in three linked pieces: marks drawn over the game window's dice and
 * score buttons, a non-modal tool dialog that lists every choice with its expected score, and a
 * command that connects the two to the advice menu entries, the advisor and the game model. A
 * request finds the current moment, creates and places the panel, and either shows the advice at
 * once or marks itself pending and shows progress until the advisor's ready signal calls
 * giveAdvice. Each model change goes through refresh, which compares a key of the current turn,
 * throw and dice with the key of the advice shown. When the key differs, the marks and the pending
 * request are dropped; when only the kept dice differ, the marks are laid again. advicePanelPlace
 * does the placement arithmetic, with no widgets, so placePanel only gathers screen, frame and
 * sheet rectangles for it.
 */
#include "AdvicePanel.h"

#include "advisor/Advisor.h"
#include "advisor/ui/AdviceMenuNames.h"
#include "advisor/ui/AdviceNames.h"
#include "engine/Core.h"
#include "engine/ui/MainNames.h"
#include "platform/Colours.h"
#include "platform/WindowScale.h"
#include "platform/qt/GameWindowHost.h"
#include "platform/qt/LayoutScale.h"
#include "platform/qt/Widgets.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace quinx {

using namespace frmConseil;

namespace {

constexpr int kMarkColour = 0xFF7A00;    // apart from the kept die's #00C0C0 and the free die's #80FFFF
constexpr int kReleaseColour = 0xD0006F; // and apart from the mark of a die to keep
// The list's cells and the panel's background reuse the game's own free-cell and kept-frame
// colours.
constexpr int kCells = colour::FreeCell;
constexpr int kFrames = colour::KeptFrame;

// Takes a 0xRRGGBB value and forces full opacity, so 0xFF7A00 becomes the opaque ARGB 0xFFFF7A00.
QColor rgb(int v) { return QColor::fromRgb(QRgb(0xFF000000u | quint32(v))); }

// Plain text keeps advice strings from being read as rich text, and word wrap lets a long advice
// line break inside a narrow panel.
QLabel *plainLabel(QWidget *parent, const QString &name, double pt, bool bold)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setFont(uiFont(pt, bold));
    l->setWordWrap(true);
    return l;
}

// A headline line said with what it shows: a screen reader hears a label's name, not its text.
// The label's text after its title, unless the text begins with that title already ("Espérance
// finale : 248,5"), which a reader would say twice.
void sayWithText(QLabel *l, const QString &title)
{
    // For example, the title "Conseil" and the text "Garder les 6" give the name "Conseil : Garder
    // les 6".
    l->setAccessibleName(l->text().startsWith(title)
                             ? l->text()
                             : QCoreApplication::translate("Conseil", "%1 : %2").arg(title, l->text()));
}

} // namespace

// ---------------------------------------------------------------- the marks

AdviceMark::AdviceMark(QWidget *parent, Kind kind) : QWidget(parent), m_kind(kind)
{
    // A mark lies over a die or a score button, so clicks pass through it to the control below, it
    // never takes focus, and it stays hidden until placeMarks sets its geometry.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void AdviceMark::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // The 1.5 pixel inset keeps half of the 3 pixel pen inside the widget. A 60 by 60 mark gives a
    // 57 by 57 rectangle with corners of radius 57 / 8 = 7.125.
    const QRectF r = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    const double radius = qMin(r.width(), r.height()) / 8.0;
    if (m_kind == Kind::Take) {
        p.setPen(QPen(rgb(kMarkColour), 3));
        p.drawRoundedRect(r, radius, radius);
        return;
    }
    // A release mark is dashed and uses another colour, so it cannot be confused with the solid
    // mark of a die to keep.
    QPen dashes(rgb(kReleaseColour), 3, Qt::DashLine, Qt::FlatCap);
    p.setPen(dashes);
    p.drawRoundedRect(r, radius, radius);
    // A cross on a white disc at the top right corner: this die goes back on the table.
    const double d = qMax(14.0, r.width() / 6.0);
    // The disc is at least 14 pixels wide: a 57 pixel rectangle gives max(14, 9.5) = 14, and a 117
    // pixel one gives 19.5.
    const QRectF disc(r.right() - d - 1, r.top() + 1, d, d);
    p.setPen(QPen(rgb(kReleaseColour), 2));
    p.setBrush(Qt::white);
    p.drawEllipse(disc);
    // The cross spans the middle 40 percent of the disc, 30 percent in from each side.
    const QRectF x = disc.adjusted(d * 0.3, d * 0.3, -d * 0.3, -d * 0.3);
    p.setPen(QPen(rgb(kReleaseColour), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(x.topLeft(), x.bottomRight());
    p.drawLine(x.topRight(), x.bottomLeft());
}

// ---------------------------------------------------------------- the panel

AdvicePanel::AdvicePanel(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    // Other code finds the panel and its controls by these object names, which come from
    // AdviceNames.h.
    setObjectName(frmConseil::window);
    setWindowTitle(QCoreApplication::translate("Conseil", "Conseil du maître"));
    setWindowIcon(gameIcon());
    setModal(false);
    setAttribute(Qt::WA_ShowWithoutActivating); // the game keeps the keyboard
    setFont(uiFont(8.25, false));
    setBackColour(this, kFrames);
    setAccessibleName(QCoreApplication::translate("Conseil", "Conseil du maître"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(6);

    // These fixed accessible names hold only until sayWithText puts each label's text into its
    // name.
    m_advice = plainLabel(this, etiConseil, 11, true);
    m_advice->setAccessibleName(QCoreApplication::translate("Conseil", "Conseil"));
    layout->addWidget(m_advice);
    m_expected = plainLabel(this, etiEsperance, 9.75, false);
    m_expected->setAccessibleName(QCoreApplication::translate("Conseil", "Espérance finale"));
    layout->addWidget(m_expected);

    // The progress line and bar are visible only between showProgress and the next showAdvice or
    // showIdle, which hides them again.
    m_progressText = plainLabel(this, etiCalcul, 8.25, false);
    m_progressText->setText(QCoreApplication::translate("Conseil", "Le maître prépare ses tables : un instant..."));
    layout->addWidget(m_progressText);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(prgCalcul);
    m_progress->setRange(0, 100);
    m_progress->setAccessibleName(QCoreApplication::translate("Conseil", "Préparation du conseil"));
    layout->addWidget(m_progress);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(lstChoix);
    m_list->setAccessibleName(QCoreApplication::translate("Conseil", "Les choix possibles, du meilleur au moins bon"));
    // The columns are the choice, its expected final score and, through costText, how far it falls
    // below the best choice.
    m_list->setColumnCount(3);
    m_list->setHeaderLabels({QCoreApplication::translate("Conseil", "Choix"),
                             QCoreApplication::translate("Conseil", "Espérance"),
                             QCoreApplication::translate("Conseil", "Écart")});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAlternatingRowColors(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setFont(uiFont(8.25, false));
    // The choice column takes all spare width, and the two number columns shrink to their
    // contents.
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_list->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_list->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    QPalette pal = m_list->palette();
    pal.setColor(QPalette::Base, rgb(kCells));
    pal.setColor(QPalette::AlternateBase, rgb(0xB8FFFF));
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::Highlight, rgb(colour::Blue));
    m_list->setPalette(pal);
    layout->addWidget(m_list, 1);

    auto *close = new QPushButton(QCoreApplication::translate("Conseil", "Fermer"), this);
    close->setObjectName(cmdFermer);
    close->setAutoDefault(true);
    close->setAccessibleName(QCoreApplication::translate("Conseil", "Fermer le conseil"));
    // QDialog's close ends in a rejection, which emits finished, and the command's handler for
    // that signal hides the marks.
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    layout->addWidget(close, 0, Qt::AlignRight);

    setTabOrder(m_list, close);
    resize(preferredSize());
    // A new panel starts with the between-turns message until it gets a request.
    showIdle(Idle::BetweenTurns);
}

void AdvicePanel::keyPressEvent(QKeyEvent *e)
{
    // F7 from the panel gives the keyboard back to the game.
    if (e->key() == Qt::Key_F7 && parentWidget()) {
        parentWidget()->activateWindow();
        return;
    }
    QDialog::keyPressEvent(e);
}

void AdvicePanel::clearList()
{
    // Returning early on an empty list saves a clear and a repaint on each idle refresh.
    if (m_list->topLevelItemCount() == 0)
        return;
    m_list->clear();
    // The rows go at once, even while the game window keeps the event loop busy (a sound that
    // plays to its end, a question after an entry).
    m_list->viewport()->update();
}

// While the table is computed, the advice and expectation lines are hidden, so the line over the
// bar is the only text.
void AdvicePanel::showProgress(int percent)
{
    // One line says that the master is busy: the one over the bar.
    m_advice->hide();
    m_expected->hide();
    m_progressText->show();
    m_progress->show();
    m_progress->setValue(percent);
    clearList();
}

void AdvicePanel::showAdvice(const advisor::Moment &m, const std::vector<advisor::Choice> &list)
{
    m_progressText->hide();
    m_progress->hide();
    m_advice->show();
    m_expected->show();
    clearList();
    if (list.empty())
        return;
    // The list is best first, so its first entry gives the headline, the expectation and the
    // reference that costText measures each row against.
    const double best = list.front().expected;
    m_advice->setText(advisor::choiceText(list.front(), m));
    m_expected->setText(advisor::expectationText(best));
    sayWithText(m_advice, QCoreApplication::translate("Conseil", "Conseil"));
    sayWithText(m_expected, QCoreApplication::translate("Conseil", "Espérance finale"));
    QFont bold = m_list->font();
    bold.setBold(true);
    for (const advisor::Choice &c : list) {
        auto *item = new QTreeWidgetItem(
            m_list, {advisor::choiceText(c, m), advisor::scoreText(c.expected), advisor::costText(best, c.expected)});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        // The count is 1 right after the first row is added, so only the best choice is bold.
        if (m_list->topLevelItemCount() == 1)
            for (int col = 0; col < 3; ++col)
                item->setFont(col, bold);
    }
    // Selecting the first row means a move of focus to the list starts on the best choice.
    m_list->setCurrentItem(m_list->topLevelItem(0));
}

void AdvicePanel::showIdle(Idle why)
{
    m_progressText->hide();
    m_progress->hide();
    m_advice->show();
    m_expected->show();
    clearList();
    switch (why) {
    case Idle::DiceChanged:
        m_advice->setText(QCoreApplication::translate("Conseil", "Les dés ont changé."));
        m_expected->setText(QCoreApplication::translate("Conseil", "Appuie sur F7 pour un nouveau conseil."));
        break;
    case Idle::BetweenTurns:
        m_advice->setText(QCoreApplication::translate("Conseil", "Pas de conseil pour l'instant."));
        m_expected->setText(QCoreApplication::translate("Conseil", "Lance les dés, puis appuie sur F7."));
        break;
    case Idle::GameOver:
        m_advice->setText(QCoreApplication::translate("Conseil", "La partie est finie."));
        m_expected->setText(QCoreApplication::translate("Conseil", "Appuie sur F8 pour son analyse."));
        break;
    case Idle::Tournament:
        m_advice->setText(QCoreApplication::translate("Conseil", "Pas de conseil pendant un tournoi."));
        m_expected->setText(QCoreApplication::translate("Conseil", "Le maître se tait jusqu'à la fin du tournoi."));
        break;
    }
    // The names are recomputed after every message, so a screen reader hears the new text and not
    // what was there before.
    sayWithText(m_advice, QCoreApplication::translate("Conseil", "Conseil"));
    sayWithText(m_expected, QCoreApplication::translate("Conseil", "Espérance finale"));
}

// ---------------------------------------------------------------- the command

AdviceCommand::AdviceCommand(GameWindowHost &window, Core &core, advisor::Advisor &advisor)
    : QObject(&window.widget()), w(window), a(core), m_advisor(advisor)
{
    // Each of the five dice gets one keep mark and one release mark, made once as children of the
    // client area and only moved and shown later.
    QWidget *client = w.client();
    for (int i = 0; i < 5; ++i) {
        m_dieMarks[size_t(i)] = new AdviceMark(client);
        m_dieMarks[size_t(i)]->setObjectName(imaGarde(i));
        m_releaseMarks[size_t(i)] = new AdviceMark(client, AdviceMark::Kind::Release);
        m_releaseMarks[size_t(i)]->setObjectName(imaLibere(i));
    }
    m_categoryMark = new AdviceMark(client);
    m_categoryMark->setObjectName(imaCase);

    // Both advice entries, the menu's and the context menu's, ask for advice. An entry the window
    // does not have is skipped.
    for (const QString &name : {adviceMenus::mnuConseil, adviceMenus::mnuConseil2})
        if (QAction *act = w.action(name))
            connect(act, &QAction::triggered, this, &AdviceCommand::request);
    connect(&a.main, &FormModel::changed, this, &AdviceCommand::refresh);
    // Progress reaches the panel only while a request waits; a table computed for some other
    // reason changes nothing on screen.
    connect(&m_advisor, &advisor::Advisor::progress, this, [this](int percent) {
        if (m_pending && m_panel)
            m_panel->showProgress(percent);
    });
    // A ready signal with no pending request is ignored, and so is one that arrives after refresh
    // has cancelled the request because the dice changed.
    connect(&m_advisor, &advisor::Advisor::ready, this, [this] {
        if (!m_pending)
            return;
        m_pending = false;
        giveAdvice();
    });
    refresh();
}

AdviceCommand::Key AdviceCommand::keyNow() const
{
    // The key holds the number of turns, the throws of the last turn, whether that turn is
    // entered, and the dice on the table with their values; any change in these ends the advice
    // shown.
    const GameRecord &r = a.game.gameRecord();
    const size_t throws = r.turns.empty() ? 0 : r.turns.back().throws.size();
    const bool entered = !r.turns.empty() && r.turns.back().category.has_value();
    return {r.turns.size(), throws, entered, a.game.dice().onTable, a.game.dice().value};
}

void AdviceCommand::refresh()
{
    // value_or makes an empty key compare equal to itself, so a remembered key must exist and
    // differ before the marks, the key and the pending request are dropped.
    if ((m_advised || m_pending) && keyNow() != m_advised.value_or(keyNow())) {
        clearMarks();
        m_advised.reset();
        m_pending = false;
    }
    // The same throw with another die kept or released: the advice stands, its marks follow the
    // dice (a die just kept that the advice throws again is marked to release).
    if (m_best && m_advised && *m_advised == keyNow()) {
        // The marks are laid again only when the kept dice differ from those they were laid for;
        // otherwise they stay where they are.
        const std::optional<advisor::Moment> m = advisor::momentOf(a.game, a.s.tournamentActive);
        if (m && m->kept != m_markedKept)
            placeMarks(*m, *m_best);
    }
    showState();
}

void AdviceCommand::showState()
{
    if (!m_panel || m_pending || (m_advised && *m_advised == keyNow()))
        return; // nothing to show yet, or the progress or the advice of these very dice
    using Idle = AdvicePanel::Idle;
    // The checks go from the strongest reason to the weakest: tournament, every category filled, a
    // throw still open, and otherwise between turns. The tournament case is already handled, so
    // momentOf is asked without it.
    if (a.s.tournamentActive)
        m_panel->showIdle(Idle::Tournament);
    else if (a.game.sheet().filledCount() >= kCategoryCount)
        m_panel->showIdle(Idle::GameOver);
    else if (advisor::momentOf(a.game, false))
        m_panel->showIdle(Idle::DiceChanged);
    else
        m_panel->showIdle(Idle::BetweenTurns);
}

// Returns the panel's frame rectangle and the game window's top-left corner, trying in turn: right
// of the window, left of it, under it, over it, a narrower panel on the wider side, the window
// slid left, and last over the window. For example, on a 1920 wide screen a window ending at x =
// 899 leaves 1919 - 899 - 6 = 1014 pixels on its right, so a 400 pixel panel starts at x = 906.
PanelPlace advicePanelPlace(const QRect &screen, const QRect &window, const QRect &sheet, const QSize &panel,
                            const QSize &least)
{
    constexpr int gap = 6;
    const int height = qMin(panel.height(), screen.height());
    // Level with the game window's top, pushed up to stay on the screen.
    const int sideTop = qMax(screen.top(), qMin(window.top(), screen.bottom() + 1 - height));
    const int roomRight = screen.right() - window.right() - gap;
    const int roomLeft = window.left() - screen.left() - gap;
    const auto right = [&](const QRect &w, int width) { return QRect(w.right() + 1 + gap, sideTop, width, height); };
    const auto left = [&](int width) { return QRect(window.left() - gap - width, sideTop, width, height); };

    if (roomRight >= panel.width())
        return {right(window, panel.width()), window.topLeft()};
    if (roomLeft >= panel.width())
        return {left(panel.width()), window.topLeft()};
    // Under or over the game window, at its right, under or over the sheet.
    const int width = qMin(panel.width(), screen.width());
    // The panel's right edge lines up with the window's right edge, then the panel is pushed back
    // inside the screen on either side.
    const int underLeft = qMax(screen.left(), qMin(window.right() + 1 - width, screen.right() + 1 - width));
    if (screen.bottom() - window.bottom() - gap >= panel.height())
        return {QRect(underLeft, window.bottom() + 1 + gap, width, panel.height()), window.topLeft()};
    if (window.top() - screen.top() - gap >= panel.height())
        return {QRect(underLeft, window.top() - gap - panel.height(), width, panel.height()), window.topLeft()};
    // A narrower panel on the side with more room.
    if (qMax(roomRight, roomLeft) >= least.width())
        return roomRight >= roomLeft ? PanelPlace{right(window, roomRight), window.topLeft()}
                                     : PanelPlace{left(roomLeft), window.topLeft()};
    // The game window slides left just enough for the panel at its right.
    const int room = screen.width() - window.width() - gap;
    if (room >= least.width()) {
        const int narrowed = qMin(panel.width(), room);
        QRect moved = window;
        moved.moveLeft(qMin(window.left(), screen.right() + 1 - narrowed - gap - window.width()));
        return {right(moved, narrowed), moved.topLeft()};
    }
    // A small screen: over the game window, left of the sheet, at the bottom of the screen.
    const int narrowed = qMax(1, qMin(panel.width(), sheet.left() - gap - screen.left()));
    return {QRect(qMax(screen.left(), sheet.left() - gap - narrowed), screen.bottom() + 1 - height, narrowed, height),
            window.topLeft()};
}

AdvicePanel *AdviceCommand::ensurePanel()
{
    // The panel is created on the first request and kept afterwards; closing it only hides it, and
    // the finished handler clears the marks.
    if (!m_panel) {
        m_panel = new AdvicePanel(&w.widget());
        connect(m_panel, &QDialog::finished, this, [this] { clearMarks(); });
        // The panel's texts grow with the game window's layout, and it keeps its place beside it.
        if (LayoutScale *game = LayoutScale::of(w.client())) {
            auto *own = new LayoutScale(m_panel, LayoutScale::Kind::Laid);
            own->apply(game->percent());
            // The connection's context is the panel, so it ends when the panel is destroyed.
            connect(game, &LayoutScale::changed, m_panel, [this, own](int percent) {
                own->apply(percent);
                if (m_panel->isVisible())
                    placePanel();
            });
        }
    }
    return m_panel;
}

void AdviceCommand::placePanel()
{
    QWidget &game = w.widget();
    const QScreen *screen = game.screen();
    const auto *sheet = w.client()->findChild<QWidget *>(frmMain::grpScore);
    if (!screen || !sheet)
        return;
    // The panel's title bar and borders: its own once the desktop has framed it, else the game
    // window's (the same desktop frames both).
    const QRect frame = game.frameGeometry();
    const QRect inner = game.geometry();
    // The decoration is each side's difference between the frame and the client geometry.
    QMargins decor(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                   frame.bottom() - inner.bottom());
    if (m_panel->frameGeometry() != m_panel->geometry()) { // framed at an earlier opening
        const QRect pf = m_panel->frameGeometry(), pg = m_panel->geometry();
        decor =
            QMargins(pg.left() - pf.left(), pg.top() - pf.top(), pf.right() - pg.right(), pf.bottom() - pg.bottom());
    }
    // advicePanelPlace works in frame rectangles, so every size given to it includes the
    // decoration, which is removed again before resize.
    const QSize extra(decor.left() + decor.right(), decor.top() + decor.bottom());
    const LayoutScale *scale = LayoutScale::of(w.client());
    // Without a layout scale, the sizes are scaled by windowScale's normal percent.
    const int percent = scale ? scale->percent() : windowScale::kNormal;
    const QRect sheetOnScreen(sheet->mapToGlobal(QPoint(0, 0)), sheet->size());
    const QSize least = windowScale::scaledSize(AdvicePanel::leastSize(), percent) + extra;
    if (game.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        // A game window that fills the screen leaves no room beside it: the panel goes under the
        // score sheet, as wide as the sheet, where nothing of a turn is shown.
        constexpr int gap = 6;
        const QRect room = screen->availableGeometry();
        const QRect under(sheetOnScreen.left(), sheetOnScreen.bottom() + 1 + gap, sheetOnScreen.width(),
                          room.bottom() - sheetOnScreen.bottom() - 2 * gap);
        // The space under the sheet is used only when it has at least half the least height and
        // lies wholly in the available area; otherwise the usual placement below takes over.
        if (under.height() >= least.height() / 2 && room.contains(under)) {
            m_panel->resize(under.size() - extra);
            m_panel->move(under.topLeft());
            return;
        }
    }
    const PanelPlace place =
        advicePanelPlace(screen->availableGeometry(), frame, sheetOnScreen,
                         windowScale::scaledSize(AdvicePanel::preferredSize(), percent) + extra, least);
    // The game window moves only when the placement chose a new corner for it.
    if (place.window != frame.topLeft())
        game.move(place.window);
    m_panel->resize(place.panel.size() - extra);
    m_panel->move(place.panel.topLeft());
}

void AdviceCommand::request()
{
    // When there is no moment to advise on, the menu entry does nothing at all, not even open the
    // panel.
    const std::optional<advisor::Moment> m = advisor::momentOf(a.game, a.s.tournamentActive);
    if (!m)
        return;
    AdvicePanel *panel = ensurePanel();
    // This is computed before show: a second F7 on a panel that is already open, with the same
    // dice, only moves the keyboard to it.
    const bool again = panel->isVisible() && m_advised == keyNow();
    if (!panel->isVisible())
        placePanel(); // beside the game window where it stands now
    panel->show();
    if (again) {
        // F7 a second time on the same advice: the keyboard goes to the panel.
        panel->activateWindow();
        panel->findChild<QWidget *>(lstChoix)->setFocus();
        return;
    }
    // The key is remembered with the pending flag, so refresh can cancel the wait if the dice
    // change before the table is ready.
    if (!m_advisor.isReady()) {
        m_pending = true;
        m_advised = keyNow();
        m_advisor.prepare();
        panel->showProgress(m_advisor.percentDone()); // a table made in the background goes on where it is
        return;
    }
    giveAdvice();
}

void AdviceCommand::giveAdvice()
{
    const std::optional<advisor::Moment> m = advisor::momentOf(a.game, a.s.tournamentActive);
    // giveAdvice also runs from the ready signal, when the moment may have ended; the panel then
    // shows the idle state that fits.
    if (!m || !m_advisor.isReady()) {
        m_advised.reset();
        showState();
        return;
    }
    const std::vector<advisor::Choice> list = advisor::adviceList(m_advisor.solver(), *m);
    // The key is stored after the list is computed, so refresh and showState treat this advice as
    // current until the dice or the turn change.
    m_advised = keyNow();
    if (m_panel)
        m_panel->showAdvice(*m, list);
    if (!list.empty())
        placeMarks(*m, list.front());
}

// m_markedKept is left as it is; refresh re-places marks only while m_best is set, which this
// clears.
void AdviceCommand::clearMarks()
{
    for (AdviceMark *mark : m_dieMarks)
        mark->hide();
    for (AdviceMark *mark : m_releaseMarks)
        mark->hide();
    m_categoryMark->hide();
    // Zero means no category; markedCategory also reports zero while the mark is hidden.
    m_category = 0;
    m_best.reset();
}

void AdviceCommand::placeMarks(const advisor::Moment &m, const advisor::Choice &best)
{
    // m_best and m_markedKept are set before the lookups, so refresh can re-place marks even when
    // a control is not found.
    clearMarks();
    m_best = best;
    m_markedKept = m.kept;
    if (best.enter) {
        auto *button = w.client()->findChild<QWidget *>(frmMain::cmdNbre(Category(best.category)));
        if (!button)
            return;
        // The mark is moved to the button's parent because the button's geometry is in that
        // parent's coordinates; it sticks out 4 pixels on each side.
        m_categoryMark->setParent(button->parentWidget());
        m_categoryMark->setGeometry(button->geometry().adjusted(-4, -4, 4, 4));
        m_categoryMark->setAccessibleName(
            QCoreApplication::translate("Conseil", "Conseil : marquer %1").arg(advisor::placeText(best.category)));
        m_categoryMark->show();
        m_categoryMark->raise();
        m_category = best.category;
        return;
    }
    // The dice to keep, and the dice kept now that the advice throws again.
    const DiceFlags keep = advisor::keepFlags(m.faces, best.keep, m.kept);
    for (int i = 0; i < 5; ++i) {
        // A release mark goes on a die that is kept now but that the best choice throws again; a
        // die neither kept by the advice nor to release gets no mark.
        const bool release = m.kept[size_t(i)] && !keep[size_t(i)];
        if (!keep[size_t(i)] && !release)
            continue;
        auto *shape = w.client()->findChild<QWidget *>(frmMain::FormeDe(i));
        if (!shape)
            continue;
        // The die is a square centred in its shape's box.
        const QRect g = shape->geometry();
        const int side = qMin(g.width(), g.height());
        // A 60 by 80 shape gives a 60 pixel square that starts 10 pixels down.
        const QRect square(g.x() + (g.width() - side) / 2, g.y() + (g.height() - side) / 2, side, side);
        AdviceMark *mark = release ? m_releaseMarks[size_t(i)] : m_dieMarks[size_t(i)];
        // The mark sticks out 5 pixels around the die, so its 3 pixel pen stays clear of the die's
        // face.
        mark->setGeometry(square.adjusted(-5, -5, 5, 5));
        mark->setAccessibleName(
            release ? QCoreApplication::translate("Conseil", "Conseil : libérer ce %1").arg(m.faces[size_t(i)])
                    : QCoreApplication::translate("Conseil", "Conseil : garder ce %1").arg(m.faces[size_t(i)]));
        mark->show();
        mark->raise();
    }
}

// Reads which dice have a visible keep mark; releasedDice below does the same for release marks.
std::array<bool, 5> AdviceCommand::markedDice() const
{
    std::array<bool, 5> out{};
    for (int i = 0; i < 5; ++i)
        out[size_t(i)] = !m_dieMarks[size_t(i)]->isHidden();
    return out;
}

std::array<bool, 5> AdviceCommand::releasedDice() const
{
    std::array<bool, 5> out{};
    for (int i = 0; i < 5; ++i)
        out[size_t(i)] = !m_releaseMarks[size_t(i)]->isHidden();
    return out;
}

int AdviceCommand::markedCategory() const { return m_categoryMark->isHidden() ? 0 : m_category; }

} // namespace quinx
