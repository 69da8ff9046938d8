#include "RecordsPanel.h"

#include "engine/App.h"

namespace quinx {

void RecordsPanel::initMainModel() {}

void RecordsPanel::top10Command() {}

} // namespace quinx
