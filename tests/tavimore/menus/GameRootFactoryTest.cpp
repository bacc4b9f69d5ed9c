/*
 * Checks what the factory derives from the system's name, the storage folder and the environment,
 * and that the roots it makes carry those settings on. Cases sit in tables, and a failing one
 * prints its input. The tests that make a factory give it a scratch folder of their own, so no
 * saved files pass between them. The seed test also changes the environment of the whole process.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>

#include "support/ScratchFolder.h"
#include "tavimore/UIGameRootNode.h"
#include "tavimore/menus/GameRootFactory.h"

using tavimore::StorageFolder;
using tavimore::menus::GameRootFactory;

// Computer decisions run in place only on iOS, named in any letter case.
TEST(GameRootFactory, RootsComputeInTheBackgroundExceptOnIOS) {
    struct Case {
        const char* system;
        bool async;
    };
    for (const Case& c : {Case{"Linux", true}, Case{"Windows", true}, Case{"iPhone OS", false},
                          Case{"IPAD", false}, Case{"Mac OS X", true}, Case{"", true}}) {
        // Declared before the factory, so the folder outlives both the factory and the root in
        // each round.
        tavimore::test::ScratchFolder scratch;
        GameRootFactory factory(StorageFolder(scratch.path()), c.system);
        EXPECT_EQ(factory.async(), c.async) << c.system;
        auto root = factory.createLocalRoot(1.4, {});
        EXPECT_EQ(root->async(), c.async) << c.system;
        EXPECT_EQ(root->uiScale(), 1.4);
        EXPECT_EQ(root->name(), "GameRoot");
        EXPECT_EQ(root->storageFolder().path(), scratch.path());
    }
}

TEST(GameRootFactory, ASavedGameIsTheRequestsSaveFileOfTheFolder) {
    tavimore::test::ScratchFolder scratch;
    StorageFolder storage(scratch.path());
    GameRootFactory factory(storage, "Linux");
    EXPECT_FALSE(factory.hasSavedGame());
    storage.write(tavimore::UIGameRootNode::gameSavePlayersFilename(), "rows");
    // The players' file alone does not count as a saved game. The same factory changes its answer
    // after the next write, so it must look at the folder on each call and not remember the first
    // result.
    EXPECT_FALSE(factory.hasSavedGame());
    storage.write(tavimore::UIGameRootNode::gameSaveRequestsFilename(), "log");
    EXPECT_TRUE(factory.hasSavedGame());
}

// A new local game takes its seed from TAVIMORE_GAME_SEED when the variable
// names a whole number from 1 to 2^32 - 1; otherwise the clock's.
TEST(GameRootFactory, ANewGameTakesTheSeedTheEnvironmentNames) {
    struct Case {
        const char* text;
        std::optional<uint32_t> seed;
    };
    // 4294967295 is the largest value 32 bits hold; one more would wrap to 0 if it were simply cut
    // down. "-3", "12ab" and " 7" are texts that strtoul would accept in whole or in part, so they
    // hold the parser to digits only.
    for (const Case& c : {Case{"20261230", 20261230U}, Case{"1", 1U}, Case{"4294967295", 4294967295U},
                          Case{"0", std::nullopt}, Case{"4294967296", std::nullopt}, Case{"-3", std::nullopt},
                          Case{"12ab", std::nullopt}, Case{" 7", std::nullopt}, Case{"", std::nullopt}}) {
        EXPECT_EQ(GameRootFactory::seedOf(c.text), c.seed) << c.text;
    }
    // getenv returns null for an unset variable, so null has to be a valid argument.
    EXPECT_EQ(GameRootFactory::seedOf(nullptr), std::nullopt);

    tavimore::test::ScratchFolder scratch;
    GameRootFactory factory(StorageFolder(scratch.path()), "Linux");
    // The last argument overwrites a value already set in the shell that runs the tests.
    ASSERT_EQ(setenv(GameRootFactory::SEED_VARIABLE, "424242", 1), 0);
    EXPECT_EQ(factory.createLocalRoot(1, {})->seed(), 424242U);
    ASSERT_EQ(setenv(GameRootFactory::SEED_VARIABLE, "none", 1), 0);
    // A seed from the clock cannot be foretold, so the test asks only that it is not 0, which lies
    // outside the allowed range.
    EXPECT_NE(factory.createLocalRoot(1, {})->seed(), 0U);
    ASSERT_EQ(unsetenv(GameRootFactory::SEED_VARIABLE), 0);
    EXPECT_NE(factory.createLocalRoot(1, {})->seed(), 0U);
}
