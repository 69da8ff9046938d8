// The names themselves, made once for the whole program.
#include "shell/ui/AideNames.h"

namespace quinx::frmAide {

QUINX_DEFINE_NAMES(QUINX_FRMAIDE_NAMES)
QUINX_DEFINE_NAMES(QUINX_FRMAIDE_FORM)

} // namespace quinx::frmAide
