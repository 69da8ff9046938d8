// The names themselves, made once for the whole program.
#include "engine/MainNames.h"

namespace quinx::frmMain {

// Each name is a namespace-scope constant built during static initialization. A control is found
// by matching its objectName to this text exactly, case and accents included.
const QString form = QStringLiteral("frmMain");
const QString cmdLancer = QStringLiteral("cmdLancer");
// The é belongs to the name: QStringLiteral keeps it as one UTF-16 character, so a lookup spelled
// with a plain e finds nothing.
const QString etiLancerDe = QStringLiteral("etiLancerDé");
const QString etiTotalDes = QStringLiteral("etiTotalDés");
const QString etiPointsde = QStringLiteral("etiPointsdé");
const QString cmdBidon = QStringLiteral("cmdBidon");
const QString etiSauvegarde = QStringLiteral("etiSauvegarde");
const QString etiAnnonce = QStringLiteral("etiAnnonce");
const QString etiDommage = QStringLiteral("etiDommage");
const QString frmMainClient = QStringLiteral("frmMainClient");
const QString grpScore = QStringLiteral("grpScore");
const QString grp6 = QStringLiteral("grp6");
const QString grp7 = QStringLiteral("grp7");
const QString etiSubtotal = QStringLiteral("etiSubtotal");
const QString etiBonus = QStringLiteral("etiBonus");
const QString picScore = QStringLiteral("picScore");
const QString etiScoreActuel = QStringLiteral("etiScoreActuel");
const QString etiMaxiScore = QStringLiteral("etiMaxiScore");
const QString Label17 = QStringLiteral("Label17");
const QString Label18 = QStringLiteral("Label18");
const QString Label19 = QStringLiteral("Label19");
const QString Label20 = QStringLiteral("Label20");
const QString Label21 = QStringLiteral("Label21");
const QString Label22 = QStringLiteral("Label22");
const QString imaCible = QStringLiteral("imaCible");
// Written out whole, parentheses and 0 included, in the same indexed form as the pip names that
// Rond builds.
const QString etiScore0 = QStringLiteral("etiScore(0)");
const QString mnuJeu = QStringLiteral("mnuJeu");
const QString mnuNew = QStringLiteral("mnuNew");
// Separators carry names too, so all() can list them with the entries they divide.
const QString sep = QStringLiteral("sep");
const QString mnuChange = QStringLiteral("mnuChange");
const QString mnuNewPlayer = QStringLiteral("mnuNewPlayer");
const QString mnuClear = QStringLiteral("mnuClear");
const QString sep8 = QStringLiteral("sep8");
const QString mnuFin = QStringLiteral("mnuFin");
const QString mnuScore = QStringLiteral("mnuScore");
const QString mnuBest = QStringLiteral("mnuBest");
// Accented like etiLancerDé. Its context menu copy, mnuGénéral2, carries the same é.
const QString mnuGeneral = QStringLiteral("mnuGénéral");
const QString mnuSerie = QStringLiteral("mnuSerie");
const QString mnuProgression = QStringLiteral("mnuProgression");
// The î is part of the name and must be spelled the same wherever the entry is looked up.
const QString mnuEntrainement = QStringLiteral("mnuEntraînement");
const QString mnuOrdiInstant = QStringLiteral("mnuOrdiInstant");
const QString mnuOptions = QStringLiteral("mnuOptions");
const QString mnuTournoi = QStringLiteral("mnuTournoi");
const QString sep4 = QStringLiteral("sep4");
const QString mnuReset = QStringLiteral("mnuReset");
const QString sep5 = QStringLiteral("sep5");
const QString mnuSuggere = QStringLiteral("mnuSuggere");
const QString mnuPointsPossibles = QStringLiteral("mnuPointsPossibles");
const QString sep9 = QStringLiteral("sep9");
const QString mnuSon = QStringLiteral("mnuSon");
const QString mnuLangue = QStringLiteral("mnuLangue");
// The two entries of the submenu mnuLangue, one per language.
const QString mnuLangueFr = QStringLiteral("mnuLangueFr");
const QString mnuLangueEn = QStringLiteral("mnuLangueEn");
const QString sep6 = QStringLiteral("sep6");
const QString mnuBoss = QStringLiteral("mnuBoss");
const QString mnuAideTitre = QStringLiteral("mnuAideTitre");
const QString mnuLisez = QStringLiteral("mnuLisez");
const QString mnuAide = QStringLiteral("mnuAide");
const QString sep7 = QStringLiteral("sep7");
const QString mnuAuteur = QStringLiteral("mnuAuteur");
// The context menu's entries follow. A trailing 2 keeps each name apart from the menu bar entry of
// the same role, as with mnuNew and mnuNew2.
const QString mnuContextuel = QStringLiteral("mnuContextuel");
const QString mnuNew2 = QStringLiteral("mnuNew2");
const QString mnuBoss2 = QStringLiteral("mnuBoss2");
const QString sep2 = QStringLiteral("sep2");
const QString mnuGeneral2 = QStringLiteral("mnuGénéral2");
const QString mnuChange2 = QStringLiteral("mnuChange2");
const QString mnuFinTournoi2 = QStringLiteral("mnuFinTournoi2");
const QString mnuFin2 = QStringLiteral("mnuFin2");

} // namespace quinx::frmMain
