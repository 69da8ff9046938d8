#pragma once
// Names of the controls of frmMain, the game window: the objectName of each of its widgets and menu
// entries. The game, its subsystems and the window name a control of frmMain only through these
// constants; all() lists every one of them.
#include "engine/Category.h"
#include "platform/FormModel.h"

#include <QStringList>

namespace quinx::frmMain {

// The window itself.
inline const QString form = QStringLiteral("frmMain");

// The dice area
inline QString FormeDe(int die) { return idx("FormeDé", die); }
inline QString FondDe(int die) { return idx("FondDé", die); }
// Pip place k (1 to 9, in rows from the top left) of a die.
inline QString Rond(int k, int die) { return QStringLiteral("Rond%1(%2)").arg(k).arg(die); }
inline QString etiEssai(int throwNumber) { return idx("etiEssai", throwNumber); }
inline const QString cmdLancer = QStringLiteral("cmdLancer");
inline const QString etiLancerDe = QStringLiteral("etiLancerDé");
inline const QString etiTotalDes = QStringLiteral("etiTotalDés");
inline const QString etiPointsde = QStringLiteral("etiPointsdé");
inline const QString cmdBidon = QStringLiteral("cmdBidon");
inline const QString etiAnnonce = QStringLiteral("etiAnnonce");
inline const QString etiDommage = QStringLiteral("etiDommage");
inline const QString frmMainClient = QStringLiteral("frmMainClient");

// The score sheet
inline QString cmdNbre(int n) { return idx("cmdNbre", n); }
inline QString etiNbre(int n) { return idx("etiNbre", n); }
inline QString cmdNbre(Category c) { return cmdNbre(number(c)); }
inline QString etiNbre(Category c) { return etiNbre(number(c)); }
inline const QString grpScore = QStringLiteral("grpScore");
inline const QString grp6 = QStringLiteral("grp6");
inline const QString grp7 = QStringLiteral("grp7");
inline const QString etiSubtotal = QStringLiteral("etiSubtotal");
inline const QString etiBonus = QStringLiteral("etiBonus");
inline const QString picScore = QStringLiteral("picScore");
inline const QString etiScoreActuel = QStringLiteral("etiScoreActuel");
inline const QString etiMaxiScore = QStringLiteral("etiMaxiScore");
inline const QString Label17 = QStringLiteral("Label17");
inline const QString Label18 = QStringLiteral("Label18");
inline const QString Label19 = QStringLiteral("Label19");
inline const QString Label20 = QStringLiteral("Label20");
inline const QString Label21 = QStringLiteral("Label21");
inline const QString Label22 = QStringLiteral("Label22");
inline const QString imaCible = QStringLiteral("imaCible");
// A computer participant's turn
inline const QString picOrdi = QStringLiteral("picOrdi");
inline const QString etiOrdi = QStringLiteral("etiOrdi");
inline const QString barOrdi = QStringLiteral("barOrdi");
inline const QString imaOrdiJoue = QStringLiteral("imaOrdiJoue");
inline const QString etiScore0 = QStringLiteral("etiScore(0)");

// The records panel
// Rows 1 to 10 of the best and worst tables; etiScore(0) is the sheet's total.
inline QString etiPlace(int row) { return idx("etiPlace", row); }
inline QString etiPlayer(int row) { return idx("etiPlayer", row); }
inline QString etiScore(int row) { return idx("etiScore", row); }
inline const QString grpBest = QStringLiteral("grpBest");
inline const QString cmdOKBest = QStringLiteral("cmdOKBest");
inline const QString cmdTemp = QStringLiteral("cmdTemp");
inline const QString imaPire = QStringLiteral("imaPire");
inline const QString imaUnautre = QStringLiteral("imaUnautre");
inline const QString imaLastCoup = QStringLiteral("imaLastCoup");
inline const QString imaTableau = QStringLiteral("imaTableau");
inline const QString etiMoyenne = QStringLiteral("etiMoyenne");
inline const QString picTemp = QStringLiteral("picTemp");
inline const QString etiTitreTemp = QStringLiteral("etiTitreTemp");
inline const QString lisTemp = QStringLiteral("lisTemp");
inline const QString etiMoyTitre = QStringLiteral("etiMoyTitre");
inline const QString etiMoy = QStringLiteral("etiMoy");
inline const QString etiJeuxTitre = QStringLiteral("etiJeuxTitre");
inline const QString etiNbJeux = QStringLiteral("etiNbJeux");
inline const QString cmdOKTemp = QStringLiteral("cmdOKTemp");
inline const QString etiMoyDepart = QStringLiteral("etiMoyDepart");

// The menu bar
inline const QString mnuJeu = QStringLiteral("mnuJeu");
inline const QString mnuNew = QStringLiteral("mnuNew");
inline const QString sep = QStringLiteral("sep");
inline const QString mnuChange = QStringLiteral("mnuChange");
inline const QString mnuNewPlayer = QStringLiteral("mnuNewPlayer");
inline const QString mnuClear = QStringLiteral("mnuClear");
inline const QString sep8 = QStringLiteral("sep8");
inline const QString mnuFin = QStringLiteral("mnuFin");
inline const QString mnuScore = QStringLiteral("mnuScore");
inline const QString mnuBest = QStringLiteral("mnuBest");
inline const QString mnuGeneral = QStringLiteral("mnuGénéral");
inline const QString mnuSerie = QStringLiteral("mnuSerie");
inline const QString mnuAnalyse = QStringLiteral("mnuAnalyse");
inline const QString mnuConseil = QStringLiteral("mnuConseil");
inline const QString mnuOrdiInstant = QStringLiteral("mnuOrdiInstant");
inline const QString mnuOptions = QStringLiteral("mnuOptions");
inline const QString mnuTournoi = QStringLiteral("mnuTournoi");
inline const QString sep4 = QStringLiteral("sep4");
inline const QString mnuReset = QStringLiteral("mnuReset");
inline const QString sep5 = QStringLiteral("sep5");
inline const QString mnuSuggere = QStringLiteral("mnuSuggere");
inline const QString sep9 = QStringLiteral("sep9");
inline const QString mnuSon = QStringLiteral("mnuSon");
inline const QString sep6 = QStringLiteral("sep6");
inline const QString mnuBoss = QStringLiteral("mnuBoss");
inline const QString mnuAideTitre = QStringLiteral("mnuAideTitre");
inline const QString mnuLisez = QStringLiteral("mnuLisez");
inline const QString mnuAide = QStringLiteral("mnuAide");
inline const QString sep7 = QStringLiteral("sep7");
inline const QString mnuAuteur = QStringLiteral("mnuAuteur");

// The context menu
inline const QString mnuContextuel = QStringLiteral("mnuContextuel");
inline const QString mnuNew2 = QStringLiteral("mnuNew2");
inline const QString mnuBoss2 = QStringLiteral("mnuBoss2");
inline const QString mnuConseil2 = QStringLiteral("mnuConseil2");
inline const QString sep2 = QStringLiteral("sep2");
inline const QString mnuGeneral2 = QStringLiteral("mnuGénéral2");
inline const QString mnuChange2 = QStringLiteral("mnuChange2");
inline const QString mnuFinTournoi2 = QStringLiteral("mnuFinTournoi2");
inline const QString mnuFin2 = QStringLiteral("mnuFin2");

// Every control of the window.
inline QStringList all()
{
    QStringList n{picOrdi, etiOrdi, barOrdi, imaOrdiJoue, mnuAnalyse, mnuConseil, mnuOrdiInstant, mnuConseil2,
        cmdLancer, etiLancerDe, etiTotalDes, etiPointsde, cmdBidon, etiAnnonce, etiDommage, frmMainClient,
        grpScore, grp6, grp7, etiSubtotal, etiBonus, picScore, etiScoreActuel, etiMaxiScore, Label17, Label18,
        Label19, Label20, Label21, Label22, imaCible, grpBest, cmdOKBest, cmdTemp, imaPire, imaUnautre, imaLastCoup,
        imaTableau, etiMoyenne, picTemp, etiTitreTemp, lisTemp, etiMoyTitre, etiMoy, etiJeuxTitre, etiNbJeux,
        cmdOKTemp, etiMoyDepart, mnuJeu, mnuNew, sep, mnuChange, mnuNewPlayer, mnuClear, sep8, mnuFin, mnuScore,
        mnuBest, mnuGeneral, mnuSerie, mnuOptions, mnuTournoi, sep4, mnuReset, sep5, mnuSuggere, sep9, mnuSon, sep6,
        mnuBoss, mnuAideTitre, mnuLisez, mnuAide, sep7, mnuAuteur, mnuContextuel, mnuNew2, mnuBoss2, sep2,
        mnuGeneral2, mnuChange2, mnuFinTournoi2, mnuFin2};
    for (int die = 0; die < 5; ++die) {
        n << FormeDe(die) << FondDe(die);
        for (int k = 1; k <= 9; ++k)
            n << Rond(k, die);
    }
    for (int t = 1; t <= 3; ++t)
        n << etiEssai(t);
    for (int c = 1; c <= kCategoryCount; ++c)
        n << cmdNbre(c) << etiNbre(c);
    for (int r = 1; r <= 10; ++r)
        n << etiPlace(r) << etiPlayer(r) << etiScore(r);
    n << etiScore(0);
    return n;
}

} // namespace quinx::frmMain
