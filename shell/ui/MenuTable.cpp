/*
 * Builds, on each call, the tables that describe the game window's menus: the menu-bar titles, the
 * entries under each title or submenu, and the context menu's entries. Each item is keyed by an
 * object name from the frmMain or adviceMenus names, so the advice commands sit in the same tables
 * as the rest. Texts go through QCoreApplication::translate in the "Menus" context, so they are
 * looked up when the function runs, with whatever translator is installed then. Nothing is cached,
 * so a later call after a language change looks every text up afresh.
 */
#include "MenuTable.h"

#include "advisor/ui/AdviceMenuNames.h"
#include "engine/ui/MainNames.h"

#include <QCoreApplication>

namespace quinx {

// The four menu-bar titles, in list order; "&?" is a literal that bypasses translation, so it
// reads the same in every language.
QList<MenuTitle> menuTitles()
{
    const QList<MenuTitle> t = {
        {frmMain::mnuJeu, QCoreApplication::translate("Menus", "&Jeu")},
        {frmMain::mnuScore, QCoreApplication::translate("Menus", "&Score")},
        {frmMain::mnuOptions, QCoreApplication::translate("Menus", "&Options")},
        {frmMain::mnuAideTitre, QStringLiteral("&?")},
    };
    return t;
}

// Each entry names its parent first: a title from menuTitles, or mnuLangue or mnuTaille, the two
// entries that carry a sixth value true and then serve as parents of the entries listed after
// them. Shortcuts are key-sequence text such as "Ctrl+F6", or empty for none.
QList<MenuEntry> menuEntries()
{
    // Separators are "-" with no shortcut, and each has a name of its own (sep, sep4, sep8 and so
    // on): the window looks its actions up in a hash by object name, so two entries with one name
    // would collide there.
    const QList<MenuEntry> e = {
        {frmMain::mnuJeu, frmMain::mnuNew, QCoreApplication::translate("Menus", "Nouveau jeu"), "F2"},
        {frmMain::mnuJeu, frmMain::sep, "-", ""},
        {frmMain::mnuJeu, frmMain::mnuChange, QCoreApplication::translate("Menus", "&Changement de Joueur"), "Ctrl+F6"},
        {frmMain::mnuJeu, frmMain::mnuNewPlayer, QCoreApplication::translate("Menus", "&Nouveau Joueur"), "Ctrl+N"},
        {frmMain::mnuJeu, frmMain::mnuClear, QCoreApplication::translate("Menus", "&Retirer un Joueur"), "Ctrl+X"},
        {frmMain::mnuJeu, frmMain::sep8, "-", ""},
        {frmMain::mnuJeu, frmMain::mnuFin, QCoreApplication::translate("Menus", "&Quitter"), "Ctrl+Q"},
        {frmMain::mnuScore, frmMain::mnuBest, QCoreApplication::translate("Menus", "&Top 10"), "F11"},
        {frmMain::mnuScore, frmMain::mnuGeneral, QCoreApplication::translate("Menus", "Classement &Général"), "F12"},
        {frmMain::mnuScore, frmMain::mnuSerie, QCoreApplication::translate("Menus", "Cette &série"), "F6"},
        {frmMain::mnuScore, adviceMenus::mnuAnalyse, QCoreApplication::translate("Menus", "&Analyse de la partie"),
         "F8"},
        {frmMain::mnuScore, frmMain::mnuProgression, QCoreApplication::translate("Menus", "&Progression"), "Ctrl+P"},
        {frmMain::mnuScore, frmMain::mnuEntrainement, QCoreApplication::translate("Menus", "&Entraînement"), "Ctrl+E"},
        {frmMain::mnuOptions, frmMain::mnuTournoi, QCoreApplication::translate("Menus", "&TOURNOI"), "F3"},
        {frmMain::mnuOptions, frmMain::mnuOrdiInstant,
         QCoreApplication::translate("Menus", "Jeu &instantané des ordinateurs"), "", true},
        {frmMain::mnuOptions, frmMain::sep4, "-", ""},
        {frmMain::mnuOptions, frmMain::mnuReset, QCoreApplication::translate("Menus", "Remise à &Zéro"), "Ctrl+Z"},
        {frmMain::mnuOptions, frmMain::sep5, "-", ""},
        {frmMain::mnuOptions, frmMain::mnuSuggere, QCoreApplication::translate("Menus", "Toujours &suggérer"), "F4",
         true},
        {frmMain::mnuOptions, frmMain::mnuPointsPossibles,
         QCoreApplication::translate("Menus", "Montrer les points possibles"), "", true},
        {frmMain::mnuOptions, adviceMenus::mnuConseil, QCoreApplication::translate("Menus", "&Conseil"), "F7"},
        {frmMain::mnuOptions, frmMain::sep9, "-", ""},
        {frmMain::mnuOptions, frmMain::mnuSon, QCoreApplication::translate("Menus", "&Effets Sonores"), "F5", true},
        {frmMain::mnuOptions, frmMain::mnuLangue, QCoreApplication::translate("Menus", "&Langue"), "", false, true},
        // Each language is named in its own tongue, in both languages.
        {frmMain::mnuLangue, frmMain::mnuLangueFr, QStringLiteral("&Français"), "", true},
        {frmMain::mnuLangue, frmMain::mnuLangueEn, QStringLiteral("&English"), "", true},
        // The layout's scale: the whole game window grows, up to what the screen holds.
        {frmMain::mnuOptions, frmMain::mnuTaille, QCoreApplication::translate("Menus", "T&aille"), "", false, true},
        {frmMain::mnuTaille, frmMain::mnuAgrandir, QCoreApplication::translate("Menus", "&Agrandir"), "Ctrl++"},
        {frmMain::mnuTaille, frmMain::mnuReduire, QCoreApplication::translate("Menus", "&Réduire"), "Ctrl+-"},
        {frmMain::mnuTaille, frmMain::mnuTailleNormale, QCoreApplication::translate("Menus", "Taille &normale"),
         "Ctrl+0"},
        {frmMain::mnuTaille, frmMain::sepTaille, "-", ""},
        {frmMain::mnuTaille, frmMain::mnuPleinEcran, QCoreApplication::translate("Menus", "&Plein écran"), "Ctrl+F11",
         true},
        {frmMain::mnuOptions, frmMain::sep6, "-", ""},
        {frmMain::mnuOptions, frmMain::mnuBoss, QCoreApplication::translate("Menus", "&V'là le Boss !"), "Del"},
        {frmMain::mnuAideTitre, frmMain::mnuLisez, QCoreApplication::translate("Menus", "&Fichier Aide"), "F1"},
        {frmMain::mnuAideTitre, frmMain::mnuAide, QCoreApplication::translate("Menus", "&Aide du jeu"), "Ctrl+F1"},
        {frmMain::mnuAideTitre, frmMain::sep7, "-", ""},
        {frmMain::mnuAideTitre, frmMain::mnuAuteur, QCoreApplication::translate("Menus", "A &propos du Quinx"), "F9"},
    };
    return e;
}

// The context menu is flat: each entry has a name, a text and a flag, which is false only for
// mnuConseil2 and mnuFinTournoi2. The names end in 2, unlike those of the bar entries they repeat
// (mnuNew, mnuGeneral, mnuChange and so on), so both sets can live in the one name table without
// clashing.
QList<ContextEntry> contextEntries()
{
    // mnuFinTournoi2 has no counterpart among the menu-bar entries; the other entries here repeat
    // a command of the bar under a name of their own.
    const QList<ContextEntry> e = {
        {frmMain::mnuNew2, QCoreApplication::translate("Menus", "Nouveau Jeu"), true},
        {adviceMenus::mnuConseil2, QCoreApplication::translate("Menus", "Conseil"), false},
        {frmMain::mnuBoss2, QCoreApplication::translate("Menus", "V'là le Boss !"), true},
        {frmMain::sep2, "-", true},
        {frmMain::mnuGeneral2, QCoreApplication::translate("Menus", "Classement Général"), true},
        {frmMain::mnuChange2, QCoreApplication::translate("Menus", "Changement de Joueur"), true},
        {frmMain::mnuFinTournoi2, QCoreApplication::translate("Menus", "Arrêter le Tournoi"), false},
        {frmMain::mnuFin2, QCoreApplication::translate("Menus", "&Quitter"), true},
    };
    return e;
}

} // namespace quinx
