// The names themselves, made once for the whole program.
#include "history/ui/TrainingNames.h"

namespace quinx::frmEntrainement {

QUINX_DEFINE_NAMES(QUINX_FRMENTRAINEMENT_NAMES)
QUINX_DEFINE_NAMES(QUINX_FRMENTRAINEMENT_WINDOW)

} // namespace quinx::frmEntrainement
