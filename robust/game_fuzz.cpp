// libFuzzer target: a real Game driven by control streams decoded from the
// input, its invariants checked after every frame. The solved check and
// the crossings shown are checked against every pair of edges tested
// directly, which costs more than the frame, on one frame in sampleEvery and
// after the last: a fault in them lasts for frames, so a campaign still
// finds it, and plays several times the frames.
//
// Input format, repeated until the bytes run out (a short read gives 0):
//   header byte h: h & 3 events follow; (h >> 2) & 3 picks the frame time
//     (0: 16 ms, 1: one byte, 2: two bytes, 3: four bytes, up to 2^32-1 ms,
//     about 49 days); the frame is run 1 + (h >> 4) times, so that held keys
//     get long enough to reach the view's margin.
//   event byte k, by k & 7:
//     0 / 1  joystick button down / up: button byte; if k & 8, a state byte
//            (any value), else the state that matches the type
//     2      axis motion: axis byte, two value bytes
//     3 / 4  key down / up: two bytes of key symbol (taken mod 512,
//            every value the SDLKey type holds); F1 down comes with Tab
//            down and up behind it, which close F1's list of the controls
//     5      without k & 8: SDL_QUIT (the desktop's window close: the game
//            ends); with k & 8, by (k >> 4) & 3, a pointer event at any
//            position, outside the window and negative ones too:
//            0 motion: x and y words; 1 / 2 button down / up: button byte,
//            x and y words (buttons 4 and 5 are the wheel's notches); 3
//            focus: gain byte, state byte; with k & 64 besides, a pinch of
//            two fingers on the page instead: action byte (0 start, 1 move,
//            any other the end), x0, y0, x1, y1 words, read by the page's
//            own translation (WebEvents), whose events reach the game a
//            frame's worth before each frame
//     6      hat motion: hat byte, value byte
//     7      without k & 8: any event type (byte mod SDL_NUMEVENTS) with an
//            empty body, but SDL_SYSWMEVENT; with k & 8, the puzzle in
//            play watched as a replay of its own moves (with k & 16, its
//            par's plan instead), as from the main menu
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#include <string>

#include "app/game.h"
#include "driver.h"
#include "menu/menu.h"
#include "platform/web/events.h"
#include "puzzle/puzzle.h"
#include "store/replay.h"

namespace {

struct Reader {
    const uint8_t* data;
    size_t size;
    size_t at;
    int pointerX, pointerY; // where the last motion left the pointer

    bool More() const { return at < size; }
    uint8_t Byte() { return at < size ? data[at++] : 0; }
    uint16_t Word() { uint16_t lo = Byte(); return (uint16_t)(lo | (Byte() << 8)); }
    uint32_t Long() { uint32_t lo = Word(); return lo | ((uint32_t)Word() << 16); }
};

// Two fingers on the page: the wheel notches they come to.
WebEvents page;

void PushPinch(Reader& in)
{
    uint8_t action = in.Byte();
    int x0 = (Sint16)in.Word();
    int y0 = (Sint16)in.Word();
    int x1 = (Sint16)in.Word();
    int y1 = (Sint16)in.Word();
    if (action == 0)
        page.PinchStart(x0, y0, x1, y1);
    else if (action == 1)
        page.PinchMove(x0, y0, x1, y1);
    else
        page.PinchEnd();
}

// The game's own moves, or its par, watched; nothing while no puzzle is in
// play or one is watched already.
void WatchOwnMoves(Game* game, bool par)
{
    Puzzle* puzzle = game->puzzle;
    Replay replay;
    if (!puzzle->active || puzzle->watching || !puzzle->TakeReplay(&replay))
        return;
    std::string code, why;
    // Through its code, as a player shares it.
    if (!EncodeReplay(replay, &code) || !DecodeReplay(code, &replay, &why))
        abort();
    puzzle->Watch(replay, par, SCREEN_MAIN);
}

void PushEvent(Reader& in, Game* game)
{
    uint8_t k = in.Byte();
    switch (k & 7) {
    case 0:
    case 1: {
        bool down = (k & 7) == 0;
        int button = in.Byte();
        if (k & 8)
            kit::PushButton(button, down, in.Byte());
        else
            kit::PushButton(button, down);
        break;
    }
    case 2: {
        int axis = in.Byte();
        kit::PushAxis(axis, (Sint16)in.Word());
        break;
    }
    case 3:
    case 4: {
        // Any value SDLKey can hold (0..511): SDL itself never sends more.
        SDLKey key = (SDLKey)(in.Word() % 512);
        // F1's list of the controls waits for a key or a click: with none
        // queued behind it the fuzzer would wait for ever. It comes with
        // one (Tab), as a player would close it.
        kit::PushKey(key, (k & 7) == 3);
        if (key == SDLK_F1 && (k & 7) == 3) {
            kit::PushKey(SDLK_TAB, true);
            kit::PushKey(SDLK_TAB, false);
        }
        break;
    }
    case 5:
        if (!(k & 8)) {
            kit::PushType(SDL_QUIT);
            break;
        }
        if (k & 64) {
            PushPinch(in);
            break;
        }
        switch ((k >> 4) & 3) {
        case 0: {
            // Relative to the last motion, as SDL reports a real move.
            int x = (Sint16)in.Word();
            int y = (Sint16)in.Word();
            kit::Push(kit::MouseMotionEvent(x, y, x - in.pointerX, y - in.pointerY));
            in.pointerX = x;
            in.pointerY = y;
            break;
        }
        case 1:
        case 2: {
            Uint8 button = in.Byte();
            int x = (Sint16)in.Word();
            kit::Push(kit::MouseButtonEvent(button, ((k >> 4) & 3) == 1, x, (Sint16)in.Word()));
            break;
        }
        default: {
            bool gain = in.Byte() & 1;
            kit::Push(kit::FocusEvent(gain, in.Byte()));
            break;
        }
        }
        break;
    case 6: {
        Uint8 hat = in.Byte();
        kit::Push(kit::HatEvent(in.Byte(), hat));
        break;
    }
    default: {
        if (k & 8) {
            WatchOwnMoves(game, (k & 16) != 0);
            break;
        }
        Uint8 type = in.Byte() % SDL_NUMEVENTS;
        // SDL_PushEvent copies the message a window-manager event points
        // to: an empty one crashes SDL itself, and no such event reaches
        // the game without one.
        if (type != SDL_SYSWMEVENT)
            kit::PushType(type);
        break;
    }
    }
}

kit::GameRun* run = 0;
unsigned long long frames = 0;
const unsigned sampleEvery = 16;

// At the process's end: the count, and the game's folders removed.
void End()
{
    fprintf(stderr, "zarnel_fuzz: %llu frames run\n", frames);
    run->EndBeforeExit();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!run) {
        run = driver::Open(); // once per process: SDL start-up is slow
        // Once the game's files are in use, so that End comes before
        // anything they made is torn down.
        run->Start(1);
        atexit(End);
    }
    Game* game = run->game;
    run->Start(1);
    page.Reset();
    driver::CheckInvariants(game);

    Reader in = {data, size, 0, 0, 0};
    while (in.More() && game->mode != MODE_QUIT) {
        uint8_t h = in.Byte();
        for (int i = 0; i < (h & 3); i++)
            PushEvent(in, game);
        Uint32 ms = 16;
        switch ((h >> 2) & 3) {
        case 1: ms = in.Byte(); break;
        case 2: ms = in.Word(); break;
        case 3: ms = in.Long(); break;
        default: break;
        }
        for (int r = 0; r <= (h >> 4) && game->mode != MODE_QUIT; r++) {
            SDL_Event e;
            while (page.Poll(&e))
                kit::Push(e);
            run->Step(ms);
            frames++;
            driver::CheckInvariants(game, frames % sampleEvery == 0);
        }
    }
    driver::CheckInvariants(game);
    // What the input's game allocated goes with it: libFuzzer runs an input
    // again, to look for a leak, whenever it ends with more allocated than
    // it began with.
    run->Stop();
    return 0;
}
