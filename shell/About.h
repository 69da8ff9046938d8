#pragma once
// frmApropos: the version, the maker's contact lines with their two links, and the picture that
// opens the hidden dice-catching game frmPat.
#include <QString>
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
    // One of the texts above in the language of the run.
    static QString said(const QString &contactText);
};

// What the hidden game tells its window: the dice and the greeting as it opens, a die caught,
// and the cheer when the sixth is.
class PatView {
public:
    virtual ~PatView() = default;
    virtual void showStart(const QString &player) = 0;
    virtual void showDieCaught(int die) = 0;
    virtual void showTriumph(const QString &player) = 0;
};

// What the about window is told: its start (title, contact lines), whether the contact box is
// in sight, and the hidden game's view.
class AboutView {
public:
    virtual ~AboutView() = default;
    virtual void showStart() = 0;
    virtual void showContactBox(bool shown) = 0;
    virtual PatView &patView() = 0;
};

// frmPat: six dice drift across a picture (their course is the window's, shell/ui/AboutDialog's
// PatField); the player catches them with the mouse.
class PatGame {
public:
    PatGame(App &app, PatView &view);

    int clickCount = 0;
    bool timerOn = false; // the dice drift
    bool shown = false;

    // Load: the counter, the greeting and the timer; the place is the window's business.
    void load();
    void clickDie(int i);
    // Click of the background or of a label: the window hides and the timer keeps running.
    void clickBackground();

private:
    PatView &m_view;
    App &a;
};

class AboutWindow {
public:
    AboutWindow(App &app, AboutView &view);
    ~AboutWindow();

    static QString captionText();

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
    AboutView &m_view;
    App &a;
};

} // namespace quinx
