// Values by key: defaults, kinds, exact round trips and persistence across runs.
#include "platform/store/ProfileStore.h"
#include "platform/store/TempDir.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace wa {
namespace {

// Member order matters here: file is built from dir and store from log, so both sources come
// first. Destruction runs backwards, so the store lets go of its file before dir removes the
// folder.
class ProfileStoreValues : public ::testing::Test {
protected:
    // A fatal assertion in SetUp makes gtest skip the test body, so the tests can take an open
    // store for granted.
    void SetUp() override { ASSERT_TRUE(store.open(file).ok()); }
    // Ends one run and starts the next on the same file. Status Opened is demanded rather than
    // ok(), so a run that fell back to some other outcome fails here even if the store is usable.
    void reopen() {
        store.close();
        ASSERT_EQ(store.open(file).status, StoreOpenResult::Status::Opened);
    }

    test::TempDir dir;
    std::filesystem::path file = dir / "profile.db";
    Log log;
    ProfileStore store{log};
};

TEST_F(ProfileStoreValues, AbsentKeysReadTheirKindsDefault) {
    EXPECT_EQ(store.getInt("money"), 0);
    EXPECT_EQ(store.getFloat("soundVolume"), 0.f);
    EXPECT_EQ(store.getString("nickName"), "");
    // An empty key is accepted in a read and behaves as an absent one.
    EXPECT_EQ(store.getInt(""), 0);
}

TEST_F(ProfileStoreValues, KeysAreExactAndCaseSensitive) {
    store.setInt("money", 7);
    EXPECT_EQ(store.getInt("Money"), 0);
    EXPECT_EQ(store.getInt("money "), 0);
    EXPECT_EQ(store.getInt("mone"), 0);
    EXPECT_EQ(store.getInt("money"), 7);
}

// What each kind of read returns after one write; a read of another kind gives that
// kind's default rather than a reinterpretation.
TEST_F(ProfileStoreValues, ReadOfAnotherKindGivesItsDefault) {
    struct Case {
        const char* name;
        std::function<void(ProfileStore&)> write;
        int asInt;
        float asFloat;
        std::string asString;
    };
    // The cases share the key "k" and one store, so each case after the first also overwrites what
    // the case before it left. In "float", getInt must give 0 although "int" stored 42 under the
    // same key.
    const Case cases[] = {
        {"int", [](ProfileStore& s) { s.setInt("k", 42); }, 42, 0.f, ""},
        {"float", [](ProfileStore& s) { s.setFloat("k", 2.f); }, 0, 2.f, ""},
        {"digits", [](ProfileStore& s) { s.setString("k", "12"); }, 0, 0.f, "12"},
        {"int then string",
         [](ProfileStore& s) {
             s.setInt("k", 5);
             s.setString("k", "x");
         },
         0, 0.f, "x"},
        {"string then float",
         [](ProfileStore& s) {
             s.setString("k", "x");
             s.setFloat("k", 0.5f);
         },
         0, 0.5f, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.write(store);
        for (int pass = 0; pass < 2; ++pass) {
            SCOPED_TRACE(pass == 0 ? "same run" : "after reopening");
            EXPECT_EQ(store.getInt("k"), c.asInt);
            EXPECT_EQ(store.getFloat("k"), c.asFloat);
            EXPECT_EQ(store.getString("k"), c.asString);
            // The first reopen makes the second pass read from the file. The second one leaves the
            // store open for the next case.
            reopen();
        }
    }
}

TEST_F(ProfileStoreValues, ValuesComeBackExactly) {
    // The extremes of int and values on both sides of zero, 200 and -200 being too wide for one
    // signed byte.
    const int ints[] = {0, -1, 1, INT_MIN, INT_MAX, 200, -200};
    const float floats[] = {0.1f, 0.5f, -3.25f, 1e-30f, 3.4e38f, 123456.79f};
    // The string with a zero byte needs its length of 10 given, since a bare literal would end at
    // "nul". The quotes and the SQL text must be stored as plain data.
    const std::string strings[] = {"",
                                   "Black Rider",
                                   "it's \"quoted\"; DROP TABLE prefs; --",
                                   "Ник 名前 이름",
                                   std::string("nul\0inside", 10),
                                   std::string(100000, 'x')};
    // Prefix and index make the keys, i0, f0, s0 and so on, so the three kinds do not overwrite
    // one another.
    for (int i = 0; i < static_cast<int>(std::size(ints)); ++i)
        store.setInt("i" + std::to_string(i), ints[i]);
    for (int i = 0; i < static_cast<int>(std::size(floats)); ++i)
        store.setFloat("f" + std::to_string(i), floats[i]);
    for (int i = 0; i < static_cast<int>(std::size(strings)); ++i)
        store.setString("s" + std::to_string(i), strings[i]);

    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "same run" : "after reopening");
        for (int i = 0; i < static_cast<int>(std::size(ints)); ++i)
            EXPECT_EQ(store.getInt("i" + std::to_string(i)), ints[i]);
        // Floats are compared with EXPECT_EQ on purpose: a value stored through rounded text would
        // differ in its last bits.
        for (int i = 0; i < static_cast<int>(std::size(floats)); ++i)
            EXPECT_EQ(store.getFloat("f" + std::to_string(i)), floats[i]);
        for (int i = 0; i < static_cast<int>(std::size(strings)); ++i)
            EXPECT_EQ(store.getString("s" + std::to_string(i)), strings[i]);
        reopen();
    }
}

TEST_F(ProfileStoreValues, LastWriteWins) {
    for (int v = 0; v < 50; ++v)
        store.setInt("money", v);
    EXPECT_EQ(store.getInt("money"), 49);
    store.commit();
    // This write follows the last commit, so it reaches the next run through the close inside
    // reopen.
    store.setInt("money", -5);
    reopen();
    EXPECT_EQ(store.getInt("money"), -5);
}

TEST_F(ProfileStoreValues, UncommittedWritesSurviveACleanExit) {
    store.setInt("money", 300);
    store.setString("nickName", "ace");
    {
        // Destruction without close() or a frame end, as when the program returns.
        ProfileStore other{log};
        // The first store closes before the second opens the file, so its two pending writes must
        // be saved by now.
        store.close();
        ASSERT_TRUE(other.open(file).ok());
        other.setFloat("musicVolume", 0.25f);
    }
    // By this line other has been destroyed with its float still pending. The store is already
    // closed, so the close inside reopen must tolerate a second call.
    reopen();
    EXPECT_EQ(store.getInt("money"), 300);
    EXPECT_EQ(store.getString("nickName"), "ace");
    EXPECT_EQ(store.getFloat("musicVolume"), 0.25f);
}

TEST_F(ProfileStoreValues, ClosedStoreGivesDefaultsAndDropsWrites) {
    store.setInt("money", 9);
    store.close();
    EXPECT_FALSE(store.isOpen());
    // Dropped rather than queued: after the commit and the reopening the value is still 9, not
    // 1000.
    store.setInt("money", 1000);
    EXPECT_EQ(store.getInt("money"), 0);
    store.commit();
    reopen();
    EXPECT_EQ(store.getInt("money"), 9);
}

} // namespace
} // namespace wa
