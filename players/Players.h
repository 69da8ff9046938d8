#pragma once
// Players: startup and the selection window, the new-player window, removal, change of player
// and the reset of all data. The logic tells the two windows what happens through its view
// (PlayersView) and says which window to show, hide or close; the windows (players/ui) obey.
#include "data/DataFile.h"
#include "platform/FormModel.h"
#include "platform/InstanceGuard.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QLockFile;

namespace quinx {

class Core;

// What the logic asks of the windows, announced as it happens. The windows (players/ui) listen
// from their construction, given the Players they show; with nobody listening the rules run
// without any widget. The logic never holds a window.
class PlayerWindowRequests : public QObject {
    Q_OBJECT
signals:
    void showNom(); // frmNom: created when closed, then shown
    void hideNom();
    void closeNom();
    void enableNom(bool on);
    void openInscription(); // frmInscription, shown without blocking
    void closeInscription();
    void showMain(); // frmMain: created on first use, shown in its normal state
    void hideMain();
    void enableMain(bool on);
    void quit();
};

// The windows' side of those requests; the desktop implementation lives in players/ui.
class PlayerWindows {
public:
    virtual ~PlayerWindows() = default;
    virtual void showNom() {} // frmNom: created when closed, then shown
    virtual void hideNom() {}
    virtual void closeNom() {}
    virtual void enableNom(bool on) { Q_UNUSED(on); }
    virtual void openInscription() {} // frmInscription, shown without blocking
    virtual void closeInscription() {}
    virtual void showMain() {} // frmMain: created on first use, shown in its normal state
    virtual void hideMain() {}
    virtual void enableMain(bool on) { Q_UNUSED(on); }
    virtual void quit() {}
};

enum class WinState { Closed, Hidden, Shown };

// How full the roster is at the start: no player, room for more, or all eight places taken.
enum class RosterFill { Empty, Room, Full };

// What the players' logic tells its two windows, the selection window (frmNom) and the
// registration window (frmInscription), in its own terms. Their ui (players/ui/PlayersModelView)
// puts it on their controls.
class PlayersView {
public:
    virtual ~PlayersView() = default;
    // The selection window as it starts: every place empty, its captions, the saving line.
    virtual void showStart(const QString &savingNotice) = 0;
    // The roster's names and best scores on the eight places (an empty name: a free place).
    virtual void showRoster(const QList<PlayerStats> &roster) = 0;
    // This place cannot be clicked (a free place, the player being removed).
    virtual void showSlotClosed(int slot) = 0;
    virtual void showSavingNotice(const QString &text) = 0;
    // The invitations and buttons of the start, as full as the roster is.
    virtual void showStartLayout(RosterFill fill) = 0;
    // A player is chosen anew from the game.
    virtual void showChooseAgain() = 0;
    // "Effacer un Joueur": which player?; given up; a player removed, room for a new one.
    virtual void showRemovalAsked() = 0;
    virtual void showRemovalGivenUp() = 0;
    virtual void showRoomAfterRemoval() = 0;
    // "Nouveau Joueur" offered again.
    virtual void showNewPlayerOffered() = 0;
    // The reset done from the selection window; from the game's menu.
    virtual void showResetInWindow() = 0;
    virtual void showResetFromGame() = 0;
    // A player is removed from the game's menu: the selection window asks which.
    virtual void showRemovalFromGame() = 0;
    virtual void focusNewPlayer() = 0;
    // The registration window as it opens; the name as typed, with what refuses it (or nothing)
    // and whether it may be sent; a refusal alone.
    virtual void showInscriptionStart() = 0;
    virtual void showTypedName(const QString &text, const QString &refusal, bool sendable) = 0;
    virtual void showRefusal(const QString &refusal) = 0;
};

// Makes the view over the two windows' models, which the logic keeps.
using PlayersViewMaker = std::function<std::unique_ptr<PlayersView>(FormModel &nom, FormModel &insc)>;

// Where the selection window's bottom buttons stand: the usual places, "Effacer un Joueur" moved
// to the middle while a player is being removed, "Nouveau Joueur" there after a reset.
enum class NomLayout { Usual, Removing, AfterReset };

class Players {
public:
    // makeView: the windows' view over `nom` and `insc` (players/ui/PlayersModelView).
    Players(Core &app, const PlayersViewMaker &makeView);
    ~Players();

    FormModel nom;  // frmNom, named by the view
    FormModel insc; // frmInscription, named by the view

    // The windows as the logic left them.
    WinState nomState = WinState::Closed;
    bool nomEnabled = true;
    bool inscOpen = false;
    WinState mainState = WinState::Closed;
    bool mainEnabled = true;
    bool mainLoaded = false;
    // The last reset was confirmed and carried out.
    bool resetDone = false;
    // The selection window's layout, which its window turns into places.
    NomLayout nomLayout = NomLayout::Usual;

    // The roster as the selection window shows it: slots 1 to 8 (index 0 is slot 1), an empty
    // name for a free slot. Read from the data file at each showing of the names.
    const QList<PlayerStats> &roster() const { return m_roster; }
    // The name in this slot (1 to 8) of the roster shown, empty for a free slot.
    QString nameInSlot(int slot) const { return m_roster.value(slot - 1).playerName; }
    // The chosen player's roster slot (1 to 8), 0 before any choice.
    int chosenSlot() const;
    // The new player's name as typed so far in frmInscription.
    const QString &typedName() const { return m_typedName; }

    // The requests to the windows; the windows connect to them.
    PlayerWindowRequests requests;

    // ---- startup and frmNom
    // The whole start: single instance, set-up, frmNom shown. False when another instance runs.
    bool startProgram();
    // Takes the single-instance guard of the data folder (platform/InstanceGuard, outside every
    // file system) and the lock file in it; false when another running instance holds either. A
    // lock file that cannot be written for another reason does not stop the start.
    bool lockSingleInstance();
    void unlockSingleInstance();
    // True when the process named in this lock file runs the program now.
    static bool lockHolderAlive(const QString &lockPath);
    static QString lockName() { return QStringLiteral("QuinxMutex.lock"); }
    // The set-up of frmNom (from the closing of the files to the startup layout).
    void setUp();
    // The sanity check of the data file: true when the box was shown.
    bool isFichierModifie();
    void afficheJoueurs();
    void startupLayout();
    void chooseAgainLayout();
    // Puts every control of frmNom in its initial state.
    void initNomModel();

    void clickNom(int index);
    void clickNewPlayer();
    void clickExit(); // also Escape
    void clickClear();
    void clickAnnule();
    void clickReset();

    // ---- frmInscription
    void initInscModel();
    void inscTextChanged(const QString &text);
    void clickOK();
    void clickCancel(); // Command1, also Escape
    // First letter, and the letters after the first hyphen and the first space, in capitals.
    static QString capitalize(const QString &typed);
    // A name as typed or pasted, composed (a letter and its combining accent become one letter)
    // and with every kind of space (a non-breaking one, a thin one...) a plain space.
    static QString plainName(const QString &typed);
    // The first character of a typed or pasted text that the data file cannot hold (a control, an
    // invisible mark, an emoji...), empty when there is none.
    static QString refusedIn(const QString &typed);
    // The short line that explains why this character cannot go into a name.
    static QString refusalText(const QString &refused);
    // The window refused a keystroke or a paste (`attempt`, the text it would have made): the line
    // of frmInscription says why.
    void inscRefused(const QString &attempt);

    // ---- game menu
    void newPlayerCommand(); // mnuNewPlayer, Ctrl+N
    void clearCommand();     // mnuClear, Ctrl+X
    void changeCommand();    // mnuChange, Ctrl+F6, mnuChange2
    void resetCommand();     // mnuReset, Ctrl+Z
    // Reopens frmNom for a choice, with the game window disabled (change of player, end of a
    // tournament).
    void openForChoice();

    void retireJoueur();
    void remiseAZero();

private:
    // Takes the single-instance lock that could not be written at the start, when it can be now.
    void takeLockLate();
    // The program's folder and the data folder (created when missing).
    void findFolders();
    void choosePlayer(int index);
    void askRemoval(int index);
    // Sets frmNom up again when it had been closed.
    void prepareNom();
    // Opens frmNom, set up again when it had been closed, shown and enabled.
    void openNom();
    void closeNom();
    void hideNom();
    void enableNom(bool on);
    void showMain();
    void hideMain();
    void enableMain(bool on);
    void openInscription();
    void closeInscription();
    // Hides the game window's pictures and average while the selection window is up.
    void hideGameExtras();
    // The steps of "On peut y aller !".
    // The typed name, capitalised and cut to nine characters when the player agrees; none (the
    // entry emptied) when it cannot be stored or the player refuses the cut.
    std::optional<QString> acceptedName();
    // The record a new player of this name takes at the end of the roster; none when the name is
    // taken (the player is told) or the roster has no free record.
    std::optional<int> slotForNewName(const QString &name);
    // Writes the new player into the roster and makes it the current player.
    void enrol(int slot, const QString &name);
    // The game window for a new player's first game, whose menus wait for its end.
    void showMainForFirstGame();

    Core &a;
    InstanceGuard m_guard; // one copy per data folder, whatever the folder lets be written
    std::unique_ptr<QLockFile> m_lock;
    bool m_lockMissing = false; // the lock could not be written at the start
    QMetaObject::Connection m_savingLine;
    QList<PlayerStats> m_roster;
    QString m_typedName;
    std::unique_ptr<PlayersView> m_view; // made over nom and insc
};

} // namespace quinx
