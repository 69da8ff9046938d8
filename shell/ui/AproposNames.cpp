// The names themselves, made once for the whole program.
#include "shell/ui/AproposNames.h"

namespace quinx::frmApropos {

QUINX_DEFINE_NAMES(QUINX_FRMAPROPOS_NAMES)
QUINX_DEFINE_NAMES(QUINX_FRMAPROPOS_FORM)

} // namespace quinx::frmApropos
