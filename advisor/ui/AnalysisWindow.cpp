/*
 * Shows the analysis of the last game's record in its own window. AnalysisCommand answers the menu
 * action. While the advisor's table is not ready, it opens a wait box whose first paint starts the
 * preparation, and the advisor's ready signal then opens the window. open() computes the analysis
 * from the solver and the record, loads the chart module once, and replaces any analysis window
 * already open. AnalysisWindow builds a tree of turns with their throws hanging below them, a
 * group of totals, and the chart or a note in its place. costliest() picks the costly decisions,
 * which both the tree's highlighting and the chart's markers use.
 */
#include "AnalysisWindow.h"

#include "advisor/Advice.h"
#include "advisor/Advisor.h"
#include "advisor/ui/AdviceMenuNames.h"
#include "advisor/ui/AdviceNames.h"
#include "advisor/ui/AnalysisNames.h"
#include "advisor/ui/ChartData.h"
#include "engine/Core.h"
#include "platform/Colours.h"
#include "platform/qt/GameWindowHost.h"
#include "platform/qt/Widgets.h"

#include <QAction>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLibrary>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

namespace quinx {

using namespace frmAnalyse;

namespace {

// The sheet's colours, as 0xRRGGBB values from the platform palette.
constexpr int kCells = colour::FreeCell;
constexpr int kFrames = colour::KeptFrame;
constexpr int kGrey = colour::Grey;
const QColor kCostly(0xC0, 0x20, 0x10);

// Adds an opaque alpha to a 0xRRGGBB value, so 0xB8FFFF becomes 0xFFB8FFFF; QRgb with alpha 0
// would be fully transparent.
QColor rgb(int v) { return QColor::fromRgb(QRgb(0xFF000000u | quint32(v))); }

QString facesText(const Faces &faces)
{
    QStringList out;
    for (int f : faces)
        out << QString::number(f);
    return out.join(QLatin1Char(' '));
}

// Only values above 0.05 get a leading plus: 3.2 is written "+" followed by scoreText(3.2), while
// 0.04, zero and negatives go through scoreText unchanged.
QString signedText(double v)
{
    return v > 0.05 ? QStringLiteral("+%1").arg(advisor::scoreText(v)) : advisor::scoreText(v);
}

// The accessible name set here is the caption alone; the constructor replaces it with caption and
// value once the text is known.
QLabel *valueLabel(QWidget *parent, const QString &name, const QString &accessible)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setFont(uiFont(9.75, true));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setAccessibleName(accessible);
    return l;
}

// The box shown while the master's table is read or computed before the first analysis: its
// caption whole in its title bar, its line and its bar laid out. It tells once it has been drawn,
// so that the table's threads start after it and leave it on the screen, not a blank frame.
class WaitBox : public QDialog {
public:
    using QDialog::QDialog;
    // Run once, after the first paint, then cleared.
    std::function<void()> onceDrawn;

protected:
    void paintEvent(QPaintEvent *e) override
    {
        // std::exchange empties the callback, so later repaints start nothing. The zero-delay
        // timer runs it after this paint event returns, once the frame is on the screen. It is
        // bound to the box, so it is dropped if the box is deleted first.
        QDialog::paintEvent(e);
        if (auto drawn = std::exchange(onceDrawn, nullptr))
            QTimer::singleShot(0, this, drawn);
    }
};

WaitBox *waitBox(QWidget *parent)
{
    // CustomizeWindowHint with only the title hint leaves the box with no close button, so it goes
    // away only when the advisor's ready signal closes it. WA_DeleteOnClose then deletes it.
    auto *box = new WaitBox(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    box->setObjectName(frmCalcul::window);
    box->setWindowTitle(QCoreApplication::translate("Analyse", "Analyse de la partie"));
    box->setWindowIcon(gameIcon());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setFont(uiFont(8.25, false));
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(16, 14, 16, 16);
    layout->setSpacing(10);
    auto *text = new QLabel(QCoreApplication::translate("Analyse", "Le maître étudie ta partie..."), box);
    text->setObjectName(frmCalcul::etiCalcul);
    text->setTextFormat(Qt::PlainText);
    text->setAlignment(Qt::AlignCenter);
    layout->addWidget(text);
    auto *bar = new QProgressBar(box);
    bar->setObjectName(frmCalcul::prgCalcul);
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setAccessibleName(QCoreApplication::translate("Analyse", "Préparation de l'analyse"));
    layout->addWidget(bar);
    // Room for the caption in the title bar: its text in the title font, with the icon and the
    // buttons around it.
    QFont title = QGuiApplication::font();
    title.setBold(true);
    // The extra 120 pixels leave room for the icon and the title bar buttons, and the width never
    // drops below 320. For example, a title 260 pixels wide gives 380, and one 150 wide gives 320.
    const int captionWidth = QFontMetrics(title).horizontalAdvance(box->windowTitle()) + 120;
    // Only the width is forced; the height stays the layout's hint, and the fixed size keeps the
    // box from being resized.
    box->setFixedSize(box->sizeHint().expandedTo(QSize(qMax(captionWidth, 320), 0)));
    return box;
}

} // namespace

advisor::MakeChart loadChartModule()
{
    // The folders are tried in order. QLibrary adds the platform's file prefix and suffix to the
    // base name. A library that loads but lacks the symbol is skipped for the next folder.
    // Destroying the QLibrary object does not unload the library, so the returned pointer stays
    // usable.
    const QString app = QCoreApplication::applicationDirPath();
    // Beside the program in a build folder (the tests run one level below it), in lib/quinx once installed.
    for (const QString &dir : {app, app + QStringLiteral("/../lib/quinx"), app + QStringLiteral("/..")}) {
        QLibrary lib(dir + QStringLiteral("/quinx_chart"));
        if (!lib.load())
            continue;
        if (auto make = reinterpret_cast<advisor::MakeChart>(lib.resolve(advisor::kMakeChartSymbol)))
            return make;
    }
    // No module found: the window shows its note instead of a chart.
    return nullptr;
}

// Keeps the decisions that cost something and stable-sorts them by loss, largest first, so ties
// keep the earlier decision. It keeps the first three, then puts them back in decision order. For
// example, losses [0, 5, 2, 5, 1], where only the first costs nothing, sort to indexes 1, 3, 2, 4;
// the first three, 1, 3 and 2, come back as 1, 2, 3.
std::vector<int> AnalysisWindow::costliest(const advisor::Analysis &analysis)
{
    std::vector<int> order;
    for (size_t i = 0; i < analysis.decisions.size(); ++i)
        if (!advisor::costsNothing(analysis.decisions[i].loss))
            order.push_back(int(i));
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
        return analysis.decisions[size_t(x)].loss > analysis.decisions[size_t(y)].loss;
    });
    if (order.size() > 3)
        order.resize(3);
    std::sort(order.begin(), order.end());
    return order;
}

AnalysisWindow::AnalysisWindow(const advisor::Analysis &analysis, const GameRecord &record,
                               advisor::MakeChart makeChart, QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)
{
    setObjectName(frmAnalyse::window);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(gameIcon());
    // The player's name is upper-cased by the user's locale, both in the title bar and in the
    // heading.
    const QString name = QLocale().toUpper(record.playerName);
    setWindowTitle(QCoreApplication::translate("Analyse", "Analyse de la partie de %1").arg(name));
    setAccessibleName(windowTitle());
    setFont(uiFont(8.25, false));
    setBackColour(this, kGrey);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(12, 10, 12, 10);
    auto *title = new QLabel(this);
    title->setObjectName(etiTitre);
    title->setTextFormat(Qt::PlainText);
    title->setFont(uiFont(12, true));
    title->setText(QCoreApplication::translate("Analyse", "Partie de %1 : %2 points").arg(name).arg(record.finalScore));
    setTextColour(title, colour::Yellow);
    root->addWidget(title);

    auto *row = new QHBoxLayout;
    root->addLayout(row, 1);

    // Computed once here and shared by the highlighted rows and the chart's markers.
    const std::vector<int> marked = costliest(analysis);
    m_turns = new QTreeView(this);
    m_turns->setObjectName(lstTours);
    m_turns->setAccessibleName(QCoreApplication::translate("Analyse", "Les treize tours, lancer par lancer"));
    m_turns->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A model whose throws hang from the first cell of their turn: a reader hears a turn as a branch
    // that opens, and a throw's cells, or a turn's other cells, as what they are, not branches.
    m_model = new QStandardItemModel(0, 5, m_turns);
    m_model->setHorizontalHeaderLabels({QCoreApplication::translate("Analyse", "Tour"),
                                        QCoreApplication::translate("Analyse", "Dés"),
                                        QCoreApplication::translate("Analyse", "Ton choix"),
                                        QCoreApplication::translate("Analyse", "Le choix du maître"),
                                        QCoreApplication::translate("Analyse", "Points perdus")});
    m_turns->setModel(m_model);
    m_turns->setUniformRowHeights(true);
    m_turns->setAlternatingRowColors(true);
    QPalette pal = m_turns->palette();
    pal.setColor(QPalette::Base, rgb(kCells));
    pal.setColor(QPalette::AlternateBase, rgb(0xB8FFFF));
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::Highlight, rgb(colour::Blue));
    m_turns->setPalette(pal);
    fillTurns(analysis, record, marked);
    // fillTurns has already sized each column to its contents, so this sum is the width at which
    // no column is cut off. The frames and 24 pixels for the scroll bar are added to it.
    int width = 2 * m_turns->frameWidth() + 24; // and the vertical scroll bar
    for (int col = 0; col < m_model->columnCount(); ++col)
        width += m_turns->columnWidth(col);
    m_turns->setMinimumWidth(width);
    row->addWidget(m_turns, 1);

    auto *side = new QVBoxLayout;
    row->addLayout(side, 1);
    auto *totals = new QGroupBox(QCoreApplication::translate("Analyse", "Le bilan"), this);
    totals->setObjectName(grpBilan);
    totals->setFont(uiFont(8.25, true));
    setBackColour(totals, kFrames);
    totals->setAutoFillBackground(true);
    auto *grid = new QGridLayout(totals);
    // Each line gives the value label's object name, its caption and its text. The luck line goes
    // through signedText, so a positive share shows its plus.
    const struct {
        QString name, caption, value;
    } lines[] = {
        {etiDepart, QCoreApplication::translate("Analyse", "Score espéré au départ"),
         advisor::scoreText(analysis.expectedAtStart)},
        {etiPertes, QCoreApplication::translate("Analyse", "Points perdus par tes choix"),
         advisor::scoreText(analysis.totalLoss)},
        {etiFinal, QCoreApplication::translate("Analyse", "Score final"), QString::number(analysis.finalScore)},
        {etiChance, QCoreApplication::translate("Analyse", "Part de la chance"), signedText(analysis.luck())},
    };
    int r = 0;
    for (const auto &l : lines) {
        auto *caption = new QLabel(l.caption, totals);
        caption->setTextFormat(Qt::PlainText);
        caption->setFont(uiFont(9.75, false));
        auto *value = valueLabel(totals, l.name, l.caption);
        value->setText(l.value);
        // Said with its value: a screen reader hears a label's name, not its text beside it.
        value->setAccessibleName(QCoreApplication::translate("Analyse", "%1 : %2").arg(l.caption, l.value));
        // The buddy ties the caption to its value, so focus and accessibility move from one to the
        // other.
        caption->setBuddy(value);
        grid->addWidget(caption, r, 0);
        grid->addWidget(value, r, 1);
        ++r;
    }
    auto *note = new QLabel(QCoreApplication::translate(
                                "Analyse", "La chance : ton score final moins ce que tes choix laissaient espérer."),
                            totals);
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    note->setFont(uiFont(8.25, false));
    grid->addWidget(note, r, 0, 1, 2);
    side->addWidget(totals);

    // One point per decision, in the order of analysis.decisions, which is the order costliest()
    // indexes into.
    advisor::ChartData data;
    data.start = analysis.expectedAtStart;
    for (const advisor::Decision &d : analysis.decisions) {
        data.played.push_back(d.played.expected);
        data.best.push_back(d.best.expected);
        data.turns.push_back(d.turn);
        data.labels << QCoreApplication::translate("Analyse", "Tour %1, lancer %2").arg(d.turn).arg(d.throwsDone);
    }
    data.costliest = marked;
    QWidget *chart = nullptr;
    if (makeChart)
        chart = makeChart(data, this);
    // When there is no chart, the note takes the chart's object name, so the window always has a
    // picGraphe control.
    if (!chart) {
        auto *missing = new QLabel(QCoreApplication::translate("Analyse", "Le graphique n'est pas disponible."), this);
        missing->setObjectName(picGraphe);
        missing->setAlignment(Qt::AlignCenter);
        chart = missing;
    }
    chart->setMinimumSize(400, 320);
    side->addWidget(chart, 1);

    auto *close = new QPushButton(QCoreApplication::translate("Analyse", "Fermer"), this);
    close->setObjectName(cmdFermer);
    close->setAutoDefault(true);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    root->addWidget(close, 0, Qt::AlignRight);

    // The default size is the tree plus 470 pixels for the side column, by 700. It is then clipped
    // to the parent's screen, less 20 and 40 pixels for the window frame.
    resize(width + 470, 700);
    if (const QScreen *screen = parent ? parent->screen() : nullptr)
        resize(qMin(width + 470, screen->availableGeometry().width() - 20),
               qMin(700, screen->availableGeometry().height() - 40));
    m_turns->setFocus();
}

void AnalysisWindow::fillTurns(const advisor::Analysis &analysis, const GameRecord &record,
                               const std::vector<int> &marked)
{
    // Decisions are keyed by turn and throw, both counted from 1; if two share a key, the later
    // one wins.
    std::map<std::pair<int, int>, int> at; // (turn, throw) -> decision
    for (size_t i = 0; i < analysis.decisions.size(); ++i)
        at[{analysis.decisions[i].turn, analysis.decisions[i].throwsDone}] = int(i);
    QFont bold = m_turns->font();
    bold.setBold(true);
    // A row of five cells, none of them editable.
    const auto row = [] {
        QList<QStandardItem *> cells;
        for (int col = 0; col < 5; ++col) {
            auto *cell = new QStandardItem;
            cell->setEditable(false);
            cells << cell;
        }
        cells[4]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return cells;
    };

    // The state before each turn, to say the choices in words.
    advisor::SheetState state;
    int total = 0;
    int number = 0;
    for (const TurnRecord &t : record.turns) {
        ++number;
        const QList<QStandardItem *> turn = row();
        m_model->appendRow(turn);
        turn[0]->setText(QCoreApplication::translate("Analyse", "Tour %1").arg(number));
        turn[0]->setFont(bold);
        double turnLoss = 0;
        bool analysed = true;
        for (size_t k = 0; k < t.throws.size(); ++k) {
            const QList<QStandardItem *> item = row();
            turn[0]->appendRow(item);
            item[0]->setText(QCoreApplication::translate("Analyse", "Lancer %1").arg(k + 1));
            item[1]->setText(facesText(t.throws[k].faces));
            // number and k + 1 count from 1, like the decisions' turn and throwsDone.
            const auto found = at.find({number, int(k) + 1});
            // A throw without a decision shows only its dice, and the turn's loss becomes "-"
            // instead of a partial sum.
            if (found == at.end()) {
                analysed = false;
                continue;
            }
            const advisor::Decision &d = analysis.decisions[size_t(found->second)];
            advisor::Moment m;
            m.state = state;
            m.total = total;
            m.faces = t.throws[k].faces;
            m.throwsDone = int(k) + 1;
            item[2]->setText(advisor::choiceText(d.played, m));
            // When the choice cost nothing, the master's column says "le même" rather than
            // repeating the same choice.
            item[3]->setText(advisor::costsNothing(d.loss) ? QCoreApplication::translate("Analyse", "le même")
                                                           : advisor::choiceText(d.best, m));
            item[4]->setText(advisor::lossText(d.loss));
            turnLoss += d.loss;
            // Rows of the decisions picked by costliest() get the costly colour and bold type in
            // every cell.
            if (std::find(marked.begin(), marked.end(), found->second) != marked.end())
                for (QStandardItem *cell : item) {
                    cell->setForeground(kCostly);
                    cell->setFont(bold);
                }
        }
        // The sheet moves on only when the turn entered a category and had at least one throw; the
        // entry uses the last throw's faces. A turn with no category leaves the state and the
        // total unchanged for the next turn.
        if (t.category) {
            const int c = quinx::number(*t.category);
            turn[2]->setText(QStringLiteral("%1 : %2").arg(advisor::categoryName(c)).arg(t.score));
            if (!t.throws.empty()) {
                const advisor::Entry e = advisor::enter(state, c, advisor::countsOf(t.throws.back().faces));
                total += e.points;
                state = e.next;
            }
        }
        turn[4]->setText(analysed ? advisor::lossText(turnLoss) : QStringLiteral("-"));
        turn[4]->setFont(bold);
    }
    // Each turn open, and only the turns: a throw is no branch, and a reader says nothing of its
    // state (expanding everything would mark the throws as opened too).
    for (int r = 0; r < m_model->rowCount(); ++r)
        m_turns->setExpanded(m_model->index(r, 0), true);
    // This runs after the model is full, so the widths fit the longest texts; the constructor sums
    // them.
    for (int col = 0; col < 5; ++col)
        m_turns->resizeColumnToContents(col);
}

// ---------------------------------------------------------------- the command

AnalysisCommand::AnalysisCommand(GameWindowHost &window, Core &core, advisor::Advisor &advisor)
    : QObject(&window.widget()), w(window), a(core), m_advisor(advisor)
{
    // Without the menu action the command can still be reached through request().
    if (QAction *act = w.action(adviceMenus::mnuAnalyse))
        connect(act, &QAction::triggered, this, &AnalysisCommand::request);
    // The window opens on ready only when a request is waiting. Otherwise a table prepared in the
    // background opens nothing.
    connect(&m_advisor, &advisor::Advisor::ready, this, [this] {
        if (!m_pending)
            return;
        m_pending = false;
        open();
    });
}

void AnalysisCommand::request()
{
    // A game with no turns has nothing to analyse.
    if (a.game.lastGameRecord().turns.empty())
        return;
    if (!m_advisor.isReady()) {
        // A second request during the wait neither opens another box nor restarts anything.
        if (m_pending)
            return;
        m_pending = true;
        WaitBox *wait = waitBox(&w.widget());
        auto *bar = wait->findChild<QProgressBar *>(frmCalcul::prgCalcul);
        // The bar starts at the advisor's current percent, then follows its progress signal.
        bar->setValue(m_advisor.percentDone()); // a table made in the background goes on where it is
        connect(&m_advisor, &advisor::Advisor::progress, bar, &QProgressBar::setValue);
        // ready closes the box, and WA_DeleteOnClose deletes it along with its connections.
        connect(&m_advisor, &advisor::Advisor::ready, wait, &QDialog::close);
        // The table's threads start once the box is drawn (or soon, if the desktop never shows it).
        const auto start = [this] {
            // Both the first paint and the 500 ms timer call this, so preparation starts even if
            // the box is never drawn. The m_pending check keeps a late timer from starting
            // anything once the table is ready.
            if (m_pending)
                m_advisor.prepare(); // once: it does nothing more while the table is under way
        };
        // The callback is set before show(), so the box's first paint finds it.
        wait->onceDrawn = start;
        QTimer::singleShot(500, this, start);
        wait->show();
        return;
    }
    open();
}

void AnalysisCommand::open()
{
    const GameRecord &record = a.game.lastGameRecord();
    // Checked again because open() also runs from the ready signal.
    if (record.turns.empty() || !m_advisor.isReady())
        return;
    // Closing deletes the old window through WA_DeleteOnClose, and the QPointer then reads null.
    if (m_window)
        m_window->close();
    // The analysis is recomputed at each opening, from the current last game's record.
    const advisor::Analysis analysis = advisor::analyse(m_advisor.solver(), record);
    // The flag is set even when loading fails, so a missing module is searched for only once;
    // every later window shows the note.
    if (!m_chartLoaded) {
        m_chartLoaded = true;
        m_makeChart = loadChartModule();
    }
    m_window = new AnalysisWindow(analysis, record, m_makeChart, &w.widget());
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

} // namespace quinx
