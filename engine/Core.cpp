#include "Core.h"

namespace quinx {

Core::Core(const Platform &platform) : services(platform) { game.initMainModel(); }

void Core::focusBackToMain()
{
    if (s.gameAreaShown)
        main.setFocus(frmMain::cmdLancer);
    else if (s.recordsPanelShown)
        main.setFocus(frmMain::cmdOKBest);
    else
        main.setFocus(frmMain::cmdBidon);
}

void Core::loadSwitches()
{
    s.soundOn = data.readRecord(4).settingWord;
    s.suggestionsOn = data.readRecord(5).settingWord;
    main.setVisible(frmMain::picTemp, false);
    main(frmMain::mnuSon).checked = s.soundOn != 0;
    sounds.chargeSons(s.soundOn != 0);
    main(frmMain::mnuSuggere).checked = s.suggestionsOn != 0;
}

} // namespace quinx
