#pragma once
// Names of the advice's controls: the panel frmConseil, the marks it lays on the main window, and
// its menu entries. Everything names them through these constants.
#include <QString>
#include <QStringList>

namespace quinx::frmConseil {

inline const QString window = QStringLiteral("frmConseil");
inline const QString etiConseil = QStringLiteral("etiConseil");       // the advice in one line
inline const QString etiEsperance = QStringLiteral("etiEspérance");   // its expected final score
inline const QString lstChoix = QStringLiteral("lstChoix");           // every choice, best first
inline const QString etiCalcul = QStringLiteral("etiCalcul");         // while the table is computed
inline const QString prgCalcul = QStringLiteral("prgCalcul");
inline const QString cmdFermer = QStringLiteral("cmdFermer");

// Every control of the panel.
inline QStringList all() { return {etiConseil, etiEsperance, lstChoix, etiCalcul, prgCalcul, cmdFermer}; }

// On the main window: the mark around a die to keep, and around the category to enter now.
inline QString imaGarde(int die) { return QStringLiteral("imaGarde(%1)").arg(die); }
inline const QString imaCase = QStringLiteral("imaCase");

// Menu entries
inline const QString mnuConseil = QStringLiteral("mnuConseil");
inline const QString mnuConseil2 = QStringLiteral("mnuConseil2");
inline const QString mnuAnalyse = QStringLiteral("mnuAnalyse");

} // namespace quinx::frmConseil
