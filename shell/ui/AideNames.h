/*
 * Lists the objectNames of frmAide once, as an X-macro, and passes that list to the macros of
 * platform/NameList.h. Those macros declare each name here, define them in AideNames.cpp and
 * gather them in all(). A NAME entry is used as frmAide::x, and an indexed entry as a function of
 * its index, such as FondDe(i) or cmdNbre(n). The _AS forms give the objectName text apart from
 * the identifier, which is how accented names such as "cmdCarré" get plain identifiers. The pips
 * of the drawn dice are not in the list: Rond builds their names, and all() appends exactly the
 * pips that HelpDialog draws.
 */
#pragma once
// Names of the controls of frmAide, the interactive help window: the objectName of each of its
// widgets. The game and the window name a control of frmAide only through these constants; all()
// lists every one of them.
#include "platform/FormModel.h"
#include "platform/NameList.h"

#include <QStringList>
#include <utility>

// Every control of the window, in the order of all() (entries: platform/NameList.h); the pips
// that the pictures of the bases show follow them.
#define QUINX_FRMAIDE_NAMES(NAME, NAME_AS, INDEXED, INDEXED_AS)                                                        \
    NAME(Command3)                                                                                                     \
    NAME(Label1)                                                                                                       \
    NAME(Label4)                                                                                                       \
    NAME(Label5)                                                                                                       \
    NAME(Label6)                                                                                                       \
    NAME(Label7)                                                                                                       \
    NAME(Label8)                                                                                                       \
    NAME(cmdAide)                                                                                                      \
    NAME(cmdBonus)                                                                                                     \
    NAME(cmdBrelan)                                                                                                    \
    NAME_AS(cmdCarre, "cmdCarré")                                                                                      \
    NAME(cmdFull)                                                                                                      \
    NAME(cmdLancer)                                                                                                    \
    NAME(cmdMaxi)                                                                                                      \
    NAME(cmdMini)                                                                                                      \
    NAME(cmdOK)                                                                                                        \
    NAME(cmdOKBases)                                                                                                   \
    NAME(cmdQuinx)                                                                                                     \
    NAME(cmdSubtotal)                                                                                                  \
    NAME(cmdSuite)                                                                                                     \
    NAME(etiAide)                                                                                                      \
    NAME_AS(etiDe, "etiDé")                                                                                            \
    NAME_AS(etiLancerDe, "etiLancerDé")                                                                                \
    NAME(etiLast)                                                                                                      \
    NAME_AS(etiPointsde, "etiPointsdé")                                                                                \
    NAME(grpBases)                                                                                                     \
    NAME(grpScore)                                                                                                     \
    INDEXED_AS(FondDe, "FondDé", 0, 4)                                                                                 \
    INDEXED_AS(FormeDe, "FormeDé", 0, 4)                                                                               \
    INDEXED(cmdNbre, 1, 6)

// The window itself.
#define QUINX_FRMAIDE_FORM(NAME, NAME_AS, INDEXED, INDEXED_AS) NAME_AS(form, "frmAide")

namespace quinx::frmAide {

// The list of controls and the entry for the window are expanded separately, so all() below, which
// uses only the first, leaves form out.
QUINX_DECLARE_NAMES(QUINX_FRMAIDE_NAMES)
QUINX_DECLARE_NAMES(QUINX_FRMAIDE_FORM)

// Pip place k (1 to 9, in rows from the top left) of a die.
inline QString Rond(int k, int die) { return QStringLiteral("Rond%1(%2)").arg(k).arg(die); }

// Every control of the window.
inline QStringList all()
{
    // The index ranges match HelpDialog: FondDe and FormeDe 0 to 4 for the five drawn dice, and
    // cmdNbre 1 to 6 for the number cells of the score sheet.
    QStringList n = QUINX_ALL_NAMES(QUINX_FRMAIDE_NAMES);
    // Each pair is (pip place, die) for a pip that pipShown draws on the faces 2, 3, 1, 4, 4 of
    // dice 0 to 4. Die 0 shows pips 1 and 9, die 1 shows 1, 5 and 9, die 2 only 5, and dice 3 and
    // 4 show 1, 3, 7 and 9: fourteen in all. Changing kDieFaces in HelpDialog.cpp requires this
    // list to change too. Rond(5, 2) gives "Rond5(2)".
    for (auto [k, die] : {std::pair{1, 0}, std::pair{1, 1}, std::pair{1, 3}, std::pair{1, 4}, std::pair{3, 3},
                          std::pair{3, 4}, std::pair{5, 1}, std::pair{5, 2}, std::pair{7, 3}, std::pair{7, 4},
                          std::pair{9, 0}, std::pair{9, 1}, std::pair{9, 3}, std::pair{9, 4}})
        n << Rond(k, die);
    // The fourteen pip names come after every control of the list, in the order above.
    return n;
}

} // namespace quinx::frmAide
