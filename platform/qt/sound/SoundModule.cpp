// The WAV player, kept in a module of its own that the program loads at its first sound: Qt
// Multimedia and the audio libraries it brings stay off the path to the first window.
#include <QHash>
#include <QSoundEffect>
#include <QString>
#include <QUrl>

namespace {

// The player of one sound service: one effect per file, loaded once, and the one playing.
struct Player {
    QHash<QString, QSoundEffect *> effects;
    QSoundEffect *playing = nullptr;
    ~Player() { qDeleteAll(effects); }
};

} // namespace

// A new player, to be freed by quinx_sound_close.
extern "C" Q_DECL_EXPORT void *quinx_sound_open() { return new Player; }

// Stops the sound this player is playing and starts this one; false when it cannot be played.
extern "C" Q_DECL_EXPORT bool quinx_sound_start(void *handle, const QString &path)
{
    auto *p = static_cast<Player *>(handle);
    if (p->playing)
        p->playing->stop();
    QSoundEffect *e = p->effects.value(path);
    if (!e) {
        e = new QSoundEffect;
        e->setSource(QUrl::fromLocalFile(path));
        p->effects.insert(path, e);
    }
    if (e->status() == QSoundEffect::Error)
        return false;
    p->playing = e;
    e->play();
    return true;
}

// Frees the player and its effects (while the application still runs).
extern "C" Q_DECL_EXPORT void quinx_sound_close(void *handle) { delete static_cast<Player *>(handle); }
