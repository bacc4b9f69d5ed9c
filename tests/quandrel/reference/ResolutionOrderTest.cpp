#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/SceneNode.h"
#include "runtime/ClassBuilder.h"

using quandrel::core::ContainerNode;
using quandrel::core::Node;
using quandrel::core::SceneNode;
using runtime::Value;

namespace {

// One reference of each kind, each with a handler of its own, all writing to
// one shared journal.
class Wired : public ContainerNode {
    ORVIK_CLASS(Wired)
public:
    Wired(std::string name, std::vector<std::string>* journal) : ContainerNode(std::move(name)), _journal(journal) {}
    void onSibling(bool s) { note("local", s); }
    void onModel(bool s) { note("global", s); }
    void onAssets(bool s) { note("object", s); }
    Node* sibling = nullptr;
    Node* model = nullptr;
    Value assets;

private:
    void note(const char* kind, bool s) { _journal->push_back(name() + " " + kind + (s ? " set" : " clear")); }
    std::vector<std::string>* _journal;
};
ORVIK_DEFINE_CLASS(Wired, "quandrel.tests.reference::Wired", ContainerNode,
                   .field("sibling", "LocalReference", "Sibling", &Wired::sibling)
                       .field("model", "GlobalReference", "GameRoot://GameModel", &Wired::model)
                       .field("assets", "ObjectReference", "AssetManager", &Wired::assets)
                       .method("onSibling", "OnReferenceChanged", "sibling", &Wired::onSibling)
                       .method("onModel", "OnReferenceChanged", "model", &Wired::onModel)
                       .method("onAssets", "OnReferenceChanged", "assets", &Wired::onAssets))

}  // namespace

TEST(ReferenceResolution, SubtreeBuiltOutsideTheSceneResolvesLocalsFirst) {
    std::vector<std::string> journal;
    auto scene = Node::create<SceneNode>();
    scene->addObject(Value(std::make_shared<runtime::Object>()), std::string("AssetManager"));
    auto root = Node::create<ContainerNode>("GameRoot");
    root->addNode(Node::create<Node>("GameModel"));
    auto outer = Node::create<Wired>("outer", &journal);
    auto inner = Node::create<Wired>("inner", &journal);
    root->addNode(outer);
    root->addNode(Node::create<Node>("Sibling"));
    outer->addNode(inner);
    outer->addNode(Node::create<Node>("Sibling"));
    EXPECT_EQ(journal, (std::vector<std::string>{"outer local set", "inner local set"}));

    journal.clear();
    scene->addNode(root);
    // Scene references resolve top-down, parents before children; per node
    // in the order their references started listening.
    EXPECT_EQ(journal, (std::vector<std::string>{"outer global set", "outer object set", "inner global set",
                                                 "inner object set"}));

    journal.clear();
    root->removeNode(outer);
    // The removed node's own local reference first, then the scene's
    // references deepest first; the inner local reference stays, since the
    // subtree still holds its target.
    EXPECT_EQ(journal, (std::vector<std::string>{"outer local clear", "inner global clear", "inner object clear",
                                                 "outer global clear", "outer object clear"}));
    EXPECT_NE(inner->sibling, nullptr);
    EXPECT_EQ(inner->model, nullptr);
}
