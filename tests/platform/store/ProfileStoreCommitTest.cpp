// When writes reach the disk: one transaction per frame, checkpoints only at scene
// changes, as another process (or the next run after a crash) would see the file.
#include "platform/store/DiskPeek.h"
#include "platform/store/ProfileStore.h"
#include "platform/store/TempDir.h"

#include "EngineHarness.h"

#include <gtest/gtest.h>

namespace wa {
namespace {

using test::peekOnDisk;

// A snapshot of the files as a power cut would leave them: the main file, and the log
// only when `withLog` is set.
std::filesystem::path snapshot(const std::filesystem::path& file, const std::string& name,
                               bool withLog) {
    const auto copy = file.parent_path() / name;
    std::filesystem::copy_file(file, copy);
    const auto log = file.string() + "-wal";
    if (withLog && std::filesystem::exists(log))
        std::filesystem::copy_file(log, copy.string() + "-wal");
    return copy;
}

TEST(ProfileStoreCommit, WritesOfAFrameReachTheDiskTogetherAtItsEnd) {
    test::TempDir dir;
    const auto file = dir / "profile.db";
    Log log;
    ProfileStore store{log};
    ASSERT_TRUE(store.open(file).ok());

    store.setInt("money", 100);
    store.setInt("lockCar1", 0);
    EXPECT_EQ(store.getInt("money"), 100); // visible to this run at once
    EXPECT_EQ(peekOnDisk(file, "money"), std::nullopt);
    EXPECT_EQ(peekOnDisk(file, "lockCar1"), std::nullopt);

    store.commit();
    EXPECT_EQ(peekOnDisk(file, "money"), "100");
    EXPECT_EQ(peekOnDisk(file, "lockCar1"), "0");

    store.setInt("money", 50);
    EXPECT_EQ(peekOnDisk(file, "money"), "100");
    store.commit();
    EXPECT_EQ(peekOnDisk(file, "money"), "50");
}

TEST(ProfileStoreCommit, ACrashAfterAFrameKeepsItsWrites) {
    test::TempDir dir;
    const auto file = dir / "profile.db";
    Log log;
    ProfileStore store{log};
    ASSERT_TRUE(store.open(file).ok());
    store.setInt("money", 100);
    store.commit();
    store.setInt("money", 999); // the frame the crash interrupts

    const auto crashed = snapshot(file, "crashed.db", true);
    ProfileStore next{log};
    ASSERT_EQ(next.open(crashed).status, StoreOpenResult::Status::Opened);
    EXPECT_EQ(next.getInt("money"), 100);
}

TEST(ProfileStoreCommit, EngineCommitsEachFrameAndCheckpointsOnSceneChange) {
    test::TempDir dir;
    const auto file = dir / "profile.db";
    test::EngineHarness h;
    auto& store = h.engine.addService(std::make_unique<ProfileStore>(h.engine.log()));
    ASSERT_TRUE(store.open(file).ok());
    h.engine.registerScene("next", [](Scene&) {});

    store.setInt("money", 70);
    h.step();
    EXPECT_EQ(peekOnDisk(file, "money"), "70");
    // Committed frames stay in the log: no automatic checkpoint, even after many.
    for (int i = 0; i < 2000; ++i) {
        store.setInt("allKillEnemiesCount", i);
        h.step();
    }
    EXPECT_EQ(peekOnDisk(snapshot(file, "before.db", false), "money"), std::nullopt);

    h.engine.loadScene("next");
    h.step();
    EXPECT_EQ(h.engine.activeSceneName(), "next");
    const auto after = snapshot(file, "after.db", false);
    EXPECT_EQ(peekOnDisk(after, "money"), "70");
    EXPECT_EQ(peekOnDisk(after, "allKillEnemiesCount"), "1999");
}

TEST(ProfileStoreCommit, WritesDuringTheSceneSwitchFrameAreCheckpointedToo) {
    struct WritesOnDestroy : Component {
        ProfileStore* store = nullptr;
        void onDestroy() override { store->setInt("lastWords", 1); }
    };
    test::TempDir dir;
    const auto file = dir / "profile.db";
    test::EngineHarness h;
    auto& store = h.engine.addService(std::make_unique<ProfileStore>(h.engine.log()));
    ASSERT_TRUE(store.open(file).ok());
    h.engine.registerScene("next", [](Scene&) {});
    h.scene().createObject("writer").addComponent<WritesOnDestroy>().store = &store;
    h.step();

    h.engine.loadScene("next");
    h.step();
    EXPECT_EQ(peekOnDisk(snapshot(file, "after.db", false), "lastWords"), "1");
}

TEST(ProfileStoreCommit, CloseLeavesEverythingInTheMainFile) {
    test::TempDir dir;
    const auto file = dir / "profile.db";
    Log log;
    ProfileStore store{log};
    ASSERT_TRUE(store.open(file).ok());
    store.setInt("money", 100);
    store.commit();
    store.setInt("lockCar1", 0); // not yet committed
    store.close();
    const auto copy = snapshot(file, "closed.db", false);
    EXPECT_EQ(peekOnDisk(copy, "money"), "100");
    EXPECT_EQ(peekOnDisk(copy, "lockCar1"), "0");
}

} // namespace
} // namespace wa
