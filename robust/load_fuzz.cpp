// libFuzzer target: the readers of the player's files, fed anything. The
// first byte picks what the rest is:
//   0  a saved game's whole file (the sealed copy: version, sequence, CRC)
//   1  a saved game's body, as a copy that passed its checksum holds it
//   2  the records' body
//   3  a replay code
// A body or code that reads must write back as the same text, and a game
// that reads is restored into a real game, played for a few frames (let go
// of A, undo, redo, select around) and checked against the game's
// invariants.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#include <string>

#include "app/game.h"
#include "driver.h"
#include "menu/menu.h"
#include "puzzle/puzzle.h"
#include "store/records.h"
#include "store/replay.h"
#include "store/saved_game.h"
#include "store/slots.h"

namespace {

void Fail(const char* what)
{
    fprintf(stderr, "load_fuzz: %s\n", what);
    abort();
}

kit::GameRun* run = 0;

// At the process's end: the game's folders removed.
void End()
{
    run->EndBeforeExit();
}

// One real game for the whole run, restored into afresh each time.
kit::GameRun* Run()
{
    if (!run) {
        run = driver::Open();
        run->Start(1);
        atexit(End);
    }
    return run;
}

void PlayGame(const std::string& body, Uint32 version)
{
    SavedGame game;
    std::string why;
    if (!DecodeGame(body, version, &game, &why))
        return;
    // A version 1 game has nothing that version 2 writes anew.
    std::string again;
    EncodeGame(game, &again);
    if (again != body)
        Fail("a game read back differs from its text");

    kit::GameRun* run = Run();
    Game* g = run->game;
    g->puzzle->Restore(game);
    g->mode = MODE_PLAY;
    g->menu->Show(SCREEN_NONE);
    const int buttons[] = {BUTTON_A, BUTTON_B, BUTTON_X, BUTTON_R, BUTTON_SELECT, BUTTON_L};
    for (size_t i = 0; i < sizeof buttons / sizeof buttons[0]; i++) {
        run->Tap(buttons[i]);
        driver::CheckInvariants(g);
    }
    g->SetMode(MODE_MENU);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    std::string text((const char*)data + 1, size - 1);
    // Either format version the game reads.
    Uint32 version = data[0] / 4 % 2 ? 1 : GAME_VERSION;
    switch (data[0] % 4) {
    case 0: {
        Uint32 sequence;
        std::string body, why;
        if (SlotPair::Unseal("game", GAME_VERSION, text, &version, &sequence, &body, &why) ==
            SlotPair::SEALED)
            PlayGame(body, version);
        break;
    }
    case 1:
        PlayGame(text, version);
        break;
    case 2: {
        Records records;
        std::string why, again;
        if (DecodeRecords(text, version == 1 ? 1 : RECORDS_VERSION, &records, &why) && version != 1) {
            EncodeRecords(records, &again);
            if (again != text)
                Fail("records read back differ from their text");
        }
        break;
    }
    case 3: {
        Replay replay;
        std::string why, again;
        if (DecodeReplay(text, &replay, &why) && (!EncodeReplay(replay, &again) || again != text))
            Fail("a replay read back differs from its code");
        break;
    }
    }
    return 0;
}
