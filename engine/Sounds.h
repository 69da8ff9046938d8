#pragma once
// The sound table and the one procedure that plays every effect of the game.
#include <QString>
#include <array>

namespace quinx {

enum class SoundId { Laser = 1, Zero, Photo, BigClap, Rire, PtiClap, Info, Plop, Tournoi, Lancer, Bonus, Apropos };

struct GameSession;
class SoundService;

class Sounds {
public:
    // Files are looked up in the session's program folder and played by the service (none: silence).
    Sounds(const GameSession &session, SoundService *service) : m_session(session), m_service(service) {}

    static const std::array<const char *, 12> &fileNames();

    // Fills the table with the file names (on) or with empty names (off).
    void chargeSons(bool on);
    // Plays the sound of the table; an empty slot plays nothing. Returns true when played.
    bool joueSon(SoundId id, bool wait);
    QString soundFile(SoundId id) const { return m_files[int(id) - 1]; }
    // The game waits for a sound to end (joueSon with wait, still playing).
    bool waiting() const { return m_waits > 0; }

private:
    std::array<QString, 12> m_files; // empty until the main window is set up
    const GameSession &m_session;
    SoundService *m_service;
    int m_waits = 0;
};

} // namespace quinx
