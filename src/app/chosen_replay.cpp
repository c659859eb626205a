/*
 * Fetches and decodes a replay code, reporting only a failed decode.
 */
#include "app/chosen_replay.h"

#include <string>

#include "platform/platform.h"
#include "store/replay.h"

bool ReadChosenReplay(Replay* replay)
{
    const char* code = platform::ChosenReplay();
    // Null means nothing was chosen, so nothing is refused.
    if (!code)
        return false;
    std::string why;
    if (DecodeReplay(code, replay, &why))
        return true;
    platform::RefuseReplay(why.c_str());
    return false;
}
