#include "ProgramViews.h"

#include "engine/ui/GameModelView.h"
#include "shell/ui/MenusModelView.h"
#include "stats/ui/RecordsModelView.h"

namespace quinx {

AppViews programViews() { return {makeGameModelView, makeMenusModelView, makeRecordsModelView}; }

} // namespace quinx
