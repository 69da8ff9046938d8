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
    s.soundOn = data.soundOn();
    s.suggestionsOn = data.suggestionsOn();
    main.setVisible(frmMain::picTemp, false);
    showSwitches();
    sounds.chargeSons(s.soundOn);
}

void Core::setSound(bool on)
{
    s.soundOn = on;
    showSwitches();
    sounds.chargeSons(on);
    data.setSoundOn(on);
}

void Core::setSuggestions(bool on)
{
    s.suggestionsOn = on;
    showSwitches();
    data.setSuggestionsOn(on);
}

void Core::showSwitches()
{
    main(frmMain::mnuSon).checked = s.soundOn;
    main(frmMain::mnuSuggere).checked = s.suggestionsOn;
}

} // namespace quinx
