#include "store/progress.h"

#include <stdio.h>

#include "app/game.h"
#include "menu/menu.h"
#include "platform/platform.h"
#include "puzzle/puzzle.h"

Progress::Progress(Game* owner)
    : owner(owner), gameSlots("game"), recordSlots("records"), canSave(true), warned(false),
      gameOnFile(false), deals(0), moves(0), solves(0), selected(0), screen(0), active(0), info(0),
      offsetX(0), offsetY(0), viewMoving(false),
      ended(false)
{
    std::string stateFolder, dataFolder;
    if (owner->fileFolder) {
        stateFolder = dataFolder = owner->fileFolder;
    } else {
        stateFolder = platform::StateFolder(&noFolder);
        dataFolder = platform::DataFolder(&noFolder);
    }
    canSave = !stateFolder.empty() && !dataFolder.empty();
    gameSlots.SetFolder(stateFolder);
    recordSlots.SetFolder(dataFolder);
    if (canSave)
        ReadRecords(true);
    owner->puzzle->showCrossings = records.showInfo ? 1 : 0;
    Notice();
}

namespace {

// Where in copies the newest one is that decode reads into *into, or -1; the
// copies before it that did not read join damaged, with why.
template <class T>
int FirstGood(const std::vector<SlotPair::Copy>& copies,
              bool (*decode)(const std::string&, T*, std::string*), T* into,
              std::vector<SlotPair::Damage>* damaged)
{
    for (size_t i = 0; i < copies.size(); i++) {
        SlotPair::Damage damage;
        if (decode(copies[i].body, into, &damage.why))
            return (int)i;
        damage.slot = copies[i].slot;
        damaged->push_back(damage);
    }
    return -1;
}

} // namespace

void Progress::ReadRecords(bool report)
{
    std::vector<SlotPair::Copy> copies;
    std::vector<SlotPair::Damage> damaged;
    recordSlots.Read(&copies, &damaged);
    Records read;
    bool found = FirstGood(copies, DecodeRecords, &read, &damaged) >= 0;
    if (found)
        records = read;
    if (report)
        Report(&recordSlots, "records", damaged, found);
}

void Progress::Report(SlotPair* slots, const char* what,
                      const std::vector<SlotPair::Damage>& damaged, bool recovered)
{
    if (damaged.empty())
        return;
    std::string kept;
    for (size_t i = 0; i < damaged.size(); i++) {
        std::string problem;
        std::string name = slots->FileName(damaged[i].slot);
        if (slots->SetAside(damaged[i].slot, &problem))
            kept += (kept.empty() ? "kept as " : " and ") + name + ".bad";
    }
    const SlotPair::Damage& first = damaged[0];
    std::string folder = slots->Folder().empty() ? "." : slots->Folder();
    fprintf(stderr, "zarnel: %s/%s is damaged (%s)%s%s; %s\n", folder.c_str(),
            slots->FileName(first.slot).c_str(), first.why.c_str(), kept.empty() ? "" : ", ",
            kept.c_str(), recovered ? "used the copy before it" : (std::string("starting with no ") + what).c_str());
}

bool Progress::Resume()
{
    unsigned int seed;
    if (!canSave || platform::ChosenSeed(&seed))
        return false;
    std::vector<SlotPair::Copy> copies;
    std::vector<SlotPair::Damage> damaged;
    gameSlots.Read(&copies, &damaged);
    int good = FirstGood(copies, DecodeGame, &game, &damaged);
    bool found = good >= 0;
    if (found) {
        RestoreGame(game, owner->puzzle);
        saved = copies[(size_t)good].body;
    }
    Report(&gameSlots, "saved game", damaged, found);
    gameOnFile = found;
    Notice();
    return found;
}

void Progress::Notice()
{
    Puzzle* puzzle = owner->puzzle;
    deals = puzzle->deals;
    moves = puzzle->moves;
    solves = puzzle->solves;
    selected = puzzle->selected;
    offsetX = puzzle->offsetX;
    offsetY = puzzle->offsetY;
    screen = owner->menu->shown;
    active = puzzle->active;
    info = puzzle->showCrossings;
}

void Progress::Update()
{
    Puzzle* puzzle = owner->puzzle;
    int shown = owner->menu->shown;
    bool infoToggled = puzzle->showCrossings != info;
    if (infoToggled)
        ChangeRecords(false);
    // A new deal, or a solve with help taken back: play goes on.
    if (puzzle->deals != deals || (ended && shown == SCREEN_NONE && puzzle->active))
        ended = false;
    if (puzzle->solves != solves && !ended) {
        // The game is over: counted once per deal, a solve with help not at
        // all, and kept no more.
        ended = true;
        if (!puzzle->helped && records.For(puzzle->pointCount))
            ChangeRecords(true);
        DropGame();
    } else if (puzzle->gliding) {
        // Mid-solve the points are nowhere a player put them: the save from
        // before the solve stands until they arrive.
    } else if (puzzle->active && !ended) {
        bool paused = shown == SCREEN_PAUSE && screen != SCREEN_PAUSE;
        // The view eases toward the graph after a move; where it comes to
        // rest is what the player last saw, and what a restore shows.
        bool moving = puzzle->offsetX != offsetX || puzzle->offsetY != offsetY;
        bool cameToRest = viewMoving && !moving;
        viewMoving = moving;
        if (puzzle->deals != deals || puzzle->moves != moves || puzzle->selected != selected ||
            paused || infoToggled || cameToRest || owner->mode == MODE_QUIT)
            SaveGame();
    } else if (!puzzle->active && active) {
        // "Main Menu": the puzzle is given up.
        DropGame();
    }
    Notice();
}

void Progress::Keep()
{
    if (owner->puzzle->active && !ended && !owner->puzzle->gliding)
        SaveGame();
}

void Progress::SaveGame()
{
    CaptureGame(owner->puzzle, &game);
    EncodeGame(game, &body, &historyLines);
    if (body == saved)
        return;
    if (!canSave) {
        Warn(noFolder);
        return;
    }
    std::string problem;
    if (gameSlots.Write(body, &problem)) {
        saved.swap(body);
        gameOnFile = true;
    } else {
        Warn(problem);
    }
}

void Progress::DropGame()
{
    saved.clear();
    if (!gameOnFile || !canSave)
        return;
    std::string problem;
    if (gameSlots.Remove(&problem))
        gameOnFile = false;
    else
        Warn(problem);
}

void Progress::ChangeRecords(bool solved)
{
    // Another copy of the game may have written since: the change goes on
    // the newest records on file.
    if (canSave)
        ReadRecords(false);
    Puzzle* puzzle = owner->puzzle;
    records.showInfo = puzzle->showCrossings != 0;
    if (solved)
        records.Solved(puzzle->pointCount, puzzle->played, puzzle->moves);
    if (!canSave) {
        Warn(noFolder);
        return;
    }
    EncodeRecords(records, &body);
    std::string problem;
    if (!recordSlots.Write(body, &problem))
        Warn(problem);
}

void Progress::Warn(const std::string& problem)
{
    if (warned)
        return;
    warned = true;
    fprintf(stderr, "zarnel: cannot save (%s); play goes on without saving\n", problem.c_str());
}
