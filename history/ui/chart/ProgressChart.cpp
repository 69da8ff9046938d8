// The charts of the progress window, in a module of its own that the program loads when the window
// first opens: Qt Charts and the OpenGL libraries it depends on stay off the path to the first window.
#include "history/ui/ProgressChartData.h"
#include "history/ui/ProgressNames.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

using namespace quinx;
using namespace quinx::history;

namespace {

// Same value as the sheet's frames in the shared colours; lightened by half again, it also gives
// the grid lines of every value axis.
const QColor kFrame(0x00, 0xC0, 0xC0);  // the sheet's frames
const QColor kPlayer(0x00, 0x00, 0xFF); // the game's blue
const QColor kLight(0x90, 0xA8, 0xE0);
const QColor kTrend(0xE0, 0x30, 0x20);

// Each of the three charts starts here, so all share the pale ground, the small margins and the
// legend at the bottom.
QChart *newChart()
{
    auto *chart = new QChart;
    chart->setBackgroundBrush(QColor(0xF4, 0xFF, 0xFF));
    chart->setBackgroundRoundness(6);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

// A step of 1, 2 or 5 times a power of ten that cuts this span into at most about eight.
double niceStep(double span)
{
    // Clamping to 1 keeps the step whole, which the axis's "%d" labels need: a span of 10 gives
    // raw 1.25 and a step of 2, never 1.25.
    const double raw = std::max(span / 8, 1.0);
    // The power of ten at or below raw: for a span of 300, raw is 37.5 and ten is 10.
    const double ten = std::pow(10, std::floor(std::log10(raw)));
    // Tried in order, the first multiple that reaches raw wins: for 37.5, 10 and 20 fall short and
    // 50 is returned.
    for (double m : {1.0, 2.0, 5.0})
        if (m * ten >= raw)
            return m * ten;
    // Reached only when raw lies above five times its power of ten, as raw 7 gives 10.
    return 10 * ten;
}

// An axis of whole numbers from lo to hi, its ticks on round values.
QValueAxis *valueAxis(const QString &title, double lo, double hi)
{
    auto *a = new QValueAxis;
    a->setTitleText(title);
    a->setRange(lo, hi);
    a->setTickType(QValueAxis::TicksDynamic);
    // With the anchor at 0, ticks fall on multiples of the step, so a range starting at 137 still
    // ticks at 150, 200 and so on.
    a->setTickAnchor(0);
    a->setTickInterval(niceStep(hi - lo));
    a->setLabelFormat(QStringLiteral("%d"));
    a->setGridLineColor(kFrame.lighter(150));
    return a;
}

// A line of one value per game (index i at x = i + 1), in one call: thousands of games draw at once.
QLineSeries *line(const QString &name, const QString &caption, const QPen &pen, const QList<QPointF> &points)
{
    auto *s = new QLineSeries;
    s->setObjectName(name);
    s->setName(caption);
    s->setPen(pen);
    s->replace(points);
    return s;
}

// Attaches only the series already added, so callers add every series before calling it.
void attach(QChart *chart, QAbstractAxis *x, QAbstractAxis *y)
{
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries *s : chart->series()) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
}

QChart *scores(const ProgressFigures &f)
{
    QChart *chart = newChart();
    QList<QPointF> each, avg;
    // Both lists are filled to exactly the game count, so reserving once avoids regrowth on long
    // histories.
    each.reserve(f.games);
    avg.reserve(f.games);
    for (int i = 0; i < f.games; ++i) {
        each.append(QPointF(i + 1, f.scores[size_t(i)]));
        avg.append(QPointF(i + 1, f.scoreAverage[size_t(i)]));
    }
    auto *games =
        line(frmProgression::serieScores, QCoreApplication::translate("Progression", "Score de chaque partie"),
             QPen(kLight, f.games > 200 ? 1 : 1.5), each);
    games->setPointsVisible(f.games <= 60);
    games->setMarkerSize(7); // a game alone, or a few, shows as marks and not as a dot lost on the axis
    chart->addSeries(games);
    chart->addSeries(line(frmProgression::serieMoyenne,
                          QCoreApplication::translate("Progression", "Moyenne sur %1 parties").arg(f.window),
                          QPen(kPlayer, 2.5), avg));
    // The upper bound of 2 keeps the axis from collapsing to a single point when only one game
    // exists.
    attach(chart, valueAxis(QCoreApplication::translate("Progression", "Parties"), 1, std::max(2, f.games)),
           valueAxis(QCoreApplication::translate("Progression", "Points"), std::floor(f.worst / 50.0) * 50,
                     std::ceil((f.best + 1) / 50.0) * 50));
    return chart;
}

QChart *spread(const ProgressFigures &f)
{
    QChart *chart = newChart();
    auto *set = new QBarSet(QCoreApplication::translate("Progression", "Parties"));
    set->setColor(kPlayer);
    QStringList bands;
    // Starting at 1 keeps the axis open when every band is empty: its top is then ceil(1.1), that
    // is 2.
    int most = 1;
    for (size_t b = 0; b < f.spread.size(); ++b) {
        set->append(f.spread[b]);
        most = std::max(most, f.spread[b]);
        // Each label is the band's lowest score, as 150, 175 and 200 for bands of 25 from 150; the
        // axis title gives the width as 24 more.
        bands << QString::number(f.spreadFrom + int(b) * f.bucketWidth);
    }
    auto *series = new QBarSeries;
    series->setObjectName(frmProgression::serieRepartition);
    series->setBarWidth(0.9);
    series->append(set);
    chart->addSeries(series);
    chart->legend()->hide();
    auto *x = new QBarCategoryAxis;
    x->setTitleText(
        QCoreApplication::translate("Progression", "Score (de ... à %1 points de plus)").arg(f.bucketWidth - 1));
    x->append(bands);
    x->setGridLineVisible(false);
    // The tenth of headroom keeps the tallest bar below the frame: 40 games give a top of 44.
    attach(chart, x, valueAxis(QCoreApplication::translate("Progression", "Parties"), 0, std::ceil(most * 1.1)));
    return chart;
}

QChart *verdict(const ProgressFigures &f)
{
    QChart *chart = newChart();
    QList<QPointF> each, trend;
    // A floor of 10 gives at least 0 to 20 on the lost-points axis, since ceil(10 × 1.05 / 10) ×
    // 10 is 20.
    double hi = 10;
    for (size_t k = 0; k < f.verdicts.size(); ++k) {
        // The stored game index is zero-based; adding 1 places it on the same 1-based axis as the
        // scores chart.
        const double x = f.verdicts[k].first + 1;
        each.append(QPointF(x, f.verdicts[k].second));
        trend.append(QPointF(x, f.verdictTrend[k]));
        hi = std::max(hi, f.verdicts[k].second);
    }
    auto *games = line(frmProgression::serieVerdict,
                       QCoreApplication::translate("Progression", "Points perdus dans chaque partie"),
                       QPen(kLight, f.games > 200 ? 1 : 1.5), each);
    // Marks depend on the number of judged games, while the pen width above still follows the
    // total game count.
    games->setPointsVisible(each.size() <= 60);
    games->setMarkerSize(7);
    chart->addSeries(games);
    chart->addSeries(line(frmProgression::serieTendance,
                          QCoreApplication::translate("Progression", "Tendance (moyenne sur %1 parties)").arg(f.window),
                          QPen(kTrend, 2.5), trend));
    attach(chart, valueAxis(QCoreApplication::translate("Progression", "Parties"), 1, std::max(2, f.games)),
           valueAxis(QCoreApplication::translate("Progression", "Points perdus"), 0, std::ceil(hi * 1.05 / 10) * 10));
    return chart;
}

} // namespace

// C linkage leaves the symbol's name unmangled, so the module can be looked up by that plain name
// once loaded.
extern "C" Q_DECL_EXPORT QWidget *quinx_progress_chart(const ProgressFigures &f, ProgressChart which, QWidget *parent)
{
    QChart *chart = nullptr;
    QString name, accessible;
    switch (which) {
    case ProgressChart::Scores:
        chart = scores(f);
        name = frmProgression::picScores;
        accessible = QCoreApplication::translate("Progression", "Graphique du score de chaque partie et de sa moyenne");
        break;
    case ProgressChart::Spread:
        chart = spread(f);
        name = frmProgression::picRepartition;
        accessible = QCoreApplication::translate("Progression", "Graphique de la répartition des scores");
        break;
    case ProgressChart::Verdict:
        chart = verdict(f);
        name = frmProgression::picVerdict;
        accessible = QCoreApplication::translate("Progression",
                                                 "Graphique des points perdus face au maître, partie après partie");
        break;
    }
    // The view takes ownership of the chart, so the chart is freed with the view and its parent.
    auto *view = new QChartView(chart, parent);
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setAccessibleName(accessible);
    return view;
}
