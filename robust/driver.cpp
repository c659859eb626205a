/*
 * Starts a game without window or sound, aborts the process on a broken invariant, and reads
 * memory figures from Linux's /proc/self/status.
 */
#include "driver.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "kit/invariants.h"

namespace driver {

kit::GameRun* Open()
{
    // Headless whatever the environment says: these programs are no place
    // for a window.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The constructor runs SDL_Init, so both driver variables must be set by now. The caller owns
    // the result.
    return new kit::GameRun();
}

void CheckInvariants(Game* game, bool allPairs)
{
    const char* failure = kit::GameInvariantFailure(game, allPairs);
    if (failure) {
        fprintf(stderr, "invariant broken: %s\n", failure);
        abort();
    }
}

// Gives -1 when the file cannot be opened or has no such field.
static long StatusKib(const char* field)
{
    FILE* f = fopen("/proc/self/status", "r");
    if (!f)
        return -1;
    char line[256];
    long value = -1;
    size_t n = strlen(field);
    while (fgets(line, sizeof line, f)) {
        if (strncmp(line, field, n) == 0) {
            // atol skips the blanks after the field name and stops at the unit: "VmRSS:   5120 kB"
            // gives 5120.
            value = atol(line + n);
            break;
        }
    }
    fclose(f);
    return value;
}

long PeakRssKib()
{
    return StatusKib("VmHWM:");
}

long RssKib()
{
    return StatusKib("VmRSS:");
}

} // namespace driver
