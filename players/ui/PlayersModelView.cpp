/*
 * Writes the players' logic's requests onto two form models: the selection window's and the
 * registration window's. It sets text, visibility, enabled state, background, caption and focus of
 * controls named by NomNames and InscriptionNames. The constructor registers every control name
 * first. showStart and showInscriptionStart then put whole groups of controls in a starting state
 * through place(). The other methods change only the few controls their step touches, so they rely
 * on those starts having run.
 */
#include "PlayersModelView.h"

#include "platform/Colours.h"
#include "players/ui/InscriptionNames.h"
#include "players/ui/NomNames.h"

#include <QCoreApplication>

namespace quinx {

namespace {

// Background colours of a name button: one for a free slot, the other for a slot holding a player.
constexpr int kEmptySlot = colour::KeptFrame;
constexpr int kPlayerSlot = colour::Peach;

// Name buttons are numbered 1 to 8 and score labels 0 to 7, so callers pass n and n - 1 for the
// same slot.
QString cmdNom(int n) { return frmNom::cmdNom(n); }
QString etiMaxiscore(int n) { return frmNom::etiMaxiscore(n); }

// Puts a control in the given state as a whole (the change counter is kept so the window sees it).
void place(FormModel &m, const QString &name, const QString &text, bool visible, bool enabled)
{
    // All three fields are written in one step, whatever they held before.
    Ctl &c = m(name);
    c.text = text;
    c.visible = visible;
    c.enabled = enabled;
}

} // namespace

std::unique_ptr<PlayersView> makePlayersModelView(FormModel &nom, FormModel &insc)
{
    // The view keeps references to both models, so they must outlive the returned view.
    return std::make_unique<PlayersModelView>(nom, insc);
}

PlayersModelView::PlayersModelView(FormModel &nom, FormModel &inscription) : m(nom), insc(inscription)
{
    // The names are set before any show call, since every later write looks a control up by these
    // names.
    m.setNames(frmNom::all());
    insc.setNames(frmInscription::all());
}

void PlayersModelView::showStart(const QString &savingNotice)
{
    m.setCaption(QCoreApplication::translate("Joueurs", "Une petite partie de QUINX ?"));
    // Every slot starts disabled, with the placeholder text Nom(n) and the free colour, and with
    // its score label visible but empty; showRoster fills the slots later.
    for (int n = 1; n <= 8; ++n) {
        place(m, cmdNom(n), QStringLiteral("Nom(%1)").arg(n), true, false);
        m.setBack(cmdNom(n), kEmptySlot);
        place(m, etiMaxiscore(n - 1), QString(), true, true);
    }
    // The full-roster line and the removal button start hidden, and cancel does too;
    // showStartLayout chooses the bottom commands from how full the roster is.
    place(m, frmNom::etiComplet, QCoreApplication::translate("Joueurs", "Clique sur ton prénom, "), false, true);
    place(m, frmNom::etiNewPlayer, QCoreApplication::translate("Joueurs", "Clique sur ton prénom ou alors sur "), true,
          true);
    place(m, frmNom::cmdNewPlayer, QCoreApplication::translate("Joueurs", "Nouveau Joueur"), true, true);
    place(m, frmNom::cmdClear, QCoreApplication::translate("Joueurs", "Effacer un Joueur"), false, true);
    place(m, frmNom::etiReset, QCoreApplication::translate("Joueurs", "ou effectuer une :"), true, true);
    place(m, frmNom::cmdReset, QCoreApplication::translate("Joueurs", "Remise à Zéro"), true, true);
    place(m, frmNom::cmdExit, QCoreApplication::translate("Joueurs", "Quitter"), true, true);
    place(m, frmNom::cmdAnnule, QCoreApplication::translate("Joueurs", "Retour au Jeu"), false, true);
    place(m, frmNom::etiSauvegarde, savingNotice, true, true);
}

void PlayersModelView::showRoster(const QList<PlayerStats> &roster)
{
    // Each slot is reset first, so a slot emptied since the last call loses its name, score and
    // colour. Example: with a roster of three, slots 1 to 3 get a name, a score, the player colour
    // and an enabled button. For slots 4 to 8, QList::value returns a default PlayerStats with an
    // empty name, so they stay disabled and free-coloured.
    for (int n = 1; n <= 8; ++n) {
        m.setEnabled(cmdNom(n), false);
        m.setText(etiMaxiscore(n - 1), QString());
        const PlayerStats r = roster.value(n - 1);
        m.setText(cmdNom(n), r.playerName);
        m.setBack(cmdNom(n), kEmptySlot);
        // An empty name marks a free slot, wherever it stands in the roster.
        if (r.playerName.isEmpty())
            continue;
        m.setEnabled(cmdNom(n), true);
        m.setText(etiMaxiscore(n - 1), QString::number(r.bestScore));
        m.setBack(cmdNom(n), kPlayerSlot);
    }
}

// Only the button is disabled; its name and colour stay.
void PlayersModelView::showSlotClosed(int slot) { m.setEnabled(cmdNom(slot), false); }

void PlayersModelView::showSavingNotice(const QString &text) { m.setText(frmNom::etiSauvegarde, text); }

// With no player only new player is shown, and with room reset is shown too. When the roster is
// full, clear and reset replace new player and the full-roster line explains the choice.
void PlayersModelView::showStartLayout(RosterFill fill)
{
    switch (fill) {
    case RosterFill::Empty:
        m.setVisible(frmNom::etiNewPlayer, false);
        m.setVisible(frmNom::cmdNewPlayer, true);
        m.setVisible(frmNom::cmdClear, false);
        m.setVisible(frmNom::cmdReset, false);
        m.setText(frmNom::etiComplet, QString());
        m.setText(frmNom::etiReset, QString());
        break;
    case RosterFill::Room:
        m.setText(frmNom::etiComplet, QString());
        m.setText(frmNom::etiNewPlayer, QCoreApplication::translate("Joueurs", "Clique sur ton prénom ou alors sur :"));
        m.setVisible(frmNom::cmdNewPlayer, true);
        m.setVisible(frmNom::cmdClear, false);
        m.setVisible(frmNom::cmdReset, true);
        m.setText(frmNom::etiReset, QString());
        break;
    case RosterFill::Full:
        // Only this case makes etiComplet visible; the others clear its text but leave its
        // visibility as it was.
        m.setVisible(frmNom::etiComplet, true);
        m.setText(frmNom::etiComplet,
                  QCoreApplication::translate("Joueurs", "Clique sur ton prénom s'il est sur le tableau."));
        m.setText(frmNom::etiNewPlayer, QCoreApplication::translate("Joueurs", "Sinon, il va te falloir :"));
        m.setVisible(frmNom::cmdClear, true);
        m.setVisible(frmNom::cmdReset, true);
        m.setText(frmNom::etiReset, QCoreApplication::translate("Joueurs", "ou effectuer une :"));
        m.setVisible(frmNom::cmdNewPlayer, false);
        break;
    }
}

void PlayersModelView::showChooseAgain()
{
    // Hides every roster command and cancel, leaving the name buttons, the hint line and the
    // caption, so a player can be picked again.
    m.setCaption(QCoreApplication::translate("Joueurs", "    J E U     D U     Q U I N X "));
    m.setVisible(frmNom::etiComplet, false);
    m.setVisible(frmNom::etiNewPlayer, true); // hidden by a start with no player
    m.setText(frmNom::etiNewPlayer, QCoreApplication::translate("Joueurs", "Clique sur ton prénom"));
    m.setText(frmNom::etiReset, QString());
    for (const QString &c :
         {frmNom::cmdClear, frmNom::cmdNewPlayer, frmNom::cmdReset, frmNom::cmdExit, frmNom::cmdAnnule})
        m.setVisible(c, false);
}

void PlayersModelView::showRemovalAsked()
{
    // Asks which player to remove: cmdClear becomes the way to give up, and reset is hidden until
    // showRemovalGivenUp puts the texts and reset back.
    m.setText(frmNom::etiComplet, QCoreApplication::translate("Joueurs", "Clique sur le joueur que tu veux retirer."));
    m.setText(frmNom::etiNewPlayer, QString());
    m.setText(frmNom::cmdClear, QCoreApplication::translate("Joueurs", "Non, n'efface plus !"));
    m.setVisible(frmNom::cmdReset, false);
    m.setText(frmNom::etiReset, QString());
}

void PlayersModelView::showRemovalGivenUp()
{
    m.setText(frmNom::etiComplet,
              QCoreApplication::translate("Joueurs", "Clique sur ton prénom s'il est sur le tableau"));
    m.setText(frmNom::etiNewPlayer, QCoreApplication::translate("Joueurs", "Sinon, il va te falloir :"));
    m.setText(frmNom::cmdClear, QCoreApplication::translate("Joueurs", "Effacer un joueur"));
    m.setVisible(frmNom::cmdReset, true);
    m.setText(frmNom::etiReset, QCoreApplication::translate("Joueurs", "ou effectuer une :"));
}

void PlayersModelView::showRoomAfterRemoval()
{
    // A removal has freed a slot, so new player returns and clear goes, as in the layout with
    // room.
    m.setVisible(frmNom::cmdNewPlayer, true);
    m.setVisible(frmNom::cmdReset, true);
    m.setVisible(frmNom::cmdClear, false);
    m.setText(frmNom::etiComplet, QString());
    m.setText(frmNom::etiNewPlayer, QCoreApplication::translate("Joueurs", "Clique sur ton prénom ou alors sur :"));
}

void PlayersModelView::showNewPlayerOffered() { m.setVisible(frmNom::cmdNewPlayer, true); }

void PlayersModelView::showResetInWindow()
{
    // After a reset inside the window no player is left, so new player alone stays, with the
    // focus, and the three explanatory lines are emptied.
    m.setVisible(frmNom::cmdReset, false);
    m.setVisible(frmNom::cmdNewPlayer, true);
    m.setFocus(frmNom::cmdNewPlayer);
    m.setText(frmNom::etiNewPlayer, QString());
    m.setText(frmNom::etiComplet, QString());
    m.setText(frmNom::etiReset, QString());
    m.setVisible(frmNom::cmdClear, false);
}

void PlayersModelView::showResetFromGame()
{
    // A reset asked from the game: the caption says so, cancel and reset are hidden, and new
    // player and exit are shown, exit also enabled.
    m.setCaption(QCoreApplication::translate(
        "Joueurs", "    A  TA  DEMANDE,  LE  JEU  DE  QUINX  A  ETE  ENTIEREMENT  REMIS  A  ZERO"));
    m.setVisible(frmNom::cmdAnnule, false);
    m.setVisible(frmNom::cmdReset, false);
    m.setText(frmNom::etiReset, QString());
    m.setText(frmNom::etiComplet, QString());
    m.setVisible(frmNom::cmdNewPlayer, true);
    m.setText(frmNom::etiNewPlayer, QString());
    m.setVisible(frmNom::cmdClear, false);
    m.setVisible(frmNom::cmdExit, true);
    m.setEnabled(frmNom::cmdExit, true);
}

void PlayersModelView::showRemovalFromGame()
{
    // A removal asked from the game: only the name buttons and cancel remain, and the caption asks
    // for the player to remove.
    m.setCaption(QCoreApplication::translate("Joueurs", "       CLIQUE   SUR   LE   NOM   DU   JOUEUR   A   RETIRER"));
    m.setVisible(frmNom::cmdAnnule, true);
    m.setText(frmNom::etiComplet, QString());
    m.setText(frmNom::etiNewPlayer, QString());
    m.setText(frmNom::etiReset, QString());
    for (const QString &c : {frmNom::cmdClear, frmNom::cmdNewPlayer, frmNom::cmdReset, frmNom::cmdExit})
        m.setVisible(c, false);
}

void PlayersModelView::focusNewPlayer() { m.setFocus(frmNom::cmdNewPlayer); }

void PlayersModelView::showInscriptionStart()
{
    // Every registration control is reset: empty name field, empty refusal line, and OK disabled
    // until showTypedName reports a sendable name.
    insc.setCaption(QCoreApplication::translate("Joueurs", "Nouveau Joueur"));
    place(insc, frmInscription::Label1, QCoreApplication::translate("Joueurs", "Inscris ton prénom :"), true, true);
    place(insc, frmInscription::txtNom, QString(), true, true);
    place(insc, frmInscription::cmdOK, QCoreApplication::translate("Joueurs", "On peut y aller !"), true, false);
    place(insc, frmInscription::Command1, QCoreApplication::translate("Joueurs", "On annule !"), true, true);
    place(insc, frmInscription::etiRefus, QString(), true, true);
}

void PlayersModelView::showTypedName(const QString &text, const QString &refusal, bool sendable)
{
    // The field receives the logic's own version of the text, so the shown name is always the one
    // it kept; OK follows the sendable flag.
    insc.setText(frmInscription::txtNom, text);
    insc.setText(frmInscription::etiRefus, refusal);
    insc.setEnabled(frmInscription::cmdOK, sendable);
}

void PlayersModelView::showRefusal(const QString &refusal) { insc.setText(frmInscription::etiRefus, refusal); }

} // namespace quinx
