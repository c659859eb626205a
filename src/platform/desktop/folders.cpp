/*
 * Both public functions share one lookup and differ only in the variable they read and the
 * fallback path under the home folder.
 */
#include "platform/desktop/folders.h"

#include <stdlib.h>

namespace {

std::string XdgFolder(const char* variable, const char* underHome, std::string* problem)
{
    const char* base = getenv(variable);
    if (base && base[0] == '/')
        return std::string(base) + "/zarnel";
    // Reached also when the variable holds a relative path; HOME must itself be absolute.
    const char* home = getenv("HOME");
    if (home && home[0] == '/')
        return std::string(home) + underHome + "/zarnel";
    *problem = std::string("neither $") + variable + " nor $HOME names a folder";
    return "";
}

} // namespace

std::string XdgStateFolder(std::string* problem)
{
    return XdgFolder("XDG_STATE_HOME", "/.local/state", problem);
}

std::string XdgDataFolder(std::string* problem)
{
    return XdgFolder("XDG_DATA_HOME", "/.local/share", problem);
}
