/*
 * Carries out the main window's frame actions on the shared App: the suggestion and sound
 * switches, the language of the next start, the caption, the question before quitting, and the
 * help document. The next language is read from the settings when there are any, else taken from
 * the run. ouvreAide tries three ways in turn: the CHM in the desktop's viewer, then the HelpBook
 * pages in the program's own HelpViewer, then a message box.
 */
#include "MainShell.h"

#include "platform/Platform.h"
#include "platform/Text.h"
#include "shell/App.h"
#include "shell/HelpBook.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace quinx {

namespace {
// The language the settings name for the next start, else the one of the run.
Language nextLanguage(const Platform &services)
{
    // Without settings an empty code is looked up; whenever languageOfCode gives no value, the
    // run's language is used.
    const QString stored = services.settings ? services.settings->value(languageSettingKey()) : QString();
    return languageOfCode(stored).value_or(currentLanguage());
}
} // namespace

const QString kGameTitle = QStringLiteral("Quinx");

void MainShell::markNextLanguage() { a.gameView().showNextLanguage(nextLanguage(a.services)); }

void MainShell::load() { a.loadSwitches(); }

void MainShell::toggleSuggestions()
{
    // The sound plays before the switch flips.
    a.joueSon(SoundId::Plop, false);
    a.setSuggestions(!a.s.suggestionsOn);
}

void MainShell::toggleSound() { a.setSound(!a.s.soundOn); }

void MainShell::chooseLanguage(Language language)
{
    // Read before the new value is written, so the comparison below is against the earlier choice.
    const Language before = nextLanguage(a.services);
    // Both marks are written again: the menu has just moved the one clicked by itself.
    a.gameView().showNextLanguage(language);
    // Without settings the choice is marked but not kept.
    if (a.services.settings)
        a.services.settings->setValue(languageSettingKey(), codeOf(language));
    // Picking the language already chosen only redraws the marks, with no sound and no message.
    if (language == before)
        return;
    a.joueSon(SoundId::Plop, false);
    // Going back to the run's language after picking the other is told as keeping the language.
    if (language == currentLanguage())
        a.msg.say(
            QCoreApplication::translate("Langue", "Langue"),
            QCoreApplication::translate("Langue", "C'est noté : le Quinx garde sa langue au prochain démarrage."));
    else
        a.msg.say(QCoreApplication::translate("Langue", "Langue"),
                  language == Language::English
                      ? QCoreApplication::translate("Langue",
                                                    "C'est noté : le Quinx parlera anglais dès son prochain démarrage.")
                      : QCoreApplication::translate(
                          "Langue", "C'est noté : le Quinx parlera français dès son prochain démarrage."));
}

QString MainShell::normalCaption() const
{
    // The tournament title takes precedence whenever a tournament is active.
    return a.s.tournamentActive ? a.tournament.titreTournoi() : a.game.titreJeu();
}

bool MainShell::queryUnload()
{
    // Outside a game there is no question; the window goes straight to the final save.
    if (a.s.gameInProgress) {
        // A computer's game is none of the person's: what they would leave is the tournament.
        const bool leave =
            a.tournament.computerPlays()
                ? a.msg.askYes(QCoreApplication::translate("Jeu", "TOURNOI EN COURS"),
                               QCoreApplication::translate("Jeu", "Tu ne vas pas partir comme ça quand même ?") + CRLF
                                   + CRLF + QCoreApplication::translate("Jeu", "Veux-tu arrêter ce tournoi en cours ?"),
                               BoxIcon::None, true)
                : a.msg.askYes(
                    QCoreApplication::translate("Jeu", "Où vas-tu ") + a.s.selectedName
                        + QCoreApplication::translate("Jeu", " ?"),
                    QCoreApplication::translate("Jeu", "Tu ne vas pas partir comme ça quand même ?") + CRLF + CRLF
                        + QCoreApplication::translate("Jeu", "Veux-tu vraiment terminer cette partie entamée ?"),
                    BoxIcon::None, true);
        // A refusal returns before beforeQuit, so nothing is saved when the person stays.
        if (!leave)
            return false;
    }
    // What is not saved yet is tried once more, and the player hears what would be lost.
    a.saving.beforeQuit();
    return true;
}

void MainShell::ouvreAide(const QString &topic)
{
    const bool english = currentLanguage() == Language::English;
    // The French CHM is the default; the English one is used only in an English run and only if
    // the file exists.
    QString doc = a.s.programFolder + QStringLiteral("AIDE.CHM");
    if (english && QFileInfo::exists(a.s.programFolder + QStringLiteral("AIDE_EN.CHM")))
        doc = a.s.programFolder + QStringLiteral("AIDE_EN.CHM");
    ShellService *desktop = a.services.shell;
    // The shell service may be absent; any failure there falls through to the program's own
    // viewer.
    if (desktop && desktop->canOpen(doc) && desktop->open(doc))
        return;
    if (m_viewer) {
        HelpBook book;
        // In an English run the English pages come first, and the French folder is read when that
        // book is not valid.
        if (english)
            book = HelpBook::load(HelpBook::folderIn(a.s.programFolder, Language::English));
        if (!book.isValid())
            book = HelpBook::load(HelpBook::folderIn(a.s.programFolder));
        if (book.isValid()) {
            m_viewer->showBook(book, topic);
            return;
        }
    }
    // The message names AIDE.CHM even when it was the page folders that failed too.
    a.msg.info(kGameTitle,
               QCoreApplication::translate("Jeu", "Le fichier AIDE.CHM n'a pas pu être ouvert.") + CRLF
                   + QCoreApplication::translate("Jeu", "Il a probablement été renommé, déplacé ou effacé."));
}

} // namespace quinx
