/*
 * Keeps one Platform and a brief flag in file-level statics, read by the free say() and askYes();
 * BriefBoxes saves and restores the flag around a scope.
 */
#include "Platform.h"

namespace quinx {

static Platform g_platform;
static bool g_brief = false;

BriefBoxes::BriefBoxes(bool brief) : m_saved(g_brief) { g_brief = brief; }
BriefBoxes::~BriefBoxes() { g_brief = m_saved; }
bool BriefBoxes::active() { return g_brief; }

Platform &platform() { return g_platform; }
void setPlatform(const Platform &p) { g_platform = p; }

void say(const QString &title, const QString &text, BoxIcon icon)
{
    if (!g_platform.msg)
        return;
    if (g_brief)
        g_platform.msg->brief(title, text, icon);
    else
        g_platform.msg->info(title, text, icon);
}

bool askYes(const QString &title, const QString &text, BoxIcon icon, bool defaultNo)
{
    // Without a message service the answer is No.
    return g_platform.msg && g_platform.msg->ask(title, text, icon, defaultNo);
}

} // namespace quinx
