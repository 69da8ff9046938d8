// The chart of the analysis window, in a module of its own that the program loads at the first
// analysis: Qt Charts and the OpenGL libraries it depends on stay off the path to the first window.
#include "advisor/ui/AnalysisNames.h"
#include "advisor/ui/ChartData.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QLineSeries>
#include <QLocale>
#include <QScatterSeries>
#include <QToolTip>
#include <QValueAxis>

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

using namespace quinx;

namespace {

const QColor kFrame(0x00, 0xC0, 0xC0);  // the sheet's frames
const QColor kPlayer(0x00, 0x00, 0xFF); // the game's blue
const QColor kMaster(0x00, 0x80, 0x40);
const QColor kCostly(0xE0, 0x30, 0x20);

} // namespace

extern "C" Q_DECL_EXPORT QWidget *quinx_analysis_chart(const advisor::ChartData &d, QWidget *parent)
{
    auto *chart = new QChart;
    chart->setBackgroundBrush(QColor(0xF4, 0xFF, 0xFF));
    chart->setBackgroundRoundness(6);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->legend()->setAlignment(Qt::AlignBottom);

    auto *player = new QLineSeries;
    player->setObjectName(frmAnalyse::serieJoueur);
    player->setName(QCoreApplication::translate("Analyse", "Ton parcours"));
    player->setPen(QPen(kPlayer, 2.5));
    player->setPointsVisible(true);
    auto *master = new QLineSeries;
    master->setObjectName(frmAnalyse::serieMaitre);
    master->setName(QCoreApplication::translate("Analyse", "Le meilleur choix"));
    master->setPen(QPen(kMaster, 1.5, Qt::DashLine));
    auto *costly = new QScatterSeries;
    costly->setObjectName(frmAnalyse::serieErreurs);
    costly->setName(QCoreApplication::translate("Analyse", "Les choix coûteux"));
    costly->setColor(kCostly);
    costly->setBorderColor(Qt::white);
    costly->setMarkerSize(11);

    double lo = d.start, hi = d.start;
    player->append(0, d.start);
    master->append(0, d.start);
    for (size_t i = 0; i < d.played.size(); ++i) {
        player->append(double(i + 1), d.played[i]);
        const double b = i < d.best.size() ? d.best[i] : d.played[i];
        master->append(double(i + 1), b);
        lo = std::min({lo, d.played[i], b});
        hi = std::max({hi, d.played[i], b});
    }
    for (int i : d.costliest)
        if (i >= 0 && size_t(i) < d.played.size())
            costly->append(double(i + 1), d.played[size_t(i)]);

    chart->addSeries(master);
    chart->addSeries(player);
    chart->addSeries(costly);

    // The decisions run along the axis one step apart (the start at 0); the axis names the turns,
    // each over the steps of its throws, with a line between two turns.
    auto *x = new QCategoryAxis;
    x->setTitleText(QCoreApplication::translate("Analyse", "Tours de la partie"));
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    x->setStartValue(0.5);
    for (size_t i = 0; i < d.turns.size(); ++i)
        if (i + 1 == d.turns.size() || d.turns[i + 1] != d.turns[i]) // the turn's last decision
            x->append(QString::number(d.turns[i]), double(i) + 1.5);
    x->setRange(0, std::max(1.0, double(d.played.size()) + 0.5));
    x->setGridLineColor(kFrame.lighter(150));
    auto *y = new QValueAxis;
    y->setTitleText(QCoreApplication::translate("Analyse", "Score final espéré"));
    y->setRange(std::floor(lo / 10) * 10 - 10, std::ceil(hi / 10) * 10 + 10);
    y->setTickType(QValueAxis::TicksDynamic);
    y->setTickAnchor(0);
    y->setTickInterval(hi - lo > 120 ? 50 : hi - lo > 50 ? 20 : 10);
    y->setLabelFormat(QStringLiteral("%d"));
    y->setGridLineColor(kFrame.lighter(150));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries *s : chart->series()) {
        s->attachAxis(x);
        s->attachAxis(y);
    }

    auto *view = new QChartView(chart, parent);
    view->setObjectName(frmAnalyse::picGraphe);
    view->setRenderHint(QPainter::Antialiasing);
    view->setAccessibleName(
        QCoreApplication::translate("Analyse", "Graphique du score final espéré après chaque décision"));
    // Hovering a point of the path names its decision.
    const QStringList labels = d.labels;
    QObject::connect(player, &QXYSeries::hovered, view, [labels](const QPointF &p, bool on) {
        const int i = qRound(p.x()) - 1;
        if (!on || i < 0 || i >= labels.size()) {
            QToolTip::hideText();
            return;
        }
        QToolTip::showText(QCursor::pos(), QStringLiteral("%1 : %2").arg(labels[i], QLocale().toString(p.y(), 'f', 1)));
    });
    return view;
}
