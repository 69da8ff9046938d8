// The names themselves, made once for the whole program.
#include "tournament/ui/OptionsNames.h"

namespace quinx::frmOptions {

QUINX_DEFINE_NAMES(QUINX_FRMOPTIONS_NAMES)
QUINX_DEFINE_NAMES(QUINX_FRMOPTIONS_FORM)

} // namespace quinx::frmOptions
