// The machine's own files (the console's and the desktop's), on real files
// in a folder of the test's own: what each step leaves on the disk, what it
// says when it cannot, and that none of them leaves a descriptor open.
#include <gtest/gtest.h>

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files.h"

namespace {

// A file that cannot be opened gives "", the same as an empty one; tests that must tell them apart
// ask Exists.
std::string Contents(const std::string& path)
{
    std::ifstream in(path.c_str(), std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// Truncates what was there. The stream is closed, and so written out, when it goes out of scope at
// the return.
void Put(const std::string& path, const std::string& text)
{
    std::ofstream out(path.c_str(), std::ios::binary | std::ios::trunc);
    out << text;
}

bool Exists(const std::string& path)
{
    // lstat does not follow links, so a link counts as there whatever it points to.
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

// The descriptors this process holds open.
int OpenDescriptors()
{
    // The count takes in ".", ".." and the descriptor opendir itself uses: with 0, 1 and 2 open it
    // is 6. The surplus is the same at each call, so only the difference between two counts means
    // anything.
    DIR* dir = opendir("/proc/self/fd");
    if (!dir)
        return -1;
    int count = 0;
    while (readdir(dir))
        count++;
    closedir(dir);
    return count;
}

// From now on, in this process, the kernel answers every call of `call`
// with `error`, as a failing disk would. False where system calls cannot be
// filtered (qemu's user mode among them).
bool FailCall(long call, int error)
{
    // Four steps: load the call's number; if it is the one wanted go on to the next step, else
    // skip one; answer with the error; let the call through. The jump's last two numbers are how
    // many steps to skip when equal and when not.
    struct sock_filter program[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, (unsigned)call, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ((unsigned)error & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    struct sock_fprog filter = {(unsigned short)(sizeof program / sizeof program[0]), program};
    // The first prctl must come first: without it the kernel refuses a filter from a process that
    // has no special rights. A filter cannot be taken off again, so this is called only in child
    // processes that end soon after.
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

bool CallsCanBeFailed()
{
    // Tried in a child, so that the filter goes away with it. _exit leaves without running the
    // exit handlers or flushing the buffers copied from the parent. A fork that fails, or a child
    // killed by a signal, counts as no.
    pid_t child = fork();
    if (child == 0)
        _exit(FailCall(__NR_getdents64, EIO) ? 0 : 1);
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The lowest descriptor number free.
int LowestFree()
{
    // open gives the lowest number not in use, so two equal answers around a step show that it
    // left no descriptor open below that number. Unlike OpenDescriptors it reads no folder, so it
    // still works where reading folders is made to fail.
    int fd = open("/dev/null", O_RDONLY);
    close(fd);
    return fd;
}

// A folder of the test's own, and the machine's files. Whatever a test
// does, it ends with the descriptors it began with.
class MachineFiles : public ::testing::Test {
protected:
    MachineFiles() : files(platform::MachineFiles())
    {
        const char* root = getenv("ZARNEL_KIT_ROOT");
        // mkdtemp puts the real name over the six X's in place, hence the writable pointer into
        // the string. An empty variable counts as unset.
        folder = std::string(root && root[0] ? root : "/tmp") + "/zarnel-files-XXXXXX";
        EXPECT_TRUE(mkdtemp(&folder[0]));
    }
    // Counted after the constructor, just before the test's body; TearDown compares before it
    // starts the shell.
    void SetUp() override { descriptors = OpenDescriptors(); }
    void TearDown() override
    {
        EXPECT_EQ(OpenDescriptors(), descriptors) << "a descriptor was left open";
        // rm removes the links some tests make to devices, not the devices they point to.
        EXPECT_EQ(system(("rm -rf '" + folder + "'").c_str()), 0);
    }

    std::string At(const std::string& name) const { return folder + "/" + name; }

    platform::Files* files;
    std::string folder;
    int descriptors;
};

// The working directory changed for a while, as a game started elsewhere
// finds it.
class InFolder {
public:
    // getcwd with a null buffer allocates one of the right size, which has to be freed. The
    // working directory belongs to the whole process, so the destructor must put it back before
    // other tests use it.
    explicit InFolder(const std::string& folder)
    {
        char* here = getcwd(nullptr, 0);
        before = here;
        free(here);
        EXPECT_EQ(chdir(folder.c_str()), 0);
    }
    ~InFolder() { EXPECT_EQ(chdir(before.c_str()), 0); }

private:
    std::string before;
};

// Each case lays out its own name, "case-" and its index, so later checks can return to one:
// case-0 is the plain file, case-8 the link to itself. The limit is inclusive: 64 bytes pass a
// limit of 64, 65 do not.
TEST_F(MachineFiles, ReadGivesTheWholeFileOrSaysWhatIsThere)
{
    const std::string longer(10000, 'z'); // more than one step of the reads
    const struct {
        const char* name;
        std::function<void(const std::string& path)> make;
        size_t maxBytes;
        platform::FileResult result;
        std::string data;   // when read
        const char* says;   // in the problem, when not
    } cases[] = {
        {"a file", [](const std::string& p) { Put(p, "seq 7\n"); }, 100, platform::FILE_READ, "seq 7\n", ""},
        {"an empty file", [](const std::string& p) { Put(p, ""); }, 100, platform::FILE_READ, "", ""},
        {"exactly the most bytes", [](const std::string& p) { Put(p, std::string(64, 'x')); }, 64,
         platform::FILE_READ, std::string(64, 'x'), ""},
        {"a byte past the most", [](const std::string& p) { Put(p, std::string(65, 'x')); }, 64,
         platform::FILE_UNFIT, "", "is larger than any save"},
        {"a long file", [&](const std::string& p) { Put(p, longer); }, 1 << 20, platform::FILE_READ, longer,
         ""},
        {"nothing", [](const std::string&) {}, 100, platform::FILE_MISSING, "", ""},
        {"a folder", [](const std::string& p) { mkdir(p.c_str(), 0700); }, 100, platform::FILE_UNFIT, "",
         " is a folder"},
        {"a device", [](const std::string& p) { EXPECT_EQ(symlink("/dev/null", p.c_str()), 0); }, 100,
         platform::FILE_UNFIT, "", " is not a plain file"},
        {"a link to itself", [](const std::string& p) { EXPECT_EQ(symlink(p.c_str(), p.c_str()), 0); }, 100,
         platform::FILE_FAILED, "", "cannot open "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string name = std::string("case-") + std::to_string(&c - cases);
        c.make(At(name));
        // Filled beforehand, so a read that added to the string, or left it alone for an empty
        // file, would show.
        std::string data = "left from before", problem;
        platform::FileResult result = files->Read(folder, name, c.maxBytes, &data, &problem);
        EXPECT_EQ(result, c.result) << problem;
        if (c.result == platform::FILE_READ) {
            // Compared as a bool so that a failure prints a size, not ten thousand letters.
            EXPECT_TRUE(data == c.data) << data.size() << " bytes";
        } else if (c.result != platform::FILE_MISSING) {
            EXPECT_NE(problem.find(c.says), std::string::npos) << problem;
            EXPECT_NE(problem.find(At(name)), std::string::npos) << problem;
        }
    }
    std::string data, problem;
    // The open fails here because a part of the path is not a folder, which has to count as
    // missing, just as a name that is not there does.
    EXPECT_EQ(files->Read(At("case-0"), "x", 100, &data, &problem), platform::FILE_MISSING)
        << "a name under a file: no folder, so nothing saved";
    // Why an open failed: this one loops.
    files->Read(folder, "case-8", 100, &data, &problem);
    EXPECT_NE(problem.find(strerror(ELOOP)), std::string::npos) << problem;
}

// A file whose size says nothing of its contents (as those of /proc, or
// one that grows while it is read) is read to its end all the same.
TEST_F(MachineFiles, ReadGoesOnToTheEndWhateverTheSizeSaid)
{
    // The size is 0 though there is text to read. A reader that trusted the size would return
    // nothing, and a limit checked against the size alone would let everything pass.
    struct stat info;
    ASSERT_EQ(stat("/proc/self/cmdline", &info), 0);
    ASSERT_EQ(info.st_size, 0);
    std::string expected = Contents("/proc/self/cmdline");
    // Makes sure that the limits of one byte less and of 1 further down really are too small.
    ASSERT_GT(expected.size(), 10u);
    std::string data, problem;
    ASSERT_EQ(files->Read("/proc/self", "cmdline", 1 << 20, &data, &problem), platform::FILE_READ) << problem;
    EXPECT_TRUE(data == expected) << data.size() << " bytes of " << expected.size();
    // One byte short of the contents is already too little, and the exact length is enough: the
    // limit goes by the bytes that come, not by the size reported.
    EXPECT_EQ(files->Read("/proc/self", "cmdline", expected.size() - 1, &data, &problem),
              platform::FILE_UNFIT);
    EXPECT_EQ(files->Read("/proc/self", "cmdline", expected.size(), &data, &problem), platform::FILE_READ);
    EXPECT_TRUE(data == expected);
    EXPECT_EQ(files->Read("/proc/self", "cmdline", 1, &data, &problem), platform::FILE_UNFIT);
}

// A plain file that opens but cannot be read: this process's memory, read
// from address 0, which nothing maps.
TEST_F(MachineFiles, AReadThatFailsSaysWhy)
{
    std::string data = "left from before", problem;
    // The open succeeds and the first read fails, so the text must say "cannot read", not "cannot
    // open". TearDown then sees whether the descriptor was closed on this path.
    ASSERT_EQ(files->Read("/proc/self", "mem", 1000, &data, &problem), platform::FILE_FAILED);
    EXPECT_EQ(problem, std::string("cannot read /proc/self/mem: ") + strerror(EIO));
}

TEST_F(MachineFiles, WriteReplacesTheContentsAndSaysWhetherTheNameIsNew)
{
    ASSERT_EQ(mkdir(At("d").c_str(), 0700), 0);
    const struct {
        const char* name;
        std::string folder;   // written into
        std::string before;   // the file's contents before, if any
        std::string data;
    } cases[] = {
        {"a new file", folder, "", "seq 1\n"},
        {"over a longer one", folder, std::string(5000, 'o'), "seq 2\n"},
        {"one byte", folder, "", "x"},
        {"a long file", folder, "", std::string(300000, 'w')},
        {"in a folder of one letter", At("d"), "", "in d\n"},
        {"in a folder written with its slash", At("d") + "/", "old", "in d/\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string name = std::string("case-") + std::to_string(&c - cases);
        // The test's own path gets a slash only where the folder lacks one, so "d" and "d/" both
        // lead to a file directly in d.
        std::string path = c.folder + (c.folder[c.folder.size() - 1] == '/' ? "" : "/") + name;
        if (!c.before.empty())
            Put(path, c.before);
        // Starts as the opposite of what is expected, so Write has to set it in both directions.
        bool created = c.before.empty() ? false : true;
        std::string problem;
        // A read of a missing name just before, as a start does.
        std::string data;
        // The failed open can leave errno set; what Write says about a new name must not depend on
        // that.
        ASSERT_EQ(files->Read(c.folder, "missing", 100, &data, &problem), platform::FILE_MISSING);
        ASSERT_TRUE(files->Write(c.folder, name, c.data, &created, &problem)) << problem;
        EXPECT_EQ(created, c.before.empty());
        // With 5000 old bytes under 6 new ones, a file not cut short would still end in the old
        // letters.
        EXPECT_TRUE(Contents(path) == c.data);
    }

    // The working directory, as an empty folder.
    {
        // From here to the end of the block relative names lead into d, and "" has to mean that
        // folder for Write, Read and SyncFolder alike.
        InFolder there(At("d"));
        bool created = false;
        std::string problem;
        ASSERT_TRUE(files->Write("", "here", "here\n", &created, &problem)) << problem;
        EXPECT_TRUE(created);
        std::string data;
        EXPECT_EQ(files->Read("", "here", 100, &data, &problem), platform::FILE_READ);
        EXPECT_EQ(data, "here\n");
        EXPECT_TRUE(files->SyncFolder("", &problem)) << problem;
    }
    // Read by its full name once the old working directory is back, which shows that the file
    // really went into d.
    EXPECT_EQ(Contents(At("d/here")), "here\n");
}

// The links lead Write to devices that fail at different steps: /dev/full refuses the bytes,
// /dev/null takes them but cannot be synced. This works because Write opens the given name itself
// and follows the link.
TEST_F(MachineFiles, AWriteThatCannotBeDoneSaysWhy)
{
    ASSERT_EQ(symlink("/dev/full", At("full").c_str()), 0);
    ASSERT_EQ(symlink("/dev/null", At("null").c_str()), 0);
    const struct {
        const char* name;
        std::string folder;
        std::string file;
        const char* says;
    } cases[] = {
        {"no such folder", At("missing"), "game.0", strerror(ENOENT)},
        {"a full disk", folder, "full", strerror(ENOSPC)},
        // It takes every byte, but cannot be flushed: nothing is kept.
        {"a device that cannot be synced", folder, "null", strerror(EINVAL)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts true, so a failed write has to clear it, even one that got as far as opening the
        // file.
        bool created = true;
        std::string problem;
        EXPECT_FALSE(files->Write(c.folder, c.file, "seq 1\n", &created, &problem));
        EXPECT_FALSE(created);
        EXPECT_EQ(problem.find("cannot write " + c.folder + "/" + c.file + ": "), 0u) << problem;
        EXPECT_NE(problem.find(c.says), std::string::npos) << problem;
    }
    // Write does not make the folder it lacks; that is left to MakeFolder.
    EXPECT_FALSE(Exists(At("missing")));
}

TEST_F(MachineFiles, RemoveRenameAndList)
{
    Put(At("a"), "a");
    Put(At("b"), "b");
    ASSERT_EQ(mkdir(At("empty").c_str(), 0700), 0);
    ASSERT_EQ(mkdir(At("full").c_str(), 0700), 0);
    Put(At("full/x"), "x");

    // List replaces what the vector held. It gives folders as well as files, but not "." and "..",
    // and in no set order, hence the sort.
    std::vector<std::string> names = {"left from before"};
    std::string problem;
    ASSERT_TRUE(files->List(folder, &names, &problem)) << problem;
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "empty", "full"}));

    // Rename replaces what has the new name.
    ASSERT_TRUE(files->Rename(folder, "a", "b", &problem)) << problem;
    EXPECT_FALSE(Exists(At("a")));
    EXPECT_EQ(Contents(At("b")), "a");
    // "a" went away with the rename before, so there is nothing left to rename.
    EXPECT_FALSE(files->Rename(folder, "a", "c", &problem));
    EXPECT_EQ(problem.find("cannot rename " + At("a") + ": "), 0u) << problem;

    // Remove: a file, nothing, the empty folder a set-aside copy once was.
    EXPECT_TRUE(files->Remove(folder, "b", &problem)) << problem;
    EXPECT_TRUE(files->Remove(folder, "b", &problem)) << "nothing there is no failure";
    EXPECT_TRUE(files->Remove(folder, "empty", &problem)) << problem;
    EXPECT_FALSE(Exists(At("b")) || Exists(At("empty")));
    problem.clear();
    // Only an empty folder can be removed; one with a file in it stays, file and all.
    EXPECT_FALSE(files->Remove(folder, "full", &problem));
    EXPECT_EQ(problem.find("cannot remove " + At("full") + ": "), 0u) << problem;
    EXPECT_TRUE(Exists(At("full/x")));

    ASSERT_TRUE(files->List(folder, &names, &problem)) << problem;
    EXPECT_EQ(names, (std::vector<std::string>{"full"}));
    // names still holds "full" from the call before, so success here also means that it was
    // emptied.
    ASSERT_TRUE(files->List(At("missing"), &names, &problem)) << "no folder holds no names";
    EXPECT_TRUE(names.empty());
    // A file in the folder's place is a failure for List, though Read takes a name under a file as
    // simply missing.
    EXPECT_FALSE(files->List(At("full/x"), &names, &problem));
    EXPECT_EQ(problem.find("cannot list " + At("full/x") + ": "), 0u) << problem;
}

TEST_F(MachineFiles, FoldersAreMadeOnceForTheirOwnerAndSynced)
{
    std::string problem;
    EXPECT_EQ(files->MakeFolder(At("state"), &problem), platform::FOLDER_MADE) << problem;
    struct stat info;
    ASSERT_EQ(stat(At("state").c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // No rights for group or others: the saves in it are the owner's alone.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(files->MakeFolder(At("state"), &problem), platform::FOLDER_THERE);
    // One level at a time: the missing folder above is reported, not made.
    EXPECT_EQ(files->MakeFolder(At("missing/state"), &problem), platform::FOLDER_NO_PARENT);
    EXPECT_FALSE(Exists(At("missing")));
    Put(At("file"), "in the way");
    // A name already taken may be a folder or something else, and the two need different answers:
    // FOLDER_THERE above, a failure here.
    EXPECT_EQ(files->MakeFolder(At("file"), &problem), platform::FOLDER_FAILED);
    EXPECT_EQ(problem, "cannot use " + At("file") + ": " + strerror(ENOTDIR));

    EXPECT_TRUE(files->SyncFolder(At("state"), &problem)) << problem;
    EXPECT_TRUE(files->SyncFolder(At("missing"), &problem)) << "no folder holds no names to flush";
    // Write treats the same inability to sync as a failure, since there it is the file's own bytes
    // that may be lost.
    EXPECT_TRUE(files->SyncFolder("/proc", &problem)) << "a folder that cannot be synced at all, as on FAT, is as synced as it gets";
    problem.clear();
    EXPECT_FALSE(files->SyncFolder(At("file"), &problem));
    EXPECT_EQ(problem, "cannot sync " + At("file") + ": " + strerror(ENOTDIR));
}

// What a failing disk says at each step after the open, in a child process
// whose kernel fails that step's call: the step says it failed, and why, and
// leaves nothing open or listed. The child prints the problem and exits 1.
using MachineFilesDeathTest = MachineFiles;

// A filter lasts as long as its process, so each case runs in a child of its own and the next
// begins without it. A step returns true when something went wrong with its way of failing.
TEST_F(MachineFilesDeathTest, ADiskThatFailsAfterTheOpenIsSaidToFail)
{
    if (!CallsCanBeFailed())
        GTEST_SKIP() << "no system call filters here";
    const std::string at = folder;
    platform::Files* machine = files;
    Put(At("a"), "a");
    const struct {
        const char* name;
        long call;
        std::function<bool(std::string* problem)> step; // false when it failed as it should
        std::string says;
    } cases[] = {
        {"a folder's list", __NR_getdents64,
         [&](std::string* problem) {
             std::vector<std::string> names = {"left from before"};
             int free = LowestFree();
             bool listed = machine->List(at, &names, problem);
             // Wrong if the list claims success, keeps old or partial names, or leaves the folder
             // open. The lock's step below checks its handle and descriptor in the same manner.
             return listed || !names.empty() || LowestFree() != free;
         },
         "cannot list " + folder + ": "},
        {"a folder's sync", __NR_fsync, [&](std::string* problem) { return machine->SyncFolder(at, problem); },
         "cannot sync " + folder + ": "},
        {"a save's last close", __NR_close,
         [&](std::string* problem) {
             // The bytes are written and synced by then, yet a close that fails must still fail
             // the save. LowestFree is no help here, as its own close would fail as well.
             bool created = false;
             return machine->Write(at, "game.0", "seq 1\n", &created, problem);
         },
         "cannot write " + At("game.0") + ": "},
        {"the lock", __NR_flock,
         [&](std::string* problem) {
             // An error from the disk must not pass for a lock that someone else holds: the answer
             // is LOCK_UNAVAILABLE, not LOCK_HELD, and the handle stays -1.
             int handle = -1, free = LowestFree();
             platform::LockResult result = machine->Lock(at, &handle, problem);
             return result != platform::LOCK_UNAVAILABLE || handle != -1 || LowestFree() != free;
         },
         "cannot lock " + At("lock") + ": "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Exit code 2 means that the filter could not be set, 3 that the step did wrong, and 1
        // that it failed as it should. The pattern is anchored at both ends, so the problem, with
        // the error's text last, must be all that is printed.
        EXPECT_EXIT(
            {
                std::string problem;
                if (!FailCall(c.call, EIO))
                    _exit(2);
                bool wrong = c.step(&problem);
                fprintf(stderr, "%s\n", problem.c_str());
                _exit(wrong ? 3 : 1);
            },
            testing::ExitedWithCode(1), "^" + c.says + strerror(EIO) + "\n$");
    }
}

// The lock belongs to the opening of the file, not to the process, so a second Lock from the same
// process is refused like one from another program.
TEST_F(MachineFiles, ALockThatCannotBeHadLeavesNothingOpen)
{
    int first = -1, second = -1;
    std::string problem;
    ASSERT_EQ(files->Lock(folder, &first, &problem), platform::LOCK_TAKEN) << problem;
    EXPECT_EQ(files->Lock(folder, &second, &problem), platform::LOCK_HELD);
    EXPECT_EQ(second, -1);
    // Has to close the descriptor as well as give up the lock, or the count in TearDown would be
    // one too high. The refused attempt before it must have closed its own.
    files->Unlock(first);
    // No folder means no lock file to open: this is told apart from a lock that is held, and the
    // handle is left at -1.
    EXPECT_EQ(files->Lock(At("missing"), &second, &problem), platform::LOCK_UNAVAILABLE);
    EXPECT_EQ(problem.find("cannot open " + At("missing") + "/lock: "), 0u) << problem;
    EXPECT_EQ(second, -1);
}

} // namespace
