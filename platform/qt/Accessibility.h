#pragma once
// What a screen reader is told about the game's own widgets: clickable labels (dice, pictures)
// as check boxes and buttons that it can press, every window of the game as a dialog or window,
// and message boxes as alerts. Standard widgets keep Qt's own interfaces.
namespace quinx {

// Installs the factory of accessible interfaces once; every window and message box calls it
// before it is shown, so nothing is queried before the factory is in place.
void installAccessibility();

// While an InputHold lives (a sound the game waits for), the presses of an assistive technology
// wait as the mouse and the keys do: a press of a button or of a clickable label that comes over
// the accessibility bus takes effect once the hold ends, not in the middle of a step of the game.
class InputHold {
public:
    InputHold();
    ~InputHold();
    InputHold(const InputHold &) = delete;
    InputHold &operator=(const InputHold &) = delete;
};

} // namespace quinx
