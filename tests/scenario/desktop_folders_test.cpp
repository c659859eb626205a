// Where the desktop keeps a player's files when no folder is given: the
// game in progress under $XDG_STATE_HOME, the records under $XDG_DATA_HOME,
// each defaulting under $HOME; with no place for either, play goes on
// without saving, said once.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/game_harness.h"

namespace {

// The environment's variables set (or, for null, unset) for a while.
class Environment {
public:
    void Set(const char* name, const char* value)
    {
        const char* was = getenv(name);
        saved.push_back({name, was ? was : "", was != nullptr});
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~Environment()
    {
        for (size_t i = saved.size(); i-- > 0;) {
            if (saved[i].set)
                setenv(saved[i].name.c_str(), saved[i].value.c_str(), 1);
            else
                unsetenv(saved[i].name.c_str());
        }
    }

private:
    struct Saved {
        std::string name, value;
        bool set;
    };
    std::vector<Saved> saved;
};

bool Exists(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

} // namespace

TEST(DesktopFolders, TheGameAndTheRecordsGoWhereTheEnvironmentSays)
{
    enum { BOTH, DEAL, SETTING };
    GameHarness h(1);
    const std::string root = h.run.folder; // the kit's folder, as a root for these
    const struct {
        const char* what;
        const char* state;  // $XDG_STATE_HOME, or null
        const char* data;   // $XDG_DATA_HOME
        const char* home;   // $HOME
        const char* game;   // where the game goes, under root, or null for nowhere
        const char* records;
        int play;           // what is played: a deal and the info display, a deal alone, a setting alone
    } cases[] = {
        {"both named", "/s", "/d", "/h", "/s/zarnel/game.0", "/d/zarnel/records.0", BOTH},
        {"under the home", nullptr, nullptr, "/h", "/h/.local/state/zarnel/game.0",
         "/h/.local/share/zarnel/records.0", BOTH},
        {"no home", nullptr, nullptr, nullptr, nullptr, nullptr, BOTH},
        {"a state folder but no place for the records", "/s", nullptr, nullptr, nullptr, nullptr, BOTH},
        {"no home, a deal alone", nullptr, nullptr, nullptr, nullptr, nullptr, DEAL},
        {"no home, a setting alone", nullptr, nullptr, nullptr, nullptr, nullptr, SETTING},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string top = root + "/" + std::to_string(&c - cases);
        ASSERT_EQ(mkdir(top.c_str(), 0700), 0);
        std::string state = top + (c.state ? c.state : ""), data = top + (c.data ? c.data : ""),
                    home = top + (c.home ? c.home : "");
        Environment environment;
        environment.Set("XDG_STATE_HOME", c.state ? state.c_str() : nullptr);
        environment.Set("XDG_DATA_HOME", c.data ? data.c_str() : nullptr);
        environment.Set("HOME", c.home ? home.c_str() : nullptr);
        h.game->fileFolder = nullptr;
        testing::internal::CaptureStderr();
        h.run.Restart(1);
        if (c.play == SETTING) {
            h.Tap(BUTTON_SELECT); // More
            for (int i = 0; i < 8 && std::string(h.game->menu->selected->caption) != "Settings"; i++)
                h.Tap(BUTTON_DOWN);
            h.Tap(BUTTON_A);
            h.Tap(BUTTON_A); // how A moves: the records
        } else {
            h.Tap(BUTTON_A); // 6 points: the game
            if (c.play == BOTH)
                h.Tap(BUTTON_SELECT); // the info display: the records and the game
        }
        h.run.Stop();
        std::string said = testing::internal::GetCapturedStderr();
        h.game->fileFolder = h.run.folder.c_str();
        if (c.game) {
            EXPECT_EQ(said, "");
            EXPECT_TRUE(Exists(top + c.game)) << c.game;
            EXPECT_TRUE(Exists(top + c.records)) << c.records;
        } else {
            EXPECT_EQ(said.find("zarnel: cannot save ("), 0u) << said;
            EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
            EXPECT_FALSE(Exists(top + "/s/zarnel/game.0"));
        }
    }
    // The kit removes files only.
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++)
        EXPECT_EQ(system(("rm -rf '" + root + "/" + std::to_string(i) + "'").c_str()), 0);
}
