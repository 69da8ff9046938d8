#pragma once
// Services the game asks of the desktop: message boxes, sound, shell, random numbers, folders,
// the file dialog and the clock.
// The real implementations live in platform/qt, scripted fakes in the tests. Nothing holds them
// globally: main() (or a test) makes them and hands a Platform to the program it builds.
#include <QDateTime>
#include <QString>

namespace quinx {

enum class BoxIcon { None, Question, Warning, Information, Critical };

class MessageService {
public:
    virtual ~MessageService() = default;
    // A box with only an OK button.
    virtual void info(const QString &title, const QString &text, BoxIcon icon = BoxIcon::None) = 0;
    // A box with Yes and No; returns true for Yes.
    virtual bool ask(const QString &title, const QString &text, BoxIcon icon = BoxIcon::None,
                     bool defaultNo = false) = 0;
    // A box that only informs and closes by itself after `ms` milliseconds (an OK button closes it
    // sooner): shown while the computer plays, when nobody has to read it at their own pace.
    virtual void brief(const QString &title, const QString &text, BoxIcon icon = BoxIcon::None, int ms = 1500)
    {
        Q_UNUSED(ms);
        info(title, text, icon);
    }
};

class SoundService {
public:
    virtual ~SoundService() = default;
    // Plays a WAV file. An empty path plays nothing. With wait the call returns when the sound has ended.
    virtual bool play(const QString &path, bool wait) = 0;
};

class ShellService {
public:
    virtual ~ShellService() = default;
    // Opens a local document (absolute path) or a URL ("http://", "mailto:") with the desktop's handler.
    virtual bool open(const QString &target) = 0;
    // Whether the desktop has a program registered for this local document's type. Opening a
    // document reports success as soon as a helper starts, even when nothing can show it; this asks
    // beforehand. A shell that cannot tell answers yes and leaves it to open().
    virtual bool canOpen(const QString &path)
    {
        Q_UNUSED(path);
        return true;
    }
};

class RandomService {
public:
    virtual ~RandomService() = default;
    // A uniform real in [0, 1).
    virtual double next() = 0;
    virtual void seedFromClock() = 0;
};

class FolderService {
public:
    virtual ~FolderService() = default;
    // The user's local application-data folder (no trailing separator); empty when unknown.
    virtual QString appDataFolder() = 0;
    // The folder holding the program's files (sounds, help), with a trailing '/'.
    virtual QString programFolder() = 0;
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // The desktop's standard dialog to choose where to save a file: the path chosen, empty when
    // the person cancelled. `suggested` is the path offered, `filter` the kinds of file shown.
    virtual QString saveFileName(const QString &title, const QString &suggested, const QString &filter) = 0;
};

class SettingsService {
public:
    virtual ~SettingsService() = default;
    // The user's settings kept outside the data file (the language chosen); empty when unset.
    virtual QString value(const QString &key) = 0;
    virtual void setValue(const QString &key, const QString &value) = 0;
};

class ClockService {
public:
    virtual ~ClockService() = default;
    // The time now, in UTC (the trainer's schedule reads it; the tests turn it by hand).
    virtual QDateTime now() = 0;
};

// The services one program works with; any of them may be missing (null).
struct Platform {
    MessageService *msg = nullptr;
    SoundService *sound = nullptr;
    ShellService *shell = nullptr;
    RandomService *random = nullptr;
    FolderService *folders = nullptr;
    FileDialogService *files = nullptr;
    SettingsService *settings = nullptr;
    ClockService *clock = nullptr;
};

} // namespace quinx
