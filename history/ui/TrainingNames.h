#pragma once
// Names of the controls of the training window frmEntrainement.
#include <QString>
#include <QStringList>

namespace quinx::frmEntrainement {

extern const QString window;
extern const QString cboGenre;     // which kind of positions
extern const QString etiProgres;   // positions seen, points lost per answer
extern const QString etiPosition;  // the turn, the throw, where the position comes from
extern const QString etiQuestion;  // what the player is asked
extern const QString cmdRelancer;  // keep the dice chosen and throw the others
extern const QString etiTotaux;    // the sheet's subtotal, bonus and total
extern const QString etiJugement;  // the points the answer cost
extern const QString etiMeilleur;  // the best choice
extern const QString lstMeilleurs; // the three best choices with their expected final scores
extern const QString cmdSuivante;  // the next position
extern const QString etiCalcul;    // while the master's table is prepared
extern const QString prgCalcul;
extern const QString cmdFermer;
// The five dice of the throw, 0 to 4, and the sheet's boxes with their values, 1 to 13.
inline QString cmdDe(int die) { return QStringLiteral("cmdDé(%1)").arg(die); }
inline QString cmdCase(int category) { return QStringLiteral("cmdCase(%1)").arg(category); }
inline QString etiCase(int category) { return QStringLiteral("etiCase(%1)").arg(category); }

inline QStringList all()
{
    QStringList n{cboGenre,    etiProgres,   etiPosition, etiQuestion, cmdRelancer, etiTotaux, etiJugement,
                  etiMeilleur, lstMeilleurs, cmdSuivante, etiCalcul,   prgCalcul,   cmdFermer};
    for (int die = 0; die < 5; ++die)
        n << cmdDe(die);
    for (int c = 1; c <= 13; ++c)
        n << cmdCase(c) << etiCase(c);
    return n;
}

} // namespace quinx::frmEntrainement
