#pragma once
// The desktop implementations of the platform services.
#include "platform/Language.h"
#include "platform/Platform.h"

#include <QHash>
#include <QString>
#include <memory>
#include <random>

namespace quinx {

// Qt's own texts in the game's language (key names in the menus, the context menu of a text box):
// in French Qt's French translation, loaded by the first window that shows such a text, so that the
// selection window starts without it; in English Qt's own texts, which need nothing.
void installQtFrench();

// Makes this the language of the run: English installs the game's translation (embedded,
// ":/i18n/quinx_en.qm"), French removes it and loads nothing (the texts are French at the source).
// Returns false when the translation could not be loaded (the game then speaks French).
bool installLanguage(Language language);

class QtMessages : public MessageService {
public:
    void info(const QString &title, const QString &text, BoxIcon icon) override;
    bool ask(const QString &title, const QString &text, BoxIcon icon, bool defaultNo) override;
    void brief(const QString &title, const QString &text, BoxIcon icon, int ms) override;
};

class QtSound : public SoundService {
public:
    ~QtSound() override;
    bool play(const QString &path, bool wait) override;
    // Length in milliseconds of a PCM WAV file, from its header; -1 when unreadable.
    static int wavDurationMs(const QString &path);

private:
    // The player lives in the module quinx_sound, loaded at the first sound.
    bool loadPlayer();
    bool m_tried = false;
    void *m_player = nullptr; // the module's player, made at the first sound
    bool (*m_start)(void *, const QString &) = nullptr;
    void (*m_close)(void *) = nullptr;
};

class QtShell : public ShellService {
public:
    bool open(const QString &target) override;
    // On a freedesktop system: the document's MIME type (and its aliases) from the MIME database,
    // the default program `xdg-mime query default` names for it, and that program's .desktop file
    // in the XDG data folders. Without xdg-mime nothing can be known, and the answer is no.
    bool canOpen(const QString &path) override;
};

class QtRandom : public RandomService {
public:
    QtRandom();
    double next() override;
    void seedFromClock() override;

private:
    std::mt19937_64 m_gen;
};

class QtFolders : public FolderService {
public:
    QString appDataFolder() override;
    QString programFolder() override;
};

class QtFileDialog : public FileDialogService {
public:
    QString saveFileName(const QString &title, const QString &suggested, const QString &filter) override;
};

// The settings in the user's configuration folder (~/.config/Quinx/quinx.conf, in QSettings' INI
// form), read when asked.
class QtSettings : public SettingsService {
public:
    QString value(const QString &key) override;
    void setValue(const QString &key, const QString &value) override;
};

class QtClock : public ClockService {
public:
    QDateTime now() override { return QDateTime::currentDateTimeUtc(); }
};

// Owns one instance of each; main() hands them to the program.
struct QtPlatform {
    QtMessages msg;
    QtSound sound;
    QtShell shell;
    QtRandom random;
    QtFolders folders;
    QtFileDialog files;
    QtSettings settings;
    QtClock clock;
    Platform services() { return {&msg, &sound, &shell, &random, &folders, &files, &settings, &clock}; }
};

} // namespace quinx
