#include "Tournament.h"

#include "engine/App.h"

namespace quinx {

void Tournament::initMainModel() {}

void Tournament::TournoiEndGame() {}

QString Tournament::titreTournoi() const { return QString(); }

} // namespace quinx
