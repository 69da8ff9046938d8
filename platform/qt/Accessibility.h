#pragma once
// What a screen reader is told about the game's own widgets: clickable labels (dice, pictures)
// as check boxes and buttons that it can press, every window of the game as a dialog or window,
// and message boxes as alerts. Standard widgets keep Qt's own interfaces.
#include <functional>

class QObject;
class QString;
class QWidget;

namespace quinx {

// Installs the factory of accessible interfaces once; every window and message box calls it
// before it is shown, so nothing is queried before the factory is in place.
void installAccessibility();

// Takes a widget out of what a screen reader sees: its parent no longer lists it, so the reader
// neither reaches it nor speaks it when it takes the focus (the game's invisible focus sink, the
// hidden lists that only sort). Called when the widget is built, before it is shown.
void hideFromReaders(QWidget *w);
bool hiddenFromReaders(const QWidget *w);

// Hands a text to the screen reader, which speaks it wherever the focus is, without moving it: a
// notification appears in the window, out of sight. A reader cuts what it is saying when the next
// notification appears, so the notices wait in turn: each is shown when the one before has had the
// time to be said (a reading on demand, `Speech::Reading`, lets the next news cut it), and each stays
// until long after that, so that the reader still finds its text when it comes to it. A notice goes
// once read, and at once when its window hides: nothing old is said again when the window comes
// back. Nothing happens while no assistive technology listens.
enum class Speech { Report, Reading };
void announceToReader(QWidget *window, const QString &text, Speech kind = Speech::Report);
// The same for a window that has just opened: the reader first says the window and its focus, and a
// notice would cut that short; the text comes once they have had the time to be said.
void announceAfterOpening(QWidget *window, const QString &text);
// Whether notices wait to be shown or the last one is still being said: a computer's next move waits
// for the reader.
bool readerBusy();
// Before a message box or a window comes up over the game, the reader first says what led to it: the
// news still waiting is handed over (each `flush` given to `whenReaderCatchesUp`, for as long as
// its receiver lives), then the box waits, input held, until the reader has said it, at most
// `capMs`. The reader is busy meanwhile, so nothing steps in between. Nothing waits while no
// assistive technology listens.
void whenReaderCatchesUp(QObject *receiver, std::function<void()> flush);
void letReaderCatchUp(int capMs = 15000);
// A cell said when it has the focus, not in the reading of its window: its words repeat its row's,
// or a notice says the rows (a reader reads a window's loose labels when the window comes up).
void sayOnFocusOnly(QWidget *w);
// How long a reader takes: `minimumMs` for any text plus `msPerChar` a character, then the notice
// stays `lingerMs` more. The tests' pace: all zero shows every notice at once.
struct ReaderPace {
    int minimumMs = 700;
    int msPerChar = 55;
    int lingerMs = 6000;
};
void setReaderPace(const ReaderPace &pace);
ReaderPace readerPace();

// Whether an assistive technology listens: Qt's answer, unless told otherwise by a test (a test has
// no accessibility bus, and Qt offers no public way to turn its own answer on).
bool readerListens();
void setReaderListensForTests(int listens); // 1 yes, 0 no, -1 Qt's answer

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

// Calls `fn(true)` when the first InputHold begins and `fn(false)` when the last one ends, for as
// long as `receiver` lives (the game window holds its menu commands meanwhile).
void whenInputHeld(QObject *receiver, std::function<void(bool held)> fn);

} // namespace quinx
