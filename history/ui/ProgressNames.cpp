// The names themselves, made once for the whole program.
#include "history/ui/ProgressNames.h"

namespace quinx::frmProgression {

QUINX_DEFINE_NAMES(QUINX_FRMPROGRESSION_NAMES)
QUINX_DEFINE_NAMES(QUINX_FRMPROGRESSION_WINDOW)
QUINX_DEFINE_NAMES(QUINX_FRMPROGRESSION_SERIES)

} // namespace quinx::frmProgression
