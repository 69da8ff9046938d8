// The names themselves, made once for the whole program.
#include "players/ui/InscriptionNames.h"

namespace quinx::frmInscription {

QUINX_DEFINE_NAMES(QUINX_FRMINSCRIPTION_NAMES)
QUINX_DEFINE_NAMES(QUINX_FRMINSCRIPTION_FORM)

} // namespace quinx::frmInscription
