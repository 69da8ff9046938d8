#include "Startup.h"

#include "engine/App.h"
#include "platform/Platform.h"
#include "platform/Text.h"
#include "shell/ui/MainWindow.h"

#include <QDir>

namespace quinx {

// Until the player-selection window exists, the game opens straight on the main window for a
// player of this name.
static const QString kDefaultPlayer = QStringLiteral("Joueur");

bool startProgram(App &a)
{
    a.s.programFolder = platform().folders->programFolder();
    const QString base = platform().folders->appDataFolder();
    if (!base.isEmpty()) {
        a.s.dataFolder = base + QStringLiteral("/Quinx/");
        QDir().mkpath(a.s.dataFolder);
    }
    a.data.openOrCreate(a.dataPath());
    a.s.decimalSeparator = localeDecimalSeparator();
    a.s.playerCount = DataFile::clampCount(a.data.playerCountInFile(), DataFile::MaxPlayers);

    auto *w = new MainWindow(a);
    w->setAttribute(Qt::WA_DeleteOnClose);
    a.shell.load();
    a.s.selectedName = kDefaultPlayer;
    a.s.currentPlayerName = kDefaultPlayer;
    a.s.currentPlayerRecord = 0;
    a.game.nouveauJeu();
    a.game.effaceDes();
    a.main.setEnabled("mnuNew", false);
    a.main.setVisible("mnuNew2", false);
    a.main.setFocus("cmdLancer");
    w->show();
    return true;
}

} // namespace quinx
