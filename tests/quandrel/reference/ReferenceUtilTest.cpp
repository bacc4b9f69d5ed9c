/*
 * Creates nodes whose classes tag fields, properties and methods with metadata, and checks the
 * references and handlers that creation builds from those tags. Creation makes the references and
 * the handlers; later tree changes set or clear the tagged members, and handlers are told when
 * their listed group becomes complete or incomplete. The node classes write journals from inside
 * their handlers, which shows the order of calls and what the members held at that moment.
 * Reference kinds are looked up by tag name in a registry kept per thread, so the order of
 * registration and first creation matters.
 */
#include <gtest/gtest.h>

#include "support/ExpectError.h"

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "quandrel/QuandrelInternal.h"
#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/reference/Reference.h"
#include "quandrel/reference/ReferenceHandler.h"
#include "quandrel/reference/ReferenceUtil.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"

using quandrel::QuandrelInternal;
using quandrel::core::ContainerNode;
using quandrel::core::Node;
using quandrel::core::SceneNode;
using quandrel::reference::Reference;
using quandrel::reference::ReferenceUtil;
using runtime::Value;
using Journal = std::vector<std::string>;

namespace {

using tavimore::test::errorOf;

// A node in the shape the game's nodes take: two global references and one
// handler over both, plus a second handler over one of them.
class RulesUser : public Node {
    ORVIK_CLASS(RulesUser)
public:
    using Node::Node;
    Journal journal;
    virtual void onReferencesChanged(bool allSet) {
        // Recording state() during the call, not afterwards, lets a test see what the properties
        // hold while the handler runs.
        journal.push_back(std::string("group ") + (allSet ? "true" : "false") + " " + state());
    }
    void onModelChanged(bool allSet) { journal.push_back(std::string("model ") + (allSet ? "true" : "false")); }
    // Its list names "notAReference", which no reference of this class sets, so the group cannot
    // complete and "never" must stay out of the journal.
    void onNothing(bool) { journal.push_back("never"); }
    std::string state() const {
        // One target is a raw pointer and the other a weak_ptr, so both forms of tagged field are
        // covered: "MR" means both are set, "-R" that only the rules are.
        return std::string(_gameModel ? "M" : "-") + (_gameRules.expired() ? "-" : "R");
    }

protected:
    Node* _gameModel = nullptr;
    std::weak_ptr<Node> _gameRules;
};
// The order of the method tags shows in the results: when the model leaves, the group handler
// declared here first writes its entry before onModelChanged does.
ORVIK_DEFINE_CLASS(RulesUser, "quandrel.tests.reference::RulesUser", Node,
                   .field("gameModel", "GlobalReference", "GameRoot://GameModel", &RulesUser::_gameModel)
                       .field("gameRules", "GlobalReference", "GameRoot://GameRules", &RulesUser::_gameRules)
                       .method("onReferencesChanged", "OnReferenceChanged", "gameModel, gameRules",
                               &RulesUser::onReferencesChanged)
                       .method("onModelChanged", "OnReferenceChanged", "gameModel", &RulesUser::onModelChanged)
                       .method("onNothing", "OnReferenceChanged", "gameModel, notAReference", &RulesUser::onNothing))

// Redeclares the group handler with a longer list.
class ArbiterUser : public RulesUser {
    ORVIK_CLASS(ArbiterUser)
public:
    using RulesUser::RulesUser;
    void onReferencesChanged(bool allSet) override {
        // The "longer" prefix tells this override from the base handler, and the trailing "A" or
        // "-" shows whether the arbiter was set during the call.
        journal.push_back(std::string("longer ") + (allSet ? "true" : "false") + " " + state() + (_arbiter ? "A" : "-"));
    }

private:
    Node* _arbiter = nullptr;
};
// The list mixes a newline, a tab and a bare comma as separators, so the names match the fields
// only if white space is dropped.
ORVIK_DEFINE_CLASS(ArbiterUser, "quandrel.tests.reference::ArbiterUser", RulesUser,
                   .field("arbiter", "GlobalReference", "GameRoot://Arbiter", &ArbiterUser::_arbiter)
                       .method("onReferencesChanged", "OnReferenceChanged", "gameModel,\n\t gameRules,arbiter",
                               &ArbiterUser::onReferencesChanged))

class TwiceListed : public Node {
    ORVIK_CLASS(TwiceListed)
public:
    using Node::Node;
    void onChanged(bool) {}
    Node* _a = nullptr;
};
// "b" belongs to no reference, yet creation fails over the second "a".
ORVIK_DEFINE_CLASS(TwiceListed, "quandrel.tests.reference::TwiceListed", Node,
                   .field("a", "LocalReference", "A", &TwiceListed::_a)
                       .method("onChanged", "OnReferenceChanged", "a, b, a", &TwiceListed::onChanged))

// A tagged accessor property declared before a tagged field: the field's
// reference is still made first.
class Ordered : public Node {
    ORVIK_CLASS(Ordered)
public:
    using Node::Node;
    // The property is injected by calling this setter with a Value, whereas a tagged field is
    // written through its member pointer.
    void setViaSetter(const Value& v) { viaSetter = v; }
    Value viaSetter;
    Node* field = nullptr;
};
ORVIK_DEFINE_CLASS(Ordered, "quandrel.tests.reference::Ordered", Node,
                   .property("viaSetter", "LocalReference", "P", &Ordered::setViaSetter)
                       .field("field", "LocalReference", "F", &Ordered::field))

// Two classes with the same tag of a kind registered between their first nodes.
class EarlyTagged : public Node {
    ORVIK_CLASS(EarlyTagged)
public:
    using Node::Node;
    Node* _t = nullptr;
};
// Until this kind is registered, the tag yields no reference and raises no error.
ORVIK_DEFINE_CLASS(EarlyTagged, "quandrel.tests.reference::EarlyTagged", Node,
                   .field("t", "LateKindReference", "X", &EarlyTagged::_t))

class LateTagged : public Node {
    ORVIK_CLASS(LateTagged)
public:
    using Node::Node;
    Node* _t = nullptr;
};
ORVIK_DEFINE_CLASS(LateTagged, "quandrel.tests.reference::LateTagged", Node,
                   .field("t", "LateKindReference", "X", &LateTagged::_t))

class LateKindReference : public Reference {
    ORVIK_CLASS(LateKindReference)
public:
    using Reference::Reference;
};
ORVIK_DEFINE_CLASS(LateKindReference, "quandrel.tests.reference::LateKindReference", Reference)

#define LIST_PROBE(NAME, LIST)                                                              \
    class NAME : public Node {                                                              \
        ORVIK_CLASS(NAME)                                                                   \
    public:                                                                                 \
        NAME() : Node(#NAME) {}                                                             \
        void onChanged(bool) {}                                                             \
    };                                                                                      \
    ORVIK_DEFINE_CLASS(NAME, "quandrel.tests.reference::" #NAME, Node,                      \
                       .method("onChanged", "OnReferenceChanged", LIST, &NAME::onChanged))

LIST_PROBE(ListSpaced, "gameModel, gameRules")
LIST_PROBE(ListTight, "gameModel,gameRules")
LIST_PROBE(ListSplit, "gameModel,\n    gameRules")

struct Game {
    std::shared_ptr<SceneNode> scene = Node::create<SceneNode>();
    std::shared_ptr<ContainerNode> root = Node::create<ContainerNode>("GameRoot");
    Game() { scene->addNode(root); }
    std::shared_ptr<Node> add(const std::string& name) {
        auto n = Node::create<Node>(name);
        root->addNode(n);
        return n;
    }
};

}  // namespace

TEST(ReferenceUtil, HandlersSeeTheGroupBecomeCompleteAndIncomplete) {
    Game g;
    auto user = Node::create<RulesUser>("user");
    // The user is attached before its targets exist, so each later add() has to resolve the
    // waiting reference.
    g.root->addNode(user);
    auto model = g.add("GameModel");
    // The model alone completes the one-name group; the two-name group still waits for the rules.
    EXPECT_EQ(user->journal, (Journal{"model true"}));
    auto rules = g.add("GameRules");
    EXPECT_EQ(user->journal, (Journal{"model true", "group true MR"}));
    // A handler told false still finds the old target in the property.
    g.root->removeNode(model);
    EXPECT_EQ(user->journal, (Journal{"model true", "group true MR", "group false MR", "model false"}));
    // Once the handlers have run, the model property is cleared, while the rules property keeps
    // its target.
    EXPECT_EQ(user->state(), "-R");
}

TEST(ReferenceUtil, OverridingHandlerTagReplacesTheBaseList) {
    Game g;
    auto user = Node::create<ArbiterUser>("user");
    g.root->addNode(user);
    g.add("GameModel");
    g.add("GameRules");
    // The base list would be complete by now, so a "group" or "longer" entry here would mean the
    // shorter list was still in force.
    EXPECT_EQ(user->journal, (Journal{"model true"}));
    g.add("Arbiter");
    EXPECT_EQ(user->journal, (Journal{"model true", "longer true MRA"}));
    const auto& handlers = QuandrelInternal::referenceHandlers(*user);
    // These are onModelChanged, onNothing and the overriding group handler; a base tag that was
    // kept rather than replaced would make four.
    ASSERT_EQ(handlers.size(), 3u);
    // The overriding declaration comes last, after the inherited handlers.
    EXPECT_TRUE(handlers[2]->isObservingProperty("arbiter"));
    EXPECT_TRUE(handlers[2]->isObservingProperty("gameRules"));
    // Splitting on white space alone would have left the comma attached to the name.
    EXPECT_FALSE(handlers[2]->isObservingProperty("gameModel,"));
    ASSERT_EQ(QuandrelInternal::references(*user).size(), 3u);
    // The two inherited references come first, so the one the derived class adds is at index 2.
    EXPECT_EQ(QuandrelInternal::references(*user)[2]->propertyName(), "arbiter");
}

TEST(ReferenceUtil, PropertyListsIgnoreWhiteSpace) {
    for (auto node : {std::shared_ptr<Node>(Node::create<ListSpaced>()), std::shared_ptr<Node>(Node::create<ListTight>()),
                      std::shared_ptr<Node>(Node::create<ListSplit>())}) {
        const auto& handlers = QuandrelInternal::referenceHandlers(*node);
        ASSERT_EQ(handlers.size(), 1u);
        EXPECT_TRUE(handlers[0]->isObservingProperty("gameModel")) << node->toString();
        EXPECT_TRUE(handlers[0]->isObservingProperty("gameRules")) << node->toString();
        // A name that kept its leading space would never match the property reported as set.
        EXPECT_FALSE(handlers[0]->isObservingProperty(" gameRules")) << node->toString();
    }
}

TEST(ReferenceUtil, NameListedTwiceFailsTheCreation) {
    // Handlers are built while the node is being created, so the error comes out of Node::create
    // and no node is returned.
    EXPECT_EQ(errorOf([] { Node::create<TwiceListed>("t"); }), "ArgumentError: property 'a' is already being observed");
}

TEST(ReferenceUtil, ReferencesAreInjectedOnce) {
    auto user = Node::create<RulesUser>("x");
    // Node::create has already injected the references, so a second call is refused rather than
    // adding a second set.
    EXPECT_EQ(errorOf([&] { QuandrelInternal::injectReferences(*user); }),
              "ArgumentError: node [RulesUser name=\"x\"] already has injected references");
}

TEST(ReferenceUtil, FieldsComeBeforeProperties) {
    auto parent = Node::create<ContainerNode>("parent");
    auto ordered = Node::create<Ordered>("o");
    const auto& refs = QuandrelInternal::references(*ordered);
    ASSERT_EQ(refs.size(), 2u);
    // The class declares the property tag before the field tag, so this order comes from the kind
    // of member and not from the declaration.
    EXPECT_EQ(refs[0]->propertyName(), "field");
    EXPECT_EQ(refs[1]->propertyName(), "viaSetter");
    auto p = Node::create<Node>("P");
    parent->addNode(ordered);
    parent->addNode(p);
    parent->addNode(Node::create<Node>("F"));
    // The setter received a Value wrapping the sibling, so get() gives back the same node.
    EXPECT_EQ(ordered->viaSetter.get(), p.get());
    EXPECT_NE(ordered->field, nullptr);
}

TEST(ReferenceUtil, NodeMadeFromItsClassHasItsReferencesAtOnce) {
    // A registered node class without a creator of its own is made through
    // Node::create as well.
    Game g;
    g.add("GameModel");
    // create() on the class returns a more general type, hence the cast; the node must still come
    // with its references, as one from Node::create does.
    auto user = std::dynamic_pointer_cast<RulesUser>(RulesUser::staticClass().create());
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(QuandrelInternal::references(*user).size(), 2u);
    g.root->addNode(user);
    // The model was in place before the user, so attaching the user is enough to set the reference
    // and call the handler.
    EXPECT_EQ(user->journal, (Journal{"model true"}));
    EXPECT_EQ(Node::staticClass().create()->toString(), "[Node name=\"Node\"]");
}

TEST(ReferenceUtil, KindRegisteredAfterAClassWasReadIsNotApplied) {
    // This creation reads the tags of EarlyTagged while the kind is still unknown, and that result
    // is kept for the class.
    EXPECT_TRUE(QuandrelInternal::references(*Node::create<EarlyTagged>("e")).empty());
    ReferenceUtil::registerReferenceClass<LateKindReference>("LateKindReference");
    EXPECT_EQ(ReferenceUtil::referenceClass("LateKindReference"), &LateKindReference::staticClass());
    // The kind is known now, but the class was read earlier, so its new nodes still get no
    // reference.
    EXPECT_TRUE(QuandrelInternal::references(*Node::create<EarlyTagged>("e")).empty());
    // LateTagged must not be created on this thread before the registration above, or it too would
    // be left without a reference.
    auto late = Node::create<LateTagged>("l");
    ASSERT_EQ(QuandrelInternal::references(*late).size(), 1u);
    EXPECT_EQ(QuandrelInternal::references(*late)[0]->getClass().qualifiedName(),
              "quandrel.tests.reference::LateKindReference");
    EXPECT_EQ(QuandrelInternal::references(*late)[0]->path(), "X");
}

TEST(ReferenceUtil, BuiltInKindsAreRegistered) {
    // On a thread of its own: the kinds are per thread, and other tests of
    // this program register the display plugin's kind on theirs.
    std::thread([] {
        EXPECT_EQ(ReferenceUtil::referenceClass("LocalReference")->qualifiedName(),
                  "quandrel.core.reference::LocalReference");
        EXPECT_EQ(ReferenceUtil::referenceClass("GlobalReference")->qualifiedName(),
                  "quandrel.core.reference::GlobalReference");
        EXPECT_EQ(ReferenceUtil::referenceClass("ObjectReference")->qualifiedName(),
                  "quandrel.core.reference::ObjectReference");
        // Looking up a kind that is not registered gives a null pointer, not an error.
        EXPECT_EQ(ReferenceUtil::referenceClass("DisplayReference"), nullptr);
    }).join();
}

TEST(ReferenceUtil, ReferencesToAncestorsLeaveNoCycle) {
    std::weak_ptr<Node> gone;
    {
        Game g;
        auto user = Node::create<RulesUser>("user");
        g.root->addNode(user);
        g.add("GameModel");
        g.add("GameRules");
        // Taken after the references have resolved, so that pointers held by the user or its
        // references count in the check below.
        gone = g.root;
    }
    // The game and the user are gone by now; a strong pointer from a reference back up to the root
    // would form a cycle and keep the root alive.
    EXPECT_TRUE(gone.expired());
}
