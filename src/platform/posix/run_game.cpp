/*
 * Enters the given frame loop and returns when its Run does.
 */
#include "platform/frame_loop.h"
#include "platform/platform.h"

namespace platform {

void RunGame(FrameLoop* loop)
{
    loop->Run();
}

} // namespace platform
