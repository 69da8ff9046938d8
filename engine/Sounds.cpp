/*
 * Keeps a table of twelve file names indexed by SoundId − 1. chargeSons() fills it or empties it,
 * and joueSon() plays a slot through the SoundService, using a path in the session's program
 * folder. m_waits counts the waiting plays in progress, so waiting() is true while one blocks.
 */
#include "Sounds.h"

#include "engine/GameSession.h"
#include "platform/Platform.h"

namespace quinx {

const std::array<const char *, 12> &Sounds::fileNames()
{
    static const std::array<const char *, 12> names = {"LASER.WAV",   "ZERO.WAV",    "PHOTO.WAV", "BIGCLAP.WAV",
                                                       "RIRE.WAV",    "PTICLAP.WAV", "INFO.WAV",  "PLOP.WAV",
                                                       "TOURNOI.WAV", "LANCER.WAV",  "BONUS.WAV", "APROPOS.WAV"};
    return names;
}

void Sounds::chargeSons(bool on)
{
    for (int i = 0; i < 12; ++i)
        m_files[i] = on ? QString::fromLatin1(fileNames()[i]) : QString();
}

bool Sounds::joueSon(SoundId id, bool wait)
{
    const QString name = soundFile(id);
    if (!m_service)
        return false;
    // Names are looked up beside the program, whatever the working folder is.
    const QString path = name.isEmpty() ? QString() : m_session.programFolder + name;
    if (!wait)
        return m_service->play(path, false);
    // A counter rather than a flag: waiting() stays true until the outermost waiting play returns.
    ++m_waits;
    const bool played = m_service->play(path, true);
    --m_waits;
    return played;
}

} // namespace quinx
