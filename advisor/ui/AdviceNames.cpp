// The names themselves, made once for the whole program.
#include "advisor/ui/AdviceNames.h"

namespace quinx::frmConseil {

QUINX_DEFINE_NAMES(QUINX_FRMCONSEIL_NAMES)
QUINX_DEFINE_NAMES(QUINX_FRMCONSEIL_WINDOW)
QUINX_DEFINE_NAMES(QUINX_FRMCONSEIL_MARKS)

} // namespace quinx::frmConseil
