#include "MainShell.h"

#include "advisor/AdviceMenuNames.h"
#include "engine/MainNames.h"
#include "platform/Platform.h"
#include "platform/Text.h"
#include "shell/App.h"
#include "shell/HelpBook.h"
#include "shell/MenuTable.h"

namespace quinx {

const QString kGameTitle = QStringLiteral("Quinx");

void MainShell::initMainModel()
{
    FormModel &m = a.main;
    m.addNames(adviceMenus::all()); // the menu table lays the advice's entries too
    for (const MenuTitle &t : menuTitles())
        m(t.name).text = t.caption;
    for (const MenuEntry &e : menuEntries())
        m(e.name).text = e.caption;
    for (const ContextEntry &e : contextEntries()) {
        m(e.name).text = e.caption;
        m(e.name).visible = e.shownAtStart;
    }
}

void MainShell::load() { a.loadSwitches(); }

void MainShell::toggleSuggestions()
{
    a.joueSon(SoundId::Plop, false);
    a.setSuggestions(!a.s.suggestionsOn);
}

void MainShell::toggleSound() { a.setSound(!a.s.soundOn); }

QString MainShell::normalCaption() const
{
    return a.s.tournamentActive ? a.tournament.titreTournoi() : a.game.titreJeu();
}

bool MainShell::queryUnload()
{
    if (a.s.gameInProgress) {
        // A computer's game is none of the person's: what they would leave is the tournament.
        const bool leave = a.tournament.computerPlays()
                               ? a.msg.askYes(QStringLiteral("TOURNOI EN COURS"),
                                              QStringLiteral("Tu ne vas pas partir comme ça quand même ?") + CRLF + CRLF
                                                  + QStringLiteral("Veux-tu arrêter ce tournoi en cours ?"),
                                              BoxIcon::None, true)
                               : a.msg.askYes(QStringLiteral("Où vas-tu ") + a.s.selectedName + QStringLiteral(" ?"),
                                              QStringLiteral("Tu ne vas pas partir comme ça quand même ?") + CRLF + CRLF
                                                  + QStringLiteral("Veux-tu vraiment terminer cette partie entamée ?"),
                                              BoxIcon::None, true);
        if (!leave)
            return false;
    }
    // What is not saved yet is tried once more, and the player hears what would be lost.
    a.saving.beforeQuit();
    return true;
}

void MainShell::ouvreAide(const QString &topic)
{
    const QString doc = a.s.programFolder + QStringLiteral("AIDE.CHM");
    ShellService *desktop = a.services.shell;
    if (desktop && desktop->canOpen(doc) && desktop->open(doc))
        return;
    if (m_viewer) {
        const HelpBook book = HelpBook::load(HelpBook::folderIn(a.s.programFolder));
        if (book.isValid()) {
            m_viewer->showBook(book, topic);
            return;
        }
    }
    a.msg.info(kGameTitle, QStringLiteral("Le fichier AIDE.CHM n'a pas pu être ouvert.") + CRLF
                               + QStringLiteral("Il a probablement été renommé, déplacé ou effacé."));
}

} // namespace quinx
