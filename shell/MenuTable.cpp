/*
 * Holds the main window's menu tables as data: the four titles, the entries under each title, and
 * the context menu. Each list is built once, on its first call, as a function-local static and
 * returned by reference, so callers share one copy. Entries name their ids from frmMain and
 * adviceMenus and carry their French captions, where '&' marks the access letter. A separator is
 * written "-" with an empty shortcut.
 */
#include "MenuTable.h"

#include "advisor/AdviceMenuNames.h"
#include "engine/MainNames.h"

namespace quinx {

// The title ids are the parents that menuEntries uses to place each entry.
const QList<MenuTitle> &menuTitles()
{
    static const QList<MenuTitle> t = {
        {frmMain::mnuJeu, QStringLiteral("&Jeu")},
        {frmMain::mnuScore, QStringLiteral("&Score")},
        {frmMain::mnuOptions, QStringLiteral("&Options")},
        {frmMain::mnuAideTitre, QStringLiteral("&?")},
    };
    return t;
}

// Each row gives the parent title, the entry's id, its caption and its shortcut. Only the three
// on/off options (instant computer play, suggestions, sound) give a fifth value, true. The entries
// of one title sit together, in list order.
const QList<MenuEntry> &menuEntries()
{
    static const QList<MenuEntry> e = {
        {frmMain::mnuJeu, frmMain::mnuNew, "Nouveau jeu", "F2"},
        {frmMain::mnuJeu, frmMain::sep, "-", ""},
        {frmMain::mnuJeu, frmMain::mnuChange, "&Changement de Joueur", "Ctrl+F6"},
        {frmMain::mnuJeu, frmMain::mnuNewPlayer, "&Nouveau Joueur", "Ctrl+N"},
        {frmMain::mnuJeu, frmMain::mnuClear, "&Retirer un Joueur", "Ctrl+X"},
        {frmMain::mnuJeu, frmMain::sep8, "-", ""},
        {frmMain::mnuJeu, frmMain::mnuFin, "&Quitter", "Ctrl+Q"},
        {frmMain::mnuScore, frmMain::mnuBest, "&Top 10", "F11"},
        {frmMain::mnuScore, frmMain::mnuGeneral, "Classement &Général", "F12"},
        {frmMain::mnuScore, frmMain::mnuSerie, "Cette &série", "F6"},
        {frmMain::mnuScore, adviceMenus::mnuAnalyse, "&Analyse de la partie", "F8"},
        {frmMain::mnuScore, frmMain::mnuProgression, "&Progression", "Ctrl+P"},
        {frmMain::mnuOptions, frmMain::mnuTournoi, "&TOURNOI", "F3"},
        {frmMain::mnuOptions, frmMain::mnuOrdiInstant, "Jeu &instantané des ordinateurs", "", true},
        {frmMain::mnuOptions, frmMain::sep4, "-", ""},
        {frmMain::mnuOptions, frmMain::mnuReset, "Remise à &Zéro", "Ctrl+Z"},
        {frmMain::mnuOptions, frmMain::sep5, "-", ""},
        {frmMain::mnuOptions, frmMain::mnuSuggere, "Toujours &suggérer", "F4", true},
        {frmMain::mnuOptions, adviceMenus::mnuConseil, "&Conseil", "F7"},
        {frmMain::mnuOptions, frmMain::sep9, "-", ""},
        {frmMain::mnuOptions, frmMain::mnuSon, "&Effets Sonores", "F5", true},
        {frmMain::mnuOptions, frmMain::sep6, "-", ""},
        {frmMain::mnuOptions, frmMain::mnuBoss, "&V'là le Boss !", "Del"},
        {frmMain::mnuAideTitre, frmMain::mnuLisez, "&Fichier Aide", "F1"},
        {frmMain::mnuAideTitre, frmMain::mnuAide, "&Aide du jeu", "Ctrl+F1"},
        {frmMain::mnuAideTitre, frmMain::sep7, "-", ""},
        {frmMain::mnuAideTitre, frmMain::mnuAuteur, "A &propos du Quinx", "F9"},
    };
    return e;
}

// Each row gives the id, the caption and a flag. The flag is false only for the advice entry and
// for stopping the tournament. The captions lack the '&' marks, except for the quit entry.
const QList<ContextEntry> &contextEntries()
{
    static const QList<ContextEntry> e = {
        {frmMain::mnuNew2, "Nouveau Jeu", true},
        {adviceMenus::mnuConseil2, "Conseil", false},
        {frmMain::mnuBoss2, "V'là le Boss !", true},
        {frmMain::sep2, "-", true},
        {frmMain::mnuGeneral2, "Classement Général", true},
        {frmMain::mnuChange2, "Changement de Joueur", true},
        {frmMain::mnuFinTournoi2, "Arrêter le Tournoi", false},
        {frmMain::mnuFin2, "&Quitter", true},
    };
    return e;
}

} // namespace quinx
