#pragma once
// Which commands a person may use now: one pure function of the facts of the moment. The facts
// are gathered in `AvailabilityState` (the game's own, and those of the subsystems above it as
// plain bools that the program supplies when it composes them); `availability` says which menu
// entries are enabled or shown, and whether a person's move or a computer's step may be taken;
// `App::applyAvailability` writes the entries onto the game window's model, and nothing else
// enables, disables, shows or hides them; `Game` and `ComputerTurns` guard the moves with it.
//
// To add a command: add the fact it hangs on to `AvailabilityState` (the game's and the session's
// in `availabilityStateOf`, a higher subsystem's in `App::availabilityState`), its entry to
// `Availability`, the rule to `availability`, the line that names its control to
// `App::applyAvailability`, and a row to the table of `tests/test_availability`. Where the fact
// changes, `emit events.availabilityChanged()` when it changes outside a round of the window's
// model (a test reading the model at once sees the entries follow).

namespace quinx {

class Core;

struct AvailabilityState {
    // A decision of an ordinary game is open to advice: this turn's dice are on the table and the
    // turn is not entered yet, outside a tournament (the advisor's `momentOf`).
    bool adviceMoment = false;
    // A game of this session has ended with moves to look at.
    bool gameToAnalyse = false;
    // A turn is under way: its first throw is on the table and its category not entered yet
    // (a computer's turn as well).
    bool turnUnderWay = false;
    // A game is under way (from its first throw to its end).
    bool gameInProgress = false;
    // A computer plays its game in the tournament.
    bool computerPlays = false;
    // The game waits for a sound to end (the desktop holds the person's input meanwhile).
    bool soundWaited = false;
    // A box of the game is open and waits for the person.
    bool boxOpen = false;
    // "Nouveau jeu" is offered (`GameSession::newGameOffered`).
    bool newGameOffered = false;
    // A new player's first game, which is played to its end.
    bool newPlayersFirstGame = false;
    // A tournament holds the game window, from its start to its stop or the clearing of its
    // standings (supplied by the program, from the tournament).
    bool tournamentOnWindow = false;
    // The history of the games is kept (supplied by the program, from the history).
    bool historyKept = false;
};

struct Availability {
    bool advice = false;   // "&Conseil" (F7) enabled, "Conseil" shown in the context menu
    bool analysis = false; // "&Analyse de la partie" (F8) enabled
    bool helpFile = false; // "&Fichier Aide" (F1) enabled
    // "&TOURNOI" (F3) enabled, and "Arrêter le Tournoi" in the context menu: between two games,
    // and all along a computer's game (the stop then takes effect between two turns).
    bool tournament = false;
    bool stopTournament = false;
    bool stopTournamentShown = false; // "Arrêter le Tournoi" shown: while a tournament runs
    // The players' entries, "&Changement de Joueur", "&Nouveau Joueur", "&Retirer un Joueur" and
    // "Remise à &Zéro" enabled, "Changement de Joueur" and "Classement Général" shown in the
    // context menu: between two ordinary games, out of a tournament and of a new player's first.
    bool players = false;
    // The "&Score" menu enabled: between two turns, out of a tournament.
    bool score = false;
    // "&Quitter" and "Classement &Général" enabled, "&Quitter" and the separator above the
    // ranking shown in the context menu: out of a new player's first game.
    bool leave = false;
    // "Nouveau jeu" enabled and "Nouveau Jeu" shown in the context menu: when a new game is offered.
    bool newGame = false;
    // A person's throw, die kept or released and category entered (`Game::lanceDes`, `basculeDe`,
    // `entreCategorie`), whatever sent it (a click, a key, a screen reader's press): refused while
    // a computer plays, a sound is waited for or a box is open. The entries do not show this: the
    // desktop holds every window's input while a box or a waited sound holds the game.
    bool personPlays = false;
    // A computer's next step may run: no box open, no sound waited for (the desktop adds its own:
    // no modal window or menu open, the game window not minimised, `ComputerTurns::canStep`).
    bool computerSteps = false;
    // "&Progression" enabled: while the history of the games is kept.
    bool progress = false;
    // "&Entraînement" enabled: while the history of the games is kept (like "&Progression", in
    // the Score menu, so between two turns).
    bool training = false;
};

Availability availability(const AvailabilityState &s);

// The game's own facts, the session's, the boxes' and the sounds'; the advice moment comes from the
// advisor above them.
AvailabilityState availabilityStateOf(const Core &core, bool adviceMoment);

} // namespace quinx
