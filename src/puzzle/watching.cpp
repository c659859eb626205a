// A replay watched: its deal dealt afresh, its moves played back one glide
// at a time, the view following as in play; then the solved screen, or
// "Not solved". It saves nothing and counts nowhere (Progress::Watching),
// and what it set aside (the generator, the next deal, a puzzle in play)
// comes back when it ends.

#include "app/game.h"
#include "app/input.h"
#include "app/progress.h"
#include "menu/menu.h"
#include "puzzle/par.h"
#include "puzzle/puzzle.h"
#include "render/view.h"
#include "store/replay.h"
#include "store/saved_game.h"
#include "store/text_line.h"

namespace {

// 6.28318 rather than 2 pi, as in play.
const float fullTurn = 6.28318f;
// A frame watched is a frame of a 60 Hz display, whatever time the machine
// took for it: the cursor turns the same on every machine, frame by frame.
const Uint32 watchedFrame = 16;

} // namespace

bool Puzzle::TakeReplay(Replay* replay)
{
    if (!nodes || !deal.seedKnown || !deal.drawnKnown || !history.Whole())
        return false;
    replay->size = deal.size;
    replay->daily = deal.daily;
    replay->day = (long)deal.day;
    replay->seed = deal.daily ? 0 : deal.seed;
    replay->drawn = deal.daily ? 0 : deal.drawn;
    replay->helped = score.helped;
    TakeReplayMoves(history.Moves(), history.Done(), replay);
    return true;
}

bool Puzzle::ReplayCode(std::string* code)
{
    Replay replay;
    return TakeReplay(&replay) && EncodeReplay(replay, code);
}

void Puzzle::Watch(const Replay& replay, bool par, int from)
{
    if (!watching) {
        keptRandom = owner->random;
        keptPoints = pointCount;
        keptDaily = dailyNext;
        keptDay = dayNext;
        delete keptGame;
        keptGame = 0;
        if (active && nodes) {
            DropGrab();
            keptGame = new SavedGame();
            Capture(keptGame);
        }
        owner->progress->Watching(true);
        watching = true;
    }
    watchedFrom = from;
    watchSolved = false;
    still = false;
    // The deal as it was dealt: the daily's from its day, any other from
    // its seed after the values drawn before it.
    pointCount = replay.size;
    dailyNext = replay.daily;
    dayNext = replay.daily ? (Uint32)replay.day : 0;
    if (!replay.daily) {
        owner->random.Seed(replay.seed);
        owner->random.Skip(replay.drawn);
    }
    owner->SetMode(MODE_PLAY);
    spin = 0;
    std::vector<ReplayMove> moves;
    if (par) {
        // Each point that moves goes into its gap, round the outline.
        int n = nodes->Count();
        float x[ParPlan::maxPoints], y[ParPlan::maxPoints];
        for (int i = 0; i < n; i++) {
            x[i] = nodes->Get(i)->x;
            y[i] = nodes->Get(i)->y;
        }
        ParPlan plan;
        ComputePar(x, y, deal.outline, n, &plan);
        for (int i = 0; i < n; i++) {
            int slot = deal.outline[i];
            if (!plan.moves[slot])
                continue;
            ReplayMove move = {slot, plan.x[slot], plan.y[slot]};
            moves.push_back(move);
        }
    } else {
        moves = replay.moves;
    }
    playback.Load(moves, nodes);
    if (playback.AtEnd()) {
        // Nothing to play: it ends as it starts.
        watchSolved = IsCrossingFree();
        owner->menu->Show(SCREEN_WATCHED);
    }
}

void Puzzle::UpdateWatching()
{
    Input* input = owner->input;
    if (!still) {
        spin = (float)watchedFrame * 0.01f + spin;
        if (spin > fullTurn)
            spin -= fullTurn;
    }
    bool moved = false;
    // Over the end screen the menu has the keys (and has cleared them).
    if (owner->menu->shown == SCREEN_NONE) {
        if (input->WasPressed(KEY_B)) {
            StopWatching();
            return;
        }
        if (input->WasPressed(KEY_START)) {
            playback.paused = !playback.paused;
        } else if (input->WasPressed(KEY_R)) {
            playback.paused = true;
            moved = playback.Forward(nodes);
        } else if (input->WasPressed(KEY_L)) {
            playback.paused = true;
            if (playback.Back(nodes))
                UpdateTarget();
        }
        if (playback.Frame(nodes))
            moved = true;
    }
    int slot = playback.Moving();
    selected = nodes->Get(slot < 0 ? 0 : slot);
    if (moved) {
        // As letting go of A: the view aims at the graph.
        UpdateTarget();
        if (playback.AtEnd()) {
            watchSolved = IsCrossingFree();
            owner->menu->Show(SCREEN_WATCHED);
        }
    }

    float wasX = offsetX, wasY = offsetY;
    offsetX = offsetX + (targetX - offsetX) * 0.06f;
    offsetY = offsetY + (targetY - offsetY) * 0.06f;
    owner->view->CentreOn(offsetX, offsetY);
    // The end is a still picture: the same on every machine, however long
    // it stays.
    if (owner->menu->shown == SCREEN_WATCHED && offsetX == wasX && offsetY == wasY)
        still = true;
}

void Puzzle::WatchBack()
{
    if (!watching)
        return;
    owner->menu->Show(SCREEN_NONE);
    still = false;
    playback.paused = true;
    if (playback.Back(nodes))
        UpdateTarget();
    int slot = playback.Moving();
    selected = nodes->Get(slot < 0 ? 0 : slot);
}

void Puzzle::LeaveWatching()
{
    if (!watching)
        return;
    watching = false;
    still = false;
    playback.Clear();
    delete keptGame;
    keptGame = 0;
    owner->random = keptRandom;
    pointCount = keptPoints;
    dailyNext = keptDaily;
    dayNext = keptDay;
    owner->progress->Watching(false);
}

void Puzzle::StopWatching()
{
    if (!watching)
        return;
    int from = watchedFrom;
    SavedGame* game = keptGame;
    keptGame = 0;
    LeaveWatching();
    if (game) {
        // The puzzle in play before, as it was, under the screen it showed.
        Restore(*game);
        delete game;
        pointCount = keptPoints;
        dailyNext = keptDaily;
        dayNext = keptDay;
        owner->mode = MODE_PLAY;
    } else {
        owner->SetMode(MODE_MENU);
    }
    owner->menu->AfterWatching(from);
}

void Puzzle::DrawWatching()
{
    Palette* palette = owner->palette;
    SDL_Color ink = palette->ToTextColour(palette->Get(4));
    Uint32 face = palette->Get(0), rim = palette->Get(3);
    TextLine text;
    text.Add("Move ").Number(playback.Shown()).Add(" of ").Number(playback.Count());
    if (playback.paused)
        text.Add(", paused");
    watchText.Draw(owner->screen, 2, 2, false, text.Text(), owner->menu->fonts[1], ink, face, rim);
    watchKeys.Draw(owner->screen, 318, 2, true, "START pause  L R step  B back", owner->menu->fonts[0], ink,
                   face, rim);
}
