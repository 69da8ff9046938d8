/*
 * Turns the tournament's states into the contents of its three windows' form models: each
 * control's text, visibility, enabling, colours, spoken text and tooltips, under the names the
 * windows give their widgets. The tournament calls these methods as its view, and the windows
 * bound to the same models then show the result. No method touches a widget; each only sets fields
 * of a FormModel, which is how the same code serves both the program and the tests.
 */
#include "TournamentModelView.h"

#include "platform/Colours.h"
#include "platform/Text.h"
#include "tournament/ui/OptionsNames.h"
#include "tournament/ui/TournoiNames.h"
#include "tournament/ui/TropheeNames.h"

#include <QCoreApplication>
#include <algorithm>

namespace quinx {

namespace {
// Colours are kept as plain ints, as the models' fore fields and setFore take them.
constexpr int kBlue = colour::Blue;
constexpr int kWindowText = colour::WindowText;
constexpr int kStandingsBack = colour::Peach; // the standings' ground
} // namespace

// The returned view holds references to the given models, so the models must outlive it.
std::unique_ptr<TournamentView> makeTournamentModelView(const TournamentWindowModels &models)
{
    return std::make_unique<TournamentModelView>(models);
}

// Each model is handed every control name of its window, from all(), before any show method writes
// under those names.
TournamentModelView::TournamentModelView(const TournamentWindowModels &models)
    : m_options(models.options), m_standings(models.standings), m_trophy(models.trophy)
{
    m_options.setNames(frmOptions::all());
    m_standings.setNames(frmTournoi::all());
    m_trophy.setNames(frmTrophee::all());
}

// cmdNbre(k) reads k for k from 2 to 8, and cmdNbreJx(i) reads gameCounts[i] for i from 0 to 7, so
// the eight game-count choices come entirely from the caller's array.
void TournamentModelView::showSetupStart(const std::array<int, 8> &gameCounts)
{
    FormModel &f = m_options;
    f.setCaption(QCoreApplication::translate("Tournoi", " Préparation au tournoi..."));
    for (int k = 2; k <= 8; ++k)
        f.setText(frmOptions::cmdNbre(k), QString::number(k));
    for (int i = 0; i < 8; ++i)
        f.setText(frmOptions::cmdNbreJx(i), QString::number(gameCounts[i]));
    f.setText(frmOptions::Label1,
              QCoreApplication::translate("Tournoi", "Clique sur le nombre de parties de ce tournoi"));
    f.setText(frmOptions::cmdRefresh, QCoreApplication::translate("Tournoi", "Recommencer"));
    f.setText(frmOptions::cmdCancel, QCoreApplication::translate("Tournoi", "Annuler"));
    f.setText(frmOptions::cmdOrdi, QCoreApplication::translate("Tournoi", "Ordinateur..."));
    f(frmOptions::cmdOrdi).tooltip =
        QCoreApplication::translate("Tournoi", " Ajoute un joueur de l'ordinateur : Maître, Habile ou Débutant ");
}

// Every control this touches is written again on each call, whatever changed.
void TournamentModelView::showSetup(const TournamentSetup &s)
{
    FormModel &f = m_options;
    const bool complete = s.complete();

    f.setText(frmOptions::etiTab0,
              s.count == 0 ? QCoreApplication::translate("Tournoi", "Clique sur le nombre de participants à ce tournoi")
                           : QCoreApplication::translate("Tournoi", "Nombre de joueurs : %1").arg(s.count));
    // The count buttons work only while no count is chosen; once s.count is set, all seven are
    // disabled.
    for (int k = 2; k <= 8; ++k)
        f.setEnabled(frmOptions::cmdNbre(k), s.count == 0);

    // There are three instructions: none before a count is chosen, a closing line once the roster
    // is complete, and otherwise a prompt to pick that many names.
    if (s.count == 0)
        f.setText(frmOptions::etiTab1, QString());
    else if (complete)
        f.setText(frmOptions::etiTab1,
                  QCoreApplication::translate("Tournoi", "Les prénoms des %1 joueurs sont sans la liste").arg(s.count));
    else
        f.setText(frmOptions::etiTab1,
                  QCoreApplication::translate("Tournoi", "Clique sur les noms des %1 joueurs qui vont s'affronter !")
                      .arg(s.count));
    // Slot i shows roster entry i; value(i) gives an empty string past the end, and such slots are
    // hidden. A slot is clickable only while the roster is incomplete and its name is not taken.
    // Example: with a roster of 5, nothing taken and the roster incomplete, slots 0 to 4 show and
    // work, while 5 to 7 stay hidden.
    for (int i = 0; i < 8; ++i) {
        Ctl &c = f(frmOptions::cmdPlayer(i));
        c.text = s.roster.value(i);
        c.visible = i < s.roster.size();
        c.enabled = !complete && !s.rosterTaken[size_t(i)];
    }
    f(frmOptions::lisNom).items = s.chosenNames();
    // The list is announced with how many are chosen out of the count, so "2 sur 4" once two of
    // four names are picked.
    f(frmOptions::lisNom).spoken =
        QCoreApplication::translate("Tournoi", "Joueurs choisis : %1 sur %2").arg(s.chosenNames().size()).arg(s.count);
    f.setVisible(frmOptions::lisNom, s.count != 0);

    Ctl &np = f(frmOptions::cmdNewPlayer);
    np.enabled = !complete;
    // The button saves while the name box is open; otherwise its caption follows nameTyped, and
    // the two captions differ only in the case of the P.
    np.text = s.nameEntryOpen ? QCoreApplication::translate("Tournoi", "Enregistrer")
              : s.nameTyped   ? QCoreApplication::translate("Tournoi", "Nouveau prénom")
                              : QCoreApplication::translate("Tournoi", "Nouveau Prénom");
    f.setText(frmOptions::txtNom, s.typedName);
    f.setVisible(frmOptions::txtNom, s.nameEntryOpen);
    f.setEnabled(frmOptions::cmdOrdi, !complete);

    f.setText(frmOptions::txtNbreJx, s.typedCount);
    f.setVisible(frmOptions::txtNbreJx, s.countEntryOpen);
    Ctl &other = f(frmOptions::cmdNbAutre);
    other.text = s.countEntryOpen ? QCoreApplication::translate("Tournoi", "Valider")
                                  : QCoreApplication::translate("Tournoi", "Autre...");
    f(frmOptions::tbTournoi); // marks the tabs changed for the window
}

void TournamentModelView::focusSetup(SetupFocus where)
{
    switch (where) {
    case SetupFocus::NameEntry: m_options.setFocus(frmOptions::txtNom); break;
    case SetupFocus::NewPlayer: m_options.setFocus(frmOptions::cmdNewPlayer); break;
    case SetupFocus::CountEntry: m_options.setFocus(frmOptions::txtNbreJx); break;
    }
}

void TournamentModelView::selectTypedName()
{
    m_options(frmOptions::txtNom); // the window selects the name at its next pass
    m_options.setFocus(frmOptions::txtNom);
}

void TournamentModelView::showStandings(const Standings &standings, int rounds, const QString &nextPlayer,
                                        StandingsBlink blink)
{
    FormModel &f = m_standings;
    // This is the colour of the first row's name and average. Hidden paints them in the standings'
    // ground colour, so they cannot be seen; otherwise they are blue when championInBlue says so,
    // else the normal text colour.
    const int champion = blink == StandingsBlink::Hidden    ? kStandingsBack
                         : championInBlue(standings, blink) ? kBlue
                                                            : kWindowText;
    const Standings &s = standings;
    const int k = s.completedRounds;
    // After a manche of several: who plays next; at the end, the three ways out.
    const bool provisional = k > 0 && rounds != 1;
    if (s.final)
        f.setCaption(QCoreApplication::translate("Tournoi", "  TOURNOI EN %1 MANCHE%2   -   CLASSEMENT FINAL")
                         .arg(rounds)
                         .arg(rounds > 1 ? QCoreApplication::translate("Tournoi", "S") : QString()));
    else if (provisional)
        f.setCaption(QCoreApplication::translate("Tournoi", " TOURNOI - Classement temporaire après %1 manche%2 sur %3")
                         .arg(k)
                         .arg(k > 1 ? QStringLiteral("s") : QString())
                         .arg(rounds));
    else
        f.setCaption(QCoreApplication::translate("Tournoi", "TOURNOI"));
    f.setText(frmTournoi::Label6, QCoreApplication::translate("Tournoi", "Place"));
    f.setText(frmTournoi::Label7, QCoreApplication::translate("Tournoi", "Joueur"));
    f.setText(frmTournoi::Label2, QCoreApplication::translate("Tournoi", "Meilleur score"));
    f.setText(frmTournoi::Label3, QCoreApplication::translate("Tournoi", "Moins bon"));
    f.setText(frmTournoi::Label4, QCoreApplication::translate("Tournoi", "Moyenne"));

    // The rows, in rank order. A shared first place at the end: each of them in blue, the place
    // written once.
    const QList<StandingRow> &rows = s.rows;
    const bool sharedFinal = s.final && s.tiedLeaderCount() != 0;
    for (int r = 1; r <= 8; ++r) {
        const bool used = r <= rows.size();
        // Rows past the standings' size come from an empty StandingRow, so their name is blank and
        // their numbers are left empty rather than 0.
        const StandingRow row = used ? rows[r - 1] : StandingRow{};
        int colour = r == 1 ? champion : kWindowText;
        if (sharedFinal && row.tiedFirst)
            colour = kBlue;
        Ctl &place = f(frmTournoi::etiplace(r));
        place.text = QString::number(r);
        // In a final with tied leaders, a tied row after the first hides its place. Example: two
        // tied at the top means row 1 shows 1, row 2 shows no place, both are blue, and both are
        // spoken with place 1.
        place.visible = used && !(sharedFinal && row.tiedFirst && r != 1);
        // Only the winner's name and average blink; the place stays blue.
        place.fore = r == 1 && blink != StandingsBlink::Still ? kBlue : colour;
        f.setText(frmTournoi::etiNom(r), row.name);
        f.setText(frmTournoi::etiBest(r), used ? QString::number(row.best) : QString());
        f.setText(frmTournoi::etiPire(r), used ? QString::number(row.worst) : QString());
        f.setText(frmTournoi::etiMoy(r), used ? QString::number(row.shownAverage) : QString());
        // A screen reader hears the whole row on the name, and the player with the average.
        const int shownPlace = sharedFinal && row.tiedFirst ? 1 : r;
        // Unused rows get an empty spoken text.
        f(frmTournoi::etiNom(r)).spoken = used ? spokenStandingRow(row, shownPlace) : QStringLiteral("");
        f(frmTournoi::etiMoy(r)).spoken =
            used ? QCoreApplication::translate("Tournoi", "%1 : moyenne %2").arg(row.name).arg(row.shownAverage)
                 : QStringLiteral("");
        f.setFore(frmTournoi::etiNom(r), colour);
        f.setFore(frmTournoi::etiMoy(r), colour);
        // A computer participant is marked beside its name.
        f.setVisible(frmTournoi::imaOrdi(r), row.computer.has_value());
        // The tooltip names the computer's level through Tournament::levelName; a person's row has
        // none.
        f(frmTournoi::etiNom(r)).tooltip = row.computer
                                               ? QCoreApplication::translate("Tournoi", "L'ordinateur, niveau %1")
                                                     .arg(Tournament::levelName(*row.computer))
                                               : QString();
        f(frmTournoi::etiMoy(r)).tooltip = used ? QCoreApplication::translate("Tournoi", " Moyenne exacte :  ")
                                                      + row.averageField + QStringLiteral(" ")
                                                : QString();
    }

    // The hidden sort lists, best first in lisGood and last first in lisClassMoy.
    QStringList sortStrings;
    // Each row gives one string, "average;name;best;worst;", in rank order. Reversing the list
    // then gives the same strings last first for lisClassMoy.
    for (const StandingRow &r : rows)
        sortStrings << r.averageField + ';' + r.name + ';' + QString::number(r.best) + ';' + QString::number(r.worst)
                           + ';';
    f(frmTournoi::lisGood).items = sortStrings;
    std::reverse(sortStrings.begin(), sortStrings.end());
    f(frmTournoi::lisClassMoy).items = sortStrings;
    f.setVisible(frmTournoi::lisGood, false);
    f.setVisible(frmTournoi::lisClassMoy, false);

    // The scores panel.
    f.setText(frmTournoi::etiScores, QCoreApplication::translate("Tournoi", "SCORES"));
    f.setText(frmTournoi::cmdScores, QCoreApplication::translate("Tournoi", "Cacher les scores"));
    f(frmTournoi::lisJeux).items = s.scoresListed;
    // A single flag shows or hides the title, the button and the list of scores together.
    for (const QString &c : {frmTournoi::etiScores, frmTournoi::cmdScores, frmTournoi::lisJeux})
        f.setVisible(c, s.scoresShown);

    // The bottom line: the information, then "On peut continuer" or the three ways out.
    Ctl &icon = f(frmTournoi::etiIconInfo);
    icon.picture = QStringLiteral(":/pictures/info.svg");
    icon.tooltip = QCoreApplication::translate("Tournoi", " Clique ici pour quelques infos... ");
    // Only a provisional line names the next player, in capitals; at the end the line is hidden.
    f.setText(frmTournoi::etiInfo,
              provisional ? QCoreApplication::translate("Tournoi", "  Joueur suivant : %1  ").arg(upperName(nextPlayer))
                          : QCoreApplication::translate("Tournoi", "Joueur suivant : Toto"));
    f.setVisible(frmTournoi::etiInfo, !s.final);
    f.setText(frmTournoi::cmdOK, QCoreApplication::translate("Tournoi", "On peut continuer"));
    // cmdOK shows only before the end and the three end buttons only at the end. Since cmdOK and
    // cmdFin share one rectangle in the standings window, exactly one of them is visible.
    f.setVisible(frmTournoi::cmdOK, !s.final);
    f.setText(frmTournoi::cmdRetour, QCoreApplication::translate("Tournoi", "Retour au jeu normal"));
    f.setText(frmTournoi::cmdNew, QCoreApplication::translate("Tournoi", "Vite, un autre Tournoi !"));
    f.setText(frmTournoi::cmdFin, QCoreApplication::translate("Tournoi", "Quitter"));
    for (const QString &c : {frmTournoi::cmdRetour, frmTournoi::cmdNew, frmTournoi::cmdFin})
        f.setVisible(c, s.final);
}

// The winner's name is written separately, by showWinner.
void TournamentModelView::showTrophyStart()
{
    m_trophy.setCaption(QCoreApplication::translate("Tournoi", " Et le vainqueur est :"));
    m_trophy(frmTrophee::Image3).picture = QStringLiteral(":/pictures/trophy.svg");
}

void TournamentModelView::showWinner(const QString &name) { m_trophy.setText(frmTrophee::etiWin, name); }

} // namespace quinx
