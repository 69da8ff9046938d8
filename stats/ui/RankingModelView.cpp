/*
 * Writes the general ranking into the frmTableau controls of the form model. showStart sets the
 * caption, the six column titles and empty, plain cells for rows 1 to 8, with place 1 and the
 * leader's name and average in blue and the totals row 0 cleared. show then rewrites rows 1 to
 * DataFile::MaxPlayers and row 0 from a RankingState: texts, colours, tooltips that carry the
 * exact average, and the spoken text of each cell.
 */
#include "RankingModelView.h"

#include "data/DataFile.h"
#include "platform/Text.h"

#include <QCoreApplication>

namespace quinx {

namespace {
// Short local names for the indexed control names of frmTableau.
QString nom(int i) { return frmTableau::etiNom(i); }
QString moy(int i) { return frmTableau::etiMoy(i); }
QString jeux(int i) { return frmTableau::etiNbJeux(i); }
QString best(int i) { return frmTableau::etiBest(i); }
QString pire(int i) { return frmTableau::etiPire(i); }
QString placeName(int i) { return frmTableau::etiplace(i); }
} // namespace

void RankingModelView::showStart()
{
    FormModel &m = model;
    m.setCaption(QCoreApplication::translate("Classement", "T A B L E A U    D E S    S C O R E S"));
    // The titles are marked for the translation tools and translated in the loop that follows.
    const std::pair<QString, const char *> titles[] = {
        {frmTableau::Label6, QT_TRANSLATE_NOOP("Classement", "Place")},
        {frmTableau::Label1, QT_TRANSLATE_NOOP("Classement", "Joueur")},
        {frmTableau::Label2, QT_TRANSLATE_NOOP("Classement", "Meilleur score")},
        {frmTableau::Label3, QT_TRANSLATE_NOOP("Classement", "Moins bon")},
        {frmTableau::Label4, QT_TRANSLATE_NOOP("Classement", "Moyenne")},
        {frmTableau::Label5, QT_TRANSLATE_NOOP("Classement", "Nbre de jeux")}};
    for (const auto &[name, caption] : titles) {
        Ctl &c = m(name);
        c.text = QCoreApplication::translate("Classement", caption);
        c.fore = RankingModelView::WindowText;
    }
    // Each of the six cells of rows 1 to 8 starts out empty and in the window's text colour.
    for (int n = 1; n <= 8; ++n) {
        for (const QString &name : {placeName(n), nom(n), best(n), pire(n), moy(n), jeux(n)}) {
            Ctl &c = m(name);
            c.text = QString();
            c.fore = RankingModelView::WindowText;
        }
    }
    // Place 1 always shows "1", even before any player is ranked.
    m.setText(placeName(1), QStringLiteral("1"));
    m.setFore(placeName(1), RankingModelView::Blue);
    m.setFore(nom(1), RankingModelView::Blue);
    m.setFore(moy(1), RankingModelView::Blue);
    for (const QString &name : {nom(0), best(0), pire(0), moy(0), jeux(0)})
        m.setText(name, QString());
    m.setFore(nom(0), RankingModelView::WindowText);
    m.setFore(best(0), RankingModelView::Blue);
    m.setFore(pire(0), RankingModelView::Red);
    m.setFore(moy(0), RankingModelView::WindowText);
    m.setFore(jeux(0), RankingModelView::WindowText);
    m(frmTableau::etiIconInfo).tooltip =
        QCoreApplication::translate("Classement", " Clique ici pour quelques infos... ");
    m(frmTableau::etiIconInfo).picture = QStringLiteral(":/pictures/info.svg");
    m.setVisible(frmTableau::etiInfo1, false);
    m.setBack(frmTableau::etiInfo1, 0xFFFFC0);
    m.setFore(frmTableau::etiInfo1, RankingModelView::WindowText);
    m.setText(frmTableau::cmdOK, QCoreApplication::translate("Classement", "OK"));
}

void RankingModelView::show(const RankingState &st)
{
    FormModel &m = model;
    const QChar sep = st.separator;
    for (int r = 1; r <= DataFile::MaxPlayers; ++r) {
        const bool filled = r <= st.rows.size();
        // Rows past the end of st.rows get a default RankingRow, so their cells are blanked. Place
        // 1 still keeps "1".
        const RankingRow row = filled ? st.rows.at(r - 1) : RankingRow{};
        m.setText(placeName(r), filled || r == 1 ? QString::number(r) : QString());
        m.setText(nom(r), row.name);
        m.setText(best(r), filled ? QString::number(row.best) : QString());
        m.setText(pire(r), filled ? QString::number(row.worst) : QString());
        m.setText(moy(r), filled ? QString::number(row.wholeAverage) : QString());
        m.setText(jeux(r), filled ? QString::number(row.games) : QString());
        if (filled) // a lone player's tooltip is the exact average, the others' the sort string's two decimals
            m(moy(r)).tooltip = st.lone ? Ranking::exactTooltip(row.points, row.games, sep)
                                        : Ranking::exactTooltip(qRound64(row.average * 100), 100, sep);
        m.setFore(best(r), row.holdsRosterBest ? RankingModelView::Blue : RankingModelView::WindowText);
        m.setFore(pire(r), row.holdsRosterWorst ? RankingModelView::Red : RankingModelView::WindowText);
        // When the leader is crowned, the name and average of row 1 switch between Blue and Back
        // as st.leaderShown changes, while place 1 stays blue.
        const int leader = st.leaderShown ? RankingModelView::Blue : RankingModelView::Back; // the place does not blink
        m.setFore(placeName(r), r == 1 && st.leaderCrowned ? RankingModelView::Blue : RankingModelView::WindowText);
        m.setFore(nom(r), r == 1 && st.leaderCrowned ? leader : RankingModelView::WindowText);
        m.setFore(moy(r), r == 1 && st.leaderCrowned ? leader : RankingModelView::WindowText);
        // A screen reader hears each cell with its player and its column, the name with the row.
        m(nom(r)).spoken = filled ? Ranking::spokenRow(st, r) : QStringLiteral("");
        m(best(r)).spoken = filled ? Ranking::spokenCell(row.name, "Meilleur score", row.best) : QStringLiteral("");
        m(pire(r)).spoken = filled ? Ranking::spokenCell(row.name, "Moins bon", row.worst) : QStringLiteral("");
        m(moy(r)).spoken = filled ? Ranking::spokenCell(row.name, "Moyenne", row.wholeAverage) : QStringLiteral("");
        m(jeux(r)).spoken = filled ? Ranking::spokenCell(row.name, "Nbre de jeux", row.games) : QStringLiteral("");
    }
    // The row "Tous les joueurs :" with the roster's average, extremes and games.
    const bool totals = !st.lone;
    m.setText(nom(0), totals ? QCoreApplication::translate("Classement", "Tous les joueurs :") : QString());
    // The cell shows the overall average rounded half to even, and the tooltip gives the exact
    // value.
    m.setText(moy(0), totals ? QString::number(roundHalfEven(st.overallAverage)) : QString());
    m.setText(best(0), totals ? QString::number(st.overallBest) : QString());
    m.setText(pire(0), totals ? QString::number(st.overallWorst) : QString());
    m.setText(jeux(0), totals ? QString::number(st.totalGames) : QString());
    // With a lone player the tooltip is not rewritten, so it keeps its last value.
    if (totals)
        m(moy(0)).tooltip = Ranking::exactTooltip(st.totalPoints, st.totalGames, sep);
    const QString all = QCoreApplication::translate("Classement", "Tous les joueurs");
    m(moy(0)).spoken =
        totals ? Ranking::spokenCell(all, "Moyenne", roundHalfEven(st.overallAverage)) : QStringLiteral("");
    m(best(0)).spoken = totals ? Ranking::spokenCell(all, "Meilleur score", st.overallBest) : QStringLiteral("");
    m(pire(0)).spoken = totals ? Ranking::spokenCell(all, "Moins bon", st.overallWorst) : QStringLiteral("");
    m(jeux(0)).spoken = totals ? Ranking::spokenCell(all, "Nbre de jeux", st.totalGames) : QStringLiteral("");
    // The info text and its visibility both come from the state on each call.
    m.setText(frmTableau::etiInfo1, st.info);
    m.setVisible(frmTableau::etiInfo1, st.infoShown);
}

} // namespace quinx
