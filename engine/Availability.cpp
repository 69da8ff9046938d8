#include "engine/Availability.h"

#include "engine/Game.h"

namespace quinx {

Availability availability(const AvailabilityState &s)
{
    Availability a;
    a.advice = s.adviceMoment;
    a.analysis = s.gameToAnalyse;
    return a;
}

AvailabilityState availabilityStateOf(const Game &game, bool adviceMoment)
{
    AvailabilityState s;
    s.adviceMoment = adviceMoment;
    s.gameToAnalyse = !game.lastGameRecord().turns.empty();
    return s;
}

} // namespace quinx
