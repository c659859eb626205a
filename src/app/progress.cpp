#include "app/progress.h"

#include <vector>

#include "app/game.h"
#include "app/input.h"
#include "menu/menu.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "puzzle/puzzle.h"
#include "store/disk_folder.h"
#include "store/save_writer.h"

namespace {

// How long the end of the game waits for the last write.
const Uint32 lastWrite = 2000;

bool DecodeGameInto(const std::string& body, Uint32 version, void* game, std::string* why)
{
    return DecodeGame(body, version, static_cast<SavedGame*>(game), why);
}

bool DecodeRecordsInto(const std::string& body, Uint32 version, void* records, std::string* why)
{
    return DecodeRecords(body, version, static_cast<Records*>(records), why);
}

} // namespace

struct Progress::Disk {
    Disk(platform::Files* files, const std::string& state, const std::string& data)
        : stateFolder(files, state), dataFolder(files, data),
          game("game", GAME_VERSION, &stateFolder), records("records", RECORDS_VERSION, &dataFolder),
          writer(&game, &records)
    {
    }

    SlotPair* Pair(int kind) { return kind == SaveWriter::GAME ? &game : &records; }

    DiskFolder stateFolder;
    DiskFolder dataFolder;
    SlotPair game;
    SlotPair records;
    SaveWriter writer;
};

Progress::Progress(Game* game)
    : owner(game), disk(0), lockHandle(-1), haveFolders(false), canSave(true), warned(false),
      gameOnFile(false), ended(false), yielded(false), holding(false), watching(false), found(false)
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
        // later with a notice of their own.
        std::string problem;
        if (disk->stateFolder.Make(&problem) &&
            files->Lock(state, &lockHandle, &problem) == platform::LOCK_HELD) {
            canSave = false;
            warned = true;
            Tell(Notice(Notice::ANOTHER_COPY));
        }
        ReadFiles();
    }
    ApplySettings();
    disk->writer.Start();
}

void Progress::ApplySettings()
{
    owner->puzzle->showInfo = records.showInfo ? 1 : 0;
    owner->input->tapToMove = records.tapToMove;
}

Progress::~Progress()
{
    Finish();
}

void Progress::ReadFiles()
{
    // A copy that fails its checks half way leaves what it read behind:
    // only a whole one replaces the records.
    Records read;
    if (ReadNewest(SaveWriter::RECORDS, DecodeRecordsInto, &read, 0))
        records = read;
    found = ReadNewest(SaveWriter::GAME, DecodeGameInto, &onFile, &saved);
    gameOnFile = found;
    if (!found)
        saved.clear();
}

bool Progress::ReadNewest(int kind, Decode decode, void* into, std::string* copyBody)
{
    SlotPair* slots = disk->Pair(kind);
    std::vector<SlotPair::Copy> copies;
    std::vector<SlotPair::Damage> damaged;
    std::string problem;
    bool writable = slots->Read(&copies, &damaged, &problem);
    int good = -1;
    for (size_t i = 0; i < copies.size() && good < 0; i++) {
        SlotPair::Damage damage;
        if (decode(copies[i].body, copies[i].version, into, &damage.why)) {
            good = (int)i;
        } else {
            damage.slot = copies[i].slot;
            damaged.push_back(damage);
        }
    }
    if (good >= 0) {
        slots->Took(copies[(size_t)good].slot);
        if (copyBody)
            *copyBody = copies[(size_t)good].body;
    }
    bool names = disk->stateFolder.Files()->PlayerSeesNames();
    if (!writable) {
        writes[kind] = false;
        Notice notice(slots->NewerFound() ? Notice::NEWER : Notice::UNREADABLE);
        notice.records = kind == SaveWriter::RECORDS;
        if (names)
            notice.detail = problem;
        Tell(notice);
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
        Notice notice(Notice::DAMAGED);
        notice.records = kind == SaveWriter::RECORDS;
        notice.setAside = setAside;
        notice.olderUsed = good >= 0;
        if (names)
            notice.detail = folder + "/" + slots->FileName(first.slot) + ": " + first.why + kept;
        Tell(notice);
    }
    return good >= 0;
}

bool Progress::Resume(const StartChoice& choice)
{
    if (!found)
        return false;
    if (!StartTakesBack(choice, onFile.deal)) {
        saved.clear();
        holding = true;
        return false;
    }
    owner->puzzle->Restore(onFile);
    return true;
}

void Progress::Dealt()
{
    if (watching)
        return;
    ended = false;
    const Deal& deal = owner->puzzle->deal;
    if (deal.daily) {
        Uint32 played = records.daysPlayed;
        records.PlayedDaily(deal.day);
        if (records.daysPlayed != played)
            SaveRecords();
    }
    SaveGame();
}

void Progress::Moved(bool solved)
{
    if (watching)
        return;
    // The first move of a deal replaces the saved game that waited.
    holding = false;
    // The move that solves the puzzle ends it: nothing of it is kept.
    if (solved)
        return;
    ended = false;
    SaveGame();
}

void Progress::Selected()
{
    if (watching)
        return;
    timing.Wait();
}

void Progress::CameToRest()
{
    if (watching)
        return;
    timing.Wait();
}

void Progress::Zoomed()
{
    timing.Wait();
}

void Progress::Paused()
{
    if (watching)
        return;
    SaveGame();
}

void Progress::InfoSwitched()
{
    if (watching)
        return;
    SaveRecords();
    SaveGame();
}

void Progress::SettingsChanged()
{
    owner->input->tapToMove = records.tapToMove;
    SaveRecords();
}

void Progress::Helped()
{
    if (watching)
        return;
    // Whatever becomes of this deal, the day's later solves count as helped.
    const Deal& deal = owner->puzzle->deal;
    if (!deal.daily)
        return;
    const Records::Day* day = records.DayOf(deal.day);
    if (day && day->helped)
        return;
    records.HelpedDaily(deal.day);
    SaveRecords();
}

void Progress::Solved()
{
    if (watching)
        return;
    if (ended)
        return;
    // Counted once per deal; a solve with help not at all, nor a daily
    // played again once its day is solved.
    ended = true;
    Puzzle* puzzle = owner->puzzle;
    const Records::Day* day = puzzle->deal.daily ? records.DayOf(puzzle->deal.day) : 0;
    if (!puzzle->score.helped && !(day && day->solved) && !(puzzle->deal.daily && records.Forgotten(puzzle->deal.day))) {
        // The solve kept to watch, where the moves that made it are known.
        std::string code;
        if (!puzzle->ReplayCode(&code))
            code.clear();
        records.Solved(puzzle->deal, puzzle->score, puzzle->OnItsDay(), code);
        SaveRecords();
    }
    DropGame();
}

void Progress::GaveUp()
{
    if (watching)
        return;
    DropGame();
}

void Progress::Watching(bool on)
{
    watching = on;
    timing.Clear();
}

void Progress::SaveNow()
{
    SaveGame();
}

void Progress::Yield()
{
    timing.Clear();
    yielded = true;
}

bool Progress::TakeOver()
{
    if (!haveFolders || !canSave || !disk)
        return false;
    // What this copy still had to write goes first; then whatever is on
    // file is the newest, and the files are this thread's to read.
    disk->writer.Stop(0xFFFFFFFFu);
    Report();
    platform::Files* files = disk->stateFolder.Files();
    std::string problem;
    if (lockHandle >= 0)
        files->Unlock(lockHandle);
    lockHandle = -1;
    files->Lock(disk->stateFolder.Path(), &lockHandle, &problem);
    yielded = false;
    warned = false;
    writes[SaveWriter::GAME] = writes[SaveWriter::RECORDS] = true;
    ReadFiles();
    disk->writer.Start();
    ended = false;
    timing.Clear();
    holding = false;
    owner->input->tapToMove = records.tapToMove;
    if (!found) {
        owner->puzzle->showInfo = records.showInfo ? 1 : 0;
        return false;
    }
    owner->puzzle->Restore(onFile);
    return true;
}

void Progress::Update(Uint32 frameTime)
{
    if (timing.Due(frameTime))
        SaveGame();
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
        Notice notice(Notice::LAST_SAVE_LOST);
        notice.seconds = lastWrite / 1000;
        Tell(notice);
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
    if (!puzzle->active || ended || puzzle->gliding || yielded || holding || watching || !disk)
        return;
    timing.Clear();
    puzzle->Capture(&current);
    EncodeGame(current, &body, &historyLines);
    if (body == saved)
        return;
    saved = body;
    if (!canSave) {
        CannotSave(noSave);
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
    timing.Clear();
    if (!gameOnFile || !canSave || !writes[SaveWriter::GAME] || yielded || holding || watching || !disk)
        return;
    disk->writer.Remove(SaveWriter::GAME);
    gameOnFile = false;
}

void Progress::SaveRecords()
{
    if (watching)
        return;
    records.showInfo = owner->puzzle->showInfo != 0;
    if (yielded)
        return;
    if (!canSave) {
        CannotSave(noSave);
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
            CannotSave(result.problem);
        } else if (result.outcome == SlotPair::FOREIGN && writes[result.kind]) {
            // Whatever another copy of the game wrote stays: this one's
            // changes of that kind are no longer saved.
            writes[result.kind] = false;
            Notice notice(Notice::CHANGED_ELSEWHERE);
            notice.records = result.kind == SaveWriter::RECORDS;
            if (disk->stateFolder.Files()->PlayerSeesNames())
                notice.detail = result.problem;
            Tell(notice);
        }
    }
}

void Progress::CannotSave(const std::string& problem)
{
    if (warned)
        return;
    warned = true;
    Notice notice(Notice::CANNOT_SAVE);
    notice.detail = problem;
    Tell(notice);
}

void Progress::Tell(const Notice& notice)
{
    owner->menu->Tell(notice);
}
