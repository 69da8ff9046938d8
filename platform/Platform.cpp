#include "Platform.h"

namespace quinx {

static Platform g_platform;

Platform &platform() { return g_platform; }
void setPlatform(const Platform &p) { g_platform = p; }

} // namespace quinx
