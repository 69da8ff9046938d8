// The names themselves, made once for the whole program.
#include "stats/ui/RecordsNames.h"

namespace quinx::recordsPanel {

QUINX_DEFINE_NAMES(QUINX_RECORDSPANEL_NAMES)

} // namespace quinx::recordsPanel
