#include "ProgramViews.h"

#include "engine/ui/GameModelView.h"
#include "shell/ui/MenusModelView.h"

namespace quinx {

AppViews programViews() { return {makeGameModelView, makeMenusModelView}; }

} // namespace quinx
