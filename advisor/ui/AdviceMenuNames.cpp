// The names themselves, made once for the whole program.
#include "advisor/ui/AdviceMenuNames.h"

namespace quinx::adviceMenus {

QUINX_DEFINE_NAMES(QUINX_ADVICEMENUS_NAMES)

} // namespace quinx::adviceMenus
