// The names themselves, made once for the whole program.
#include "tournament/ui/TropheeNames.h"

namespace quinx::frmTrophee {

QUINX_DEFINE_NAMES(QUINX_FRMTROPHEE_NAMES)
QUINX_DEFINE_NAMES(QUINX_FRMTROPHEE_FORM)

} // namespace quinx::frmTrophee
