/*
 * Writes what the records panel reports onto the game window's form model, under the panel's
 * control names. showStart sets each control's first colours, captions, pictures and hidden state;
 * the other show methods then change only texts, colours, visibility, list items, tooltips and
 * focus. The view keeps no state of its own: each call reads the RecordsState or arguments it is
 * given and writes through the FormModel reference taken at construction, which must therefore
 * outlive the view.
 */
#include "RecordsModelView.h"

#include "platform/Colours.h"
#include "platform/FormModel.h"
#include "stats/ui/RecordsNames.h"

#include <QCoreApplication>

namespace quinx {

namespace {

constexpr int kWindowText = colour::WindowText;
constexpr int kBlue = colour::Blue;
// The frame's background tells which table is shown: peach for the best scores, salmon for the
// worst.
constexpr int kBestBack = colour::Peach;
constexpr int kWorstBack = colour::Salmon;
// Colour of the player cells in rows 4 and 5 when the best table opens with no score at all.
constexpr int kNotice = colour::FreeCell;

// Used by both showStart and showEyeOffersTable, so the eye picture's two tooltips read the same
// wherever they are set.
QString lastThrowTip() { return QCoreApplication::translate("Scores", " Voir le dernier lancer de dés "); }
QString top10Tip() { return QCoreApplication::translate("Scores", " Voir les 10 meilleurs scores "); }

QString player(int r) { return recordsPanel::etiPlayer(r); }
QString score(int r) { return recordsPanel::etiScore(r); }
QString place(int r) { return recordsPanel::etiPlace(r); }

} // namespace

// Gives the caller ownership of a new view; the view keeps only a reference to window.
std::unique_ptr<RecordsView> makeRecordsModelView(FormModel &window)
{
    return std::make_unique<RecordsModelView>(window);
}

RecordsModelView::RecordsModelView(FormModel &window) : m(window) { m.addNames(recordsPanel::all()); }

void RecordsModelView::showStart()
{
    // The frame starts hidden; showTable shows it only after its rows have their texts and
    // colours.
    Ctl &grp = m(recordsPanel::grpBest);
    grp.visible = false;
    grp.back = kBestBack;
    grp.fore = 0x000040;
    grp.text = QCoreApplication::translate("Scores", "Les 10 meilleurs scores");
    for (int r = 1; r <= 10; ++r) {
        Ctl &p = m(place(r));
        // Place captions are fixed here (row 3 reads "3 -") and are only shown or hidden
        // afterwards.
        p.text = QString::number(r) + QStringLiteral(" -");
        p.visible = false;
        p.fore = kWindowText;
        m(player(r)).fore = kWindowText;
        m(score(r)).fore = kWindowText;
    }
    // Starts on smiley index 0; showSmiley replaces the picture later.
    m(recordsPanel::imaPire).picture = RecordsPanel::smileyPicture(0);
    m(recordsPanel::cmdOKBest).text = QCoreApplication::translate("Scores", "OK");
    m(recordsPanel::cmdTemp).text = QCoreApplication::translate("Scores", "Cette série");

    Ctl &pic = m(recordsPanel::picTemp);
    pic.visible = false;
    pic.back = 0x008080;
    m(recordsPanel::etiTitreTemp).text = QCoreApplication::translate("Scores", "Scores de cette série");
    m(recordsPanel::etiTitreTemp).fore = 0xFFFF80;
    m(recordsPanel::lisTemp).fore = 0x004040;
    m(recordsPanel::lisTemp).back = 0xFFFFFF; // a list keeps its own white ground inside the teal box
    m(recordsPanel::etiMoyTitre).text = QCoreApplication::translate("Scores", "Moyenne de cette série");
    m(recordsPanel::etiMoyTitre).fore = 0x00FFFF;
    m(recordsPanel::etiMoy).fore = 0xFFFFC0;
    m(recordsPanel::etiJeuxTitre).text = QCoreApplication::translate("Scores", "Jeux");
    m(recordsPanel::etiJeuxTitre).fore = 0x00FFFF;
    m(recordsPanel::etiNbJeux).fore = 0xFFFFC0;
    m(recordsPanel::cmdOKTemp).text = QCoreApplication::translate("Scores", "OK");

    Ctl &dep = m(recordsPanel::etiMoyDepart);
    dep.visible = false;
    dep.back = 0xFFFFC0;
    dep.fore = 0x004040;

    Ctl &unautre = m(recordsPanel::imaUnautre);
    unautre.visible = false;
    unautre.tooltip = QCoreApplication::translate("Scores", " Nouvelle partie ");
    unautre.picture = QStringLiteral(":/pictures/die_small.svg");
    m.setVisible(recordsPanel::etiMoyenne, false);
    m(recordsPanel::etiMoyenne).fore = 0xFFFF80;
    Ctl &last = m(recordsPanel::imaLastCoup);
    last.visible = false;
    last.tooltip = lastThrowTip();
    last.picture = QStringLiteral(":/pictures/eye.svg");
    Ctl &tab = m(recordsPanel::imaTableau);
    tab.visible = false;
    tab.tooltip = QCoreApplication::translate("Scores", " Classement général ");
    tab.picture = QStringLiteral(":/pictures/ranking.svg");
}

void RecordsModelView::showTable(const RecordsState &st, bool opening)
{
    // count is the length of whichever list is shown, so rows 1 to count are the filled ones.
    // st.rows must still hold ten entries, because rows up to 10 are read below.
    const int count = int((st.bestTableShown ? st.best : st.worst).size());
    m.setBack(recordsPanel::grpBest, st.bestTableShown ? kBestBack : kWorstBack);
    m.setText(recordsPanel::grpBest, st.bestTableShown
                                         ? QCoreApplication::translate("Scores", "Les 10 meilleurs scores")
                                         : QCoreApplication::translate("Scores", "Les 10 pires scores..."));
    // r is 1-based and reads st.rows[r - 1]; a row with no score gets an empty score cell, not 0.
    const auto write = [&](int r, bool withName, bool withScore) {
        const PanelRow &row = st.rows[r - 1];
        if (withName)
            m.setText(player(r), row.name);
        if (withScore)
            m.setText(score(r), row.score ? QString::number(*row.score) : QString());
    };
    // The rows the table fills, and the ones it empties; any other row is left as it was.
    for (int r = 1; r <= count; ++r) {
        write(r, true, true);
        m.setVisible(place(r), true);
    }
    // In the worst table, rows past count are rewritten from st.rows and their places hidden: with
    // 6 worst scores, rows 7 to 10 lose their place numbers.
    if (!st.bestTableShown) {
        for (int r = count + 1; r <= 10; ++r) {
            write(r, true, true);
            m.setVisible(place(r), false);
        }
    } else if (opening) {
        // When the best table opens, only rows 4 and 5 past count get their names rewritten. Count
        // 0 writes both rows, count 4 writes row 5, and count 5 or more writes neither. Their
        // score cells are left untouched.
        for (int r = qMax(4, count + 1); r <= 5; ++r)
            write(r, true, false);
        // With no best score at all, rows 4 and 5 hold the notice and take its colour.
        if (count == 0) {
            m.setFore(player(4), kNotice);
            m.setFore(player(5), kNotice);
        }
    }
    // Each row says its place, its player and its score to a screen reader; Tab goes down them.
    for (int r = 1; r <= 10; ++r)
        m(player(r)).spoken = RecordsPanel::spokenRow(st.rows[r - 1], r);
    // Filled rows return to the normal colour before the highlight, so a row highlighted earlier
    // does not stay blue. Rows past count keep their colour, which leaves the notice colour of
    // rows 4 and 5 in place.
    for (int r = 1; r <= count; ++r) {
        m.setFore(player(r), kWindowText);
        m.setFore(score(r), kWindowText);
    }
    // highlightedRow 0 means no highlight; any other value is used as a row number from 1 to 10.
    if (st.highlightedRow) {
        m.setFore(player(st.highlightedRow), kBlue);
        m.setFore(score(st.highlightedRow), kBlue);
    }
    m.setVisible(recordsPanel::grpBest, true);
}

void RecordsModelView::showHighlight(int row)
{
    // Every row is recoloured, so a row outside 1 to 10, such as 0, clears the highlight.
    for (int r = 1; r <= 10; ++r) {
        const int colour = r == row ? kBlue : kWindowText;
        m.setFore(player(r), colour);
        m.setFore(score(r), colour);
    }
}

void RecordsModelView::showSmiley(int index) { m(recordsPanel::imaPire).picture = RecordsPanel::smileyPicture(index); }

void RecordsModelView::showPanel(bool shown) { m.setVisible(recordsPanel::grpBest, shown); }

void RecordsModelView::showSeriesBox(bool shown) { m.setVisible(recordsPanel::picTemp, shown); }

void RecordsModelView::showSeriesButton(bool enabled) { m.setEnabled(recordsPanel::cmdTemp, enabled); }

void RecordsModelView::showSeries(const RecordsState &st, int count, bool gameInProgress)
{
    QStringList lines;
    QString average, games;
    // Above 100 games, the list is left empty and only the count is written; the average cell is
    // emptied too.
    if (count > 100) {
        games = QString::number(count); // the count, and no list
    } else if (count >= 1) {
        lines << QCoreApplication::translate("Scores", " n°  Score   Moyenne");
        // Numbers below 10 are padded with a space so the columns line up: number 7 with score 215
        // gives " 7  -  215  -   " followed by the row's average text. The lines come from
        // st.series; count only chooses the branch.
        for (const SeriesRow &row : st.series) {
            lines << (row.number < 10 ? QStringLiteral(" ") : QString()) + QString::number(row.number)
                         + QStringLiteral("  -  ") + QString::number(row.score) + QStringLiteral("  -   ")
                         + row.average;
        }
        average = QString::number(st.seriesAverage);
        games = QString::number(count);
    } else {
        // With no game in the series, the list shows a message split over lines, with blank lines
        // between them. Its ending depends on whether a game is still in progress.
        lines << QString() << QString() << QCoreApplication::translate("Scores", " Pour avoir les scores ") << QString()
              << QCoreApplication::translate("Scores", "  de cette série, il ") << QString();
        if (gameInProgress)
            lines << QCoreApplication::translate("Scores", "  faut terminer cette ") << QString()
                  << QCoreApplication::translate("Scores", "   partie entamée... ");
        else
            lines << QCoreApplication::translate("Scores", "  faut d'abord jouer ! ");
    }
    m(recordsPanel::lisTemp).items = lines;
    // The list says what the box shows beside it.
    m(recordsPanel::lisTemp).spoken =
        count >= 1 && count <= 100 ? QCoreApplication::translate("Scores", "Scores de cette série : moyenne %1, %2")
                                         .arg(average, RecordsPanel::spokenGames(count))
                                   : QCoreApplication::translate("Scores", "Scores de cette série");
    // Outside 1 to 100 the average stays empty, and below 1 the games cell is empty as well.
    m.setText(recordsPanel::etiMoy, average);
    m.setText(recordsPanel::etiNbJeux, games);
}

void RecordsModelView::showStartAverage(const QString &text, bool shown)
{
    m.setText(recordsPanel::etiMoyDepart, text);
    m.setVisible(recordsPanel::etiMoyDepart, shown);
}

void RecordsModelView::showOffers(bool shown)
{
    // The three end-of-game offers always appear and disappear together.
    for (const QString &c : {recordsPanel::imaUnautre, recordsPanel::imaLastCoup, recordsPanel::imaTableau})
        m.setVisible(c, shown);
}

void RecordsModelView::showEyeOffersTable(bool table)
{
    m(recordsPanel::imaLastCoup).tooltip = table ? top10Tip() : lastThrowTip();
}

void RecordsModelView::showAverageLine(const QString &text, bool shown)
{
    m.setText(recordsPanel::etiMoyenne, text);
    m.setVisible(recordsPanel::etiMoyenne, shown);
}

// Leaves etiMoy and etiNbJeux as they were; only the table rows and the series list are emptied.
void RecordsModelView::clearTables()
{
    for (int r = 1; r <= 10; ++r) {
        m.setVisible(place(r), false);
        m.setText(player(r), QString());
        m.setText(score(r), QString());
    }
    m(recordsPanel::lisTemp).items.clear();
}

void RecordsModelView::focusOk() { m.setFocus(recordsPanel::cmdOKBest); }
void RecordsModelView::focusNewGameOffer() { m.setFocus(recordsPanel::imaUnautre); }

} // namespace quinx
