// Where the program keeps its profile, log and window size: the XDG folders when set to an
// absolute path, else below HOME.
#include "app/Paths.h"
#include "support/EnvOverride.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace wa {
namespace {

using test::EnvOverride;

TEST(PathsTest, FoldersFollowTheXdgVariablesElseHome) {
    EnvOverride home("HOME", "/home/player");
    {
        EnvOverride data("XDG_DATA_HOME", "/tmp/data-home"), state("XDG_STATE_HOME", "/tmp/st");
        EXPECT_EQ(dataDir(), "/tmp/data-home/wreck-arena");
        EXPECT_EQ(stateDir(), "/tmp/st/wreck-arena");
    }
    for (const char* unusable : {"", "relative/place"}) {
        EnvOverride data("XDG_DATA_HOME", unusable), state("XDG_STATE_HOME", unusable);
        EXPECT_EQ(dataDir(), "/home/player/.local/share/wreck-arena") << unusable;
        EXPECT_EQ(stateDir(), "/home/player/.local/state/wreck-arena") << unusable;
    }
}

} // namespace
} // namespace wa
