#include "shell/ui/Attach.h"

#include "engine/App.h"
#include "shell/ui/MainWindow.h"

namespace quinx {

void attachPlayers(MainWindow &w, App &a)
{
    Q_UNUSED(w);
    Q_UNUSED(a);
}

} // namespace quinx
