// The names themselves, made once for the whole program.
#include "shell/ui/VisionneuseNames.h"

namespace quinx::frmVisionneuse {

QUINX_DEFINE_NAMES(QUINX_FRMVISIONNEUSE_NAMES)
QUINX_DEFINE_NAMES(QUINX_FRMVISIONNEUSE_FORM)

} // namespace quinx::frmVisionneuse
