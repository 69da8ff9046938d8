// The names themselves, made once for the whole program.
#include "tournament/ui/TournoiNames.h"

namespace quinx::frmTournoi {

QUINX_DEFINE_NAMES(QUINX_FRMTOURNOI_NAMES)
QUINX_DEFINE_NAMES(QUINX_FRMTOURNOI_FORM)

} // namespace quinx::frmTournoi
