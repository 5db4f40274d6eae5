/*
 * Checks that a window's size and fullscreen flag survive a save and a load, and that neither
 * direction fails hard: load falls back to the defaults, save returns false. The fixture gives the
 * tests a scratch folder, removed after each one.
 */
#include "platform/render/WindowState.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace wa {
namespace {

namespace fs = std::filesystem;

struct WindowStateTest : ::testing::Test {
    // Only named here, not created: the first test needs save() to make the missing folders
    // itself. The process id keeps parallel runs apart.
    fs::path dir = fs::temp_directory_path() / ("wa-window-state-" + std::to_string(::getpid()));
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    void write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
};

TEST_F(WindowStateTest, SavedStateComesBackAndTheFolderIsMade) {
    const fs::path file = dir / "deep" / "er" / "window.txt";
    WindowState s;
    s.width = 1600;
    s.height = 900;
    s.fullscreen = true;
    ASSERT_TRUE(s.save(file.string()));
    const WindowState back = WindowState::load(file.string());
    EXPECT_EQ(back.width, 1600);
    EXPECT_EQ(back.height, 900);
    EXPECT_TRUE(back.fullscreen);
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
}

TEST_F(WindowStateTest, BadFilesGiveTheDefaults) {
    const fs::path file = dir / "window.txt";
    // One bad number discards the whole line: "800 x600 1" yields 1280 x 720, not a width of 800
    // with a default height.
    for (const char* text :
         {"", "garbage", "800", "99999 99999 0", "100 50 0", "-800 600 0", "800 x600 1"}) {
        write(file, text);
        const WindowState s = WindowState::load(file.string());
        EXPECT_EQ(s.width, 1280) << text;
        EXPECT_EQ(s.height, 720) << text;
        EXPECT_FALSE(s.fullscreen) << text;
    }
    EXPECT_EQ(WindowState::load((dir / "missing.txt").string()).width, 1280);
    EXPECT_EQ(WindowState::load("").width, 1280);
    write(file, "1024 600 7\n");
    EXPECT_FALSE(WindowState::load(file.string()).fullscreen); // only 1 means fullscreen
}

TEST_F(WindowStateTest, UnwritablePlaceIsReportedNotFatal) {
    // A plain file in the folder's place makes creating the folder fail even for a user whom
    // permissions would not stop.
    write(dir / "blocker", "a file where a folder should be");
    WindowState s;
    EXPECT_FALSE(s.save((dir / "blocker" / "window.txt").string()));
    EXPECT_FALSE(s.save(""));
}

} // namespace
} // namespace wa
