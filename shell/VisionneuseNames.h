#pragma once
// Names of the controls of frmVisionneuse, the program's own help viewer: the objectName of each of
// its widgets. The window and the tests name a control of frmVisionneuse only through these
// constants; all() lists every one of them.
#include <QStringList>

namespace quinx::frmVisionneuse {

// The window itself.
extern const QString form;

extern const QString cmdAccueil;   // "Accueil": the default page
extern const QString cmdPrecedent; // "Précédente": back
extern const QString cmdSuivant;   // "Suivante": forward
extern const QString etiFiltre;    // "Mot-clé :"
extern const QString lstIndex;     // the index, filtered by txtFiltre
extern const QString splAide;      // the two panes
extern const QString tabVolets;    // "Sommaire" and "Index"
extern const QString tvwSommaire;  // the contents
extern const QString txtFiltre;    // the text that filters the index
extern const QString txtPage;      // the page

// Every control of the window.
inline QStringList all()
{
    return {cmdAccueil, cmdPrecedent, cmdSuivant,  etiFiltre, lstIndex,
            splAide,    tabVolets,    tvwSommaire, txtFiltre, txtPage};
}

} // namespace quinx::frmVisionneuse
