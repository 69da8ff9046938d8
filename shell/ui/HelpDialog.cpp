/*
 * Builds frmAide, a help window showing a sample board: five drawn dice, a throw button, the dice
 * total, a score sheet and a hidden group with the game's basics, above a strip where explanations
 * appear. Every control, and a click on the empty background of the window or of the sheet, calls
 * the logic (m_logic) and then after(). after() renders the model that HelpModelView fills and
 * hands the text the logic wants spoken to the screen reader. render copies the model through the
 * FormBinder, refits the strip's font when its text changes, and sets the window's height from
 * whether the strip is shown.
 */
#include "HelpDialog.h"

#include "platform/Colours.h"
#include "platform/qt/Accessibility.h"
#include "platform/qt/Widgets.h"
#include "shell/App.h"
#include "shell/ui/AideNames.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

namespace quinx {

namespace {

// Room taken by the borders and the title bar of a fixed single-border window.
constexpr int kFrameWidth = 90;
// clientSizeFor takes these off the outer width and off the outer height it is given.
constexpr int kFrameHeight = 405;

ClickLabel *label(QWidget *parent, const QString &name, const QString &text, const QRect &geometry,
                  Qt::Alignment align = Qt::AlignCenter)
{
    auto *l = new ClickLabel(parent);
    l->setObjectName(name);
    // Plain text keeps the captions from being read as rich text.
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setGeometry(geometry);
    l->setAlignment(align);
    return l;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &text, const QRect &geometry)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setGeometry(geometry);
    // autoDefault lets Enter press whichever of these buttons has the focus.
    b->setAutoDefault(true);
    return b;
}

// Colour of a drawn shape (its brush), without filling its whole box.
void shapeColour(QWidget *w, int rgb)
{
    QPalette p = w->palette();
    // The alpha byte is forced to opaque, only the palette's Window colour changes, and auto-fill
    // is off, so the rest of the widget's box stays see-through.
    p.setColor(QPalette::Window, QColor::fromRgb(QRgb(0xFF000000u | quint32(rgb))));
    w->setPalette(p);
    w->setAutoFillBackground(false);
}

// The largest font, up to the label's own, with which every line of the text fits the width.
void fitFont(QLabel *l, double points)
{
    QFont f = l->font();
    f.setPointSizeF(points);
    const QStringList lines = l->text().split(QLatin1Char('\n'));
    // Each line is measured, and the contents rectangle is used so that a frame's width is left
    // out. The size shrinks by 0.25 from the given size and stops at 6 points.
    while (f.pointSizeF() > 6.0) {
        const QFontMetrics fm(f);
        int widest = 0;
        for (const QString &line : lines)
            widest = qMax(widest, fm.horizontalAdvance(line));
        if (widest <= l->contentsRect().width() - 4)
            break;
        f.setPointSizeF(f.pointSizeF() - 0.25);
    }
    l->setFont(f);
}

// Places of the five drawn dice (twips) and the face each one shows.
constexpr int kDieSize = 600;
// Die boxes are 600 twips square at these top-left corners, so they end at x = 2880, left of the
// score sheet at 3120. The bases group, at (120, 480) and 2895 wide, covers all five when shown.
constexpr QPoint kDiePlaces[5] = {{360, 480}, {1800, 420}, {1080, 1200}, {2280, 1620}, {240, 1980}};
constexpr int kDieFaces[5] = {2, 3, 1, 4, 4}; // 14, as the dice-sum box says

bool pipShown(int face, int k) // k = 1..9, row by row
{
    // Pip places run 1 2 3 / 4 5 6 / 7 8 9. Face 6 falls to the default and shows 1, 3, 4, 6, 7
    // and 9, and so would any value outside 1 to 5.
    switch (face) {
    case 1: return k == 5;
    case 2: return k == 1 || k == 9;
    case 3: return k == 1 || k == 5 || k == 9;
    case 4: return k == 1 || k == 3 || k == 7 || k == 9;
    case 5: return k == 1 || k == 3 || k == 5 || k == 7 || k == 9;
    default: return k != 2 && k != 5 && k != 8;
    }
}

} // namespace

QSize HelpDialog::clientSizeFor(int outerHeight)
{
    // The height comes from the caller, so render can switch between ShortHeight and TallHeight
    // while the width stays fixed.
    return QSize(tw(Width - kFrameWidth), tw(outerHeight - kFrameHeight));
}

void HelpModelView::showStart()
{
    model.setCaption(QCoreApplication::translate("AideDuJeu", "A I D E    D U    Q U I N X"));
    // The strip starts empty and the bases group hidden, with the new-game die and the eye shown.
    model.setText(frmAide::etiAide, QString());
    model.setText(frmAide::grpBases, QCoreApplication::translate("AideDuJeu", "Bases du Jeu "));
    model.setVisible(frmAide::grpBases, false);
    model(frmAide::etiDe).picture = QStringLiteral(":/pictures/die_small.svg");
    model(frmAide::etiLast).picture = QStringLiteral(":/pictures/eye.svg");
    model.setVisible(frmAide::etiDe, true);
    model.setVisible(frmAide::etiLast, true);
}

void HelpModelView::showStrip(const QString &text)
{
    model.setText(frmAide::etiAide, text);
    // Each explanation moves the focus to OK.
    model.setFocus(frmAide::cmdOK);
}

void HelpModelView::showBases(bool shown)
{
    model.setVisible(frmAide::grpBases, shown);
    // The die and the eye lie partly under the bases group, so they are hidden while it shows and
    // shown again when it is hidden.
    model.setVisible(frmAide::etiDe, !shown);
    model.setVisible(frmAide::etiLast, !shown);
    // Focus goes to the button of whatever is on top: the group's own OK while the bases show.
    model.setFocus(shown ? frmAide::cmdOKBases : frmAide::cmdOK);
}

HelpDialog::HelpDialog(App &app, QWidget *parent) : QDialog(parent), a(app), m_logic(app, m_view)
{
    setObjectName(frmAide::form);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(uiFont(8.25));
    setBackColour(this, 0xC0C0C0);
    build();
    m_binder = new FormBinder(this, &m_view.model);
    m_logic.load();
    // Focus is asked for in the model before the first render, so that render puts it on OK.
    m_view.model.setFocus(frmAide::cmdOK);
    render();

    // The window is centred across the parent's screen, or the primary screen without a parent;
    // with no screen at all, Qt keeps its own placement.
    if (QScreen *s = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QRect r = s->geometry();
        move(r.left() + (r.width() - tw(Width)) / 2, r.top() + tw(400));
    }
}

void HelpDialog::build()
{
    auto *hint = label(this, frmAide::Label4,
                       QCoreApplication::translate("AideDuJeu", "Clique sur la case où tu as besoin d'aide ."),
                       twRect(1200, 0, 4440, 270));
    setBackColour(hint, 0xFFFFE0);
    hint->setFrameShape(QFrame::Box);
    // Like most controls, the hint only asks the logic for a topic and then runs after().
    connect(hint, &ClickLabel::clicked, this, [this] {
        m_logic.showHelp(HelpTopic::Hint);
        after();
    });

    // Dice are built before the other controls, so siblings made later stack above them.
    buildDice();

    auto *lancer = button(this, frmAide::cmdLancer, QCoreApplication::translate("AideDuJeu", "Lancer"),
                          twRect(1680, 2880, 855, 855));
    connect(lancer, &QPushButton::clicked, this, [this] {
        m_logic.showHelp(HelpTopic::Throw);
        after();
    });

    auto *essai = label(this, frmAide::etiLancerDe, QCoreApplication::translate("AideDuJeu", "Essai n°"),
                        twRect(1560, 3750, 1095, 255));
    setTextColour(essai, colour::Blue);
    // The sum shows the fixed text 14, the total of kDieFaces.
    auto *points = label(this, frmAide::etiPointsde, QStringLiteral("14"), twRect(1080, 3705, 495, 255));
    setBackColour(points, 0x00FFFF);
    setTextColour(points, colour::Blue);
    points->setFrameShape(QFrame::Box);
    // Times New Roman is asked for, with a serif fallback where it is missing.
    QFont times(QStringLiteral("Times New Roman"));
    times.setStyleHint(QFont::Serif);
    times.setPointSizeF(8.25);
    times.setBold(true);
    points->setFont(times);
    auto *total = label(this, frmAide::Label1, QCoreApplication::translate("AideDuJeu", "Total des dés"),
                        twRect(240, 3960, 1380, 255));
    setBackColour(total, 0x00FFFF);
    setTextColour(total, 0x008080);
    total->setFrameShape(QFrame::Box);

    // The texts are empty because the pictures of the die and the eye come from the model in
    // showStart.
    auto *die = label(this, frmAide::etiDe, QString(), twRect(2640, 3000, 480, 480));
    die->setToolTip(QCoreApplication::translate("AideDuJeu", " Nouvelle Partie "));
    auto *eye = label(this, frmAide::etiLast, QString(), twRect(2640, 3960, 480, 480));
    eye->setToolTip(QCoreApplication::translate("AideDuJeu", " Voir le dernier lancer "));

    // These captions never change, so they are fitted once here; the strip is fitted again in
    // render.
    for (QLabel *l : {static_cast<QLabel *>(hint), static_cast<QLabel *>(essai), static_cast<QLabel *>(total)})
        fitFont(l, 8.25);

    // findChild finds each label by the name given above, so every name here must belong to a
    // ClickLabel already made.
    const std::pair<QString, HelpTopic> explained[] = {{frmAide::etiLancerDe, HelpTopic::ThrowNumber},
                                                       {frmAide::etiPointsde, HelpTopic::DiceSum},
                                                       {frmAide::Label1, HelpTopic::DiceSumTitle},
                                                       {frmAide::etiDe, HelpTopic::NewGameDie},
                                                       {frmAide::etiLast, HelpTopic::LastThrowEye}};
    for (const auto &[name, topic] : explained) {
        // topic = topic copies the structured binding, because a lambda cannot capture one
        // directly before C++20.
        connect(findChild<ClickLabel *>(name), &ClickLabel::clicked, this, [this, topic = topic] {
            m_logic.showHelp(topic);
            after();
        });
    }

    buildScoreSheet();

    auto *bases = button(this, frmAide::Command3, QCoreApplication::translate("AideDuJeu", "Bases du Jeu"),
                         twRect(720, 4440, 1455, 375));
    setBackColour(bases, 0xFFFFE0);
    connect(bases, &QPushButton::clicked, this, [this] {
        m_logic.clickBases();
        after();
    });
    auto *file = button(this, frmAide::cmdAide, QCoreApplication::translate("AideDuJeu", "Fichier Aide"),
                        twRect(3120, 4560, 1335, 375));
    connect(file, &QPushButton::clicked, this, [this] {
        m_logic.clickHelpFile();
        after();
    });
    auto *ok =
        button(this, frmAide::cmdOK, QCoreApplication::translate("AideDuJeu", "OK"), twRect(4680, 4560, 1335, 375));
    // OK is the default button, pressed by Enter when no other button has the focus.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] {
        // clickOK and after() run before done, so the final state is rendered and spoken while the
        // window is still open.
        m_logic.clickOK();
        after();
        if (QWidget *main = parentWidget())
            main->setEnabled(true);
        done(QDialog::Accepted);
    });

    auto *strip = new ClickLabel(this);
    strip->setObjectName(frmAide::etiAide);
    sayOnFocusOnly(strip); // its explanation is told as it comes, not again with the window
    strip->setTextFormat(Qt::PlainText);
    strip->setAlignment(Qt::AlignCenter);
    // The strip lies along the bottom at y 5040. render uses TallHeight whenever the logic says
    // the strip is shown.
    strip->setGeometry(twRect(120, 5040, 5895, 615));
    setBackColour(strip, colour::Peach);
    setTextColour(strip, 0x000080);

    buildBases();
}

void HelpDialog::buildDice()
{
    for (int i = 0; i < 5; ++i) {
        const QRect box = twRect(kDiePlaces[i].x(), kDiePlaces[i].y(), kDieSize, kDieSize);
        auto *area = label(this, frmAide::FondDe(i), QString(), box);
        area->setAccessibleName(QCoreApplication::translate("AideDuJeu", "Dé %1").arg(i + 1));
        area->setKeyboardReachable(); // Tab goes through the dice as through the sheet
        connect(area, &ClickLabel::clicked, this, [this, i] {
            m_logic.clickDie(i);
            after();
        });
        auto *shape = new ShapeWidget(ShapeWidget::RoundedSquare, this);
        shape->setObjectName(frmAide::FormeDe(i));
        shape->setGeometry(box);
        shapeColour(shape, colour::FreeCell);
        // Worked example for a 40-pixel box: pip = round(7.2) = 7 and step = (40 − 13.6 − 7) / 2 =
        // 9.7. The columns then start 6.8, 16.5 and 26.2 in, and the last pip ends at 33.2, which
        // leaves the same 6.8 margin on each side.
        const int pip = qRound(box.width() * 0.18);
        const double step = (box.width() - 2 * 0.17 * box.width() - pip) / 2.0;
        for (int k = 1; k <= 9; ++k) {
            if (!pipShown(kDieFaces[i], k))
                continue;
            auto *dot = new ShapeWidget(ShapeWidget::Circle, this);
            dot->setObjectName(frmAide::Rond(k, i));
            // (k − 1) % 3 is the column and (k − 1) / 3 the row, so k = 6 is column 2, row 1.
            const double x = box.left() + 0.17 * box.width() + step * ((k - 1) % 3);
            const double y = box.top() + 0.17 * box.height() + step * ((k - 1) / 3);
            // Only the corner is rounded, so every pip is exactly pip pixels wide and high.
            dot->setGeometry(qRound(x), qRound(y), pip, pip);
            shapeColour(dot, colour::Blue);
        }
    }
}

void HelpDialog::buildScoreSheet()
{
    auto *sheet = new QGroupBox(QCoreApplication::translate("AideDuJeu", "Feuille de Score"), this);
    sheet->setObjectName(frmAide::grpScore);
    sheet->setGeometry(twRect(3120, 360, 2895, 4095));
    setBackColour(sheet, colour::KeptFrame);
    // The filter lets eventFilter see releases on the sheet's empty area.
    sheet->installEventFilter(this);
    m_sheet = sheet;

    struct Cell {
        QString name, text;
        HelpTopic topic;
        int column, row;
    };
    QList<Cell> cells;
    for (int n = 1; n <= 6; ++n)
        cells.append({frmAide::cmdNbre(n), QString::number(n), HelpTopic(n), 0, n - 1});
    cells.append(
        {frmAide::cmdSubtotal, QCoreApplication::translate("AideDuJeu", "Sous-total"), HelpTopic::Subtotal, 0, 6});
    cells.append({frmAide::cmdBonus, QCoreApplication::translate("AideDuJeu", "Bonus"), HelpTopic::Bonus, 0, 7});
    // QT_TRANSLATE_NOOP only marks the texts for the translation tools; they are translated when
    // the cells are made, in the loop below.
    const struct {
        QString name;
        const char *text;
        HelpTopic topic;
    } right[7] = {{frmAide::cmdBrelan, QT_TRANSLATE_NOOP("AideDuJeu", "Brelan"), HelpTopic::Brelan},
                  {frmAide::cmdSuite, QT_TRANSLATE_NOOP("AideDuJeu", "Suite 30"), HelpTopic::Suite},
                  {frmAide::cmdFull, QT_TRANSLATE_NOOP("AideDuJeu", "Full 30"), HelpTopic::Full},
                  {frmAide::cmdCarre, QT_TRANSLATE_NOOP("AideDuJeu", "Carré 40"), HelpTopic::Carre},
                  {frmAide::cmdQuinx, QT_TRANSLATE_NOOP("AideDuJeu", "Quinx 50"), HelpTopic::Quinx},
                  {frmAide::cmdMaxi, QT_TRANSLATE_NOOP("AideDuJeu", "Maxi"), HelpTopic::Maxi},
                  {frmAide::cmdMini, QT_TRANSLATE_NOOP("AideDuJeu", "Mini"), HelpTopic::Mini}};
    for (int r = 0; r < 7; ++r)
        cells.append({right[r].name, QCoreApplication::translate("AideDuJeu", right[r].text), right[r].topic, 1, r});

    for (const Cell &c : cells) {
        // Two columns 1275 wide stand at x 120 and 1500. Row r sits at 330 + 465r, so Bonus in row
        // 7 is at 3585 and ends at 3960, inside the sheet's height of 4095.
        auto *b = button(sheet, c.name, c.text, twRect(c.column == 0 ? 120 : 1500, 330 + 465 * c.row, 1275, 375));
        setBackColour(b, 0xC0C0C0);
        connect(b, &QPushButton::clicked, this, [this, topic = c.topic] {
            m_logic.showHelp(topic);
            after();
        });
    }
}

void HelpDialog::buildBases()
{
    auto *frame = new QGroupBox(QCoreApplication::translate("AideDuJeu", "Bases du Jeu "), this);
    frame->setObjectName(frmAide::grpBases);
    frame->setGeometry(twRect(120, 480, 2895, 4455));
    setBackColour(frame, 0xFFFFE0);
    const QStringList lines = {
        QCoreApplication::translate("AideDuJeu", "Tu as droit à 3 lancers de dés à chaque coup."),
        QCoreApplication::translate("AideDuJeu",
                                    "Tu peux sélectionner les dés que tu veux garder en cliquant dessus une fois."),
        QCoreApplication::translate(
            "AideDuJeu", "Inscris ensuite les points sur la FEUILLE DE SCORE en cliquant sur la case de ton choix."),
        QCoreApplication::translate(
            "AideDuJeu", "Pour connaître la signification des termes de la feuille de score, clique dessus."),
    };
    // Tops and heights inside the group; the first text is shorter, so its box is 600 high instead
    // of 780.
    const int tops[4] = {330, 1110, 1980, 2880};
    const int heights[4] = {600, 780, 780, 780};
    const QString names[4] = {frmAide::Label5, frmAide::Label6, frmAide::Label7, frmAide::Label8};
    for (int i = 0; i < 4; ++i) {
        // These are plain QLabels: they take no click and wrap their text instead of having it
        // fitted.
        auto *l = new QLabel(lines[i], frame);
        l->setObjectName(names[i]);
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(twRect(120, tops[i], 2655, heights[i]));
    }
    auto *ok = button(frame, frmAide::cmdOKBases, QCoreApplication::translate("AideDuJeu", "OK pour les bases du jeu"),
                      twRect(240, 3840, 2415, 420));
    connect(ok, &QPushButton::clicked, this, [this] {
        m_logic.clickOKBases();
        after();
    });
    // Raised above every sibling made before it, so when shown the group hides the dice, the die
    // and the eye beneath it.
    frame->raise();
}

void HelpDialog::render()
{
    m_binder->render();
    if (auto *strip = findChild<QLabel *>(frmAide::etiAide)) {
        QString shown = m_view.model.text(frmAide::etiAide);
        // \r\n line ends become \n, so the label shows one break and fitFont's split finds each
        // line.
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // A changed text is fitted again from 8.25, so a short text after a long one gets its full
        // size back.
        if (strip->text() != shown) {
            strip->setText(shown);
            fitFont(strip, 8.25);
        }
    }
    // The height is set at every render, so the window grows or shrinks as the logic shows or
    // hides the strip.
    setFixedSize(clientSizeFor(m_logic.stripShown ? TallHeight : ShortHeight));
}

void HelpDialog::after()
{
    render();
    // The explanation just shown is said: the focus stays on OK, whose name the reader does not repeat.
    announceToReader(this, m_logic.takeSpoken());
}

void HelpDialog::reject()
{
    // Esc takes the same path as a click on OK.
    if (auto *ok = findChild<QPushButton *>(frmAide::cmdOK))
        ok->click();
}

void HelpDialog::mousePressEvent(QMouseEvent *e)
{
    // Presses that reach the window from a child (a label, a frame) are not presses on the background.
    m_pressOnBackground = e->button() == Qt::LeftButton && !childAt(e->position().toPoint());
    QDialog::mousePressEvent(e);
}

void HelpDialog::mouseReleaseEvent(QMouseEvent *e)
{
    // A background click needs a left-button press and release that both land on the window itself
    // with no child under the pointer, and the release must be inside the window.
    const bool background = m_pressOnBackground && e->button() == Qt::LeftButton && !childAt(e->position().toPoint())
                            && rect().contains(e->position().toPoint());
    // The flag is cleared on every release, so a release without its own press never counts.
    m_pressOnBackground = false;
    if (background) {
        m_logic.showHelp(HelpTopic::Background);
        after();
        return;
    }
    QDialog::mouseReleaseEvent(e);
}

void HelpDialog::keyReleaseEvent(QKeyEvent *e)
{
    // The window sees only the keys released while it has the focus itself, not its controls' keys.
    QWidget *f = focusWidget();
    // F1 counts only when no control has the focus or the window itself has it.
    if (e->key() == Qt::Key_F1 && (!f || f == this)) {
        m_logic.keyReleased(HelpWindow::KeyF1);
        after();
        return;
    }
    QDialog::keyReleaseEvent(e);
}

bool HelpDialog::eventFilter(QObject *o, QEvent *e)
{
    if (o == m_sheet && e->type() == QEvent::MouseButtonRelease) {
        auto *me = static_cast<QMouseEvent *>(e);
        // Only the sheet's own empty area counts; releases on its cells go to the buttons.
        if (me->button() == Qt::LeftButton && !m_sheet->childAt(me->position().toPoint())
            && m_sheet->rect().contains(me->position().toPoint())) {
            m_logic.showHelp(HelpTopic::Sheet);
            after();
        }
        // Every release on the sheet is consumed, whether or not it asked for help, so QDialog
        // never sees it.
        return true;
    }
    return QDialog::eventFilter(o, e);
}

} // namespace quinx
