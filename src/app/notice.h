#pragma once

#include <SDL.h>

#include <string>

// Something about the player's files that the player should know: told to
// the game by Progress, put into words beside the screens (menu/words.h),
// on standard error and in the game.
struct Notice {
    enum What {
        ANOTHER_COPY,      // another copy of the game has the files: this one saves nothing
        CANNOT_SAVE,       // a save failed: play goes on without saving
        UNREADABLE,        // a kind's files cannot be read now: left as they are
        NEWER,             // a newer version of the game wrote them: left as they are
        DAMAGED,           // a copy failed its checks
        CHANGED_ELSEWHERE, // another copy wrote them since: no longer saved by this one
        LAST_SAVE_LOST     // the last save did not finish in time at the end
    };

    What what;
    bool records;       // of the records, not the saved game
    bool setAside;      // DAMAGED: the copy was moved out of the way
    bool olderUsed;     // DAMAGED: the good copy before it is used
    Uint32 seconds;     // LAST_SAVE_LOST: how long the end waited
    // For players who see the files' names: which file and what is wrong
    // with it; empty where they do not (the page's storage).
    std::string detail;

    explicit Notice(What happened)
        : what(happened), records(false), setAside(false), olderUsed(false), seconds(0)
    {
    }
};
