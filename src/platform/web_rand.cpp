// rand() and srand() of the GNU C library, in place of the browser C
// library's own, so that a second deals the same puzzle as on the desktop.
#include <emscripten.h>

#include "platform/web_gnu_random.h"

static GnuRandom generator;

extern "C" {

EMSCRIPTEN_KEEPALIVE void srand(unsigned seed)
{
    generator.Seed(seed);
}

EMSCRIPTEN_KEEPALIVE int rand(void)
{
    return generator.Next();
}

} // extern "C"
