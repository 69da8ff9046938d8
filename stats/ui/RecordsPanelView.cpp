// The records panel on the main window: the best and worst tables, the series box, the starting
// average and the end-of-game offers. Every click goes to RecordsPanel; the main model is
// rendered by the main window.
#include "RecordsPanelView.h"

#include "engine/Core.h"
#include "engine/ui/MainNames.h"
#include "platform/qt/GameWindowHost.h"
#include "platform/qt/Widgets.h"
#include "stats/RecordsPanel.h"
#include "stats/ui/RankingWindow.h"
#include "stats/ui/RecordsNames.h"

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

namespace quinx {

namespace {

ClickLabel *makeLabel(QWidget *parent, const QString &name, const QRect &place, double pt, bool bold = true,
                      Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *l = new ClickLabel(parent);
    l->setObjectName(name);
    l->setGeometry(place);
    l->setFont(uiFont(pt, bold));
    l->setAlignment(align);
    l->setTextFormat(Qt::PlainText); // names typed by players are never read as markup
    return l;
}

ClickLabel *makePicture(QWidget *parent, const QString &name, int x, int y)
{
    auto *l = new ClickLabel(parent);
    l->setObjectName(name);
    l->setGeometry(twRect(x, y, 480, 480));
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QRect &place)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(name);
    b->setGeometry(place);
    b->setFont(uiFont(8.25));
    b->setAutoDefault(true); // Enter presses the focused button, as Space does
    return b;
}

} // namespace

void attachRecordsPanel(GameWindowHost &host, Core &core, RecordsPanel &rp, std::function<void()> openHelp)
{
    QWidget *c = host.client();
    QWidget *w = &host.widget();
    const auto ranking = [&core, &host, openHelp] { openRanking(core, host, openHelp); };

    // The best / worst table.
    auto *grp = new QGroupBox(c);
    grp->setObjectName(recordsPanel::grpBest);
    grp->setGeometry(twRect(2160, 240, 5295, 6015));
    grp->setFont(uiFont(8.25, true, true));
    host.addContextTarget(grp);
    for (int r = 1; r <= 10; ++r) {
        const int top = 480 * r;
        makeLabel(grp, recordsPanel::etiPlace(r), twRect(120, top, 660, 330), 9.75);
        makeLabel(grp, recordsPanel::etiPlayer(r), twRect(840, top, 2100, 330), 9.75);
        makeLabel(grp, recordsPanel::etiScore(r), twRect(3000, top, 1215, 330), 9.75, true, Qt::AlignCenter);
    }
    ClickLabel *pire = makePicture(grp, recordsPanel::imaPire, 360, 5280);
    pire->setAccessibleName(QCoreApplication::translate(
        "Scores", "Changer de tableau : meilleurs ou pires scores")); // the smiley says nothing to a screen reader
    pire->setKeyboardReachable();
    // A double click toggles once more after its first click.
    QObject::connect(pire, &ClickLabel::clicked, w, [&rp] { rp.imaPireClick(); });
    QObject::connect(pire, &ClickLabel::doubleClicked, w, [&rp] { rp.imaPireClick(); });
    auto *okBest = makeButton(grp, recordsPanel::cmdOKBest, twRect(1080, 5280, 1335, 495));
    okBest->setAccessibleName(QCoreApplication::translate("Scores", "OK : fermer le tableau des scores"));
    QObject::connect(okBest, &QPushButton::clicked, w, [&rp] { rp.okBestClick(); });
    auto *temp = makeButton(grp, recordsPanel::cmdTemp, twRect(2760, 5280, 1935, 495));
    QObject::connect(temp, &QPushButton::clicked, w, [&rp] { rp.seriesCommand(); });

    // The series box, just below.
    auto *pic = new QFrame(c);
    pic->setObjectName(recordsPanel::picTemp);
    pic->setGeometry(twRect(2160, 6720, 5295, 2775));
    pic->setFrameShape(QFrame::Box);
    pic->setFont(uiFont(8.25));
    host.addContextTarget(pic);
    makeLabel(pic, recordsPanel::etiTitreTemp, twRect(120, 120, 2415, 240), 8.25);
    auto *list = new QListWidget(pic);
    list->setObjectName(recordsPanel::lisTemp);
    list->setGeometry(twRect(120, 360, 2415, 2205));
    list->setFont(uiFont(8.25));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    QObject::connect(list, &QListWidget::itemClicked, w, [&rp] { rp.lisTempClick(); });
    auto *moyTitre =
        makeLabel(pic, recordsPanel::etiMoyTitre, twRect(2760, 120, 2400, 480), 8.25, true, Qt::AlignCenter);
    moyTitre->setWordWrap(true);
    auto *moy = makeLabel(pic, recordsPanel::etiMoy, twRect(2640, 720, 2520, 420), 13.5, true, Qt::AlignCenter);
    QObject::connect(moyTitre, &ClickLabel::clicked, w, [&rp] { rp.seriesExtremes(); });
    QObject::connect(moy, &ClickLabel::clicked, w, [&rp] { rp.seriesExtremes(); });
    makeLabel(pic, recordsPanel::etiJeuxTitre, twRect(2640, 1200, 2520, 240), 8.25, true, Qt::AlignCenter);
    makeLabel(pic, recordsPanel::etiNbJeux, twRect(2640, 1440, 2520, 420), 13.5, true, Qt::AlignCenter);
    auto *okTemp = makeButton(pic, recordsPanel::cmdOKTemp, twRect(3120, 2040, 1335, 495));
    okTemp->setAccessibleName(QCoreApplication::translate("Scores", "OK : fermer les scores de cette série"));
    QObject::connect(okTemp, &QPushButton::clicked, w, [&rp] { rp.okTempClick(); });

    // The starting average below the score sheet.
    auto *depart = makeLabel(c, recordsPanel::etiMoyDepart, twRect(8280, 7080, 5775, 255), 8.25, true, Qt::AlignCenter);
    depart->setFrameShape(QFrame::Box);
    QObject::connect(depart, &ClickLabel::clicked, w, [&rp] { rp.etiMoyDepartClick(); });

    // The end-of-game offers, below the score sheet: a new game with the player's average beside
    // it, the last throw and the general ranking.
    ClickLabel *unautre = makePicture(c, recordsPanel::imaUnautre, 8520, 7680);
    host.addContextTarget(unautre);
    QObject::connect(unautre, &ClickLabel::clicked, w, [&rp] { rp.newGameClick(); });
    makeLabel(c, recordsPanel::etiMoyenne, twRect(9120, 7710, 4920, 420), 9.75);
    ClickLabel *last = makePicture(c, recordsPanel::imaLastCoup, 8520, 8640);
    QObject::connect(last, &ClickLabel::clicked, w, [&rp] { rp.lastThrowClick(); });
    ClickLabel *tableau = makePicture(c, recordsPanel::imaTableau, 9360, 8640);
    QObject::connect(tableau, &ClickLabel::clicked, w, ranking);
    for (ClickLabel *offer : {unautre, last, tableau})
        offer->setKeyboardReachable();

    // The breakdown of the maximum score, on the score sheet's foot label.
    if (auto *maxi = c->findChild<ClickLabel *>(frmMain::etiMaxiScore))
        QObject::connect(maxi, &ClickLabel::clicked, w, [&rp] { rp.maxiScoreBreakdown(); });

    // Menus.
    if (QAction *serie = host.action(frmMain::mnuSerie))
        QObject::connect(serie, &QAction::triggered, w, [&rp] { rp.serieMenuCommand(); });
    for (const QString &name : {frmMain::mnuGeneral, frmMain::mnuGeneral2})
        if (QAction *act = host.action(name))
            QObject::connect(act, &QAction::triggered, w, ranking);

    // The "no score" notice in rows 4 and 5 is right-aligned; names are left-aligned.
    // Tab reaches the rows that hold something: each says its place, its player and its score.
    auto align = [c, &rp] {
        for (int r : {4, 5})
            if (auto *l = c->findChild<QLabel *>(recordsPanel::etiPlayer(r)))
                l->setAlignment((rp.state().noticeAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        for (int r = 1; r <= 10; ++r)
            if (auto *l = c->findChild<QLabel *>(recordsPanel::etiPlayer(r)))
                l->setFocusPolicy(l->text().trimmed().isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
    };
    // Queued: the window's binder, connected after this, writes the rows' texts first.
    QObject::connect(&core.main, &FormModel::changed, w, align, Qt::QueuedConnection);
}

} // namespace quinx
