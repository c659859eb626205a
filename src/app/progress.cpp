#include "app/progress.h"

#include <stdio.h>
#include <string.h>

#include <vector>

#include "app/game.h"
#include "app/saved_puzzle.h"
#include "menu/menu.h"
#include "rules/daily.h"
#include "rules/limits.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "puzzle/puzzle.h"
#include "store/disk_folder.h"
#include "store/save_writer.h"

namespace {

// How long a change that alone is not worth a write (another point
// selected, the view come to rest) waits for a move to take it along.
const Uint32 patience = 2000;
// How long the end of the game waits for the last write.
const Uint32 lastWrite = 2000;


} // namespace

namespace {

bool DecodeGameInto(const std::string& body, Uint32 version, void* game, std::string* why)
{
    return DecodeGame(body, version, static_cast<SavedGame*>(game), why);
}

bool DecodeRecordsInto(const std::string& body, Uint32 version, void* records, std::string* why)
{
    return DecodeRecords(body, version, static_cast<Records*>(records), why);
}

} // namespace

// A kind of record: its reader, and how the lines on standard error name it.
struct Progress::Kind {
    SaveWriter::Kind kind;
    bool (*decode)(const std::string& body, Uint32 version, void* into, std::string* why);
    const char* what; // "the saved game"
    const char* was;
    const char* it;
    const char* itIs;
};

const Progress::Kind Progress::gameKind = {SaveWriter::GAME, DecodeGameInto, "the saved game", "was",
                                           "it", "it is"};
const Progress::Kind Progress::recordsKind = {SaveWriter::RECORDS, DecodeRecordsInto, "the records",
                                              "were", "them", "they are"};

struct Progress::Disk {
    Disk(platform::Files* files, const std::string& state, const std::string& data)
        : stateFolder(files, state), dataFolder(files, data),
          game("game", GAME_VERSION, &stateFolder), records("records", RECORDS_VERSION, &dataFolder),
          writer(&game, &records)
    {
    }

    DiskFolder stateFolder;
    DiskFolder dataFolder;
    SlotPair game;
    SlotPair records;
    SaveWriter writer;
};

Progress::Progress(Game* owner)
    : owner(owner), disk(0), lockHandle(-1), haveFolders(false), canSave(true), warned(false),
      gameOnFile(false), ended(false), yielded(false), holding(false), waiting(false), waited(0)
{
    writes[SaveWriter::GAME] = writes[SaveWriter::RECORDS] = true;
    platform::Files* files = owner->files ? owner->files : platform::MachineFiles();
    std::string state, data;
    if (owner->fileFolder) {
        state = data = owner->fileFolder;
    } else {
        state = platform::StateFolder(&noSave);
        data = platform::DataFolder(&noSave);
    }
    haveFolders = canSave = !state.empty() && !data.empty();
    disk = new Disk(files, state, data);
    if (haveFolders) {
        // The first copy of the game to start is the one that writes. Where
        // no lock can be had (a folder that cannot be made), saves fail
        // later with a warning of their own.
        std::string problem;
        if (disk->stateFolder.Make(&problem) &&
            files->Lock(state, &lockHandle, &problem) == platform::LOCK_HELD) {
            canSave = false;
            warned = true;
            fprintf(stderr, "zarnel: another copy of Zarnel is running; this one plays without saving\n");
        }
        ReadRecords();
    }
    owner->puzzle->showInfo = records.showInfo ? 1 : 0;
    disk->writer.Start();
}

Progress::~Progress()
{
    Finish();
}

bool Progress::ReadNewest(SlotPair* slots, const Kind& kind, void* into, std::string* body)
{
    std::vector<SlotPair::Copy> copies;
    std::vector<SlotPair::Damage> damaged;
    std::string problem;
    bool writable = slots->Read(&copies, &damaged, &problem);
    int good = -1;
    for (size_t i = 0; i < copies.size() && good < 0; i++) {
        SlotPair::Damage damage;
        if (kind.decode(copies[i].body, copies[i].version, into, &damage.why)) {
            good = (int)i;
        } else {
            damage.slot = copies[i].slot;
            damaged.push_back(damage);
        }
    }
    if (good >= 0) {
        slots->Took(copies[(size_t)good].slot);
        if (body)
            *body = copies[(size_t)good].body;
    }
    // Player's words first; the file's name and what is wrong with it
    // after, where the player can see files.
    bool names = disk->stateFolder.Files()->PlayerSeesNames();
    if (!writable) {
        writes[kind.kind] = false;
        fprintf(stderr, "zarnel: %s %s; %s left as %s and not saved over this run%s%s%s\n",
                kind.what,
                slots->NewerFound() ? (std::string(kind.was) + " saved by a newer version of Zarnel").c_str()
                                    : "cannot be read now",
                kind.itIs, kind.itIs, names ? " (" : "", names ? problem.c_str() : "", names ? ")" : "");
    }
    if (!damaged.empty()) {
        // Damage is set aside, out of the way of the next write, only by the
        // copy that writes, and never beside a file that could not be read.
        std::string kept;
        bool setAside = canSave && writable;
        for (size_t i = 0; i < damaged.size() && setAside; i++) {
            std::string keptAs, why;
            if (slots->SetAside(damaged[i].slot, &keptAs, &why) && !keptAs.empty())
                kept += (kept.empty() ? ", kept as " : " and ") + keptAs;
        }
        const SlotPair::Damage& first = damaged[0];
        std::string folder = slots->Folder().empty() ? "." : slots->Folder();
        std::string detail = folder + "/" + slots->FileName(first.slot) + ": " + first.why + kept;
        fprintf(stderr, "zarnel: %s %s damaged%s; %s%s%s%s\n", kind.what, kind.was,
                setAside ? " and set aside" : "",
                good >= 0 ? "the copy before is used" : (std::string("starting without ") + kind.it).c_str(),
                names ? " (" : "", names ? detail.c_str() : "", names ? ")" : "");
    }
    return good >= 0;
}

void Progress::ReadRecords()
{
    // A copy that fails its checks half way leaves what it read behind:
    // only a whole one replaces the records.
    Records read;
    if (ReadNewest(&disk->records, recordsKind, &read, 0))
        records = read;
}

bool Progress::Resume()
{
    bool found = haveFolders && ReadNewest(&disk->game, gameKind, &game, &saved);
    gameOnFile = found;
    if (!found)
        return false;
    // One rule for every way to start: a game dealt as the player now asks
    // is given back.
    unsigned seed;
    Uint32 day;
    bool seeded = platform::ChosenSeed(&seed);
    Uint32 points = platform::ChosenPoints();
    bool daily = platform::ChosenDaily(&day);
    bool asked = (!seeded || (game.seedKnown && game.seed == seed)) &&
                 (!daily || (game.daily && game.day == day && game.size == (points ? points : dailyPoints))) &&
                 (daily || !points || (game.size == points && !game.daily));
    if (!asked) {
        saved.clear();
        holding = true;
        return false;
    }
    RestoreGame(game, owner->puzzle);
    return true;
}

void Progress::Dealt()
{
    ended = false;
    SaveGame();
}

void Progress::Moved()
{
    // The first move of a deal replaces the saved game that waited.
    holding = false;
    // The move that solves the puzzle ends it: nothing of it is kept.
    if (owner->menu->shown == SCREEN_SOLVED)
        return;
    ended = false;
    SaveGame();
}

void Progress::Selected()
{
    if (!waiting)
        waited = 0;
    waiting = true;
}

void Progress::CameToRest()
{
    Selected();
}

void Progress::Paused()
{
    SaveGame();
}

void Progress::InfoSwitched()
{
    SaveRecords();
    SaveGame();
}

void Progress::Solved()
{
    if (ended)
        return;
    // Counted once per deal; a solve with help not at all.
    ended = true;
    Puzzle* puzzle = owner->puzzle;
    if (!puzzle->helped) {
        records.Solved(puzzle->pointCount, puzzle->played, puzzle->moves,
                       puzzle->parKnown && puzzle->moves <= puzzle->par);
        if (puzzle->daily) {
            records.SolvedDaily(puzzle->day);
            ShareDaily();
        }
        SaveRecords();
    }
    DropGame();
}

void Progress::ShareDaily()
{
    Puzzle* puzzle = owner->puzzle;
    char day[11], line[96];
    DayText((long)puzzle->day, day);
    unsigned long seconds = puzzle->played / 1000;
    unsigned long moves = puzzle->moves;
    sprintf(line, "Zarnel daily %s: %lu move%s", day, moves, moves == 1 ? "" : "s");
    if (puzzle->parKnown)
        sprintf(line + strlen(line), " (par %lu)", (unsigned long)puzzle->par);
    sprintf(line + strlen(line), ", %lu:%02lu", seconds / 60, seconds % 60);
    platform::ShareResult(line);
}

void Progress::GaveUp()
{
    DropGame();
}

void Progress::SaveNow()
{
    SaveGame();
}

void Progress::Yield()
{
    waiting = false;
    yielded = true;
}

bool Progress::TakeOver()
{
    if (!haveFolders || !canSave || !disk)
        return false;
    // What this copy still had to write goes first; then whatever is on
    // file is the newest.
    Settle(0xFFFFFFFFu);
    platform::Files* files = disk->stateFolder.Files();
    std::string problem;
    if (lockHandle >= 0)
        files->Unlock(lockHandle);
    lockHandle = -1;
    files->Lock(disk->stateFolder.Path(), &lockHandle, &problem);
    yielded = false;
    warned = false;
    writes[SaveWriter::GAME] = writes[SaveWriter::RECORDS] = true;
    ReadRecords();
    bool found = ReadNewest(&disk->game, gameKind, &game, &saved);
    gameOnFile = found;
    ended = false;
    waiting = false;
    holding = false;
    if (!found) {
        saved.clear();
        owner->puzzle->showInfo = records.showInfo ? 1 : 0;
        return false;
    }
    RestoreGame(game, owner->puzzle);
    return true;
}

void Progress::Update(Uint32 frameTime)
{
    if (waiting) {
        waited = frameTime > patience - waited ? patience : waited + frameTime;
        if (waited >= patience)
            SaveGame();
    }
    Report();
}

void Progress::Settle(Uint32 ms)
{
    if (disk)
        disk->writer.Wait(ms);
    Report();
}

void Progress::Finish()
{
    if (!disk)
        return;
    if (!disk->writer.Stop(lastWrite)) {
        // Left to the writer's thread, which the end of the process stops.
        fprintf(stderr, "zarnel: the last save did not finish within %lu s and may be lost\n",
                (unsigned long)(lastWrite / 1000));
        disk = 0;
        return;
    }
    Report();
    platform::Files* files = disk->stateFolder.Files();
    delete disk;
    disk = 0;
    if (lockHandle >= 0)
        files->Unlock(lockHandle);
    lockHandle = -1;
}

void Progress::SaveGame()
{
    Puzzle* puzzle = owner->puzzle;
    // Mid-solve the points are nowhere a player put them: the save from
    // before the solve stands until they arrive.
    if (!puzzle->active || ended || puzzle->gliding || yielded || holding || !disk)
        return;
    waiting = false;
    CaptureGame(puzzle, &game);
    EncodeGame(game, &body, &historyLines);
    if (body == saved)
        return;
    saved = body;
    if (!canSave) {
        Warn(noSave);
        return;
    }
    if (!writes[SaveWriter::GAME])
        return;
    disk->writer.Write(SaveWriter::GAME, &body);
    gameOnFile = true;
}

void Progress::DropGame()
{
    saved.clear();
    waiting = false;
    if (!gameOnFile || !canSave || !writes[SaveWriter::GAME] || yielded || holding || !disk)
        return;
    disk->writer.Remove(SaveWriter::GAME);
    gameOnFile = false;
}

void Progress::SaveRecords()
{
    records.showInfo = owner->puzzle->showInfo != 0;
    if (yielded)
        return;
    if (!canSave) {
        Warn(noSave);
        return;
    }
    if (!disk || !writes[SaveWriter::RECORDS])
        return;
    EncodeRecords(records, &body);
    disk->writer.Write(SaveWriter::RECORDS, &body);
}

void Progress::Report()
{
    if (!disk)
        return;
    SaveWriter::Result result;
    while (disk->writer.NextResult(&result)) {
        if (result.outcome == SlotPair::FAILED) {
            Warn(result.problem);
        } else if (result.outcome == SlotPair::FOREIGN && writes[result.kind]) {
            // Whatever another copy of the game wrote stays: this one's
            // changes of that kind are no longer saved.
            writes[result.kind] = false;
            const Kind& kind = result.kind == SaveWriter::GAME ? gameKind : recordsKind;
            bool names = disk->stateFolder.Files()->PlayerSeesNames();
            fprintf(stderr, "zarnel: another copy of Zarnel changed %s since; this one no longer saves %s%s%s%s\n",
                    kind.what, kind.it, names ? " (" : "", names ? result.problem.c_str() : "",
                    names ? ")" : "");
        }
    }
}

void Progress::Warn(const std::string& problem)
{
    if (warned)
        return;
    warned = true;
    fprintf(stderr, "zarnel: cannot save (%s); play goes on without saving\n", problem.c_str());
}
