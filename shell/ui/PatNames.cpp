// The names themselves, made once for the whole program.
#include "shell/ui/PatNames.h"

namespace quinx::frmPat {

QUINX_DEFINE_NAMES(QUINX_FRMPAT_NAMES)
QUINX_DEFINE_NAMES(QUINX_FRMPAT_FORM)

} // namespace quinx::frmPat
