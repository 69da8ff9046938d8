#include "RankingWindow.h"

#include "platform/qt/Accessibility.h"
#include "platform/qt/GameWindowHost.h"
#include "platform/qt/Widgets.h"
#include "stats/ui/TableauNames.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

namespace quinx {

namespace {

constexpr int kRowTops[9] = {4600, 600, 1080, 1560, 2040, 2520, 3000, 3480, 3960}; // index 0: totals row

ClickLabel *makeLabel(QWidget *parent, const QString &name, int x, int y, int w, int h,
                      Qt::Alignment align = Qt::AlignCenter)
{
    auto *l = new ClickLabel(parent);
    l->setObjectName(name);
    l->setGeometry(twRect(x, y, w, h));
    l->setAlignment(align);
    l->setTextFormat(Qt::PlainText); // names typed by players are never read as markup
    return l;
}

void makeLine(QWidget *parent, const QString &name, int top)
{
    auto *line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(1);
    line->setGeometry(tw(120), tw(top), tw(8520 - 120), 1);
    QPalette pal = line->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    line->setPalette(pal);
}

} // namespace

RankingWindow::RankingWindow(Core &core, GameWindowHost *game, std::function<void()> openHelp, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      ranking(core, view), m_game(game), m_gameWidget(game ? &game->widget() : nullptr), m_openHelp(std::move(openHelp))
{
    setObjectName(frmTableau::form);
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(uiFont(8.25));
    setBackColour(this, RankingModelView::Back);
    // 9195 x 5970 outside; the client keeps room for the whole information box at the bottom.
    setFixedSize(tw(9195 - 90), tw(5955));

    const struct {
        QString name;
        int x, w;
    } titles[] = {{frmTableau::Label6, 210, 660},   {frmTableau::Label1, 1395, 900},  {frmTableau::Label2, 2625, 1455},
                  {frmTableau::Label3, 4275, 1200}, {frmTableau::Label4, 5910, 1000}, {frmTableau::Label5, 7155, 1440}};
    // Each cell says its column: a reader need not hear the titles with the window.
    for (const auto &t : titles)
        sayOnFocusOnly(makeLabel(this, t.name, t.x, 120, t.w, 300));

    for (int n = 0; n <= 8; ++n) {
        const int top = kRowTops[n];
        if (n >= 1) {
            makeLabel(this, frmTableau::etiplace(n), 240, top, 600, 300);
            makeLabel(this, frmTableau::etiNom(n), 915, top, 1635, 300);
        } else {
            makeLabel(this, frmTableau::etiNom(0), 840, top, 1710, 300, Qt::AlignRight | Qt::AlignVCenter);
        }
        // The cells repeat their row's words: said when they have the focus, not with the window.
        sayOnFocusOnly(makeLabel(this, frmTableau::etiBest(n), 3105, top, 495, 300));
        sayOnFocusOnly(makeLabel(this, frmTableau::etiPire(n), 4395, top, 960, 300));
        ClickLabel *moy = makeLabel(this, frmTableau::etiMoy(n), 5910, top, 1000, 300);
        sayOnFocusOnly(moy);
        connect(moy, &ClickLabel::clicked, this, [this, n] { ranking.etiMoyClick(n); });
        // Wide enough for five digits, centred where the column's title is.
        ClickLabel *jeux = makeLabel(this, frmTableau::etiNbJeux(n), 7375, top, 1000, 300);
        connect(jeux, &ClickLabel::clicked, this, [this, n] { ranking.etiNbJeuxClick(n); });
        sayOnFocusOnly(jeux);
    }
    makeLine(this, frmTableau::Line1, 4440);
    makeLine(this, frmTableau::Line2, 5040);

    ClickLabel *icon = makeLabel(this, frmTableau::etiIconInfo, 600, 5160, 480, 480);
    icon->setCursor(Qt::PointingHandCursor);
    icon->setKeyboardReachable();
    connect(icon, &ClickLabel::clicked, this, [this] { ranking.etiIconInfoClick(); });
    ClickLabel *info = makeLabel(this, frmTableau::etiInfo1, 1320, 5160, 4800, 735);
    info->setFrameShape(QFrame::Box);
    info->setWordWrap(true);
    info->setKeyboardReachable();
    connect(info, &ClickLabel::clicked, this, [this] { ranking.etiInfo1Click(); });

    auto *ok = new QPushButton(this);
    ok->setObjectName(frmTableau::cmdOK);
    ok->setGeometry(twRect(7080, 5280, 1215, 375));
    ok->setAutoDefault(true);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &RankingWindow::closeToGame);

    // The window sees the keys before its controls (F1).
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
    installEventFilter(this);

    m_binder = new FormBinder(this, &view.model);
    render();
}

void RankingWindow::placeOnScreen()
{
    // Centred across the screen, its top 330 twips below the top of the screen.
    if (QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect r = s->geometry();
        move(r.left() + (r.width() - width()) / 2, r.top() + tw(330));
    }
}

void RankingWindow::render()
{
    m_binder->render();
    // Tab reaches each row by its name (said whole), its average and its count of games, which give
    // their exact values to Space and Enter too, on a row that holds a player.
    for (int n = 0; n <= 8; ++n)
        for (const QString &cell : {frmTableau::etiNom(n), frmTableau::etiMoy(n), frmTableau::etiNbJeux(n)})
            if (auto *l = findChild<ClickLabel *>(cell))
                l->setFocusPolicy(l->text().isEmpty() || (n == 0 && cell == frmTableau::etiNom(n)) ? Qt::NoFocus
                                                                                                   : Qt::StrongFocus);
    if (windowTitle() != view.model.caption())
        setWindowTitle(view.model.caption());
}

bool RankingWindow::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(e)->key() == Qt::Key_F1) {
        if (m_openHelp)
            m_openHelp();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void RankingWindow::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (m_loaded)
        return;
    m_loaded = true;
    ranking.load();
    // The focus starts on OK: Enter and Escape close the window; Tab goes to the rows.
    if (auto *ok = findChild<QPushButton *>(frmTableau::cmdOK))
        ok->setFocus(Qt::OtherFocusReason);
}

void RankingWindow::reject() { closeToGame(); }

void RankingWindow::closeToGame()
{
    if (m_closing)
        return;
    m_closing = true;
    ranking.close();
    if (m_game && m_gameWidget) {
        m_game->showAgain();
        m_game->render();
        m_gameWidget->activateWindow();
    }
    done(QDialog::Accepted); // deletes the window (WA_DeleteOnClose)
}

RankingWindow *openRanking(Core &core, GameWindowHost &game, std::function<void()> openHelp)
{
    auto *dlg = new RankingWindow(core, &game, std::move(openHelp));
    dlg->ranking.open();
    dlg->render();
    dlg->setWindowModality(Qt::ApplicationModal);
    dlg->placeOnScreen();
    dlg->show();
    game.widget().hide();
    return dlg;
}

} // namespace quinx
