#include "Platform.h"

namespace quinx {

static Platform g_platform;

Platform &platform() { return g_platform; }
void setPlatform(const Platform &p) { g_platform = p; }

void say(const QString &title, const QString &text, BoxIcon icon)
{
    if (g_platform.msg)
        g_platform.msg->info(title, text, icon);
}

bool askYes(const QString &title, const QString &text, BoxIcon icon, bool defaultNo)
{
    return g_platform.msg && g_platform.msg->ask(title, text, icon, defaultNo);
}

} // namespace quinx
