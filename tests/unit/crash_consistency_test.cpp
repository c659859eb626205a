// What a crash or a power cut at any step of saving leaves, and what the
// next start makes of it, explored as file-system research does (ALICE,
// CrashMonkey): every step the store takes through the file seam is
// recorded on a disk in memory, and after every prefix of those steps each
// state a crash may leave is built and loaded as a new start loads it. A
// write not yet flushed may be lost, cut short (zeros after the cut or not)
// or, for a file rewritten in place, left part new, part old; a name made,
// renamed or removed after its folder's last flush may be there or not.
// The next start must load the newest game that was flushed, or a later
// one: never an older one, and never nothing while a game was flushed.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/files.h"
#include "store/disk_folder.h"
#include "store/saved_game.h"
#include "store/slots.h"

namespace {

// One folder on a disk in memory. Reads see what the cache holds; the disk
// holds what was flushed. Files are inodes, so that a rename moves one.
class RecordingDisk : public platform::Files {
public:
    enum StepKind {
        MAKE,       // a new, empty file under a name
        WRITE,      // a file's contents replaced, in the cache
        FLUSH,      // the file's contents on the disk
        FLUSH_FAIL, // its flush failed: the disk kept what it had
        UNLINK,
        RENAME,
        SYNC        // the folder's names on the disk
    };
    struct Step {
        StepKind kind;
        std::string name, to, data;
    };

    // What reads and writes see: names to inodes, inodes to contents.
    std::map<std::string, int> names;
    std::vector<std::string> contents;
    std::vector<Step> steps;
    // The next this many flushes fail.
    int failFlushes;

    RecordingDisk() : failFlushes(0) {}

    // Starts from these files, all on the disk.
    void Load(const std::map<std::string, std::string>& files)
    {
        names.clear();
        contents.clear();
        steps.clear();
        for (std::map<std::string, std::string>::const_iterator f = files.begin(); f != files.end(); ++f) {
            names[f->first] = (int)contents.size();
            contents.push_back(f->second);
        }
        start = files;
    }

    platform::FileResult Read(const std::string&, const std::string& name, size_t maxBytes,
                              std::string* data, std::string* problem)
    {
        std::map<std::string, int>::iterator f = names.find(name);
        if (f == names.end())
            return platform::FILE_MISSING;
        if (contents[(size_t)f->second].size() > maxBytes) {
            *problem = name + " is larger than any save";
            return platform::FILE_UNFIT;
        }
        *data = contents[(size_t)f->second];
        return platform::FILE_READ;
    }

    bool Write(const std::string&, const std::string& name, const std::string& data, bool* created,
               std::string* problem)
    {
        *created = names.find(name) == names.end();
        if (*created) {
            names[name] = (int)contents.size();
            contents.push_back("");
            Record(MAKE, name, "", "");
        }
        contents[(size_t)names[name]] = data;
        Record(WRITE, name, "", data);
        if (failFlushes > 0) {
            failFlushes--;
            Record(FLUSH_FAIL, name, "", "");
            *problem = "cannot write " + name + ": Input/output error";
            return false;
        }
        Record(FLUSH, name, "", "");
        return true;
    }

    bool Remove(const std::string&, const std::string& name, std::string*)
    {
        if (names.erase(name))
            Record(UNLINK, name, "", "");
        return true;
    }

    bool Rename(const std::string&, const std::string& from, const std::string& to, std::string* problem)
    {
        if (names.find(from) == names.end()) {
            *problem = "no " + from;
            return false;
        }
        names[to] = names[from];
        names.erase(from);
        Record(RENAME, from, to, "");
        return true;
    }

    platform::FolderResult MakeFolder(const std::string&, std::string*)
    {
        return platform::FOLDER_THERE;
    }

    bool SyncFolder(const std::string&, std::string*)
    {
        Record(SYNC, "", "", "");
        return true;
    }

    bool List(const std::string&, std::vector<std::string>* list, std::string*)
    {
        list->clear();
        for (std::map<std::string, int>::iterator f = names.begin(); f != names.end(); ++f)
            list->push_back(f->first);
        return true;
    }

    platform::LockResult Lock(const std::string&, int* handle, std::string*)
    {
        *handle = 0;
        return platform::LOCK_TAKEN;
    }

    void Unlock(int) {}

    // Every set of files a crash after the first count steps may leave.
    std::vector<std::map<std::string, std::string> > CrashStates(size_t count) const
    {
        // Replay: the cache's names and contents, and the disk's.
        std::map<std::string, int> cacheNames, diskNames;
        std::vector<std::string> cache, disk;
        for (std::map<std::string, std::string>::const_iterator f = start.begin(); f != start.end(); ++f) {
            cacheNames[f->first] = diskNames[f->first] = (int)cache.size();
            cache.push_back(f->second);
            disk.push_back(f->second);
        }
        for (size_t i = 0; i < count; i++) {
            const Step& step = steps[i];
            switch (step.kind) {
            case MAKE:
                cacheNames[step.name] = (int)cache.size();
                cache.push_back("");
                disk.push_back("");
                break;
            case WRITE:
                cache[(size_t)cacheNames[step.name]] = step.data;
                break;
            case FLUSH: {
                int inode = cacheNames[step.name];
                disk[(size_t)inode] = cache[(size_t)inode];
                break;
            }
            case FLUSH_FAIL:
                break;
            case UNLINK:
                cacheNames.erase(step.name);
                break;
            case RENAME:
                cacheNames[step.to] = cacheNames[step.name];
                cacheNames.erase(step.name);
                break;
            case SYNC:
                diskNames = cacheNames;
                break;
            }
        }

        // Each name not yet settled may have either binding.
        std::set<std::string> all;
        for (std::map<std::string, int>::iterator f = cacheNames.begin(); f != cacheNames.end(); ++f)
            all.insert(f->first);
        for (std::map<std::string, int>::iterator f = diskNames.begin(); f != diskNames.end(); ++f)
            all.insert(f->first);
        std::vector<std::string> open;
        std::map<std::string, int> settled;
        for (std::set<std::string>::iterator n = all.begin(); n != all.end(); ++n) {
            int inCache = cacheNames.count(*n) ? cacheNames[*n] : -1;
            int onDisk = diskNames.count(*n) ? diskNames[*n] : -1;
            if (inCache == onDisk)
                settled[*n] = inCache;
            else
                open.push_back(*n);
        }
        std::vector<std::map<std::string, std::string> > states;
        for (unsigned choice = 0; choice < (1u << open.size()); choice++) {
            std::map<std::string, int> bound = settled;
            for (size_t k = 0; k < open.size(); k++) {
                bool cached = (choice >> k) & 1;
                int inCache = cacheNames.count(open[k]) ? cacheNames[open[k]] : -1;
                int onDisk = diskNames.count(open[k]) ? diskNames[open[k]] : -1;
                bound[open[k]] = cached ? inCache : onDisk;
            }
            // Contents: a file whose cache is ahead of the disk may end
            // any way a cut write leaves it.
            std::vector<std::map<std::string, std::string> > partial(1);
            for (std::map<std::string, int>::iterator b = bound.begin(); b != bound.end(); ++b) {
                if (b->second < 0)
                    continue;
                const std::string& now = cache[(size_t)b->second];
                const std::string& old = disk[(size_t)b->second];
                std::vector<std::string> endings(1, old);
                if (now != old) {
                    for (size_t cut = 0; cut <= now.size(); cut++) {
                        endings.push_back(now.substr(0, cut));
                        if (cut < now.size())
                            endings.push_back(now.substr(0, cut) + std::string(now.size() - cut, '\0'));
                        if (cut < old.size())
                            endings.push_back(now.substr(0, cut) + old.substr(cut));
                    }
                }
                std::vector<std::map<std::string, std::string> > grown;
                for (size_t p = 0; p < partial.size(); p++) {
                    for (size_t e = 0; e < endings.size(); e++) {
                        grown.push_back(partial[p]);
                        grown.back()[b->first] = endings[e];
                    }
                }
                partial.swap(grown);
            }
            states.insert(states.end(), partial.begin(), partial.end());
        }
        return states;
    }

private:
    void Record(StepKind kind, const std::string& name, const std::string& to, const std::string& data)
    {
        Step step = {kind, name, to, data};
        steps.push_back(step);
    }

    std::map<std::string, std::string> start;
};

// A game's body as a save of the n-th change of one game writes it: real
// enough in size and form for the readers, told apart by its time played.
std::string Body(Uint32 n)
{
    SavedGame game;
    game.deal.size = 6;
    for (int i = 0; i < 6; i++) {
        game.x.push_back(0.1f * (float)i);
        game.y.push_back(-0.05f * (float)i);
        std::vector<int> links;
        links.push_back((i + 1) % 6);
        links.push_back((i + 5) % 6);
        game.links.push_back(links);
    }
    game.score.played = 1000 * n;
    game.score.moves = n;
    std::string body;
    EncodeGame(game, &body);
    return body;
}

// The change a body saves, or -1 for none.
int Change(const std::string& body)
{
    SavedGame game;
    std::string why;
    if (!DecodeGame(body, GAME_VERSION, &game, &why))
        return -1;
    return (int)game.score.moves;
}

// The change a new start loads from these files, or -1 for none: the
// newest good copy that reads, as the game takes it.
int Loaded(const std::map<std::string, std::string>& files)
{
    RecordingDisk disk;
    disk.Load(files);
    DiskFolder folder(&disk, "state");
    SlotPair slots("game", GAME_VERSION, &folder);
    std::vector<SlotPair::Copy> copies;
    std::vector<SlotPair::Damage> damaged;
    std::string problem;
    slots.Read(&copies, &damaged, &problem);
    for (size_t i = 0; i < copies.size(); i++) {
        int change = Change(copies[i].body);
        if (change >= 0)
            return change;
    }
    return -1;
}

// One thing the store is asked to do.
struct Op {
    enum Kind { SAVE, SAVE_FAILING_FLUSH, REMOVE, READ_AND_SET_ASIDE } kind;
    Uint32 change; // what SAVE writes
};

struct Case {
    const char* name;
    std::map<std::string, std::string> start;
    std::vector<Op> ops;
};

std::string Sealed(Uint32 sequence, const std::string& body)
{
    std::string text;
    SlotPair::Seal("game", GAME_VERSION, sequence, body, &text);
    return text;
}

} // namespace

TEST(CrashConsistency, EveryCrashLeavesTheNewestFlushedGameOrALaterOne)
{
    std::string damaged = Sealed(3, Body(3));
    damaged[damaged.size() / 2] ^= 1;
    Op save1 = {Op::SAVE, 1}, save2 = {Op::SAVE, 2}, save3 = {Op::SAVE, 3}, save4 = {Op::SAVE, 4};
    Op save5 = {Op::SAVE, 5}, failing3 = {Op::SAVE_FAILING_FLUSH, 3}, remove = {Op::REMOVE, 0};
    Op read = {Op::READ_AND_SET_ASIDE, 0};
    std::map<std::string, std::string> none;
    std::map<std::string, std::string> oneDamaged;
    oneDamaged["game.0"] = damaged;
    oneDamaged["game.1"] = Sealed(2, Body(2));
    const Case cases[] = {
        // Files made new, then each rewritten in place: the write cut at
        // any byte, with or without zeros after it.
        {"saves in turn", none, {save1, save2, save3, save4}},
        // The cache shows the failed copy, which the disk may never have
        // got: the next save goes over it, not over the copy before.
        {"a save after a failed flush", none, {save1, save2, failing3, save4, save5}},
        // The older copy goes first: an older game never comes back.
        {"given up, then a new deal", none, {save1, save2, save3, remove, save4}},
        // The damaged copy is renamed out of the way; saves go on above its
        // sequence.
        {"a damaged copy set aside, then saves", oneDamaged, {read, save4, save5}},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDisk disk;
        disk.Load(c.start);
        DiskFolder folder(&disk, "state");
        SlotPair slots("game", GAME_VERSION, &folder);
        // What each op leaves on the disk once done: the change a start
        // loads (-1: none), the newest change it supersedes (a later one
        // may load instead), and where its steps end.
        int flushed = Loaded(c.start);
        int floor = flushed;
        int issued = flushed;
        std::vector<int> after, floors, issuedBy;
        std::vector<size_t> ends;
        bool taken = false;
        for (size_t i = 0; i < c.ops.size(); i++) {
            const Op& op = c.ops[i];
            std::string problem;
            if (!taken) {
                // A start reads first, as the game does, and takes the
                // newest good copy.
                std::vector<SlotPair::Copy> copies;
                std::vector<SlotPair::Damage> bad;
                slots.Read(&copies, &bad, &problem);
                if (!copies.empty())
                    slots.Took(copies[0].slot);
                if (op.kind == Op::READ_AND_SET_ASIDE) {
                    for (size_t d = 0; d < bad.size(); d++) {
                        std::string keptAs;
                        ASSERT_TRUE(slots.SetAside(bad[d].slot, &keptAs, &problem)) << problem;
                    }
                }
                taken = true;
            }
            if (op.kind == Op::SAVE || op.kind == Op::SAVE_FAILING_FLUSH) {
                disk.failFlushes = op.kind == Op::SAVE_FAILING_FLUSH ? 1 : 0;
                SlotPair::Outcome outcome = slots.Write(Body(op.change), &problem);
                ASSERT_EQ(outcome, op.kind == Op::SAVE ? SlotPair::DONE : SlotPair::FAILED) << problem;
                issued = (int)op.change;
                if (op.kind == Op::SAVE)
                    flushed = floor = (int)op.change;
            } else if (op.kind == Op::REMOVE) {
                ASSERT_EQ(slots.Remove(&problem), SlotPair::DONE) << problem;
                flushed = -1;
                floor = issued;
            }
            after.push_back(flushed);
            floors.push_back(floor);
            issuedBy.push_back(op.kind == Op::REMOVE || op.kind == Op::READ_AND_SET_ASIDE ? -1 : (int)op.change);
            ends.push_back(disk.steps.size());
        }

        // A crash after each prefix of the steps: the op under way may
        // have taken effect or not, in part or whole; those before it have.
        size_t states = 0;
        for (size_t count = 0; count <= disk.steps.size(); count++) {
            size_t op = 0;
            while (op < ends.size() && ends[op] <= count)
                op++;
            int before = op == 0 ? Loaded(c.start) : after[op - 1];
            int superseded = op == 0 ? before : floors[op - 1];
            int underWay = op < c.ops.size() ? issuedBy[op] : -1;
            bool removing = op < c.ops.size() && c.ops[op].kind == Op::REMOVE;
            std::vector<std::map<std::string, std::string> > crashes = disk.CrashStates(count);
            for (size_t s = 0; s < crashes.size(); s++) {
                int loaded = Loaded(crashes[s]);
                states++;
                bool newest = loaded == before || (removing && loaded == -1);
                bool later = loaded > superseded && loaded <= std::max(underWay, superseded);
                // A failed flush's copy may have reached the disk after all.
                for (size_t o = 0; o < op && !later; o++)
                    later = c.ops[o].kind == Op::SAVE_FAILING_FLUSH && loaded == (int)c.ops[o].change &&
                            loaded > superseded;
                ASSERT_TRUE(newest || later)
                    << "after " << count << " of " << disk.steps.size() << " steps: loaded change "
                    << loaded << ", flushed " << before;
            }
        }
        EXPECT_GT(states, disk.steps.size()) << c.name;
        printf("  %s: %zu steps, %zu crash states\n", c.name, disk.steps.size(), states);
    }
}
