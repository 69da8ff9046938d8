// The names themselves, made once for the whole program.
#include "stats/ui/TableauNames.h"

namespace quinx::frmTableau {

QUINX_DEFINE_NAMES(QUINX_FRMTABLEAU_NAMES)
QUINX_DEFINE_NAMES(QUINX_FRMTABLEAU_FORM)

} // namespace quinx::frmTableau
