// The names themselves, made once for the whole program.
#include "engine/ui/MainNames.h"

namespace quinx::frmMain {

QUINX_DEFINE_NAMES(QUINX_FRMMAIN_FORM)
QUINX_DEFINE_NAMES(QUINX_FRMMAIN_NAMES)
QUINX_DEFINE_NAMES(QUINX_FRMMAIN_TOTAL)

} // namespace quinx::frmMain
