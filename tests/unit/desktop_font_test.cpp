/*
 * Checks where FindDesktopFont looks for Vera.ttf: a file in the working directory wins, then the
 * system's fonts, and with neither the result is empty and the string passed in names the places
 * tried. The working directory and FONTCONFIG_FILE belong to the whole process, so the fixture
 * saves both before each test and puts them back after it.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "platform/desktop/font.h"

namespace {

// Runs each test in a fresh empty working directory, with fontconfig either
// the system's or one that knows no fonts. The test binary's own folder
// holds no Vera.ttf.
class DesktopFont : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array.
        char pattern[] = "/tmp/zarnel-font-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        oldDir = cwd;
        ASSERT_EQ(chdir(dir.c_str()), 0);
        const char* old = getenv("FONTCONFIG_FILE");
        // Kept apart from the value, so that a variable set to nothing is not restored as unset.
        hadConfig = old != nullptr;
        if (old)
            oldConfig = old;
    }

    void TearDown() override
    {
        if (hadConfig)
            setenv("FONTCONFIG_FILE", oldConfig.c_str(), 1);
        else
            unsetenv("FONTCONFIG_FILE");
        // Leave the directory before removing it, or the next test's getcwd would fail.
        EXPECT_EQ(chdir(oldDir.c_str()), 0);
        std::string rm = "rm -rf '" + dir + "'";
        EXPECT_EQ(system(rm.c_str()), 0);
    }

    void NoSystemFonts()
    {
        std::string config = dir + "/fonts.conf";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // fontconfig can read it.
        std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
        setenv("FONTCONFIG_FILE", config.c_str(), 1);
    }

    std::string dir, oldDir, oldConfig;
    bool hadConfig = false;
};

TEST_F(DesktopFont, TheWorkingDirectoryComesFirst)
{
    std::ofstream("Vera.ttf") << "not even a font: the game will say so";
    std::string tried;
    EXPECT_EQ(FindDesktopFont(&tried), "Vera.ttf");
    EXPECT_EQ(tried, "");
}

TEST_F(DesktopFont, ThenTheSystemsBitstreamVera)
{
    // A folder of that name is no font.
    ASSERT_EQ(mkdir("Vera.ttf", 0755), 0);
    std::string tried;
    std::string found = FindDesktopFont(&tried);
    // Stops here on an empty result, for which the substr below would throw.
    ASSERT_NE(found, "") << tried;
    EXPECT_EQ(found[0], '/');
    EXPECT_EQ(found.substr(found.rfind('/')), "/Vera.ttf"); // not Bold, Oblique or Mono
    struct stat info;
    EXPECT_EQ(stat(found.c_str(), &info), 0);
}

TEST_F(DesktopFont, NoneFoundNamesThePlacesTried)
{
    NoSystemFonts();
    std::string tried;
    EXPECT_EQ(FindDesktopFont(&tried), "");
    EXPECT_EQ(tried.find('\n'), std::string::npos);
    for (std::string place : {std::string("Vera.ttf"), "working directory (" + dir + ")",
                              std::string("beside the game (/"), std::string("fontconfig")})
        EXPECT_NE(tried.find(place), std::string::npos) << place << " in: " << tried;
}

} // namespace
