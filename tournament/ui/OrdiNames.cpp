// The names themselves, made once for the whole program.
#include "tournament/ui/OrdiNames.h"

namespace quinx::frmOrdi {

QUINX_DEFINE_NAMES(QUINX_FRMORDI_NAMES)

} // namespace quinx::frmOrdi
