#pragma once
// The selection and registration windows as the players' view (players/Players): what the logic
// tells is written onto the two windows' models under the names of NomNames.h and
// InscriptionNames.h, with the Part's captions and colours.
#include "players/Players.h"

namespace quinx {

class PlayersModelView : public PlayersView {
public:
    // Names the two models' controls.
    PlayersModelView(FormModel &nom, FormModel &insc);

    void showStart(const QString &savingNotice) override;
    void showRoster(const QList<PlayerStats> &roster) override;
    void showSlotClosed(int slot) override;
    void showSavingNotice(const QString &text) override;
    void showStartLayout(RosterFill fill) override;
    void showChooseAgain() override;
    void showRemovalAsked() override;
    void showRemovalGivenUp() override;
    void showRoomAfterRemoval() override;
    void showNewPlayerOffered() override;
    void showResetInWindow() override;
    void showResetFromGame() override;
    void showRemovalFromGame() override;
    void focusNewPlayer() override;
    void showInscriptionStart() override;
    void showTypedName(const QString &text, const QString &refusal, bool sendable) override;
    void showRefusal(const QString &refusal) override;

private:
    FormModel &m;    // frmNom
    FormModel &insc; // frmInscription
};

// The PlayersViewMaker of the program and of the tests.
std::unique_ptr<PlayersView> makePlayersModelView(FormModel &nom, FormModel &insc);

} // namespace quinx
