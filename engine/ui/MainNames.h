/*
 * Gives each control of the game window one QString name, through three macro lists that
 * NameList's macros expand into declared constants, their definitions and the ordered list.
 * Controls that come in arrays (dice, pips, throw labels, sheet boxes) are named by small
 * functions that take an index. all() joins the plain names, then the arrays, then the total,
 * which is the order that GameModelView's constructor hands to FormModel::setNames. Category
 * overloads let callers name a sheet box by Category instead of by number.
 */
#pragma once
// Names of the controls of frmMain, the game window: the objectName of each of its widgets and menu
// entries. The game, its subsystems and the window name a control of frmMain only through these
// constants; all() lists every one of them.
#include "engine/Category.h"
#include "platform/FormModel.h"
#include "platform/NameList.h"

#include <QStringList>

// The controls of the window, in the order of all() (entries: platform/NameList.h); the dice's
// and the score sheet's arrays follow them, declared by hand in the namespace below.
#define QUINX_FRMMAIN_NAMES(NAME, NAME_AS, INDEXED, INDEXED_AS)                                                        \
    NAME(mnuOrdiInstant)                                                                                               \
    /* The dice area */                                                                                                \
    NAME(cmdLancer)                                                                                                    \
    NAME_AS(etiLancerDe, "etiLancerDé")                                                                                \
    NAME_AS(etiTotalDes, "etiTotalDés")                                                                                \
    NAME_AS(etiPointsde, "etiPointsdé")                                                                                \
    NAME(cmdBidon)                                                                                                     \
    NAME(etiAnnonce)                                                                                                   \
    NAME(etiDommage)                                                                                                   \
    NAME(frmMainClient)                                                                                                \
    /* The score sheet */                                                                                              \
    NAME(grpScore)                                                                                                     \
    NAME(grp6)                                                                                                         \
    NAME(grp7)                                                                                                         \
    NAME(etiSubtotal)                                                                                                  \
    NAME(etiBonus)                                                                                                     \
    NAME(picScore)                                                                                                     \
    NAME(etiScoreActuel)                                                                                               \
    NAME(etiMaxiScore)                                                                                                 \
    NAME(Label17)                                                                                                      \
    NAME(Label18)                                                                                                      \
    NAME(Label19)                                                                                                      \
    NAME(Label20)                                                                                                      \
    NAME(Label21)                                                                                                      \
    NAME(Label22)                                                                                                      \
    NAME(imaCible)                                                                                                     \
    /* The menu bar */                                                                                                 \
    NAME(mnuJeu)                                                                                                       \
    NAME(mnuNew)                                                                                                       \
    NAME(sep)                                                                                                          \
    NAME(mnuChange)                                                                                                    \
    NAME(mnuNewPlayer)                                                                                                 \
    NAME(mnuClear)                                                                                                     \
    NAME(sep8)                                                                                                         \
    NAME(mnuFin)                                                                                                       \
    NAME(mnuScore)                                                                                                     \
    NAME(mnuBest)                                                                                                      \
    NAME_AS(mnuGeneral, "mnuGénéral")                                                                                  \
    NAME(mnuSerie)                                                                                                     \
    NAME(mnuOptions)                                                                                                   \
    NAME(mnuTournoi)                                                                                                   \
    NAME(sep4)                                                                                                         \
    NAME(mnuReset)                                                                                                     \
    NAME(sep5)                                                                                                         \
    NAME(mnuSuggere)                                                                                                   \
    NAME(sep9)                                                                                                         \
    NAME(mnuSon)                                                                                                       \
    NAME(sep6)                                                                                                         \
    NAME(mnuBoss)                                                                                                      \
    NAME(mnuAideTitre)                                                                                                 \
    NAME(mnuLisez)                                                                                                     \
    NAME(mnuAide)                                                                                                      \
    NAME(sep7)                                                                                                         \
    NAME(mnuAuteur)                                                                                                    \
    /* The context menu */                                                                                             \
    NAME(mnuContextuel)                                                                                                \
    NAME(mnuNew2)                                                                                                      \
    NAME(mnuBoss2)                                                                                                     \
    NAME(sep2)                                                                                                         \
    NAME_AS(mnuGeneral2, "mnuGénéral2")                                                                                \
    NAME(mnuChange2)                                                                                                   \
    NAME(mnuFinTournoi2)                                                                                               \
    NAME(mnuFin2)                                                                                                      \
    /* The saving line: why the scores are not saved, or that they are again. */                                       \
    NAME(etiSauvegarde)                                                                                                \
    /* The menu bar's later entries */                                                                                 \
    NAME(mnuLangue)                             /* the submenu "&Langue" */                                            \
    NAME(mnuLangueFr)                           /* "Français" */                                                      \
    NAME(mnuLangueEn)                           /* "English" */                                                        \
    NAME(mnuProgression)                        /* the history's progress window (history/ui) */                       \
    NAME_AS(mnuEntrainement, "mnuEntraînement") /* the trainer's window (history/ui) */                                \
    NAME(mnuPointsPossibles)                    /* "Montrer les points possibles" */                                   \
    NAME(mnuTaille)                             /* the submenu "T&aille": the layout's scale */                        \
    NAME(mnuAgrandir)                           /* "&Agrandir" */                                                      \
    NAME(mnuReduire)                            /* "&Réduire" */                                                      \
    NAME(mnuTailleNormale)                      /* "Taille &normale" */                                                \
    NAME(sepTaille)                                                                                                    \
    NAME(mnuPleinEcran) /* "&Plein écran" */

// The sheet's total, "etiScore(0)", last in all().
#define QUINX_FRMMAIN_TOTAL(NAME, NAME_AS, INDEXED, INDEXED_AS) NAME_AS(etiScore0, "etiScore(0)")

// The window itself.
#define QUINX_FRMMAIN_FORM(NAME, NAME_AS, INDEXED, INDEXED_AS) NAME_AS(form, "frmMain")

namespace quinx::frmMain {

// Declarations of the constants that MainNames.cpp defines by expanding the same three lists, so
// the header and the definitions cannot drift apart.
QUINX_DECLARE_NAMES(QUINX_FRMMAIN_FORM)
QUINX_DECLARE_NAMES(QUINX_FRMMAIN_NAMES)
QUINX_DECLARE_NAMES(QUINX_FRMMAIN_TOTAL)

// The dice area's arrays
inline QString FormeDe(int die) { return idx("FormeDé", die); }
// Like FormeDe, one name per die from 0 to 4. The accented spellings must match the widgets'
// objectName exactly, or the lookup would find no control.
inline QString FondDe(int die) { return idx("FondDé", die); }
// Pip place k (1 to 9, in rows from the top left) of a die.
inline QString Rond(int k, int die) { return QStringLiteral("Rond%1(%2)").arg(k).arg(die); }
// The shown callers pass throw numbers 1 to 3, the same range all() lists.
inline QString etiEssai(int throwNumber) { return idx("etiEssai", throwNumber); }

// The score sheet's arrays
inline QString cmdNbre(int n) { return idx("cmdNbre", n); }
// n is a category number from 1 to kCategoryCount; the Category overloads below reach these same
// names through number(c).
inline QString etiNbre(int n) { return idx("etiNbre", n); }
// Mapping through number(c) keeps the names that the view uses identical to those all() builds
// from plain numbers in its loop.
inline QString cmdNbre(Category c) { return cmdNbre(number(c)); }
inline QString etiNbre(Category c) { return etiNbre(number(c)); }

// Every control of the window.
inline QStringList all()
{
    // First come the plain names, in the macro list's order. The window's own name, form, is never
    // added to this list.
    QStringList n = QUINX_ALL_NAMES(QUINX_FRMMAIN_NAMES);
    // Then, for each die, its FormeDé and FondDé names followed by its nine pip places. Die 0, for
    // example, gives FormeDé and FondDé at index 0, then Rond1(0) to Rond9(0): 11 names per die,
    // 55 for the five dice.
    for (int die = 0; die < 5; ++die) {
        n << FormeDe(die) << FondDe(die);
        // Pip places 1 to 9 match the grid that GameModelView's pattern table uses and that
        // showStart hides.
        for (int k = 1; k <= 9; ++k)
            n << Rond(k, die);
    }
    // The three throw-number labels, indexed 1 to 3, not 0 to 2.
    for (int t = 1; t <= 3; ++t)
        n << etiEssai(t);
    // For each category number from 1, a button and its score label: 2 × kCategoryCount names, in
    // pairs.
    for (int c = 1; c <= kCategoryCount; ++c)
        n << cmdNbre(c) << etiNbre(c);
    // The total, etiScore(0), comes last, as its macro's comment says, after every indexed name.
    return n << QUINX_ALL_NAMES(QUINX_FRMMAIN_TOTAL);
}

} // namespace quinx::frmMain
