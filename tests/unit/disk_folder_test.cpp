// A folder of the player's files, on a file system in memory that keeps a
// log of the steps it is asked for: every folder made to hold a save is
// flushed into the one above it before the save counts, and a failure on
// the way is the save's failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/files.h"
#include "store/disk_folder.h"

namespace {

// Folders and files by their full names, "" being the working directory.
// The folder above "/x" is "/", above "x" is ".".
class FolderTree : public platform::Files {
public:
    std::set<std::string> folders;
    std::map<std::string, std::string> files;
    std::vector<std::string> steps; // "made <folder>", "synced <folder>", "wrote <file>", ...
    // Folders whose sync fails, and what MakeFolder refuses outright.
    std::set<std::string> failSyncs, refuseMakes;
    bool failRenames;

    // Above ends at one of these two, so climbing from a relative or an absolute path meets a
    // folder that is there. Counts of folders in the tests include them.
    FolderTree() : failRenames(false) { folders.insert("."); folders.insert("/"); }

    static std::string Above(const std::string& folder)
    {
        // Cuts at the last slash: "/home/p/a" gives "/home/p". A slash at position 0 is kept,
        // since cutting there would leave "", which means the working directory.
        size_t slash = folder.rfind('/');
        if (slash == std::string::npos)
            return ".";
        return slash == 0 ? "/" : folder.substr(0, slash);
    }
    static std::string File(const std::string& folder, const std::string& name)
    {
        return folder.empty() ? name : folder + "/" + name;
    }
    // "" counts as there without being in the set, even once a test has emptied the set.
    bool Has(const std::string& folder) const { return folder.empty() || folders.count(folder); }

    // The size limit plays no part here, and a missing file leaves *data and *problem as they
    // were.
    platform::FileResult Read(const std::string& folder, const std::string& name, size_t, std::string* data,
                              std::string*)
    {
        std::map<std::string, std::string>::iterator f = files.find(File(folder, name));
        if (f == files.end())
            return platform::FILE_MISSING;
        *data = f->second;
        return platform::FILE_READ;
    }
    // Fails, and logs nothing, when the folder is not there: whoever writes must have made it
    // first. *created is worked out before the contents are stored, because the map's [] adds the
    // name and would make a new file look old.
    bool Write(const std::string& folder, const std::string& name, const std::string& data, bool* created,
               std::string* problem)
    {
        if (!Has(folder)) {
            *problem = "no folder " + folder;
            return false;
        }
        *created = files.count(File(folder, name)) == 0;
        files[File(folder, name)] = data;
        steps.push_back("wrote " + File(folder, name));
        return true;
    }
    // Removing a name that is not there succeeds and is logged too.
    bool Remove(const std::string& folder, const std::string& name, std::string*)
    {
        files.erase(File(folder, name));
        steps.push_back("removed " + File(folder, name));
        return true;
    }
    bool Rename(const std::string& folder, const std::string& from, const std::string& to,
                std::string* problem)
    {
        if (failRenames || !files.count(File(folder, from))) {
            *problem = "cannot rename " + from;
            return false;
        }
        // The contents are copied before the old name goes, and replace whatever had the new name.
        files[File(folder, to)] = files[File(folder, from)];
        files.erase(File(folder, from));
        steps.push_back("renamed " + File(folder, from));
        return true;
    }
    // Makes one level only. Asked for "/a/b" without "/a" it answers FOLDER_NO_PARENT and leaves
    // *problem alone, so the caller has to climb and come back down. A refusal is looked for first
    // and so wins over the other answers; only a folder really made is logged.
    platform::FolderResult MakeFolder(const std::string& folder, std::string* problem)
    {
        if (refuseMakes.count(folder)) {
            *problem = "cannot use " + folder + ": Not a directory";
            return platform::FOLDER_FAILED;
        }
        if (folders.count(folder))
            return platform::FOLDER_THERE;
        if (!folders.count(Above(folder)))
            return platform::FOLDER_NO_PARENT;
        folders.insert(folder);
        steps.push_back("made " + folder);
        return platform::FOLDER_MADE;
    }
    // A sync that fails leaves no step in the log. Whether the folder exists is not asked, so ""
    // can be synced as well.
    bool SyncFolder(const std::string& folder, std::string* problem)
    {
        if (failSyncs.count(folder)) {
            *problem = "cannot sync " + folder + ": Input/output error";
            return false;
        }
        steps.push_back("synced " + folder);
        return true;
    }
    bool List(const std::string&, std::vector<std::string>*, std::string*) { return true; }
    platform::LockResult Lock(const std::string&, int*, std::string*) { return platform::LOCK_TAKEN; }
    void Unlock(int) {}

    // Where a step is in the log, or -1.
    int At(const std::string& step) const
    {
        std::vector<std::string>::const_iterator s = std::find(steps.begin(), steps.end(), step);
        return s == steps.end() ? -1 : (int)(s - steps.begin());
    }
};

// The order is read from the log by index: each folder made after the one above it, then its name
// flushed into that one, then the file written, then the file's own folder flushed.
TEST(DiskFolder, AWriteMakesTheMissingFoldersEachFlushedIntoTheOneAbove)
{
    const struct {
        const char* name;
        std::vector<std::string> there; // folders that exist before
        std::string path;
        std::vector<std::string> made;  // in the order made
    } cases[] = {
        {"three missing", {"/home", "/home/p"}, "/home/p/.local/state/zarnel",
         {"/home/p/.local", "/home/p/.local/state", "/home/p/.local/state/zarnel"}},
        {"one at the top", {}, "/zarnel", {"/zarnel"}},
        {"relative to the working directory", {}, "saves/zarnel", {"saves", "saves/zarnel"}},
        {"there already", {"/home"}, "/home", {}},
        {"the working directory", {}, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FolderTree tree;
        tree.folders.insert(c.there.begin(), c.there.end());
        DiskFolder folder(&tree, c.path);
        std::string problem;
        ASSERT_TRUE(folder.Write("game.0", "seq 1\n", &problem)) << problem;
        EXPECT_EQ(tree.files[FolderTree::File(c.path, "game.0")], "seq 1\n");

        int wrote = tree.At("wrote " + FolderTree::File(c.path, "game.0"));
        // Below any index, and equal to what At gives for a step not found, so a folder that was
        // not made at all fails the first comparison too.
        int made = -1;
        for (const std::string& f : c.made) {
            int now = tree.At("made " + f);
            EXPECT_GT(now, made) << f << " made, after the folder above it";
            // At finds the first such step, so this also demands that the folder above was not
            // flushed before the new name was in it. For "saves" that folder is ".", for "/zarnel"
            // it is "/".
            int synced = tree.At("synced " + FolderTree::Above(f));
            EXPECT_GT(synced, now) << f << "'s name flushed into " << FolderTree::Above(f);
            EXPECT_LT(synced, wrote) << "before the file is written";
            made = now;
        }
        // Catches folders made beyond those expected, which the loop above would not notice; for
        // the last two cases the count must be 0.
        EXPECT_EQ(std::count_if(tree.steps.begin(), tree.steps.end(),
                                [](const std::string& s) { return s.compare(0, 5, "made ") == 0; }),
                  (long)c.made.size());
        // The file's new name, flushed into its own folder.
        EXPECT_GT(tree.At("synced " + c.path), wrote);
    }
}

// "/home/p" is there, "a" and "b" below it are not. Making "a" needs a flush of "/home/p", making
// "b" one of "/home/p/a", so each case stops the work at a different step. The problem must come
// through word for word.
TEST(DiskFolder, AFailureOnTheWayIsTheWritesAndWritesNothing)
{
    const struct {
        const char* name;
        std::set<std::string> failSyncs, refuseMakes;
        const char* problem;
    } cases[] = {
        {"a folder above cannot be flushed", {"/home/p"}, {}, "cannot sync /home/p: Input/output error"},
        {"one in the middle cannot be flushed", {"/home/p/a"}, {}, "cannot sync /home/p/a: Input/output error"},
        {"a file where a folder should be", {}, {"/home/p/a"}, "cannot use /home/p/a: Not a directory"},
        {"a file where the folder should be", {}, {"/home/p/a/b"}, "cannot use /home/p/a/b: Not a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FolderTree tree;
        tree.folders.insert("/home");
        tree.folders.insert("/home/p");
        tree.failSyncs = c.failSyncs;
        tree.refuseMakes = c.refuseMakes;
        DiskFolder folder(&tree, "/home/p/a/b");
        std::string problem;
        EXPECT_FALSE(folder.Write("game.0", "seq 1\n", &problem));
        EXPECT_EQ(problem, c.problem);
        EXPECT_TRUE(tree.files.empty());
    }

    // A path that never reaches a folder that is there (as on a file system
    // that always says the folder above is missing) is refused, not
    // followed for ever.
    FolderTree tree;
    // Without "." and "/" no folder has one above it, so MakeFolder answers FOLDER_NO_PARENT at
    // every level.
    tree.folders.clear();
    std::string deep = "top";
    for (int i = 0; i < 1000; i++)
        deep += "/x";
    DiskFolder folder(&tree, deep);
    std::string problem;
    EXPECT_FALSE(folder.Write("game.0", "seq 1\n", &problem));
    // The tree writes no problem with FOLDER_NO_PARENT, so these words have to come from
    // DiskFolder itself.
    EXPECT_EQ(problem.compare(0, 11, "cannot make"), 0) << problem;
    EXPECT_TRUE(tree.files.empty());
}

// The bound on the climb, from both sides. With 102 missing, the folder and the hundred above it
// are d102 up to d2, and d2 still lacks its parent: the climb ends there, though d1 could have
// been made under "/".
TEST(DiskFolder, TheFolderAndAHundredMissingAboveItAreMadeButNoMore)
{
    for (int missing : {101, 102}) {
        SCOPED_TRACE(testing::Message() << missing << " missing");
        FolderTree tree;
        std::string path;
        for (int i = 1; i <= missing; i++)
            path += "/d" + std::to_string(i);
        DiskFolder folder(&tree, path);
        std::string problem;
        EXPECT_EQ(folder.Write("game.0", "seq 1\n", &problem), missing == 101) << problem;
        // The 2 are "." and "/". Past the bound not even the upper folders are made: the refusal
        // comes before anything is changed.
        EXPECT_EQ(tree.folders.size(), missing == 101 ? 2u + 101 : 2u);
        EXPECT_EQ(tree.files.size(), missing == 101 ? 1u : 0u);
        if (missing == 102) {
            EXPECT_EQ(problem, "cannot make /d1/d2");
        }
    }
}

// The same rule as for a write: the new state of the names counts only when the folder holding
// them is flushed, and a failed flush fails the whole call.
TEST(DiskFolder, ARemovalOrARenameCountsOnceItsFolderIsFlushed)
{
    FolderTree tree;
    tree.folders.insert("/s");
    tree.files["/s/game.0"] = "seq 1\n";
    DiskFolder folder(&tree, "/s");
    std::string problem;
    ASSERT_TRUE(folder.Rename("game.0", "game.0.bad.1", &problem)) << problem;
    EXPECT_GT(tree.At("synced /s"), tree.At("renamed /s/game.0"));
    // At finds the first match, so the flush of the rename would otherwise be taken for that of
    // the removal.
    tree.steps.clear();
    ASSERT_TRUE(folder.Remove("game.0.bad.1", &problem)) << problem;
    EXPECT_GT(tree.At("synced /s"), tree.At("removed /s/game.0.bad.1"));

    tree.files["/s/game.1"] = "seq 2\n";
    // The tree does carry out both steps below; only the flush after them fails. So game.1 is gone
    // by the end, although each call reports failure.
    tree.failSyncs.insert("/s");
    EXPECT_FALSE(folder.Rename("game.1", "game.1.bad.1", &problem));
    EXPECT_FALSE(folder.Remove("game.1.bad.1", &problem));
    EXPECT_EQ(problem, "cannot sync /s: Input/output error");

    tree.failSyncs.clear();
    tree.failRenames = true;
    // Emptied so that the text checked below can only come from this rename, not from the failed
    // sync before it.
    problem.clear();
    EXPECT_FALSE(folder.Rename("game.1", "game.1.bad.2", &problem));
    EXPECT_EQ(problem, "cannot rename game.1");
}

} // namespace
