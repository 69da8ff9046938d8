/*
 * A training window that puts positions from a player's history back on the screen: the player
 * keeps dice and rethrows, or fills a box, and is told what the answer cost against the master's
 * best choices. TrainingCommand creates the window on the menu action and hands it the current
 * player. showPlayer waits for the advisor's tables, and whenReady then starts the trainer for
 * that player, with a timer studying more games in small steps. nextPosition asks the trainer for
 * a position of the chosen kind. toggleDie, rethrow and chooseBox build a Choice for answer, and
 * render rebuilds every control from the position shown, the dice kept and the judgement.
 */
#include "TrainingWindow.h"

#include "advisor/Advisor.h"
#include "engine/Core.h"
#include "engine/Narration.h"
#include "engine/ui/MainNames.h"
#include "history/History.h"
#include "history/ui/TrainingNames.h"
#include "platform/Colours.h"
#include "platform/qt/Accessibility.h"
#include "platform/qt/GameWindowHost.h"
#include "platform/qt/Widgets.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace quinx {

using namespace frmEntrainement;
using advisor::Choice;
using history::TrainingFilter;

namespace {

// The same colour is written as a literal in the box style sheet in render(), so a change here
// must be made there too.
constexpr int kMarkColour = 0xFF7A00; // the advice's mark: apart from the kept and the free die
constexpr int kGrey = colour::Grey;
// Games studied per step of the timer: the window stays responsive meanwhile.
constexpr int kStudyStep = 3;

// The value is 0xRRGGBB, and OR-ing 0xFF000000 sets the alpha byte so the colour is opaque:
// 0x404040 becomes 0xFF404040. Without it, QRgb would read the alpha as zero.
QColor rgb(int v) { return QColor::fromRgb(QRgb(0xFF000000u | quint32(v))); }

// The order must follow TrainingFilter's values, because the combo box's index is cast to
// TrainingFilter, clamped to 0..4. The entries are only marked for translation here and are
// translated when added to the combo box.
const char *const kFilters[] = {
    QT_TRANSLATE_NOOP("Entrainement", "Toutes les positions"), QT_TRANSLATE_NOOP("Entrainement", "Les dés à garder"),
    QT_TRANSLATE_NOOP("Entrainement", "Les cases à remplir"), QT_TRANSLATE_NOOP("Entrainement", "La section haute"),
    QT_TRANSLATE_NOOP("Entrainement", "Les derniers tours")};

// Plain text keeps names and numbers from the history from being read as markup. Word wrap lets
// long questions and judgements fit the window's width.
QLabel *plainLabel(QWidget *parent, const QString &name, double pt, bool bold, int colour = 0xFFFF00)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setFont(uiFont(pt, bold));
    setTextColour(l, colour);
    return l;
}

// Points lost, one decimal: "0,4 point", "2,5 points" (English says "points" for both).
QString lossPoints(double loss)
{
    // The singular is used when the loss costs nothing or is below 2: 1.9 gives "1,9 point" and
    // 2.5 gives "2,5 points".
    const QString v = advisor::lossText(loss);
    return advisor::costsNothing(loss) || loss < 2 ? QCoreApplication::translate("Entrainement", "%1 point").arg(v)
                                                   : QCoreApplication::translate("Entrainement", "%1 points").arg(v);
}

// The faces of a throw as a screen reader says them: "6, 6, 3, 2, 1".
QString facesText(const Faces &faces)
{
    // The faces are listed in the dice's own order, the same order as the buttons and the keys 1
    // to 5.
    QStringList f;
    for (int v : faces)
        f << QString::number(v);
    return f.join(QStringLiteral(", "));
}

} // namespace

// ---------------------------------------------------------------- a die

TrainingDie::TrainingDie(QWidget *parent) : QAbstractButton(parent)
{
    // The checked state stands for a kept die, and strong focus lets Tab and the keyboard reach
    // each die.
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TrainingDie::setFace(int face)
{
    // Clamping keeps paintEvent's index into its pip table inside rows 1..6, so a face of 0 or 7
    // cannot read outside the table.
    m_face = std::clamp(face, 1, 6);
    update();
}

void TrainingDie::setMarked(bool on)
{
    m_marked = on;
    update();
}

void TrainingDie::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(4, 4, -4, -4);
    // A kept die is drawn with the kept frame colour for both its outline and its fill, and a free
    // die has a dark outline on the free cell colour.
    p.setPen(QPen(rgb(isChecked() ? colour::KeptFrame : 0x404040), 1.5));
    p.setBrush(rgb(isChecked() ? colour::KeptFrame : colour::FreeCell));
    p.drawRoundedRect(r, 7, 7);
    // The pips, as on a die.
    static const int layout[7][7][2] = {{},
                                        {{1, 1}},
                                        {{0, 0}, {2, 2}},
                                        {{0, 0}, {1, 1}, {2, 2}},
                                        {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
                                        {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
                                        {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}}};
    // In the table, row n holds the n pips of face n on a 3 by 3 grid (0 to 2 each way). A step of
    // a quarter width puts the grid at 1/4, 2/4 and 3/4: a 40 px body gives steps of 10 and pips
    // about 6.2 px across.
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(colour::Blue));
    const double step = r.width() / 4, d = r.width() / 6.5;
    for (int k = 0; k < m_face; ++k) {
        const QPointF c(r.left() + step * (1 + layout[m_face][k][0]), r.top() + step * (1 + layout[m_face][k][1]));
        p.drawEllipse(c, d / 2, d / 2);
    }
    // The advice's mark is drawn outside the body (2 px inset, 4 px thick), so it shows whether or
    // not the die is kept.
    if (m_marked) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(rgb(kMarkColour), 4));
        p.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 8, 8);
    }
    // The focus rectangle lies inside the body, so it never hides the mark.
    if (hasFocus()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(r.adjusted(4, 4, -4, -4));
    }
}

// ---------------------------------------------------------------- the window

TrainingWindow::TrainingWindow(history::Trainer &trainer, advisor::Advisor &advisor, QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_trainer(trainer),
      m_advisor(advisor)
{
    // The window deletes itself on close, and request() creates a new one once m_window is null
    // again.
    installAccessibility();
    setObjectName(frmEntrainement::window);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(gameIcon());
    setFont(uiFont(8.25, false));
    setBackColour(this, kGrey);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(12, 10, 12, 10);
    auto *top = new QHBoxLayout;
    // AutoText lets the '&' in the caption make a mnemonic, and the buddy sends Alt+G to the combo
    // box.
    auto *kindCaption = plainLabel(this, QString(), 9.75, true);
    kindCaption->setTextFormat(Qt::AutoText);
    kindCaption->setText(QCoreApplication::translate("Entrainement", "&Genre :"));
    kindCaption->setWordWrap(false);
    m_kind = new QComboBox(this);
    m_kind->setObjectName(cboGenre);
    m_kind->setAccessibleName(QCoreApplication::translate("Entrainement", "Genre de positions"));
    for (const char *f : kFilters)
        m_kind->addItem(QCoreApplication::translate("Entrainement", f));
    kindCaption->setBuddy(m_kind);
    top->addWidget(kindCaption);
    top->addWidget(m_kind);
    m_progress = plainLabel(this, etiProgres, 8.25, false);
    top->addWidget(m_progress, 1);
    root->addLayout(top);

    m_position = plainLabel(this, etiPosition, 11, true);
    root->addWidget(m_position);
    m_question = plainLabel(this, etiQuestion, 9.75, false, 0xFFFFFF);
    root->addWidget(m_question);

    auto *middle = new QHBoxLayout;
    root->addLayout(middle, 1);
    auto *left = new QVBoxLayout;
    middle->addLayout(left, 3);
    auto *diceRow = new QHBoxLayout;
    // Each lambda captures its own index, so a click toggles that die's slot in m_keep. The object
    // names cmdDe(0) to cmdDe(4) match the indexed names of the training window.
    for (int i = 0; i < 5; ++i) {
        auto *die = new TrainingDie(this);
        die->setObjectName(cmdDe(i));
        connect(die, &QAbstractButton::clicked, this, [this, i] { toggleDie(i); });
        m_dice[size_t(i)] = die;
        diceRow->addWidget(die);
    }
    diceRow->addStretch(1);
    left->addLayout(diceRow);
    m_rethrow = new QPushButton(QCoreApplication::translate("Entrainement", "&Relancer les autres dés"), this);
    m_rethrow->setObjectName(cmdRelancer);
    // With auto-default, Enter presses whichever of these buttons has the focus.
    m_rethrow->setAutoDefault(true);
    connect(m_rethrow, &QPushButton::clicked, this, &TrainingWindow::rethrow);
    left->addWidget(m_rethrow, 0, Qt::AlignLeft);

    m_verdict = plainLabel(this, etiJugement, 11, true);
    left->addWidget(m_verdict);
    m_best = plainLabel(this, etiMeilleur, 9.75, false, 0xFFFFFF);
    left->addWidget(m_best);
    m_list = new QTreeWidget(this);
    m_list->setObjectName(lstMeilleurs);
    m_list->setAccessibleName(QCoreApplication::translate("Entrainement", "Les trois meilleurs choix"));
    m_list->setColumnCount(3);
    m_list->setHeaderLabels({QCoreApplication::translate("Entrainement", "Choix"),
                             QCoreApplication::translate("Entrainement", "Espérance"),
                             QCoreApplication::translate("Entrainement", "Écart")});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_list->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_list->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    // The list keeps room for six lines of text, so the best choices show without scrolling.
    m_list->setMinimumHeight(m_list->fontMetrics().height() * 6);
    left->addWidget(m_list, 1);

    m_preparing = plainLabel(this, etiCalcul, 9.75, false);
    m_preparing->setText(QCoreApplication::translate("Entrainement", "Le maître prépare ses tables : un instant..."));
    left->addWidget(m_preparing);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(prgCalcul);
    m_bar->setRange(0, 100);
    m_bar->setAccessibleName(QCoreApplication::translate("Entrainement", "Préparation du maître"));
    left->addWidget(m_bar);

    // The sheet as it was.
    auto *sheet = new QGridLayout;
    sheet->setVerticalSpacing(2);
    middle->addLayout(sheet, 2);
    // Categories 1 to 6 go to rows 0 to 5 and the rest to their own number, so row 6 stays empty
    // as the gap between the sheet's two parts: category 6 goes to row 5 and category 7 to row 7.
    // setRowMinimumHeight keeps that gap 8 px high.
    for (int c = 1; c <= kCategoryCount; ++c) {
        auto *box = new QPushButton(sheetCaption(Category(c)), this);
        box->setObjectName(cmdCase(c));
        box->setAutoDefault(true);
        box->setFont(uiFont(9.75, true));
        connect(box, &QPushButton::clicked, this, [this, c] { chooseBox(c); });
        auto *value = new QLabel(this);
        value->setObjectName(etiCase(c));
        value->setTextFormat(Qt::PlainText);
        value->setAlignment(Qt::AlignCenter);
        value->setMinimumWidth(44);
        value->setFont(uiFont(9.75, true));
        value->setAutoFillBackground(true);
        setBackColour(value, colour::FreeCell);
        const int row = c <= 6 ? c - 1 : c;
        sheet->addWidget(box, row, 0);
        sheet->addWidget(value, row, 1);
        m_boxes[size_t(c - 1)] = box;
        m_values[size_t(c - 1)] = value;
    }
    // The totals span both columns on the row after the last box.
    m_totals = plainLabel(this, etiTotaux, 9.75, true);
    m_totals->setWordWrap(false);
    sheet->addWidget(m_totals, kCategoryCount + 1, 0, 1, 2);
    sheet->setRowMinimumHeight(6, 8);

    auto *buttons = new QHBoxLayout;
    m_next = new QPushButton(QCoreApplication::translate("Entrainement", "Position &suivante"), this);
    m_next->setObjectName(cmdSuivante);
    m_next->setAutoDefault(true);
    connect(m_next, &QPushButton::clicked, this, &TrainingWindow::nextPosition);
    buttons->addWidget(m_next);
    buttons->addStretch(1);
    auto *close = new QPushButton(QCoreApplication::translate("Entrainement", "Fermer"), this);
    close->setObjectName(cmdFermer);
    close->setAutoDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    buttons->addWidget(close);
    root->addLayout(buttons);

    // Room for the longest question and judgement without the sheet's totals squeezed.
    resize(sizeHint().expandedTo(QSize(820, 600)));

    // The index is clamped to TrainingFilter's range before the cast. setFilter also moves the
    // combo box itself, which comes back through this signal.
    connect(m_kind, &QComboBox::currentIndexChanged, this,
            [this](int index) { setFilter(TrainingFilter(std::clamp(index, 0, 4))); });
    // The advisor's progress feeds the bar while its tables are prepared. Its ready signal reaches
    // whenReady, which does nothing until a player has been shown.
    connect(&m_advisor, &advisor::Advisor::progress, this, [this](int percent) { m_bar->setValue(percent); });
    connect(&m_advisor, &advisor::Advisor::ready, this, &TrainingWindow::whenReady);
    connect(&m_trainer, &history::Trainer::changed, this, &TrainingWindow::renderProgress);
    // Every 10 ms one step of study runs, so the games are studied between the window's own
    // events.
    m_study.setInterval(10);
    connect(&m_study, &QTimer::timeout, this, &TrainingWindow::studyStep);
    // Before any player is shown, this draws the empty window, with the preparing note unless the
    // advisor is already ready.
    render();
}

void TrainingWindow::showPlayer(const QString &name)
{
    // Clearing m_started makes whenReady start the trainer again for the new player. The old
    // position and judgement belong to the old player and are dropped.
    m_player = name.trimmed();
    setWindowTitle(QCoreApplication::translate("Entrainement", "Entraînement de %1").arg(QLocale().toUpper(m_player)));
    setAccessibleName(windowTitle());
    m_started = false;
    m_shown.reset();
    m_judgement.reset();
    if (m_advisor.isReady()) {
        whenReady();
        return;
    }
    // While waiting, the preparing note and bar show, and nextPosition refuses to run. The
    // advisor's ready signal later calls whenReady.
    m_waiting = true;
    render();
    say(QCoreApplication::translate("Entrainement", "Le maître prépare ses tables : un instant..."));
    m_advisor.prepare();
}

void TrainingWindow::whenReady()
{
    // The ready signal can come before any player is shown, or the advisor can stop being ready,
    // so both are checked.
    if (m_player.isEmpty() || !m_advisor.isReady())
        return;
    m_waiting = false;
    // The trainer is started once per player, and the study timer runs only while the trainer says
    // it has games left to study.
    if (!m_started) {
        m_started = true;
        m_trainer.start(m_player, m_advisor.solver());
        if (m_trainer.studying())
            m_study.start();
    }
    // A position already on screen is kept, so a later ready signal does not replace a position
    // half answered.
    if (!m_shown)
        nextPosition();
}

void TrainingWindow::studyStep()
{
    // Study stops once the advisor is not ready, or when a step of up to kStudyStep games returns
    // 0 from studyMore.
    if (!m_advisor.isReady() || m_trainer.studyMore(m_advisor.solver(), kStudyStep) == 0)
        m_study.stop();
}

void TrainingWindow::nextPosition()
{
    if (m_waiting || !m_advisor.isReady())
        return;
    // Any judgement is dropped first, so the new position opens for an answer. For a keep, the
    // dice start as the position's own kept dice, and an entry starts with none.
    const history::TrainingItem *item = m_trainer.next(m_advisor.solver(), m_filter);
    m_judgement.reset();
    if (item) {
        m_shown = *item;
        m_keep = item->position.kept;
        if (item->position.kind() == history::DecisionKind::Entry)
            m_keep = {};
    } else {
        m_shown.reset();
        m_keep = {};
    }
    // render() runs before say(), because when no position is found the announcement reads the
    // verdict text that render() has just set.
    render();
    say(m_shown ? positionText() + QLatin1Char(' ') + questionText() : m_verdict->text());
    // The keyboard starts on the dice for a keep, on the first free box for an entry.
    if (m_shown) {
        // The keyboard starts on the first die for a keep, and on the first box still enabled
        // (free) for an entry.
        if (m_shown->position.kind() == history::DecisionKind::Keep)
            m_dice[0]->setFocus();
        else
            for (QPushButton *b : m_boxes)
                if (b->isEnabled()) {
                    b->setFocus();
                    break;
                }
    }
}

void TrainingWindow::setFilter(TrainingFilter filter)
{
    // When the combo box shows another kind, moving it emits currentIndexChanged, which calls back
    // here with the same filter. The rest then runs once, from that call.
    if (m_kind->currentIndex() != int(filter)) {
        m_kind->setCurrentIndex(int(filter)); // comes back here
        return;
    }
    // For example, asking for the dice to keep while an unanswered keep position is shown keeps
    // that position. An answered position, or one of another kind, gives way to a new one.
    if (filter == m_filter)
        return;
    m_filter = filter;
    // The position shown stays when it is of the kind asked and not answered yet.
    if (!m_shown || m_judgement || !history::matches(m_shown->position, filter))
        nextPosition();
}

void TrainingWindow::toggleDie(int die)
{
    // A click has already toggled the checkable die, so render() puts its checked state back from
    // m_keep when the die cannot change: an answer has been given, there is no position, or it is
    // an entry.
    if (die < 0 || die > 4 || !m_shown || m_judgement || m_shown->position.kind() != history::DecisionKind::Keep) {
        render();
        return;
    }
    // The announcement numbers the dice from 1 and tells the face, e.g. "Dé 2 gardé : 6".
    m_keep[size_t(die)] = !m_keep[size_t(die)];
    render();
    say(m_keep[size_t(die)] ? QCoreApplication::translate("Entrainement", "Dé %1 gardé : %2")
                                  .arg(die + 1)
                                  .arg(m_shown->position.faces[size_t(die)])
                            : QCoreApplication::translate("Entrainement", "Dé %1 relâché : %2")
                                  .arg(die + 1)
                                  .arg(m_shown->position.faces[size_t(die)]));
}

void TrainingWindow::rethrow()
{
    if (!m_shown || m_judgement || m_shown->position.kind() != history::DecisionKind::Keep)
        return;
    // Choice.keep counts the kept dice by face value: kept faces 6, 6 and 3 give keep[6] = 2 and
    // keep[3] = 1.
    Choice c;
    for (int i = 0; i < 5; ++i)
        if (m_keep[size_t(i)])
            ++c.keep[size_t(m_shown->position.faces[size_t(i)])];
    answer(c);
}

void TrainingWindow::chooseBox(int category)
{
    // A box already filled cannot be chosen. A free box can be chosen during a keep position too,
    // since the question also offers filling a box straight away.
    if (!m_shown || m_judgement || category < 1 || category > kCategoryCount
        || m_shown->position.entries[size_t(category - 1)])
        return;
    Choice c;
    c.enter = true;
    c.category = category;
    answer(c);
}

void TrainingWindow::answer(const Choice &choice)
{
    // The trainer's judgement is optional, and when it is empty the window stays as it was, still
    // open for an answer.
    if (!m_advisor.isReady())
        return;
    m_judgement = m_trainer.answer(m_advisor.solver(), choice);
    if (!m_judgement)
        return;
    render();
    say(m_verdict->text() + QLatin1Char(' ') + m_best->text());
    // After a judgement, Enter on the focused button moves on to the next position.
    m_next->setFocus();
}

void TrainingWindow::keyPressEvent(QKeyEvent *e)
{
    // 1 to 5 keep or release a die, as the dice's own order.
    if (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier) {
        if (e->key() >= Qt::Key_1 && e->key() <= Qt::Key_5) {
            toggleDie(e->key() - Qt::Key_1);
            return;
        }
    }
    QDialog::keyPressEvent(e);
}

void TrainingWindow::say(const QString &text)
{
    // The last text announced is kept in m_spoken as well as sent to the screen reader.
    m_spoken = text;
    announceToReader(this, text);
}

QString TrainingWindow::positionText() const
{
    if (!m_shown)
        return QString();
    const history::Position &p = m_shown->position;
    QString where =
        QCoreApplication::translate("Entrainement", "Tour %1 sur 13, lancer %2 sur 3.").arg(p.turn).arg(p.throwsDone);
    // The source decides the sentence: a simulated game tells what the skilled computer lost, and
    // the player's own game tells what their choice cost.
    const QString from =
        m_shown->row.simulated
            ? QCoreApplication::translate("Entrainement",
                                          "Position d'une partie simulée, où l'ordinateur habile a perdu %1.")
                  .arg(lossPoints(p.loss))
            : QCoreApplication::translate("Entrainement", "Position de tes parties, où ton choix a coûté %1.")
                  .arg(lossPoints(p.loss));
    return where + QLatin1Char(' ') + from;
}

QString TrainingWindow::questionText() const
{
    if (!m_shown)
        return QString();
    const history::Position &p = m_shown->position;
    // The free boxes are named in category order, followed by the sheet's total.
    QStringList free;
    for (int c = 1; c <= kCategoryCount; ++c)
        if (!p.entries[size_t(c - 1)])
            free << advisor::categoryName(c);
    const QString dice = QCoreApplication::translate("Entrainement", "Les dés : %1.").arg(facesText(p.faces));
    const QString boxes = QCoreApplication::translate("Entrainement", "Cases libres : %1. Total %2.")
                              .arg(free.join(QStringLiteral(", ")))
                              .arg(p.total());
    const QString ask =
        p.kind() == history::DecisionKind::Keep
            ? QCoreApplication::translate(
                "Entrainement", "Quels dés gardes-tu avant de relancer ? Ou quelle case remplis-tu tout de suite ?")
            : QCoreApplication::translate("Entrainement", "Quelle case remplis-tu ?");
    return dice + QLatin1Char(' ') + boxes + QLatin1Char(' ') + ask;
}

void TrainingWindow::renderProgress()
{
    // This also runs on the trainer's changed signal, so the figures update without a full render.
    const history::TrainingProgress f = m_trainer.progress();
    QString text =
        f.answers == 0
            ? QCoreApplication::translate("Entrainement", "Pas encore de réponse.")
            : QCoreApplication::translate("Entrainement",
                                          "Positions vues : %1. Points perdus par réponse : %2 (les dernières : %3).")
                  .arg(f.positionsSeen)
                  .arg(advisor::lossText(f.lossPerAnswer), advisor::lossText(f.recent));
    // The note appears only once training has started and the trainer reports it is not kept.
    if (m_started && !m_trainer.kept())
        text += QLatin1Char(' ')
                + QCoreApplication::translate("Entrainement", "L'entraînement n'est pas gardé pour l'instant.");
    m_progress->setText(text);
    m_progress->setAccessibleName(text);
}

void TrainingWindow::render()
{
    // The window is ready only when no player is waiting and the advisor is ready. Everything
    // below is derived from m_shown, m_keep and m_judgement alone.
    const bool ready = !m_waiting && m_advisor.isReady();
    m_preparing->setVisible(!ready);
    m_bar->setVisible(!ready);
    renderProgress();

    const history::Position *p = m_shown ? &m_shown->position : nullptr;
    const bool keep = p && p->kind() == history::DecisionKind::Keep;
    const bool open = p && !m_judgement;
    // The judgement's first best choice is the master's choice. bestKeep, derived from that
    // choice's face counts, the faces and the dice now kept, tells which dice get the advice's
    // mark, and only when the best choice is a keep.
    const std::optional<Choice> best = m_judgement ? std::optional(m_judgement->best.front()) : std::nullopt;
    const DiceFlags bestKeep =
        best && !best->enter && p ? advisor::keepFlags(p->faces, best->keep, m_keep) : DiceFlags{};

    // Three cases: the position's text, nothing when ready with no position, or the preparing note
    // while waiting.
    m_position->setText(
        p       ? positionText()
        : ready ? QString()
                : QCoreApplication::translate("Entrainement", "Le maître prépare ses tables : un instant..."));
    m_position->setAccessibleName(m_position->text());
    m_question->setText(
        !p     ? QString()
        : keep ? QCoreApplication::translate(
              "Entrainement", "Quels dés gardes-tu avant de relancer ? Ou quelle case remplis-tu tout de suite ?")
               : QCoreApplication::translate("Entrainement", "Quelle case remplis-tu ?"));
    m_question->setAccessibleName(m_question->text());

    for (int i = 0; i < 5; ++i) {
        TrainingDie *die = m_dice[size_t(i)];
        die->setVisible(p != nullptr);
        if (!p)
            continue;
        die->setFace(p->faces[size_t(i)]);
        die->setChecked(m_keep[size_t(i)]);
        die->setEnabled(open && keep);
        die->setMarked(bestKeep[size_t(i)]);
        QString name =
            m_keep[size_t(i)]
                ? QCoreApplication::translate("Entrainement", "Dé %1 : %2, gardé").arg(i + 1).arg(p->faces[size_t(i)])
                : QCoreApplication::translate("Entrainement", "Dé %1 : %2").arg(i + 1).arg(p->faces[size_t(i)]);
        if (bestKeep[size_t(i)])
            name += QLatin1String(", ") + QCoreApplication::translate("Entrainement", "à garder");
        setSpokenName(die, name);
    }
    m_rethrow->setVisible(keep);
    // Rethrowing is disabled once all five dice are kept, since nothing would be thrown again.
    m_rethrow->setEnabled(open && keep && std::count(m_keep.begin(), m_keep.end(), true) < 5);

    for (int c = 1; c <= kCategoryCount; ++c) {
        QPushButton *box = m_boxes[size_t(c - 1)];
        QLabel *value = m_values[size_t(c - 1)];
        const std::optional<int> filled = p ? p->entries[size_t(c - 1)] : std::nullopt;
        box->setEnabled(open && !filled);
        // A box is marked when the master's best choice enters it, and chosen when the player's
        // answer did.
        const bool marked = best && best->enter && best->category == c;
        const bool chosen = m_judgement && m_judgement->answer.enter && m_judgement->answer.category == c;
        // The border uses the same colour as kMarkColour.
        box->setStyleSheet(marked ? QStringLiteral("QPushButton { border: 3px solid #FF7A00; padding: 2px; }")
                                  : QString());
        // A filled box shows its stored value. A marked or chosen free box shows the points that
        // entering it would score with these faces, reckoned by the advisor from the position's
        // state.
        QString shown;
        if (filled)
            shown = QString::number(*filled);
        else if (p && (marked || chosen))
            shown = QString::number(advisor::enter(p->state(), c, advisor::countsOf(p->faces)).points);
        value->setText(shown);
        // The value's text shows the master's choice in the mark colour, the player's in blue, and
        // other values in black.
        setTextColour(value, marked ? kMarkColour : chosen ? colour::Blue : 0x000000);
        setBackColour(value, filled ? colour::KeptFrame : colour::FreeCell);
        QString name =
            filled ? QCoreApplication::translate("Entrainement", "%1 : %2").arg(advisor::categoryName(c)).arg(*filled)
                   : QCoreApplication::translate("Entrainement", "%1 : libre").arg(advisor::categoryName(c));
        if (marked)
            name += QLatin1String(", ") + QCoreApplication::translate("Entrainement", "le choix du maître");
        setSpokenName(box, name);
    }
    m_totals->setText(p ? QCoreApplication::translate("Entrainement", "Sous-total %1   Bonus %2   Total %3")
                              .arg(p->upperSubtotal())
                              .arg(p->bonus())
                              .arg(p->total())
                        : QString());
    m_totals->setAccessibleName(m_totals->text());

    // The list is cleared on every render and refilled only while a judgement is shown.
    m_list->clear();
    if (m_judgement && p) {
        const advisor::Moment m = p->moment();
        const history::Judgement &j = *m_judgement;
        // A good answer that equals the first best choice is called the best; a good answer that
        // differs is called as good as the best. Any other answer reports its loss.
        m_verdict->setText(
            j.good()
                ? (j.answer == j.best.front()
                       ? QCoreApplication::translate("Entrainement", "Bien joué : c'est le meilleur choix.")
                       : QCoreApplication::translate("Entrainement", "Bien joué : aussi bon que le meilleur choix."))
                : QCoreApplication::translate("Entrainement", "Ce choix coûte %1 face au meilleur.")
                      .arg(lossPoints(j.loss)));
        m_best->setText(
            QCoreApplication::translate("Entrainement", "Le meilleur : %1 (%2).")
                .arg(advisor::choiceText(j.best.front(), m), advisor::expectationText(j.best.front().expected)));
        // Each row's gap is taken from the first choice's expected score, and the player's own
        // answer is set in bold when it is among the rows.
        const double top = j.best.front().expected;
        QFont bold = m_list->font();
        bold.setBold(true);
        for (const Choice &c : j.best) {
            auto *item = new QTreeWidgetItem(m_list, {advisor::choiceText(c, m), advisor::scoreText(c.expected),
                                                      advisor::costText(top, c.expected)});
            item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
            item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
            if (c == j.answer)
                for (int col = 0; col < 3; ++col)
                    item->setFont(col, bold);
        }
    } else if (ready && !p) {
        m_verdict->setText(QCoreApplication::translate("Entrainement", "Aucune position de ce genre pour l'instant."));
        m_best->clear();
    } else {
        m_verdict->clear();
        m_best->clear();
    }
    m_verdict->setAccessibleName(m_verdict->text());
    m_best->setAccessibleName(m_best->text());
    // Next is enabled whenever the advisor is ready, so the player can skip a position unanswered.
    m_next->setEnabled(ready);
}

// ---------------------------------------------------------------- the command

TrainingCommand::TrainingCommand(GameWindowHost &window, Core &core, history::History &history,
                                 advisor::Advisor &advisor)
    : QObject(&window.widget()), w(window), a(core), m_advisor(advisor),
      m_trainer(core.services, [&history] { return history.path(); })
{
    // Without the menu action, the command does nothing until request() is called directly.
    if (QAction *act = w.action(frmMain::mnuEntrainement))
        connect(act, &QAction::triggered, this, &TrainingCommand::request);
}

void TrainingCommand::request()
{
    // When the window is created, the trainer gives it the current player's history, shown once
    // the advisor's tables are ready.
    if (!m_window)
        m_window = new TrainingWindow(m_trainer, m_advisor, &w.widget());
    // The player is shown again when the window has never had one (empty title) or when the
    // current player differs from the trainer's. Otherwise the position in progress stays.
    if (m_window->windowTitle().isEmpty() || m_trainer.player() != a.s.currentPlayerName.trimmed())
        m_window->showPlayer(a.s.currentPlayerName);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

} // namespace quinx
