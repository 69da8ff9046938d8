#pragma once
// frmApropos: the version, the maker's contact lines with their two links, and the picture that
// opens the hidden dice-catching game frmPat.
#include "platform/FormModel.h"
#include "shell/AproposNames.h"
#include "shell/PatNames.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>
#include <memory>

namespace quinx {

class App;

// The program's version, shown in the caption of the about window.
inline constexpr int kVersionMajor = 4;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 0;

// Who made the game and how to reach them. The game has no web site of its own yet: the host and
// the address lie under the documentation domain example.org.
struct Contact {
    static const QString author;
    static const QString address1;
    static const QString address2;
    static const QString siteHost;
    static const QString email;
};

// frmPat: six dice drift across a picture; the player catches them with the mouse.
class PatGame {
public:
    explicit PatGame(App &app);

    static constexpr int Width = 4050; // twips, borderless
    static constexpr int Height = 3480;
    static constexpr int DieSize = 480;
    static constexpr int TickMs = 80;                  // timDés
    static const std::array<QPoint, 6> &startPlaces(); // left, top in twips
    static const std::array<QPoint, 6> &steps();       // added at every tick

    FormModel m{frmPat::all()};   // frmPat: etiPat, etiPat2, picDés(0..5)
    std::array<QPoint, 6> places; // current left, top of each die, in twips
    int clickCount = 0;
    bool timerOn = false;
    bool shown = false;

    // Load: the counter, the greeting and the timer; the place is the window's business.
    void load();
    // Top-left corner (twips, screen) for the about window's outer rectangle (twips, screen).
    static QPoint place(const QRect &aboutOuter);
    void tick();
    void clickDie(int i);
    // Click of the background or of a label: the window hides and the timer keeps running.
    void clickBackground();

private:
    App &a;
};

class AboutWindow {
public:
    explicit AboutWindow(App &app);
    ~AboutWindow();

    static constexpr int Width = 4365; // twips, outer
    static constexpr int Height = 5835;

    static QString captionText();

    FormModel m{frmApropos::all()}; // frmApropos
    std::unique_ptr<PatGame> pat;
    bool closed = false;

    void load();
    void clickSite();  // etiAdresse1
    void clickEmail(); // etiEmail
    // Click of Image1, first half: the sound, the contact box hidden, frmPat created and loaded
    // the first time. Returns true when frmPat was just created (its place is to be set).
    bool openPat();
    // Click of Image1, second half: frmPat was hidden again.
    void patClosed();
    void clickOK(); // "D'accord !", Esc

private:
    App &a;
};

} // namespace quinx
