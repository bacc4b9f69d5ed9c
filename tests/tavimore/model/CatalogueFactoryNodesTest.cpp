// The catalogue factories are plain scene nodes named after their classes,
// which is how the game root holds them and other nodes find them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tavimore/model/player/PlayerProfileFactory.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"
#include "tavimore/model/ship/ShipFactory.h"
#include "tavimore/model/ship/ShipPartFactory.h"
#include "quandrel/core/ContainerNode.h"
#include "runtime/ClassInfo.h"

using tavimore::model::player::PlayerProfileFactory;
using tavimore::model::research::technology::TechnologyFactory;
using tavimore::model::ship::ShipFactory;
using tavimore::model::ship::ShipPartFactory;
using quandrel::core::ContainerNode;
using quandrel::core::Node;

namespace {

// One row per factory. The plain function pointer lets factories of different types share one
// table, and the name is both the expected node name and the label on failures.
struct FactoryRow {
    const runtime::ClassInfo& clazz;
    std::shared_ptr<Node> (*make)();
    const char* name;
};

// Wraps Node::create so that every factory type yields a function with the same signature,
// returning the base pointer.
template <class T>
std::shared_ptr<Node> make() {
    return Node::create<T>();
}

// Both tests loop over this table, so a new factory is covered by adding a row.
const FactoryRow kFactories[] = {
    {TechnologyFactory::staticClass(), &make<TechnologyFactory>, "TechnologyFactory"},
    {ShipPartFactory::staticClass(), &make<ShipPartFactory>, "ShipPartFactory"},
    {ShipFactory::staticClass(), &make<ShipFactory>, "ShipFactory"},
    {PlayerProfileFactory::staticClass(), &make<PlayerProfileFactory>, "PlayerProfileFactory"},
};

}  // namespace

TEST(CatalogueFactoryNodes, AreNodesNamedAfterTheirClass) {
    for (const FactoryRow& row : kFactories) {
        EXPECT_TRUE(row.clazz.isSubclassOf(Node::staticClass())) << row.name;
        auto node = row.make();
        // No name was passed to create, so the node must have taken it from its class.
        EXPECT_EQ(node->name(), row.name);
        // For the ship factory the expected text is [ShipFactory name="ShipFactory"].
        EXPECT_EQ(node->toString(), std::string("[") + row.name + " name=\"" + row.name + "\"]");
        // Made from the class registry, as a document or a game root would.
        auto created = std::dynamic_pointer_cast<Node>(row.clazz.create());
        // Null here means that the registry made nothing or that the object is no Node; the
        // assertion stops before it is dereferenced.
        ASSERT_NE(created, nullptr) << row.name;
        EXPECT_TRUE(row.clazz.isInstance(*created)) << row.name;
        EXPECT_EQ(created->name(), row.name);
    }
}

TEST(CatalogueFactoryNodes, AGameRootFindsThemByName) {
    auto root = Node::create<ContainerNode>("GameRoot");
    // All rows are added before the first lookup, so each name has to pick its own factory out of
    // four.
    for (const FactoryRow& row : kFactories) root->addNode(row.make());
    for (const FactoryRow& row : kFactories) {
        auto found = root->getNodeByName(row.name);
        ASSERT_NE(found, nullptr) << row.name;
        EXPECT_TRUE(row.clazz.isInstance(*found)) << row.name;
        // Adding a node must also set its parent, not merely list it.
        EXPECT_EQ(found->parentNode(), root.get());
    }
}
