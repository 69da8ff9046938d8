#include "PlayerWindowsUi.h"

#include "data/DataRecord.h"
#include "platform/qt/GameWindowHost.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/Widgets.h"
#include "players/ui/InscriptionNames.h"
#include "players/ui/NomNames.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QValidator>

namespace quinx {

namespace {

// Title bar and borders around the client area, as the game window counts them.
constexpr int kFrameW = 60;
constexpr int kFrameH = 360;

// Places a control, in twips.
template <typename W>
W *at(W *w, int x, int y, int width, int height)
{
    w->setGeometry(twRect(x, y, width, height));
    return w;
}

QPushButton *button(QWidget *parent, const QString &name, double pt = 8.25)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(name);
    b->setFont(uiFont(pt));
    b->setAutoDefault(true); // Enter presses the focused button, as Space does
    return b;
}

QLabel *label(QWidget *parent, const QString &name, Qt::Alignment align)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(align | Qt::AlignVCenter);
    l->setTextFormat(Qt::PlainText); // names typed by players are never read as markup
    return l;
}

// Only what the data file can hold: Windows-1252 characters, no control character. What is typed
// or pasted is composed first, so that a letter followed by a combining accent becomes the one
// accented letter that the file can hold, and every kind of space becomes a plain one. A refused
// keystroke or paste is explained by the logic in the line under the buttons (etiRefus).
class StorableValidator : public QValidator {
public:
    StorableValidator(Players &players, QObject *parent) : QValidator(parent), m_players(players) {}
    State validate(QString &input, int &pos) const override
    {
        const QString plain = Players::plainName(input);
        if (!DataRecord::isStorable(plain)) {
            m_players.inscRefused(input); // the line under the buttons says why
            return Invalid;
        }
        if (plain != input) {
            pos = qMax(0, pos - int(input.size() - plain.size()));
            input = plain;
        }
        return Acceptable;
    }

private:
    Players &m_players;
};

void centre(QWidget *w)
{
    if (QScreen *s = w->screen()) {
        const QRect r = s->availableGeometry();
        const QRect f = w->frameGeometry();
        w->move(r.center() - QPoint(f.width() / 2, f.height() / 2));
    }
}

// Title bar only: no close box, no minimise or maximise button.
constexpr Qt::WindowFlags kDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;

} // namespace

// ---------------------------------------------------------------- frmNom

QSize NomWindow::clientSize()
{
    // Outer 8145 x 5850 twips; the client area grows just enough to hold the bottom row of
    // buttons (top 5160, 495 high) and the saving line under it (top 5730, 420 high).
    return QSize(tw(8145 - kFrameW), tw(qMax(5850 - kFrameH, 5730 + 420 + 60)));
}

NomWindow::NomWindow(Players &players, std::function<void()> openHelp)
    : QWidget(nullptr, kDialogFlags), m_players(players), m_openHelp(std::move(openHelp))
{
    setObjectName(frmNom::form);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(uiFont(8.25));
    setBackColour(this, 0x81E0C6);
    setFixedSize(clientSize());

    // Two rows of four names, each with its best score under it.
    for (int n = 1; n <= 8; ++n) {
        const int x = 480 + 1920 * ((n - 1) % 4);
        QPushButton *b = at(button(this, frmNom::cmdNom(n)), x, n <= 4 ? 480 : 2400, 1400, 1000);
        connect(b, &QPushButton::clicked, this, [this, n] { m_players.clickNom(n); });
    }
    for (int n = 0; n < 8; ++n)
        at(label(this, frmNom::etiMaxiscore(n), Qt::AlignHCenter), 480 + 1920 * (n % 4), n < 4 ? 1560 : 3480, 1400,
           255);
    QLabel *complet = at(label(this, frmNom::etiComplet, Qt::AlignHCenter), 480, 4080, 6975, 255);
    setTextColour(complet, 0x000000);
    at(label(this, frmNom::etiNewPlayer, Qt::AlignRight), 720, 4560, 4455, 255);
    connect(at(button(this, frmNom::cmdNewPlayer), 5280, 4440, 2295, 495), &QPushButton::clicked, this,
            [this] { m_players.clickNewPlayer(); });
    connect(at(button(this, frmNom::cmdClear), 5280, 4440, 2295, 495), &QPushButton::clicked, this,
            [this] { m_players.clickClear(); });
    at(label(this, frmNom::etiReset, Qt::AlignRight), 3540, 5280, 1740, 255);
    connect(at(button(this, frmNom::cmdReset), 5280, 5160, 2295, 495), &QPushButton::clicked, this,
            [this] { m_players.clickReset(); });
    connect(at(button(this, frmNom::cmdExit), 480, 5160, 1215, 495), &QPushButton::clicked, this,
            [this] { m_players.clickExit(); });
    connect(at(button(this, frmNom::cmdAnnule), 6120, 5160, 1695, 495), &QPushButton::clicked, this,
            [this] { m_players.clickAnnule(); });
    m_savingLine = makeNoticeLine(this, frmNom::etiSauvegarde);
    at(m_savingLine, 240, 5730, 7665, 420); // under the bottom row of buttons

    // The window sees the keys before its controls.
    installEventFilter(this);
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);

    m_binder = new FormBinder(this, &m_players.nom);
    connect(&m_players.nom, &FormModel::changed, this, &NomWindow::updateSpokenNames);
    connect(&m_players.nom, &FormModel::changed, this, &NomWindow::placeByLayout);
    render();
}

void NomWindow::render()
{
    m_binder->render();
    placeByLayout();
    updateSpokenNames();
}

void NomWindow::placeByLayout()
{
    // The button the layout brings forward stands in the middle, under the names.
    const NomLayout layout = m_players.nomLayout;
    const QPoint middle = twRect(2880, 4800, 0, 0).topLeft(), usual = twRect(5280, 4440, 0, 0).topLeft();
    if (auto *clear = findChild<QPushButton *>(frmNom::cmdClear))
        clear->move(layout == NomLayout::Removing ? middle : usual);
    if (auto *newPlayer = findChild<QPushButton *>(frmNom::cmdNewPlayer))
        newPlayer->move(layout == NomLayout::AfterReset ? middle : usual);
}

void NomWindow::updateSpokenNames()
{
    const FormModel &m = m_players.nom;
    for (int n = 1; n <= 8; ++n) {
        auto *b = findChild<QPushButton *>(frmNom::cmdNom(n));
        QString name = m.text(frmNom::cmdNom(n));
        name.replace(QStringLiteral("&&"), QStringLiteral("&"));
        setSpokenName(b, name.isEmpty() ? QCoreApplication::translate("Joueurs", "Place libre")
                                        : QCoreApplication::translate("Joueurs", "%1, meilleur score %2")
                                              .arg(name, m.text(frmNom::etiMaxiscore(n - 1))));
    }
    announceNoticeLine(m_savingLine);
}

bool NomWindow::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape) {
        auto *exit = findChild<QPushButton *>(frmNom::cmdExit);
        if (exit && exit->isVisible() && exit->isEnabled())
            exit->click();
        return true;
    }
    if (e->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(e)->key() == Qt::Key_F1
        && !static_cast<QKeyEvent *>(e)->isAutoRepeat()) {
        if (m_openHelp)
            m_openHelp();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void NomWindow::closeEvent(QCloseEvent *e)
{
    // Left only through its buttons.
    if (m_canClose)
        e->accept();
    else
        e->ignore();
}

void NomWindow::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    render();
    if (!m_centred) {
        m_centred = true;
        centre(this);
        // The game's icon once the window is up: pictures stay off the path to the first window.
        // Every later window and message box takes it from the application.
        QTimer::singleShot(0, this, [this] { setWindowIcon(gameIcon()); });
    }
}

// ---------------------------------------------------------------- frmInscription

QSize InscriptionWindow::clientSize() { return QSize(tw(2400 - kFrameW), tw(2400 - kFrameH)); }

InscriptionWindow::InscriptionWindow(Players &players) : QWidget(nullptr, kDialogFlags), m_players(players)
{
    installQtFrench(); // the context menu of the text box
    setObjectName(frmInscription::form);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(uiFont(8.25));
    setBackColour(this, 0x8BF8EF);
    setFixedSize(clientSize());
    setWindowIcon(gameIcon());

    QLabel *prompt = at(label(this, frmInscription::Label1, Qt::AlignHCenter), 60, 60, 2220, 255);
    prompt->setFont(uiFont(8.25, false));
    setTextColour(prompt, 0x000040);

    m_txt = new QLineEdit(this);
    m_txt->setObjectName(frmInscription::txtNom);
    at(m_txt, 240, 375, 1860, 360);
    m_txt->setFont(uiFont(9.75));
    setBackColour(m_txt, 0xFFFFDD);
    prompt->setBuddy(m_txt); // a screen reader names the box by its prompt
    m_txt->setValidator(new StorableValidator(m_players, m_txt));
    connect(m_txt, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (t != m_players.insc.text(frmInscription::txtNom))
            m_players.inscTextChanged(t);
    });

    connect(at(button(this, frmInscription::cmdOK), 240, 810, 1860, 330), &QPushButton::clicked, this,
            [this] { m_players.clickOK(); });
    connect(at(button(this, frmInscription::Command1), 240, 1185, 1860, 330), &QPushButton::clicked, this,
            [this] { m_players.clickCancel(); });
    m_refusal = at(label(this, frmInscription::etiRefus, Qt::AlignLeft | Qt::AlignTop), 60, 1560, 2220, 480);
    m_refusal->setWordWrap(true);
    m_refusal->setFont(uiFont(8.25, false));
    setTextColour(m_refusal, 0x000080);

    installEventFilter(this);
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);

    m_binder = new FormBinder(this, &m_players.insc);
    connect(&m_players.insc, &FormModel::changed, this, &InscriptionWindow::syncText);
    render();
}

void InscriptionWindow::render()
{
    m_binder->render();
    syncText();
}

void InscriptionWindow::syncText()
{
    const QString t = m_players.insc.text(frmInscription::txtNom);
    if (m_txt->text() != t)
        m_txt->setText(t);
    // A screen reader hears the line as it comes, by its name.
    if (m_refusal->accessibleName() != m_refusal->text()) {
        m_refusal->setAccessibleName(m_refusal->text());
        m_refusal->setAccessibleDescription(m_refusal->text());
    }
}

bool InscriptionWindow::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() != QEvent::KeyPress)
        return QWidget::eventFilter(o, e);
    const int key = static_cast<QKeyEvent *>(e)->key();
    if (key == Qt::Key_Escape) {
        if (auto *cancel = findChild<QPushButton *>(frmInscription::Command1))
            cancel->click();
        return true;
    }
    // Enter presses "On peut y aller !" unless another button has the focus.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !qobject_cast<QPushButton *>(o)) {
        auto *ok = findChild<QPushButton *>(frmInscription::cmdOK);
        render();
        if (ok && ok->isEnabled())
            ok->click();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void InscriptionWindow::closeEvent(QCloseEvent *e)
{
    if (m_canClose)
        e->accept();
    else
        e->ignore();
}

void InscriptionWindow::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    render();
    if (!m_centred) {
        m_centred = true;
        centre(this);
    }
    m_txt->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------- the windows on request

DesktopPlayerWindows::DesktopPlayerWindows(Players &players, GameWindowPlace &game, std::function<void()> openHelp)
    : m_players(players), m_game(game), m_openHelp(std::move(openHelp))
{
    using R = PlayerWindowRequests;
    const R *r = &players.requests;
    m_links = {
        QObject::connect(r, &R::showNom, [this] { showNom(); }),
        QObject::connect(r, &R::hideNom, [this] { hideNom(); }),
        QObject::connect(r, &R::closeNom, [this] { closeNom(); }),
        QObject::connect(r, &R::enableNom, [this](bool on) { enableNom(on); }),
        QObject::connect(r, &R::openInscription, [this] { openInscription(); }),
        QObject::connect(r, &R::closeInscription, [this] { closeInscription(); }),
        QObject::connect(r, &R::showMain, [this] { showMain(); }),
        QObject::connect(r, &R::hideMain, [this] { hideMain(); }),
        QObject::connect(r, &R::enableMain, [this](bool on) { enableMain(on); }),
        QObject::connect(r, &R::quit, [this] { quit(); }),
    };
}

DesktopPlayerWindows::~DesktopPlayerWindows()
{
    for (const QMetaObject::Connection &c : m_links)
        QObject::disconnect(c);
    delete m_insc;
    delete m_nom;
}

void DesktopPlayerWindows::showNom()
{
    if (!m_nom)
        m_nom = new NomWindow(m_players, m_openHelp);
    m_nom->render();
    m_nom->show();
    m_nom->activateWindow();
}

void DesktopPlayerWindows::hideNom()
{
    if (m_nom)
        m_nom->hide();
}

void DesktopPlayerWindows::closeNom()
{
    if (!m_nom)
        return;
    m_nom->allowClose();
    m_nom->hide();
    m_nom->deleteLater(); // it may be closing from one of its own buttons
    m_nom = nullptr;
}

void DesktopPlayerWindows::enableNom(bool on)
{
    if (m_nom)
        m_nom->setEnabled(on);
    if (on && m_nom && m_nom->isVisible())
        m_nom->activateWindow();
}

void DesktopPlayerWindows::openInscription()
{
    if (!m_insc)
        m_insc = new InscriptionWindow(m_players);
    m_insc->render();
    m_insc->show();
    m_insc->activateWindow();
}

void DesktopPlayerWindows::closeInscription()
{
    if (!m_insc)
        return;
    m_insc->allowClose();
    m_insc->hide();
    m_insc->deleteLater();
    m_insc = nullptr;
}

void DesktopPlayerWindows::showMain()
{
    GameWindowHost &w = m_game.make();
    w.render();
    w.showAgain();
    w.widget().activateWindow();
}

void DesktopPlayerWindows::hideMain()
{
    if (GameWindowHost *w = m_game.current())
        w->widget().hide();
}

void DesktopPlayerWindows::enableMain(bool on)
{
    if (GameWindowHost *w = m_game.current()) {
        w->widget().setEnabled(on);
        if (on && w->widget().isVisible())
            w->widget().activateWindow();
    }
}

void DesktopPlayerWindows::quit() { QCoreApplication::quit(); }

} // namespace quinx
