#include "MenuTable.h"

namespace quinx {

const QList<MenuTitle> &menuTitles()
{
    static const QList<MenuTitle> t = {
        {QStringLiteral("mnuJeu"), QStringLiteral("&Jeu")},
        {QStringLiteral("mnuScore"), QStringLiteral("&Score")},
        {QStringLiteral("mnuOptions"), QStringLiteral("&Options")},
        {QStringLiteral("mnuAideTitre"), QStringLiteral("&?")},
    };
    return t;
}

const QList<MenuEntry> &menuEntries()
{
    static const QList<MenuEntry> e = {
        {"mnuJeu", "mnuNew", "Nouveau jeu", "F2"},
        {"mnuJeu", "sep", "-", ""},
        {"mnuJeu", "mnuChange", "&Changement de Joueur", "Ctrl+F6"},
        {"mnuJeu", "mnuNewPlayer", "&Nouveau Joueur", "Ctrl+N"},
        {"mnuJeu", "mnuClear", "&Retirer un Joueur", "Ctrl+X"},
        {"mnuJeu", "sep8", "-", ""},
        {"mnuJeu", "mnuFin", "&Quitter", "Ctrl+Q"},
        {"mnuScore", "mnuBest", "&Top 10", "F11"},
        {"mnuScore", "mnuGénéral", "Classement &Général", "F12"},
        {"mnuScore", "mnuSerie", "Cette &série", "F6"},
        {"mnuScore", "mnuAnalyse", "&Analyse de la partie", "F8"},
        {"mnuOptions", "mnuTournoi", "&TOURNOI", "F3"},
        {"mnuOptions", "mnuOrdiInstant", "Jeu &instantané des ordinateurs", "", true},
        {"mnuOptions", "sep4", "-", ""},
        {"mnuOptions", "mnuReset", "Remise à &Zéro", "Ctrl+Z"},
        {"mnuOptions", "sep5", "-", ""},
        {"mnuOptions", "mnuSuggere", "Toujours &suggérer", "F4", true},
        {"mnuOptions", "mnuConseil", "&Conseil", "F7"},
        {"mnuOptions", "sep9", "-", ""},
        {"mnuOptions", "mnuSon", "&Effets Sonores", "F5", true},
        {"mnuOptions", "sep6", "-", ""},
        {"mnuOptions", "mnuBoss", "&V'là le Boss !", "Del"},
        {"mnuAideTitre", "mnuLisez", "&Fichier Aide", "F1"},
        {"mnuAideTitre", "mnuAide", "&Aide du jeu", "Ctrl+F1"},
        {"mnuAideTitre", "sep7", "-", ""},
        {"mnuAideTitre", "mnuAuteur", "A &propos du Quinx", "F9"},
    };
    return e;
}

const QList<ContextEntry> &contextEntries()
{
    static const QList<ContextEntry> e = {
        {"mnuNew2", "Nouveau Jeu", true},
        {"mnuConseil2", "Conseil", false},
        {"mnuBoss2", "V'là le Boss !", true},
        {"sep2", "-", true},
        {"mnuGénéral2", "Classement Général", true},
        {"mnuChange2", "Changement de Joueur", true},
        {"mnuFinTournoi2", "Arrêter le Tournoi", false},
        {"mnuFin2", "&Quitter", true},
    };
    return e;
}

} // namespace quinx
