// The names themselves, made once for the whole program.
#include "players/ui/NomNames.h"

namespace quinx::frmNom {

QUINX_DEFINE_NAMES(QUINX_FRMNOM_NAMES)
QUINX_DEFINE_NAMES(QUINX_FRMNOM_FORM)

} // namespace quinx::frmNom
