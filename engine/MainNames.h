#pragma once
// Names of the controls of frmMain, the game window: the objectName of each of its widgets and menu
// entries. The game, its subsystems and the window name a control of frmMain only through these
// constants; all() lists every one of them.
#include "engine/Category.h"
#include "platform/FormModel.h"

#include <QStringList>

namespace quinx::frmMain {

// The window itself.
extern const QString form;

// The dice area
inline QString FormeDe(int die) { return idx("FormeDé", die); }
inline QString FondDe(int die) { return idx("FondDé", die); }
// Pip place k (1 to 9, in rows from the top left) of a die.
inline QString Rond(int k, int die) { return QStringLiteral("Rond%1(%2)").arg(k).arg(die); }
inline QString etiEssai(int throwNumber) { return idx("etiEssai", throwNumber); }
extern const QString cmdLancer;
extern const QString etiLancerDe;
extern const QString etiTotalDes;
extern const QString etiPointsde;
extern const QString cmdBidon;
extern const QString etiAnnonce;
extern const QString etiDommage;
extern const QString frmMainClient;
// The saving line: why the scores are not saved, or that they are again.
extern const QString etiSauvegarde;

// The score sheet
inline QString cmdNbre(int n) { return idx("cmdNbre", n); }
inline QString etiNbre(int n) { return idx("etiNbre", n); }
inline QString cmdNbre(Category c) { return cmdNbre(number(c)); }
inline QString etiNbre(Category c) { return etiNbre(number(c)); }
extern const QString grpScore;
extern const QString grp6;
extern const QString grp7;
extern const QString etiSubtotal;
extern const QString etiBonus;
extern const QString picScore;
extern const QString etiScoreActuel;
extern const QString etiMaxiScore;
extern const QString Label17;
extern const QString Label18;
extern const QString Label19;
extern const QString Label20;
extern const QString Label21;
extern const QString Label22;
extern const QString imaCible;
extern const QString etiScore0; // the sheet's total, "etiScore(0)"

// The menu bar
extern const QString mnuJeu;
extern const QString mnuNew;
extern const QString sep;
extern const QString mnuChange;
extern const QString mnuNewPlayer;
extern const QString mnuClear;
extern const QString sep8;
extern const QString mnuFin;
extern const QString mnuScore;
extern const QString mnuBest;
extern const QString mnuGeneral;
extern const QString mnuSerie;
extern const QString mnuProgression;  // the history's progress window (history/ui)
extern const QString mnuEntrainement; // the trainer's window (history/ui)
extern const QString mnuOrdiInstant;
extern const QString mnuOptions;
extern const QString mnuTournoi;
extern const QString sep4;
extern const QString mnuReset;
extern const QString sep5;
extern const QString mnuSuggere;
extern const QString mnuPointsPossibles; // "Montrer les points possibles"
extern const QString sep9;
extern const QString mnuSon;
extern const QString mnuLangue;        // the submenu "&Langue"
extern const QString mnuLangueFr;      // "Français"
extern const QString mnuLangueEn;      // "English"
extern const QString mnuTaille;        // the submenu "T&aille": the layout's scale
extern const QString mnuAgrandir;      // "&Agrandir"
extern const QString mnuReduire;       // "&Réduire"
extern const QString mnuTailleNormale; // "Taille &normale"
extern const QString sepTaille;
extern const QString mnuPleinEcran; // "&Plein écran"
extern const QString sep6;
extern const QString mnuBoss;
extern const QString mnuAideTitre;
extern const QString mnuLisez;
extern const QString mnuAide;
extern const QString sep7;
extern const QString mnuAuteur;

// The context menu
extern const QString mnuContextuel;
extern const QString mnuNew2;
extern const QString mnuBoss2;
extern const QString sep2;
extern const QString mnuGeneral2;
extern const QString mnuChange2;
extern const QString mnuFinTournoi2;
extern const QString mnuFin2;

// Every control of the window.
inline QStringList all()
{
    QStringList n{mnuOrdiInstant, cmdLancer,      etiLancerDe,   etiTotalDes,   etiPointsde,  cmdBidon,    etiAnnonce,
                  etiDommage,     frmMainClient,  grpScore,      grp6,          grp7,         etiSubtotal, etiBonus,
                  picScore,       etiScoreActuel, etiMaxiScore,  Label17,       Label18,      Label19,     Label20,
                  Label21,        Label22,        imaCible,      mnuJeu,        mnuNew,       sep,         mnuChange,
                  mnuNewPlayer,   mnuClear,       sep8,          mnuFin,        mnuScore,     mnuBest,     mnuGeneral,
                  mnuSerie,       mnuOptions,     mnuTournoi,    sep4,          mnuReset,     sep5,        mnuSuggere,
                  sep9,           mnuSon,         sep6,          mnuBoss,       mnuAideTitre, mnuLisez,    mnuAide,
                  sep7,           mnuAuteur,      mnuContextuel, mnuNew2,       mnuBoss2,     sep2,        mnuGeneral2,
                  mnuChange2,     mnuFinTournoi2, mnuFin2,       etiSauvegarde, mnuLangue,    mnuLangueFr, mnuLangueEn};
    n << mnuProgression << mnuEntrainement << mnuPointsPossibles;
    n << mnuTaille << mnuAgrandir << mnuReduire << mnuTailleNormale << sepTaille << mnuPleinEcran;
    for (int die = 0; die < 5; ++die) {
        n << FormeDe(die) << FondDe(die);
        for (int k = 1; k <= 9; ++k)
            n << Rond(k, die);
    }
    for (int t = 1; t <= 3; ++t)
        n << etiEssai(t);
    for (int c = 1; c <= kCategoryCount; ++c)
        n << cmdNbre(c) << etiNbre(c);
    n << etiScore0;
    return n;
}

} // namespace quinx::frmMain
