// The names themselves, made once for the whole program.
#include "advisor/ui/AnalysisNames.h"

namespace quinx::frmAnalyse {

QUINX_DEFINE_NAMES(QUINX_FRMANALYSE_NAMES)
QUINX_DEFINE_NAMES(QUINX_FRMANALYSE_WINDOW)
QUINX_DEFINE_NAMES(QUINX_FRMANALYSE_SERIES)

} // namespace quinx::frmAnalyse

namespace quinx::frmCalcul {

QUINX_DEFINE_NAMES(QUINX_FRMCALCUL_NAMES)
QUINX_DEFINE_NAMES(QUINX_FRMCALCUL_WINDOW)

} // namespace quinx::frmCalcul
