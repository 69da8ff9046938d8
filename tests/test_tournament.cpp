// Tournaments without windows: the setup rules, the rounds, the standings and the lead gap.
#include "engine/ui/MainNames.h"
#include "platform/Colours.h"
#include "platform/Text.h"
#include "stats/ui/RecordsNames.h"
#include "support/Fakes.h"
#include "tournament/ui/OptionsNames.h"
#include "tournament/ui/TournoiNames.h"
#include "tournament/ui/TropheeNames.h"
#include "tournament_play.h"

#include <QtTest>

using namespace quinx;
using namespace quinx::test;

namespace {

// Shorthand for the Tournament owned by the test's app.
Tournament &tour(Env &env) { return env.app->tournament; }

// Opens the setup from the menu and types these names and this number of manches.
void setUpTournament(Env &env, const QStringList &names, int rounds)
{
    // The whole setup through the options form: optionsNewPlayer toggles the name entry, opening
    // it on one call and saving the typed name on the next, and optionsNbAutre does the same for
    // the game-count entry, its second call validating the count and starting the tournament.
    // Names are typed, never picked from the roster.
    Tournament &t = tour(env);
    t.TournoiCleanVariables();
    t.optionsLoad();
    t.optionsNbre(int(names.size()));
    for (const QString &n : names) {
        t.optionsNewPlayer();
        t.typeName(n);
        t.optionsNewPlayer();
    }
    t.optionsNbAutre();
    t.typeGameCount(QString::number(rounds));
    t.optionsNbAutre();
}

// The provisional standings are "closed with On peut continuer" as soon as they are shown.
void continueAtOnce(Tournament &t, RecordedViews &views)
{
    // Only modal showings are answered: those come after a manche with more to play, while the
    // final standings are shown non-modally and stay open.
    views.onShowStandings = [&t](bool modal) {
        if (modal)
            t.standingsContinue();
    };
}

QList<Box> boxesTitled(const Env &env, const QString &title)
{
    // Keeps recorded boxes whose title matches exactly, in the order they were shown.
    QList<Box> out;
    for (const Box &b : env.msg.boxes)
        if (b.title == title)
            out << b;
    return out;
}

// Title of the box shown after each tournament game, spaced letters and leading space included.
const QString kTour = QStringLiteral(" T O U R N O I");

} // namespace

// Drives Tournament through its form models and the fakes of Env, with no real window: setup,
// play, standings, and the tournament's separation from ordinary games and the data file.
class TournamentTest : public QObject {
    Q_OBJECT
private slots:
    void typedNamesAreNormalised_data();
    void typedNamesAreNormalised();
    void namesFromRosterAndTyped();
    void overlongNameOffersTwelveLetters();
    void customGameCount_data();
    void customGameCount();
    void startAnnouncesAndColoursTheSheet();
    void twoParticipantsOneManche();
    void threeParticipantsTwoManches();
    void standingsOrderingAndRounding_data();
    void standingsOrderingAndRounding();
    void tieForFirstPlace();
    void escapeContinuesOnlyAfterAManche();
    void leadGapMessages();
    void zeroGameCountsOne();
    void stopBetweenGames();
    void cancelResetsOrLeaves();
    void dataFileUntouchedByATournament();
};

void TournamentTest::typedNamesAreNormalised_data()
{
    // normaliseName lowers every letter, then raises the first letter, the letter after the first
    // hyphen and the letter after the first space; later separators are left alone, as a-b-c d e
    // shows, and a trailing hyphen or an accented first letter is handled.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::newRow("hyphen") << "anne-sophie"
                            << "Anne-Sophie";
    QTest::newRow("space and hyphen") << "jean paul-marie"
                                      << "Jean Paul-Marie";
    QTest::newRow("capitals lowered") << "JULIE"
                                      << "Julie";
    QTest::newRow("only first of each") << "a-b-c d e"
                                        << "A-B-c D e";
    QTest::newRow("separator last") << "luc-"
                                    << "Luc-";
    QTest::newRow("accent") << "élodie"
                            << "Élodie";
}

void TournamentTest::typedNamesAreNormalised()
{
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QCOMPARE(Tournament::normaliseName(typed), name);
}

void TournamentTest::namesFromRosterAndTyped()
{
    // Roster of three: buttons 0 to 2 show the roster names, button 3 is hidden, and only the
    // first tab can be chosen until a count is picked.
    Env env;
    env.openData();
    env.addPlayer(1, "Anne");
    env.addPlayer(2, "Bruno");
    env.addPlayer(3, "Chloé");
    Tournament &t = tour(env);
    FormModel &f = t.options();
    t.TournoiCleanVariables();
    t.optionsLoad();
    QCOMPARE(f.text(frmOptions::cmdPlayer(2)), QStringLiteral("Chloé"));
    QVERIFY(f.isVisible(frmOptions::cmdPlayer(2)));
    QVERIFY(!f.isVisible(frmOptions::cmdPlayer(3)));
    QCOMPARE(t.setup().tabSelectable, (std::array<bool, 3>{true, false, false}));
    QVERIFY(!f.isVisible(frmOptions::lisNom));

    // Choosing 5 moves to tab 1, disables the count buttons and shows the list of chosen names.
    t.optionsNbre(5);
    QCOMPARE(f.text(frmOptions::etiTab0), QStringLiteral("Nombre de joueurs : 5"));
    QCOMPARE(f.text(frmOptions::etiTab1), QStringLiteral("Clique sur les noms des 5 joueurs qui vont s'affronter !"));
    QCOMPARE(t.setup().tab, 1);
    QVERIFY(!f.isEnabled(frmOptions::cmdNbre(2)) && !f.isEnabled(frmOptions::cmdNbre(8)));
    QVERIFY(f.isVisible(frmOptions::lisNom));

    // A roster player picked by button has that button disabled so the same player can't be added
    // twice.
    t.optionsPlayer(1); // Bruno
    QVERIFY(!f.isEnabled(frmOptions::cmdPlayer(1)));
    t.optionsNewPlayer();
    QCOMPARE(f.text(frmOptions::cmdNewPlayer), QStringLiteral("Enregistrer"));
    QVERIFY(t.setup().nameEntryOpen);
    QVERIFY(f.isVisible(frmOptions::txtNom));
    QCOMPARE(f.focus(), frmOptions::txtNom);
    t.typeName("anne"); // a roster player typed: her button goes off
    t.optionsNewPlayer();
    QVERIFY(!f.isEnabled(frmOptions::cmdPlayer(0)));
    QCOMPARE(f.text(frmOptions::cmdNewPlayer), QStringLiteral("Nouveau prénom"));
    QVERIFY(!t.setup().nameEntryOpen);
    QVERIFY(!f.isVisible(frmOptions::txtNom));

    t.optionsNewPlayer();
    t.typeName("ANNE"); // typed again: refused
    t.optionsNewPlayer();
    // Typing the same name again, whatever its case, is refused with a box; the entry stays open
    // with the typed text and only two names are chosen.
    QCOMPARE(env.msg.boxes.last().title, QStringLiteral("Ah ça va pas être possible..."));
    QCOMPARE(env.msg.boxes.last().text, QStringLiteral("... car ce prénom est déjà inscrit."));
    QVERIFY(f.isVisible(frmOptions::txtNom));
    QCOMPARE(f.text(frmOptions::txtNom), QStringLiteral("ANNE"));
    QCOMPARE(int(t.setup().chosen.size()), 2);

    // The entry is still open after the refusal, so one call saves Dédé and the next opens it
    // again for the empty name.
    t.typeName("dédé");
    t.optionsNewPlayer();
    t.optionsNewPlayer();
    t.typeName("");
    t.optionsNewPlayer(); // empty: nothing
    // Saving an empty entry adds nothing and, like the refusal, leaves it open, so typing eve then
    // one call saves her. Tab 2 stays locked while names are missing.
    QCOMPARE(int(t.setup().chosen.size()), 3);
    QCOMPARE(t.setup().tabSelectable[2], false);
    t.typeName("eve");
    t.optionsNewPlayer();
    t.optionsPlayer(2);
    // Chloé from the roster fills the fifth place; names are listed in the order chosen, typed
    // ones normalised.
    QCOMPARE(f.get(frmOptions::lisNom).items, QStringList({"Bruno", "Anne", "Dédé", "Eve", "Chloé"}));
    QCOMPARE(t.setup().chosenNames(), QStringList({"Bruno", "Anne", "Dédé", "Eve", "Chloé"}));
    QVERIFY(t.setup().complete());
    // rosterTaken marks the three roster slots used, by button or by typing; with all five names
    // the setup is complete, tab 2 opens and becomes current, and no more names can be added.
    QCOMPARE(t.setup().rosterTaken, (std::array<bool, 8>{true, true, true, false, false, false, false, false}));
    QCOMPARE(t.setup().tabSelectable[2], true);
    QCOMPARE(t.setup().tab, 2);
    QCOMPARE(f.text(frmOptions::etiTab1), QStringLiteral("Les prénoms des 5 joueurs sont sans la liste"));
    QVERIFY(!f.isEnabled(frmOptions::cmdNewPlayer));

    // Recommencer clears the setup back to its first state: tab 0 only, empty list, buttons
    // enabled, counts zero, nobody chosen.
    t.optionsRefresh(); // "Recommencer"
    QCOMPARE(t.setup().tab, 0);
    QCOMPARE(t.setup().tabSelectable, (std::array<bool, 3>{true, false, false}));
    QVERIFY(f.get(frmOptions::lisNom).items.isEmpty());
    QVERIFY(f.isEnabled(frmOptions::cmdPlayer(1)) && f.isEnabled(frmOptions::cmdNbre(5)));
    QCOMPARE(f.text(frmOptions::cmdNewPlayer), QStringLiteral("Nouveau Prénom"));
    QCOMPARE(t.setup().count, 0);
    QCOMPARE(t.setup().roundCount, 0);
    QVERIFY(t.setup().chosen.isEmpty());
}

// A name over 12 letters raises a question addressing the person by the normalised full name and
// offering the first 12 characters: Marie-Claire Dupont cut at 12 is Marie-Claire.
void TournamentTest::overlongNameOffersTwelveLetters()
{
    Env env;
    env.openData();
    Tournament &t = tour(env);
    FormModel &f = t.options();
    t.optionsLoad();
    t.optionsNbre(2);
    t.optionsNewPlayer();
    t.typeName("marie-claire dupont");
    // Queued answers are used by question boxes in order; false answers No, which clears the entry
    // and adds nobody.
    env.msg.answers = {false};
    t.optionsNewPlayer();
    QCOMPARE(env.msg.boxes.last().title, QStringLiteral("Désolé Marie-Claire Dupont..."));
    QCOMPARE(env.msg.boxes.last().text, QStringLiteral("...mais ton prénom doit compter un maximum de 12 lettres")
                                            + CRLF + CRLF + QStringLiteral("Est-ce que Marie-Claire te convient ?"));
    QVERIFY(env.msg.boxes.last().question);
    QCOMPARE(f.text(frmOptions::txtNom), QString());
    QCOMPARE(int(t.setup().chosen.size()), 0);
    t.typeName("marie-claire dupont");
    t.optionsNewPlayer(); // Yes
    // Accepting keeps the 12-letter form as the chosen name.
    QCOMPARE(f.get(frmOptions::lisNom).items, QStringList({"Marie-Claire"}));
}

void TournamentTest::customGameCount_data()
{
    // Each typed count is judged by the second optionsNbAutre: a positive value up to 32767, the
    // largest signed 16-bit number, starts the tournament with leading zeros ignored; letters warn
    // and clear the entry; empty does nothing; zero is refused with a box; values past 32767,
    // however long, raise the overflow box and stay in the entry.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("rounds");    // 0: not started
    QTest::addColumn<QString>("title"); // the box shown, empty for none but the start
    QTest::addColumn<QString>("left");  // text left in the entry when not started
    QTest::newRow("leading zeros") << "007" << 7 << ""
                                   << "";
    QTest::newRow("largest") << "32767" << 32767 << ""
                             << "";
    QTest::newRow("letter") << "7a" << 0 << "Doucement sur le clavier !"
                            << "";
    QTest::newRow("empty") << "" << 0 << ""
                           << "";
    QTest::newRow("zero refused") << "000" << 0 << "Nombre de parties"
                                  << "";
    QTest::newRow("overflow") << "40000" << 0 << "Erreur n° 6"
                              << "40000";
    QTest::newRow("long overflow") << "99999999999999999999" << 0 << "Erreur n° 6"
                                   << "99999999999999999999";
}

void TournamentTest::customGameCount()
{
    QFETCH(QString, typed);
    QFETCH(int, rounds);
    QFETCH(QString, title);
    QFETCH(QString, left);
    Env env;
    env.openData();
    Tournament &t = tour(env);
    FormModel &f = t.options();
    t.TournoiCleanVariables();
    t.optionsLoad();
    t.optionsNbre(2);
    for (const char *n : {"Anne", "Bruno"}) {
        t.optionsNewPlayer();
        t.typeName(n);
        t.optionsNewPlayer();
    }
    t.optionsNbAutre();
    QCOMPARE(f.text(frmOptions::cmdNbAutre), QStringLiteral("Valider"));
    QVERIFY(t.setup().countEntryOpen);
    QVERIFY(f.isVisible(frmOptions::txtNbreJx));
    t.typeGameCount(typed);
    // Boxes are counted here so that only those raised by validating the count are compared.
    const int before = int(env.msg.boxes.size());
    t.optionsNbAutre();
    // A started tournament holds the count as roundCount and announces itself.
    if (rounds > 0) {
        QVERIFY(env.app->s.tournamentActive);
        QCOMPARE(t.state().roundCount, rounds);
        QCOMPARE(env.msg.boxes.last().title, QStringLiteral("Ta tatataaa !!!!"));
        return;
    }
    // Not started: the entry stays visible, still holding the typed text only after an overflow.
    QVERIFY(!env.app->s.tournamentActive);
    QVERIFY(f.isVisible(frmOptions::txtNbreJx));
    QCOMPARE(f.text(frmOptions::txtNbreJx), left);
    if (title.isEmpty()) {
        QCOMPARE(env.msg.boxes.size(), before);
        return;
    }
    QCOMPARE(env.msg.boxes.size(), before + 1);
    QCOMPARE(env.msg.boxes.last().title, title);
    if (title == QStringLiteral("Erreur n° 6"))
        QCOMPARE(env.msg.boxes.last().text, QStringLiteral("Dépassement de capacité"));
    if (title.startsWith(QStringLiteral("Doucement")))
        QCOMPARE(env.msg.boxes.last().text, QStringLiteral("Et inscris plutôt des chiffres..."));
    // Whenever a box was shown, focus is put back in the count entry.
    QCOMPARE(f.focus(), frmOptions::txtNbreJx);
}

// An ordinary game is running before the tournament starts. Typed zoé becomes Zoé in the state and
// ZOÉ in the announcement, caption and sheet title.
void TournamentTest::startAnnouncesAndColoursTheSheet()
{
    Env env;
    env.startWith({"Anne"});
    FormModel &m = env.app->main;
    Tournament &t = tour(env);
    setUpTournament(env, {"zoé", "Bruno"}, 1);
    QVERIFY(env.app->s.tournamentActive);
    QCOMPARE(env.sound.files().last(), QStringLiteral("TOURNOI.WAV"));
    const Box &b = env.msg.boxes.last();
    QCOMPARE(b.title, QStringLiteral("Ta tatataaa !!!!"));
    QCOMPARE(b.text, QStringLiteral("LE TOURNOI COMMENCE") + CRLF + CRLF + QStringLiteral("  1 manche, 2 joueurs.")
                         + CRLF + CRLF + QStringLiteral("ZOÉ, à toi l'honneur !"));
    QCOMPARE(m.caption(),
             QStringLiteral(" QUINX - TOURNOI EN COURS          Manche 1 sur 1          Joueur 1 sur 2 : ZOÉ"));
    QCOMPARE(env.app->s.currentPlayerName, QStringLiteral("Zoé"));
    QCOMPARE(env.app->s.currentPlayerRecord, 1);
    QCOMPARE(m.text(frmMain::grpScore), QStringLiteral("Feuille de Score de ZOÉ"));
    // Tournament colours: pink cells 0xFFDDDD and red frames 0xFF8080, against the 0x80FFFF and
    // 0x00C0C0 that stopBetweenGames finds once the tournament ends.
    for (const QString &cell : {frmMain::etiNbre(1), frmMain::etiNbre(13), frmMain::etiSubtotal, frmMain::etiBonus})
        QCOMPARE(m.get(cell).back, 0xFFDDDD);
    for (const QString &frame : {frmMain::grpScore, frmMain::grp6, frmMain::grp7})
        QCOMPARE(m.get(frame).back, 0xFF8080);
    // The target image for the lead gap and the end-of-tournament menu appear; menus that change
    // players, scores or the game are hidden or disabled, but throwing stays possible.
    QVERIFY(m.isVisible(frmMain::imaCible) && m.isVisible(frmMain::mnuFinTournoi2));
    QVERIFY(!m.isVisible(frmMain::mnuGeneral2) && !m.isVisible(frmMain::mnuChange2) && !m.isVisible(frmMain::mnuNew2));
    for (const QString &e : {frmMain::mnuChange, frmMain::mnuClear, frmMain::mnuNewPlayer, frmMain::mnuReset,
                             frmMain::mnuScore, frmMain::mnuNew})
        QVERIFY2(!m.isEnabled(e), qPrintable(e));
    QVERIFY(m.isEnabled(frmMain::cmdLancer));
    QVERIFY(env.app->s.gameAreaShown && !env.app->s.recordsPanelShown);
    // Round 1 begins with a zero total for both participants.
    QCOMPARE(t.state().currentRound, 1);
    QCOMPARE(t.state().totalScores, QList<qint32>({0, 0}));
    QCOMPARE(t.setup().tab, 0); // left ready for next time
}

void TournamentTest::twoParticipantsOneManche()
{
    Env env;
    env.openData();
    // Every test here that plays scripted games turns suggestions off first.
    env.app->s.suggestionsOn = false;
    Tournament &t = tour(env);
    RecordedViews views(t);
    setUpTournament(env, {"Anne", "Bruno"}, 1);
    env.msg.boxes.clear();
    env.sound.calls.clear();

    // playScriptedGame returns the game's score; its argument picks the script, and 20 and 25 give
    // Bruno the higher score, as the standings below show.
    const int a = playScriptedGame(env, 20);
    // After the first game one tournament box gives the score and names the next player; the turn
    // passes to Bruno in state and caption.
    QCOMPARE(boxesTitled(env, kTour).size(), 1);
    QCOMPARE(boxesTitled(env, kTour).last().text,
             QStringLiteral("ANNE : %1 points").arg(a) + CRLF + CRLF + QStringLiteral("Joueur suivant : BRUNO"));
    QCOMPARE(env.app->s.currentPlayerName, QStringLiteral("Bruno"));
    QCOMPARE(env.app->main.caption(),
             QStringLiteral(" QUINX - TOURNOI EN COURS          Manche 1 sur 1          Joueur 2 sur 2 : BRUNO"));
    QVERIFY(env.app->main.isEnabled(frmMain::mnuTournoi) && env.app->main.isEnabled(frmMain::mnuFinTournoi2));

    const int b = playScriptedGame(env, 25);
    // The last game's box gives only the score. The final standings play BIGCLAP.WAV, not the
    // PHOTO.WAV of provisional ones, are shown non-modally, and come with the trophy while the
    // main window is hidden.
    QCOMPARE(boxesTitled(env, kTour).size(), 2);
    QCOMPARE(boxesTitled(env, kTour).last().text, QStringLiteral("BRUNO : %1 points").arg(b));
    QVERIFY(!env.sound.files().contains("PHOTO.WAV"));
    QCOMPARE(env.sound.files().last(), QStringLiteral("BIGCLAP.WAV"));
    QVERIFY(views.calls.contains("showStandings") && views.calls.contains("showTrophy")
            && views.calls.contains("hideMain"));
    QVERIFY(!views.calls.contains("showStandings(modal)"));
    FormModel &f = t.standings();
    QCOMPARE(f.caption(), QStringLiteral("  TOURNOI EN 1 MANCHE   -   CLASSEMENT FINAL"));
    QCOMPARE(f.text(frmTournoi::etiNom(1)), QStringLiteral("Bruno"));
    QCOMPARE(f.text(frmTournoi::etiMoy(1)), QString::number(b));
    QCOMPARE(f.text(frmTournoi::etiNom(2)), QStringLiteral("Anne"));
    // Two participants leave row 3 hidden. Final standings offer end, new and back buttons instead
    // of OK and the next-player line.
    QVERIFY(!f.isVisible(frmTournoi::etiplace(3)));
    QVERIFY(!f.isVisible(frmTournoi::cmdOK) && !f.isVisible(frmTournoi::etiInfo));
    QVERIFY(f.isVisible(frmTournoi::cmdFin) && f.isVisible(frmTournoi::cmdNew) && f.isVisible(frmTournoi::cmdRetour));
    QCOMPARE(t.trophy().text(frmTrophee::etiWin), QStringLiteral("Bruno"));
    // A sole winner blinks: each tick switches both name and average between Blue and Peach.
    QVERIFY(t.championBlinking());
    QCOMPARE(f.get(frmTournoi::etiNom(1)).fore, colour::Blue);
    t.onChampionTick();
    QCOMPARE(f.get(frmTournoi::etiNom(1)).fore, colour::Peach);
    QCOMPARE(f.get(frmTournoi::etiMoy(1)).fore, colour::Peach);
    t.onChampionTick();
    QCOMPARE(f.get(frmTournoi::etiMoy(1)).fore, colour::Blue);

    // The scores panel and the exact average.
    t.standingsNameClick(2);
    QCOMPARE(f.get(frmTournoi::lisJeux).items,
             QStringList({"      ANNE", "   ------------------------", QStringLiteral("   1 - %1").arg(a)}));
    QVERIFY(f.isVisible(frmTournoi::lisJeux) && f.isVisible(frmTournoi::cmdScores)
            && f.isVisible(frmTournoi::etiScores));
    QCOMPARE(env.sound.files().last(), QStringLiteral("PLOP.WAV"));
    t.standingsHideScores();
    QVERIFY(!f.isVisible(frmTournoi::lisJeux));
    // Clicking an average shows it with two decimals; after one manche it is the score followed by
    // .00.
    t.standingsAverageClick(1);
    QCOMPARE(env.msg.boxes.last().title, QStringLiteral("Moyenne exacte :"));
    QCOMPARE(env.msg.boxes.last().text, QStringLiteral("Bruno : %1.00 points.").arg(b));
    const int boxes = int(env.msg.boxes.size());
    // Clicks on a row with no participant show nothing and leave the list hidden.
    t.standingsNameClick(3); // empty row
    t.standingsAverageClick(3);
    QCOMPARE(env.msg.boxes.size(), boxes);
    QVERIFY(!f.isVisible(frmTournoi::lisJeux));

    // "Quitter": the window goes and the program ends at once, without the main window's question.
    views.calls.clear();
    t.standingsQuit();
    QCOMPARE(views.calls, QStringList({"closeStandings", "quitProgram"}));
    QCOMPARE(env.msg.boxes.size(), boxes);
}

void TournamentTest::threeParticipantsTwoManches()
{
    Env env;
    env.openData();
    env.app->s.suggestionsOn = false;
    Tournament &t = tour(env);
    // provisional counts modal showings; the handler records caption, info line and leader, checks
    // PHOTO.WAV, opens row 1's scores and continues, all before the third game's playScriptedGame
    // returns.
    int provisional = 0;
    QStringList captions, infos, firstNames;
    RecordedViews views(t);
    views.onShowStandings = [&](bool modal) {
        if (!modal)
            return;
        ++provisional;
        captions << t.standings().caption();
        infos << t.standings().text(frmTournoi::etiInfo);
        firstNames << t.standings().text(frmTournoi::etiNom(1));
        QCOMPARE(env.sound.files().last(), QStringLiteral("PHOTO.WAV"));
        t.standingsNameClick(1);
        t.standingsContinue();
    };
    setUpTournament(env, {"Anne", "Bruno", "Chloé"}, 2);
    env.msg.boxes.clear();

    const int a1 = playScriptedGame(env, 10);
    const int b1 = playScriptedGame(env, 30);
    // No standings appear until the third participant finishes the manche.
    QCOMPARE(provisional, 0);
    const int c1 = playScriptedGame(env, 20, true);
    QCOMPARE(provisional, 1);
    QCOMPARE(boxesTitled(env, kTour).last().text, QStringLiteral("CHLOÉ : %1 points").arg(c1));
    QCOMPARE(captions.first(), QStringLiteral(" TOURNOI - Classement temporaire après 1 manche sur 2"));
    QCOMPARE(infos.first(), QStringLiteral("  Joueur suivant : ANNE  "));
    QCOMPARE(firstNames.first(), QStringLiteral("Bruno"));
    QCOMPARE(t.standings().get(frmTournoi::lisJeux).items.size(), 3); // name, dashes, manche 1
    // Continuing starts manche 2 with turnIndex 1, Anne, the first participant, whose sheet and
    // score are cleared for the new manche.
    QCOMPARE(t.state().currentRound, 2);
    QCOMPARE(t.state().turnIndex, 1);
    QVERIFY(!t.state().standingsPending); // cleared by the game at once
    QCOMPARE(env.app->s.currentPlayerName, QStringLiteral("Anne"));
    QCOMPARE(env.app->main.caption(),
             QStringLiteral(" QUINX - TOURNOI EN COURS          Manche 2 sur 2          Joueur 1 sur 3 : ANNE"));
    QCOMPARE(env.app->main.text(frmMain::etiScore0), QStringLiteral("0"));
    QCOMPARE(env.app->game.sheet().filledCount(), 0);
    QVERIFY(t.standings().get(frmTournoi::etiNom(1)).fore == colour::Blue);

    const int a2 = playScriptedGame(env, 30);
    const int b2 = playScriptedGame(env, 10);
    const int c2 = playScriptedGame(env, 11);
    QCOMPARE(provisional, 1);
    // Per-participant lists follow setup order: totals sum the manches, best and worst take the
    // max and min, and gameScores holds each manche.
    QCOMPARE(t.state().totalScores, QList<qint32>({a1 + a2, b1 + b2, c1 + c2}));
    QCOMPARE(t.state().bestScores, QList<qint32>({qMax(a1, a2), qMax(b1, b2), qMax(c1, c2)}));
    QCOMPARE(t.state().worstScores, QList<qint32>({qMin(a1, a2), qMin(b1, b2), qMin(c1, c2)}));
    QCOMPARE(t.state().gameScores[2], QList<qint32>({c1, c2}));
    // Anne and Bruno both total 424: tied, Bruno listed first.
    QCOMPARE(t.standings().text(frmTournoi::etiNom(1)), QStringLiteral("Bruno"));
    QCOMPARE(t.standings().text(frmTournoi::etiNom(2)), QStringLiteral("Anne"));
    QCOMPARE(t.standings().text(frmTournoi::etiNom(3)), QStringLiteral("Chloé"));
    QCOMPARE(t.standings().caption(), QStringLiteral("  TOURNOI EN 2 MANCHES   -   CLASSEMENT FINAL"));
    // The same standings as the logic holds them.
    const Standings &ranked = t.standingsState();
    QVERIFY(ranked.final);
    QCOMPARE(ranked.completedRounds, 2);
    QCOMPARE(ranked.rows.size(), 3);
    const StandingRow &first = ranked.rows[0];
    QCOMPARE(first.name, QStringLiteral("Bruno"));
    QCOMPARE(first.participant, 2);
    QCOMPARE(first.scores, QList<qint32>({b1, b2}));
    QCOMPARE(first.total, b1 + b2);
    QCOMPARE(first.best, qMax(b1, b2));
    QCOMPARE(first.worst, qMin(b1, b2));
    // averageField is 424 / 2 = 212 written with two decimals.
    QCOMPARE(first.averageField, QStringLiteral("212.00"));
    // Both tied leaders are flagged, so tiedLeaderCount is 2.
    QVERIFY(first.tiedFirst && ranked.rows[1].tiedFirst && !ranked.rows[2].tiedFirst);
    QCOMPARE(ranked.tiedLeaderCount(), 2);
    QCOMPARE(ranked.rows[2].scores, QList<qint32>({c1, c2}));
    t.standingsNameClick(3);
    // mid(2) skips the name and dash lines, leaving one line per manche.
    QCOMPARE(t.standings().get(frmTournoi::lisJeux).items.mid(2),
             QStringList({QStringLiteral("   1 - %1").arg(c1), QStringLiteral("   2 - %1").arg(c2)}));
}

void TournamentTest::standingsOrderingAndRounding_data()
{
    // Rows are ranked by average, total divided by manches, highest first. The shown average is
    // whole: 491 / 2 = 245.5 gives 246, 489 / 2 = 244.5 gives 244 and 91 / 2 = 45.5 gives 46,
    // halves going to the even number; 137 / 3 = 45.67 gives 46. The tooltip keeps two decimals
    // and three integer digits, so 45.67 is written 045.67.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("totals");
    QTest::addColumn<int>("manches");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QStringList>("shown"); // whole-number averages, by rank
    QTest::addColumn<QString>("tooltip");   // of rank 1
    QTest::addColumn<int>("tied");
    // Sorting on text would put 45.50 ahead of 245.50 and 9.00 ahead of 245.00; these rows require
    // a numeric order.
    QTest::newRow("45.50 below 245.50") << QStringList{"Anne", "Bruno"} << QList<int>{91, 491} << 2
                                        << QStringList{"Bruno", "Anne"} << QStringList{"246", "46"}
                                        << " Moyenne exacte :  245.50 " << 0;
    QTest::newRow("9.00 below 245.00") << QStringList{"Anne", "Bruno"} << QList<int>{9, 245} << 1
                                       << QStringList{"Bruno", "Anne"} << QStringList{"245", "9"}
                                       << " Moyenne exacte :  245.00 " << 0;
    QTest::newRow("halves to even") << QStringList{"Anne", "Bruno"} << QList<int>{489, 491} << 2
                                    << QStringList{"Bruno", "Anne"} << QStringList{"246", "244"}
                                    << " Moyenne exacte :  245.50 " << 0;
    QTest::newRow("three decimals") << QStringList{"Anne", "Bruno", "Chloé"} << QList<int>{137, 136, 20} << 3
                                    << QStringList{"Anne", "Bruno", "Chloé"} << QStringList{"46", "45", "7"}
                                    << " Moyenne exacte :  045.67 " << 0;
    // Equal averages are listed by name in reverse order, ignoring case: bruno before Anne, Zoé
    // before Marc before Anne, B before Al;z before Al, and a longer name before the name it
    // starts with. tied counts the leaders sharing first place and is 0 when one stands alone.
    QTest::newRow("tie reverse order, any case")
        << QStringList{"bruno", "Anne", "Zoé"} << QList<int>{200, 200, 150} << 1 << QStringList{"bruno", "Anne", "Zoé"}
        << QStringList{"200", "200", "150"} << " Moyenne exacte :  200.00 " << 2;
    QTest::newRow("three tied") << QStringList{"Anne", "Zoé", "Marc", "Léa"} << QList<int>{300, 300, 300, 100} << 2
                                << QStringList{"Zoé", "Marc", "Anne", "Léa"} << QStringList{"150", "150", "150", "50"}
                                << " Moyenne exacte :  150.00 " << 3;
    QTest::newRow("semicolon in a name") << QStringList{"Al;z", "Al", "B"} << QList<int>{100, 100, 100} << 1
                                         << QStringList{"B", "Al;z", "Al"} << QStringList{"100", "100", "100"}
                                         << " Moyenne exacte :  100.00 " << 3;
    QTest::newRow("a name and its longer form")
        << QStringList{"Jean", "Jean Paul", "Anne", "Anne-Marie"} << QList<int>{200, 200, 100, 100} << 1
        << QStringList{"Jean Paul", "Jean", "Anne-Marie", "Anne"} << QStringList{"200", "200", "100", "100"}
        << " Moyenne exacte :  200.00 " << 2;
}

void TournamentTest::standingsOrderingAndRounding()
{
    QFETCH(QStringList, names);
    QFETCH(QList<int>, totals);
    QFETCH(int, manches);
    QFETCH(QStringList, order);
    QFETCH(QStringList, shown);
    QFETCH(QString, tooltip);
    QFETCH(int, tied);
    Env env;
    Tournament &t = tour(env);
    env.app->s.decimalSeparator = QChar('.');
    // The state is built by hand instead of played, each total also serving as best and worst
    // score.
    TournamentState st;
    for (const QString &n : names)
        st.participants << Participant{n, std::nullopt};
    st.roundCount = manches;
    st.currentRound = manches + 1; // the last standings: nothing shown modally
    st.bestScores = st.worstScores = st.totalScores = QList<qint32>();
    for (int v : totals) {
        st.totalScores << v;
        st.bestScores << v;
        st.worstScores << v;
    }
    t.setState(st);
    // TournoiAfficheTableau fills both the standings form and standingsState from that state.
    t.TournoiAfficheTableau();
    FormModel &f = t.standings();
    // Every ranked row shows its place label; the row after the last is hidden.
    for (int r = 1; r <= order.size(); ++r) {
        QCOMPARE(f.text(frmTournoi::etiNom(r)), order[r - 1]);
        QCOMPARE(f.text(frmTournoi::etiMoy(r)), shown[r - 1]);
        QVERIFY(f.isVisible(frmTournoi::etiplace(r)));
    }
    QVERIFY(!f.isVisible(frmTournoi::etiplace(int(order.size()) + 1)));
    QCOMPARE(f.get(frmTournoi::etiMoy(1)).tooltip, tooltip);
    QCOMPARE(t.standingsState().tiedLeaderCount(), tied);
    const QList<StandingRow> &rows = t.standingsState().rows;
    QCOMPARE(rows.size(), order.size());
    for (int r = 0; r < rows.size(); ++r) {
        QCOMPARE(rows[r].rank, r + 1);
        QCOMPARE(rows[r].name, order[r]);
        QCOMPARE(QString::number(rows[r].shownAverage), shown[r]);
        QCOMPARE(rows[r].tiedFirst, tied != 0 && r < tied);
        // participant is the 1-based position in setup order, hence indexOf plus 1.
        QCOMPARE(rows[r].participant, int(names.indexOf(order[r])) + 1);
    }
    // Rank 1's name and place take WindowText when the top two shown averages are equal, Blue
    // otherwise.
    const int leader = shown[0] == shown[1] ? colour::WindowText : colour::Blue;
    QCOMPARE(f.get(frmTournoi::etiNom(1)).fore, leader);
    QCOMPARE(f.get(frmTournoi::etiplace(1)).fore, leader);
    QCOMPARE(f.get(frmTournoi::lisGood).items.size(), names.size());
    // lisGood has one item per participant; the first begins with the exact average and the
    // leader's name, each followed by ';'. mid(19, 6) takes the number from the tooltip: after the
    // 19 characters of " Moyenne exacte :  " come 6 such as 245.50.
    QVERIFY(f.get(frmTournoi::lisGood).items.first().startsWith(tooltip.mid(19, 6) + ';' + order[0] + ';'));
}

void TournamentTest::tieForFirstPlace()
{
    // Scripts 20 and 20 give Anne and Bruno equal scores and 12 a lower one for Chloé, in a single
    // manche.
    Env env;
    env.openData();
    env.app->s.suggestionsOn = false;
    Tournament &t = tour(env);
    RecordedViews views(t);
    setUpTournament(env, {"Anne", "Bruno", "Chloé"}, 1);
    playScriptedGame(env, 20);
    playScriptedGame(env, 20);
    playScriptedGame(env, 12);
    FormModel &f = t.standings();
    QCOMPARE(f.text(frmTournoi::etiNom(1)), QStringLiteral("Bruno"));
    QCOMPARE(f.text(frmTournoi::etiNom(2)), QStringLiteral("Anne"));
    // Both leaders are Blue; the shared place label is shown on row 1 only, row 3 shows its own,
    // and rank 3 keeps WindowText.
    for (int r = 1; r <= 2; ++r) {
        QCOMPARE(f.get(frmTournoi::etiNom(r)).fore, colour::Blue);
        QCOMPARE(f.get(frmTournoi::etiMoy(r)).fore, colour::Blue);
    }
    QVERIFY(f.isVisible(frmTournoi::etiplace(1)));
    QCOMPARE(f.get(frmTournoi::etiplace(1)).fore, colour::Blue);
    QVERIFY(!f.isVisible(frmTournoi::etiplace(2)));
    QVERIFY(f.isVisible(frmTournoi::etiplace(3)));
    QCOMPARE(f.get(frmTournoi::etiNom(3)).fore, colour::WindowText);
    // A shared first place shows no trophy and nothing blinks.
    QVERIFY(!views.calls.contains("showTrophy"));
    QCOMPARE(t.standingsState().tiedLeaderCount(), 2);
    QVERIFY(t.standingsState().rows[0].tiedFirst && t.standingsState().rows[1].tiedFirst);
    QVERIFY(!t.standingsState().rows[2].tiedFirst);
    QVERIFY(!t.championBlinking());
}

void TournamentTest::escapeContinuesOnlyAfterAManche()
{
    Env env;
    env.openData();
    env.app->s.suggestionsOn = 0;
    Tournament &t = tour(env);
    RecordedViews views(t);
    // Esc answered inside the modal standings acts as continuing: they close once and manche 2
    // starts with Anne.
    views.onShowStandings = [&t](bool modal) {
        if (modal)
            t.standingsEscape(); // Esc in the standings after a manche: "On peut continuer"
    };
    setUpTournament(env, {"Anne", "Bruno"}, 2);
    playScriptedGame(env, 10);
    playScriptedGame(env, 12);
    QCOMPARE(views.calls.count("showStandings(modal)"), 1);
    QCOMPARE(views.calls.count("closeStandings"), 1);
    QCOMPARE(t.state().currentRound, 2);
    QCOMPARE(env.app->s.currentPlayerName, QStringLiteral("Anne"));
    // The standings after manche 1 are provisional.
    QVERIFY(!t.standingsState().final);
    playScriptedGame(env, 10);
    playScriptedGame(env, 12);
    QVERIFY(t.standingsState().final);
    views.calls.clear();
    t.standingsEscape(); // at the end: nothing
    QVERIFY(views.calls.isEmpty());
    QVERIFY(t.standingsState().final);
    // The final standings remain open with their end button.
    QVERIFY(t.standings().isVisible(frmTournoi::cmdFin));
}

void TournamentTest::leadGapMessages()
{
    Env env;
    env.openData();
    env.app->s.suggestionsOn = false;
    Tournament &t = tour(env);
    RecordedViews views(t);
    continueAtOnce(t, views);
    setUpTournament(env, {"Anne", "Bruno"}, 2);
    using Kind = LeadGap::Kind;
    // No game played yet: the target image answers with a box asking to play first.
    QCOMPARE(t.leadGap(), (LeadGap{Kind::NoScoreYet, 0}));
    t.imaCibleClick();
    QCOMPARE(env.msg.boxes.last().title, QStringLiteral(" Calmos ! "));
    QCOMPARE(env.msg.boxes.last().text, QStringLiteral("Joue d'abord") + CRLF + QStringLiteral("il n'y a pas encore")
                                            + CRLF + QStringLiteral("de score."));
    const int a1 = playScriptedGame(env, 10);
    // With Anne at a1 and Bruno at 0, Bruno needs a1 + 1 to lead.
    QCOMPARE(t.leadGap(), (LeadGap{Kind::ToLead, a1 + 1}));
    t.imaCibleClick();
    QCOMPARE(env.msg.boxes.last().title, QStringLiteral("   Courage Bruno !"));
    QCOMPARE(env.msg.boxes.last().text, QStringLiteral("Pour passer en tête il te faut faire %1 points.").arg(a1 + 1));
    const int b1 = playScriptedGame(env, 12); // Bruno leads by 2
    // Script 12 scores exactly two more than script 10.
    QCOMPARE(b1, a1 + 2);
    // Anne is now behind by b1 − a1 = 2.
    QCOMPARE(t.leadGap(), (LeadGap{Kind::Behind, 2}));
    t.imaCibleClick();
    QCOMPARE(env.msg.boxes.last().title, QStringLiteral("   Courage Anne !"));
    QCOMPARE(env.msg.boxes.last().text, QStringLiteral("Tu n'as que 2 points de retard..."));
    const int a2 = playScriptedGame(env, 11); // Anne leads
    // Anne's second game puts her back ahead, so Bruno needs her total minus his, plus 1.
    QCOMPARE(t.leadGap(), (LeadGap{Kind::ToLead, a1 + a2 - b1 + 1}));
    t.imaCibleClick();
    QCOMPARE(env.msg.boxes.last().text,
             QStringLiteral("Pour passer en tête il te faut faire %1 points.").arg(a1 + a2 - b1 + 1));
    // The gap is taken from leadTotal in the state: Bruno's total set equal to it makes him
    // Leading.
    TournamentState st = t.state();
    st.totalScores[1] = st.leadTotal;
    t.setState(st);
    QCOMPARE(t.leadGap(), (LeadGap{Kind::Leading, 0}));
    t.imaCibleClick();
    QCOMPARE(env.msg.boxes.last().title, QStringLiteral("   Continue Bruno !"));
    QCOMPARE(env.msg.boxes.last().text, QStringLiteral("C'est toi qui es en tête."));
    // Both totals set one below leadTotal, on Anne's turn: she is 1 behind, measured against
    // leadTotal rather than Bruno's equal total, and the message uses the singular point.
    st.totalScores[1] = st.leadTotal - 1;
    st.turnIndex = 1;
    st.totalScores[0] = st.leadTotal - 1;
    t.setState(st);
    env.app->s.currentPlayerName = QStringLiteral("Anne");
    QCOMPARE(t.leadGap(), (LeadGap{Kind::Behind, 1}));
    t.imaCibleClick();
    QCOMPARE(env.msg.boxes.last().text, QStringLiteral("Tu n'as que 1 point de retard..."));
}

void TournamentTest::zeroGameCountsOne()
{
    Env env;
    env.openData();
    Tournament &t = tour(env);
    setUpTournament(env, {"Anne", "Bruno"}, 1);
    ScoreSheet zeros; // twelve categories filled with 0, Mini left
    for (int c = 1; c <= 12; ++c)
        zeros.fill(Category(c), 0);
    env.setSheet(zeros);
    env.msg.boxes.clear();
    env.playTurn({6, 6, 6, 6, 6}, Category::Mini); // Mini above the Maxi of 0: scored 0
    // A zero game gets a box under the player's name, then the tournament records 1 point instead
    // of 0, in the total, the game list and the tournament box.
    const QList<Box> zero = boxesTitled(env, QStringLiteral("         SCORE DE ANNE = 0 "));
    QCOMPARE(zero.size(), 1);
    QCOMPARE(zero.first().text,
             QStringLiteral("      Comment as-tu fait pour ne marquer aucun point ?") + CRLF
                 + QStringLiteral("Allez je t'en donne quand même un pour ne pas te ridiculiser..."));
    QCOMPARE(t.state().totalScores[0], 1);
    QCOMPARE(t.state().gameScores[0][0], 1);
    QCOMPARE(boxesTitled(env, kTour).last().text.left(10), QStringLiteral("ANNE : 1 p"));
}

void TournamentTest::stopBetweenGames()
{
    Env env;
    env.startWith({"Anne"});
    env.app->s.suggestionsOn = false;
    Tournament &t = tour(env);
    FormModel &m = env.app->main;
    // Three manches with one game played, so the stop happens between games.
    setUpTournament(env, {"Anne", "Bruno"}, 3);
    playScriptedGame(env, 15);
    // The first menuTournoi is answered No and changes nothing.
    env.msg.answers = {false};
    t.menuTournoi();
    QCOMPARE(env.msg.boxes.last().title, QStringLiteral("TOURNOI EN COURS"));
    QCOMPARE(env.msg.boxes.last().text, QStringLiteral("Veux-tu arrêter ce tournoi en cours ?"));
    QVERIFY(env.app->s.tournamentActive);
    t.menuTournoi(); // Yes
    QVERIFY(!env.app->s.tournamentActive);
    // Ordinary colours return, player and score menus come back, the tournament's menu and target
    // go, and the records panel holds its prompt but stays hidden.
    QCOMPARE(m.get(frmMain::etiNbre(5)).back, 0x80FFFF);
    QCOMPARE(m.get(frmMain::etiBonus).back, 0x80FFFF);
    QCOMPARE(m.get(frmMain::grp7).back, 0x00C0C0);
    for (const QString &e :
         {frmMain::mnuChange, frmMain::mnuScore, frmMain::mnuClear, frmMain::mnuNewPlayer, frmMain::mnuReset})
        QVERIFY2(m.isEnabled(e), qPrintable(e));
    QVERIFY(m.isVisible(frmMain::mnuChange2) && m.isVisible(frmMain::mnuGeneral2));
    QVERIFY(!m.isVisible(frmMain::mnuFinTournoi2) && !m.isVisible(frmMain::imaCible)
            && !m.isVisible(recordsPanel::etiMoyenne));
    QCOMPARE(m.text(recordsPanel::etiMoyenne), QStringLiteral("Clique sur ce petit dé !"));
    // Control returns to player selection: the player window is shown and the main window
    // disabled.
    QVERIFY(env.app->s.selectionFromGame && env.app->s.returnToSelection);
    QCOMPARE(env.app->players.nomState, WinState::Shown);
    QVERIFY(!env.app->players.mainEnabled);
}

void TournamentTest::cancelResetsOrLeaves()
{
    Env env;
    env.openData();
    Tournament &t = tour(env);
    RecordedViews views(t);
    // Opened from the menu: only reset.
    t.optionsLoad();
    t.optionsNbre(3);
    // Cancelling after choosing a count closes the options and clears the setup; with no
    // tournament active the player window stays closed.
    t.optionsCancel();
    QCOMPARE(views.calls.count("closeOptions"), 1);
    QVERIFY(!env.app->s.tournamentActive);
    QCOMPARE(t.setup().tab, 0);
    QCOMPARE(t.setup().count, 0);
    QCOMPARE(env.app->players.nomState, WinState::Closed);
    // Opened from the final standings: tournament mode is left.
    env.app->s.tournamentActive = true;
    t.optionsLoad();
    // With a tournament active, cancelling ends tournament mode and shows the player window again.
    t.optionsCancel();
    QCOMPARE(views.calls.count("closeOptions"), 2);
    QVERIFY(!env.app->s.tournamentActive);
    QCOMPARE(env.app->players.nomState, WinState::Shown);
}

void TournamentTest::dataFileUntouchedByATournament()
{
    Env env;
    env.openData();
    // Two roster players with recorded statistics and an ordinary game started, so a tournament
    // that wrote to the data file would change its bytes.
    env.addPlayer(1, "Anne", 1000, 5, 250, 150);
    env.addPlayer(2, "Bruno", 900, 4, 260, 190);
    env.startGame(1);
    env.app->s.suggestionsOn = false;
    const QByteArray before = env.dataBytes();
    Tournament &t = tour(env);
    RecordedViews views(t);
    continueAtOnce(t, views);
    t.TournoiCleanVariables();
    t.optionsLoad();
    t.optionsNbre(2);
    // Both roster players are picked by button, and optionsNbreJx(1) gives two manches, so no
    // count is typed.
    t.optionsPlayer(0);
    t.optionsPlayer(1);
    t.optionsNbreJx(1); // two manches
    QCOMPARE(t.state().roundCount, 2);
    int ordinaryEnds = 0;
    // Counts ordinaryGameEnded signals from the game across the whole tournament.
    QObject::connect(&env.app->game, &Game::ordinaryGameEnded, [&] { ++ordinaryEnds; });
    for (int game = 0; game < 4; ++game)
        playScriptedGame(env, 10 + game); // five-of-a-kind in every game
    // Four games are two manches of two players, leaving currentRound one past the last.
    QCOMPARE(t.state().currentRound, 3);
    QCOMPARE(env.dataBytes(), before);
    // Nor is a tournament game an ordinary game that ended.
    QCOMPARE(ordinaryEnds, 0);
    // No turns are kept as the last game's record.
    QVERIFY(env.app->game.lastGameRecord().turns.empty());
}

QTEST_MAIN(TournamentTest)
#include "test_tournament.moc"
