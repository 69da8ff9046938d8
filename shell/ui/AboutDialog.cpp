/*
 * Builds the about window frmApropos and its hidden dice game frmPat as Qt dialogs whose widgets
 * carry the objectNames of AproposNames and PatNames, so that a FormBinder can copy the models
 * that AboutModelView and PatModelView fill onto them. Clicks go the other way: each control's
 * signal calls AboutWindow or PatGame and then renders again. Clicking the picture calls openPat,
 * which asks the logic for the game, makes a PatDialog when needed and shows it. A timer moves the
 * six dice of PatField at every tick, and a click on the background or on a text line hides the
 * game and gives control back to the about window.
 */
#include "AboutDialog.h"

#include "platform/qt/Widgets.h"
#include "shell/App.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace quinx {

namespace {

// Room taken by the borders and the title bar of a fixed single-border window.
constexpr int kFrameWidth = 90;
// clientSize subtracts these from the outer Width and Height to get the client area.
constexpr int kFrameHeight = 405;
// The contact box, inside the about window (twips).
constexpr int kBoxX = 240, kBoxY = 4320, kBoxW = 3855, kBoxH = 1335;

// A picture drawn at the given size by Qt's SVG image plugin, so that the game does not link the SVG
// library, which would load with it at every start.
QPixmap svgPixmap(const QString &file, const QSize &size)
{
    // Forcing the format with detection off sends the file straight to the SVG plugin.
    // setScaledSize makes it draw at the requested size rather than at the picture's own size, so
    // nothing is stretched later. A file that cannot be read gives a null image and so a null
    // pixmap.
    QImageReader reader(file, "svg");
    reader.setAutoDetectImageFormat(false);
    reader.setScaledSize(size);
    return QPixmap::fromImage(reader.read());
}

ClickLabel *label(QWidget *parent, const QString &name, const QRect &geometry, const QFont &font)
{
    auto *l = new ClickLabel(parent);
    l->setObjectName(name);
    // Plain text keeps names, addresses and the player's name from being read as rich text.
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignCenter);
    l->setGeometry(geometry);
    l->setFont(font);
    return l;
}

// The largest font, up to the given size, with which the text fits the label's width.
void fitFont(QLabel *l, double points)
{
    QFont f = l->font();
    f.setPointSizeF(points);
    // Shrinks by quarter points while the text is wider than the label less a 4-pixel margin,
    // stopping at 6 points. From 8.25 that is at most 9 steps, and a text still too wide at 6
    // points keeps that size.
    while (f.pointSizeF() > 6.0 && QFontMetrics(f).horizontalAdvance(l->text()) > l->width() - 4)
        f.setPointSizeF(f.pointSizeF() - 0.25);
    l->setFont(f);
}

// Multiplies every coordinate by 15: a frame at (100, 50) sized 300×400 becomes (1500, 750) sized
// 4500×6000, the units patPlace works in.
QRect twipsRect(const QRect &px) { return QRect(px.x() * 15, px.y() * 15, px.width() * 15, px.height() * 15); }

} // namespace

// ---- the views -------------------------------------------------------------------------------

void PatModelView::showStart(const QString &player)
{
    // Die i gets picture pat_die(i+1), so the six dice show faces 1 to 6.
    for (int i = 0; i < 6; ++i)
        model(frmPat::picDes(i)).picture = QStringLiteral(":/pictures/pat_die%1.svg").arg(i + 1);
    // The player's name follows the greeting on the first line, and the second line is fixed.
    model.setText(frmPat::etiPat, QCoreApplication::translate("APropos", "Salut à toi ") + player);
    model.setText(frmPat::etiPat2, QCoreApplication::translate("APropos", "Ô grand Maître du Quinx !"));
}

// A caught die is only hidden, because PatField::tick keeps moving all six places.
void PatModelView::showDieCaught(int die) { model.setVisible(frmPat::picDes(die), false); }

void PatModelView::showTriumph(const QString &player)
{
    // The first line is emptied so that the whole message stands on the second.
    model.setText(frmPat::etiPat, QString());
    model.setText(frmPat::etiPat2, QCoreApplication::translate("APropos", "Alors là %1 c'est trop fort !").arg(player));
}

void AboutModelView::showStart()
{
    FormModel &m = model;
    // The author's name is read once and used for the first line and for both tooltips.
    const QString author = Contact::said(Contact::author);
    m.setCaption(AboutWindow::captionText());
    m.setText(frmApropos::etiAdresse1, author);
    m.setText(frmApropos::etiAdresse2, Contact::said(Contact::address1));
    m.setText(frmApropos::etiAdresse3, Contact::said(Contact::address2));
    m.setText(frmApropos::etiEmail, Contact::email);
    // Both tooltips are padded with a space at each end.
    m(frmApropos::etiAdresse1).tooltip =
        QCoreApplication::translate("APropos", " CLIC = aller sur le site de ") + author + QStringLiteral(" ");
    m(frmApropos::etiEmail).tooltip =
        QCoreApplication::translate("APropos", " CLIC = envoyer un e-mail à ") + author + QStringLiteral(" ");
}

// The four contact labels are children of the picAdresse frame, so hiding it hides them all.
void AboutModelView::showContactBox(bool shown) { model.setVisible(frmApropos::picAdresse, shown); }

// ---- frmPat ----------------------------------------------------------------------------------

const std::array<QPoint, 6> &PatField::startPlaces()
{
    // Start places in twips (left, top). All but the last die begin partly outside the 4050×3480
    // field, since a die is 480 square.
    static const std::array<QPoint, 6> p = {
        QPoint(-375, 2460), QPoint(-345, -165), QPoint(3900, -30),
        QPoint(3885, 2385), QPoint(2040, -240), QPoint(2040, 2280),
    };
    return p;
}

const std::array<QPoint, 6> &PatField::steps()
{
    // Moves per tick in twips. At one tick every 80 ms, die 0 moves by (15, −9), so after 10 ticks
    // it stands at (−225, 2370).
    static const std::array<QPoint, 6> s = {
        QPoint(15, -9), QPoint(21, 21), QPoint(-34, 11), QPoint(-12, -18), QPoint(-3, 16), QPoint(7, -12),
    };
    return s;
}

void PatField::tick()
{
    // No bound is checked: every die keeps the same step for ever.
    for (int i = 0; i < 6; ++i)
        places[i] += steps()[i];
}

PatDialog::PatDialog(PatGame &game, FormModel &model, QWidget *about)
    : QDialog(about), m_game(game), m_model(model), m_about(about)
{
    setObjectName(frmPat::form);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(tw(PatField::Width), tw(PatField::Height));
    setFont(uiFont(8.25));
    // Drawn after setFixedSize because svgPixmap renders at size(), so paintEvent can draw it
    // unscaled.
    m_background = svgPixmap(QStringLiteral(":/pictures/pat_background.svg"), size());

    for (int i = 0; i < 6; ++i) {
        // Dice start without a pixmap; their pictures are set in the model by
        // PatModelView::showStart.
        auto *die = new ClickLabel(this);
        die->setObjectName(frmPat::picDes(i));
        die->resize(tw(PatField::DieSize), tw(PatField::DieSize));
        die->setAccessibleName(QCoreApplication::translate("APropos", "Dé %1").arg(i + 1));
        // The window renders right after the game hears the click, so whatever the game changed
        // shows without waiting for the next tick.
        connect(die, &ClickLabel::clicked, this, [this, i] {
            m_game.clickDie(i);
            render();
        });
    }
    // On the cream ribbon of the picture, so that the dark text stays readable.
    const QRect lines[2] = {QRect(26, 171, 218, 23), QRect(26, 194, 218, 23)};
    // These rectangles are in pixels, unlike the twips used for the dice.
    const QString names[2] = {frmPat::etiPat, frmPat::etiPat2};
    for (int k = 0; k < 2; ++k) {
        auto *l = label(this, names[k], lines[k], uiFont(8.25));
        setTextColour(l, 0x000040);
        // Clicking either text line hides the game, as a click on the background does.
        connect(l, &ClickLabel::clicked, this, &PatDialog::hideAgain);
    }

    // The dice pass over the labels, so that a die on the ribbon can still be caught.
    for (int i = 0; i < 6; ++i)
        findChild<QLabel *>(frmPat::picDes(i))->raise();

    // The timer is a child of the dialog, so Qt deletes it with the dialog.
    m_timer = new QTimer(this);
    m_timer->setObjectName(frmPat::timDes);
    m_timer->setInterval(PatField::TickMs);
    connect(m_timer, &QTimer::timeout, this, &PatDialog::tick);

    // render() dereferences m_binder, so no render may happen before this line, which comes after
    // every named widget exists.
    m_binder = new FormBinder(this, &m_model);
    render();
    // The first render places the dice before the window can be seen. The timer starts only when
    // the game says it runs.
    if (m_game.timerOn)
        m_timer->start();
}

void PatDialog::render()
{
    m_binder->render();
    // The dice places come only from m_field, so they are applied after the binder has run.
    for (int i = 0; i < 6; ++i)
        if (auto *die = findChild<QLabel *>(frmPat::picDes(i)))
            die->move(tw(m_field.places[i].x()), tw(m_field.places[i].y()));
    for (const QString &name : {frmPat::etiPat, frmPat::etiPat2})
        if (auto *l = findChild<QLabel *>(name); l && l->property("fitted") != l->text()) {
            fitFont(l, 8.25);
            l->setProperty("fitted", l->text());
        }
}

void PatDialog::tick()
{
    m_field.tick();
    render();
}

void PatDialog::hideAgain()
{
    // The game hears of the click before the window hides and before hiddenByClick lets the about
    // window react.
    m_game.clickBackground();
    hide();
    emit hiddenByClick();
    // Activation and focus go back to the about window when there is one.
    if (m_about) {
        m_about->activateWindow();
        m_about->setFocus(Qt::OtherFocusReason);
    }
}

void PatDialog::mousePressEvent(QMouseEvent *e)
{
    // A press that reaches the window from a die or a label is not a press on the background.
    m_pressOnBackground = e->button() == Qt::LeftButton && !childAt(e->position().toPoint());
    QDialog::mousePressEvent(e);
}

void PatDialog::mouseReleaseEvent(QMouseEvent *e)
{
    // A background click needs a left-button press and release that both land on the window
    // itself, with the release still inside it. A press on the background followed by a release on
    // a die does nothing.
    const bool background = m_pressOnBackground && e->button() == Qt::LeftButton && !childAt(e->position().toPoint())
                            && rect().contains(e->position().toPoint());
    // The flag is cleared on every release, so a release without a matching press is never taken
    // as a click.
    m_pressOnBackground = false;
    if (background) {
        hideAgain();
        return;
    }
    QDialog::mouseReleaseEvent(e);
}

void PatDialog::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The picture was made at the window's fixed size, so it is drawn once at the corner with no
    // scaling.
    p.drawPixmap(0, 0, m_background);
}

// ---- frmApropos ------------------------------------------------------------------------------

QSize AboutDialog::clientSize()
{
    // Worked example: the outer height less the frame is 5835 − 405 = 5430, but the box needs 4320
    // + 1335 + 120 = 5775, so 5775 wins. The width is 4365 − 90 = 4275.
    const int height = qMax(Height - kFrameHeight, kBoxY + kBoxH + 120);
    return QSize(tw(Width - kFrameWidth), tw(height));
}

QPoint AboutDialog::patPlace(const QRect &aboutOuter)
{
    // The game window is centred across the about window and set 900 below its centred position.
    // For an outer width of 4365 its left edge is 157 past the about window's left edge, since
    // integer division takes (4365 − 4050) / 2 down to 157.
    return QPoint(aboutOuter.left() + (aboutOuter.width() - PatField::Width) / 2,
                  aboutOuter.top() + 900 + (aboutOuter.height() - PatField::Height) / 2);
}

AboutDialog::AboutDialog(App &app, QWidget *parent) : QDialog(parent), a(app), m_logic(app, m_view)
{
    setObjectName(frmApropos::form);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(uiFont(8.25));
    // The size is fixed, and clientSize already leaves room for the contact box.
    setFixedSize(clientSize());
    build();
    m_binder = new FormBinder(this, &m_view.model);
    // The logic loads only after the binder exists; the render that follows shows whatever the
    // load put in the model.
    m_logic.load();
    render();
    if (parent) {
        // The window is placed relative to the main window's outer top-left corner, not centred on
        // it.
        const QPoint corner = parent->window()->frameGeometry().topLeft();
        move(corner + QPoint(tw(4900), tw(800)));
    }
}

// When the game window is already gone, the QPointer is null and this delete does nothing.
AboutDialog::~AboutDialog() { delete m_pat; }

void AboutDialog::build()
{
    auto *picture = new ClickLabel(this);
    picture->setObjectName(frmApropos::Image1);
    picture->setGeometry(twRect(1440, 240, 1455, 1500));
    // The picture is drawn at the label's own size, so setGeometry must come first.
    picture->setPixmap(svgPixmap(QStringLiteral(":/pictures/about.svg"), picture->size()));
    picture->setAccessibleName(QCoreApplication::translate("APropos", "Image du Quinx : un petit jeu caché"));
    picture->setKeyboardReachable();
    // The game opens modally here, so this click returns only after the game is hidden.
    connect(picture, &ClickLabel::clicked, this, [this] { openPat(true); });

    auto *ok = new QPushButton(QCoreApplication::translate("APropos", "D'accord !"), this);
    ok->setObjectName(frmApropos::cmdOK);
    ok->setGeometry(twRect(960, 3480, 2415, 495));
    ok->setAutoDefault(true);
    // The game window is deleted first, so no game stays behind the closed about window; the
    // QPointer then reads null.
    connect(ok, &QPushButton::clicked, this, [this] {
        delete m_pat;
        m_logic.clickOK();
        done(QDialog::Accepted);
        if (auto *main = parentWidget())
            main->activateWindow();
    });

    auto *box = new QFrame(this);
    box->setObjectName(frmApropos::picAdresse);
    box->setGeometry(twRect(kBoxX, kBoxY, kBoxW, kBoxH));
    box->setFrameShape(QFrame::Box);
    setBackColour(box, 0xFBFAD5);
    // Labels sit 60 in from the box's edge and are 120 narrower than the box, which leaves a 60
    // margin on each side.
    const int inner = kBoxW - 120;
    auto *author = label(box, frmApropos::etiAdresse1, twRect(60, 90, inner, 345), uiFont(9.75, true, true));
    auto *line2 = label(box, frmApropos::etiAdresse2, twRect(60, 465, inner, 270), uiFont(8.25));
    auto *line3 = label(box, frmApropos::etiAdresse3, twRect(60, 735, inner, 270), uiFont(8.25));
    QFont mailFont = uiFont(8.25, true, true);
    mailFont.setItalic(true);
    auto *mail = label(box, frmApropos::etiEmail, twRect(60, 1005, inner, 270), mailFont);
    for (QLabel *l : {static_cast<QLabel *>(author), static_cast<QLabel *>(line2), static_cast<QLabel *>(line3),
                      static_cast<QLabel *>(mail)})
        setTextColour(l, 0x303030);
    author->setCursor(Qt::PointingHandCursor);
    mail->setCursor(Qt::PointingHandCursor);
    author->setKeyboardReachable();
    mail->setKeyboardReachable();
    // Only the author's name and the e-mail answer clicks; the two address lines have no
    // connection.
    connect(author, &ClickLabel::clicked, this, [this] { m_logic.clickSite(); });
    connect(mail, &ClickLabel::clicked, this, [this] { m_logic.clickEmail(); });
    // The focus starts on "D'accord !", which Enter and Escape press; Tab reaches the picture and
    // the two links.
    ok->setDefault(true);
    ok->setFocus(Qt::OtherFocusReason);
}

void AboutDialog::render() { m_binder->render(); }

void AboutDialog::openPat(bool modal)
{
    // The logic says whether it made a new game. A new game always gets a new dialog, and so does
    // a deleted one, since m_pat turns null when "D'accord !" deletes it.
    const bool created = m_logic.openPat();
    render();
    if (created || !m_pat) {
        m_pat = new PatDialog(*m_logic.pat, m_view.pat.model, this);
        // The about window's frame is turned into twips to place the game, and the result goes
        // back through tw.
        const QPoint corner = patPlace(twipsRect(frameGeometry()));
        m_pat->move(tw(corner.x()), tw(corner.y()));
        // In modal use, openPat itself calls patHidden after exec, so the signal is ignored then;
        // otherwise patHidden would run twice.
        connect(m_pat, &PatDialog::hiddenByClick, this, [this] {
            if (!m_patModal)
                patHidden();
        });
    }
    // This is set on every call, not only for a new dialog, because the same dialog can be shown
    // modally and later without waiting.
    m_patModal = modal;
    if (modal) {
        // exec returns once hideAgain hides the dialog. m_pat is checked because the dialog may
        // have been deleted in the meantime.
        m_pat->exec();
        if (m_pat)
            patHidden();
    } else {
        m_pat->show();
    }
}

void AboutDialog::patHidden()
{
    // The logic hears of the close first, and the render then shows what it changed.
    m_logic.patClosed();
    render();
}

void AboutDialog::reject()
{
    // Esc clicks OK, so it runs the same steps as a click: the game is deleted, the logic hears
    // clickOK, and the dialog closes accepted.
    if (auto *ok = findChild<QPushButton *>(frmApropos::cmdOK))
        ok->click();
}

} // namespace quinx
