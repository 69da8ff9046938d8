#pragma once
// Names of the advice's controls: the panel frmConseil and the marks it lays on the main window
// (its menu entries are named by advisor/AdviceMenuNames.h). Everything names them through these
// constants.
#include <QString>
#include <QStringList>

namespace quinx::frmConseil {

extern const QString window;
extern const QString etiConseil;   // the advice in one line
extern const QString etiEsperance; // its expected final score
extern const QString lstChoix;     // every choice, best first
extern const QString etiCalcul;    // while the table is computed
extern const QString prgCalcul;
extern const QString cmdFermer;

// Every control of the panel.
inline QStringList all() { return {etiConseil, etiEsperance, lstChoix, etiCalcul, prgCalcul, cmdFermer}; }

// On the main window: the mark around a die to keep, around a kept die to release, and around the
// category to enter now.
inline QString imaGarde(int die) { return QStringLiteral("imaGarde(%1)").arg(die); }
inline QString imaLibere(int die) { return QStringLiteral("imaLibère(%1)").arg(die); }
extern const QString imaCase;

} // namespace quinx::frmConseil
