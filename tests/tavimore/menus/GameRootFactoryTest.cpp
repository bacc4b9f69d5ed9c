#include <gtest/gtest.h>

#include <memory>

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
    EXPECT_FALSE(factory.hasSavedGame());
    storage.write(tavimore::UIGameRootNode::gameSaveRequestsFilename(), "log");
    EXPECT_TRUE(factory.hasSavedGame());
}
