/*
 * Checks that Resources finds texts by a relative path and stays inside its root folder. The
 * fixture builds a small tree in a temporary folder, with one file outside the root as bait, and
 * collects log lines so that tests can tell a logged refusal from a plain miss. The path rule and
 * the search for the root are tested without that tree.
 */
#include "TempDir.h"

#include "platform/core/Log.h"
#include "platform/res/Resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace wa {
namespace {

TEST(ResourcesPath, OnlyRelativePathsInsideTheRootAreSafe) {
    struct Case {
        std::string path;
        bool safe;
    };
    // A ".." between separators is refused even where the path would stay inside the root, as in
    // "a/../b", and a backslash counts as a separator here. The last path needs its explicit
    // length of 17, since a string built without it would end at the zero byte and leave the
    // harmless "WORDS/EN".
    const std::vector<Case> cases = {
        {"WORDS/EN", true},     {"playerList", true},
        {"a/./b", true},        {"..hidden", true}, // a name that merely starts with dots
        {"a/b..", true},        {"", false},
        {"/etc/passwd", false}, {"..", false},
        {"../secret", false},   {"WORDS/../../secret", false},
        {"WORDS/..", false},    {"a/../b", false},
        {"a\\..\\b", false},    {std::string("WORDS/EN\0/../../x", 17), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Resources::isSafePath(c.path), c.safe) << c.path;
}

struct ResourcesFixture : ::testing::Test {
    // The order of these members matters: root is built from outer.path, and resources from root
    // and the address of log.
    test::TempDir outer;
    std::filesystem::path root = outer.path / "resources";
    Log log;
    std::vector<std::string> lines;
    Resources resources{root, &log};

    void SetUp() override {
        log.setHandler([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
        outer.write("resources/WORDS/EN.txt", "'Hello' = 'Hello'\n");
        outer.write("resources/playerList.json", "{}");
        outer.write("resources/plain", "no extension");
        outer.write("secret.txt", "outside the root");
    }
};

TEST_F(ResourcesFixture, FindsAResourceWithOrWithoutItsExtension) {
    EXPECT_EQ(resources.loadText("WORDS/EN"), "'Hello' = 'Hello'\n");
    EXPECT_EQ(resources.loadText("WORDS/EN.txt"), "'Hello' = 'Hello'\n");
    EXPECT_EQ(resources.loadText("playerList"), "{}");
    EXPECT_EQ(resources.loadText("plain"), "no extension");
    EXPECT_EQ(resources.loadText("WORDS/DE"), std::nullopt);
    EXPECT_EQ(resources.loadText("WORDS"), std::nullopt) << "a folder is not a text";
}

TEST_F(ResourcesFixture, NeverReadsOutsideTheRoot) {
    // Without this check, the empty results below could simply mean that the bait was never
    // written.
    ASSERT_TRUE(std::filesystem::exists(outer.path / "secret.txt"));
    EXPECT_EQ(resources.loadText("../secret"), std::nullopt);
    EXPECT_EQ(resources.loadText("WORDS/../../secret.txt"), std::nullopt);
    EXPECT_EQ(resources.loadText((outer.path / "secret.txt").string()), std::nullopt);
    // One line for each of the three refused paths: climbing out directly, climbing out through a
    // subfolder, and an absolute path.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("refused"), std::string::npos);
}

TEST_F(ResourcesFixture, RefusesATextLargerThanTheLimit) {
    outer.write("resources/huge.txt", "x");
    // Growing the file on disk reaches one byte over the limit without building a text of that
    // size in memory.
    std::filesystem::resize_file(root / "huge.txt", Resources::kMaxTextBytes + 1);
    EXPECT_EQ(resources.loadText("huge"), std::nullopt);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("too large"), std::string::npos);
}

TEST_F(ResourcesFixture, SetRootSwitchesFolders) {
    // The new root is the parent of the old one, so the former bait becomes readable, while
    // WORDS/EN now lies under resources/ and is no longer found.
    resources.setRoot(outer.path);
    EXPECT_EQ(resources.loadText("secret"), "outside the root");
    EXPECT_EQ(resources.loadText("WORDS/EN"), std::nullopt);
}

TEST(ResourcesRoot, TheProgramsEnvironmentVariableOverridesTheSearchWhenSet) {
    const ResourceSearch search{"WA_TEST_RESOURCES", "some-game"};
    ::setenv("WA_TEST_RESOURCES", "/some/where", 1);
    EXPECT_EQ(Resources::findRoot(search), std::filesystem::path("/some/where"));
    EXPECT_NE(Resources::findRoot({}), std::filesystem::path("/some/where"))
        << "a search that names no variable reads none";

    // Empty counts as unset: the search falls through to a folder that exists (this test
    // program has no resources beside it, so the source tree's).
    ::setenv("WA_TEST_RESOURCES", "", 1);
    const auto found = Resources::findRoot(search);
    // Which folder is found depends on where the program runs, so only its existence is checked.
    EXPECT_TRUE(std::filesystem::is_directory(found)) << found;
    ::unsetenv("WA_TEST_RESOURCES");
}

} // namespace
} // namespace wa
