#pragma once
// Advice on the game under way, read from the solver: where the turn stands, the choices open
// after the last throw with their expected final scores, and the texts that tell them in the
// game's voice. The window side (advisor/ui) only shows what these functions return.
#include "advisor/Play.h"
#include "engine/ScoreSheet.h"

#include <QString>
#include <optional>
#include <vector>

namespace quinx {
class Game;
}

namespace quinx::advisor {

// The sheet as the solver sees it: a broken Maxi/Mini pair reads as two filled zeros.
SheetState stateOf(const ScoreSheet &sheet);

// A decision open in the turn under way: after throw `throwsDone` (1..3), these faces and these
// dice kept, on this sheet.
struct Moment {
    SheetState state;
    int total = 0; // points on the sheet so far, bonus included
    Faces faces{};
    DiceFlags kept{};
    int throwsDone = 0;
};
// The decision open now, when there is one: the dice of this turn are on the table and the turn
// is not entered yet. No advice is given in a tournament (the caller says whether one runs).
std::optional<Moment> momentOf(const Game &game, bool tournamentActive);

// The choices worth showing after a throw, best first: every free category, and while a throw
// remains every distinct keep but "keep all five" (which is never better than the best entry).
std::vector<Choice> adviceList(const Solver &solver, const Moment &m);

// "Garder 5 5 5 et relancer", "Relancer les cinq dés", "Marquer en Brelan : 24 points",
// "Marquer dans la case 5 : 15 points".
QString choiceText(const Choice &c, const Moment &m);
// Name of a category as the advice says it: "case 5", "Brelan", "Maxi".
QString categoryName(int category);
// Where an entry goes: "dans la case 5", "en Brelan".
QString placeText(int category);
// The faces of a keep, highest first: "6 6 3".
QString keepText(const DiceCounts &keep);
// A score with one decimal and the locale's separator: "251,3".
QString scoreText(double value);
// "Espérance finale : 251,3"
QString expectationText(double value);
// Whether a loss of expected points shows as nothing at the precision of scoreText: the choice
// is then as good as the best one, whatever the best one is.
bool costsNothing(double loss);
// What a choice costs against the best one: "-2,4", or "" for a choice as good as the best.
QString costText(double best, double value);
// Expected points lost by a choice, always with one decimal: "0,0", "2,4".
QString lossText(double loss);

} // namespace quinx::advisor
