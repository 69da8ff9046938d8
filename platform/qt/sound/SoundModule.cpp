// The WAV player, kept in a module of its own that the program loads at its first sound: Qt
// Multimedia and the audio libraries it brings stay off the path to the first window.
#include <QHash>
#include <QSoundEffect>
#include <QString>
#include <QUrl>

namespace {

QHash<QString, QSoundEffect *> g_effects; // one per file, loaded once
QSoundEffect *g_playing = nullptr;

} // namespace

// Stops the sound playing and starts this one; false when it cannot be played.
extern "C" Q_DECL_EXPORT bool quinx_sound_start(const QString &path)
{
    if (g_playing)
        g_playing->stop();
    QSoundEffect *e = g_effects.value(path);
    if (!e) {
        e = new QSoundEffect;
        e->setSource(QUrl::fromLocalFile(path));
        g_effects.insert(path, e);
    }
    if (e->status() == QSoundEffect::Error)
        return false;
    g_playing = e;
    e->play();
    return true;
}

// Frees every player while the application still runs.
extern "C" Q_DECL_EXPORT void quinx_sound_release()
{
    qDeleteAll(g_effects);
    g_effects.clear();
    g_playing = nullptr;
}
