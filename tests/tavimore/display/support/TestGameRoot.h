/*
 * Builds a small game node tree that screen controllers can run against with fixed answers instead
 * of game rules. The root holds the rules, arbiter, state stack and two containers from
 * construction; fill() then takes the model and attaches everything as children. The rules answer
 * with constants or hand back the list they were given, so outcomes do not depend on the model.
 * The arbiter and the root keep plain public counters that a test reads after driving the screen.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/state/StateContainerNode.h"
#include "quandrel/arbiter/state/StateNode.h"
#include "quandrel/core/ContainerNode.h"
#include "runtime/ClassDecl.h"
#include "tavimore/display/navigation/screens/game/IGameScreenRoot.h"
#include "tavimore/display/navigation/screens/game/controllers/IBattleRules.h"
#include "tavimore/display/navigation/screens/game/controllers/IPopupRules.h"
#include "tavimore/display/navigation/screens/game/controllers/IUIRules.h"
#include "tavimore/display/support/ActionBarControllerScene.h"
#include "tavimore/model/GameModelNode.h"

namespace displaytest {

// An arbiter that only counts its pauses and resumes.
class CountingArbiterNode : public quandrel::arbiter::ArbiterNode {
    ORVIK_CLASS(CountingArbiterNode)
public:
    CountingArbiterNode() : ArbiterNode("Arbiter") {}
    // Pausing is a count and not a flag, so pauses nest: after two pauses on top of the initial
    // one, three resumes are needed before this turns false.
    bool isPaused() const override { return paused > 0; }
    void pauseExecution() override { ++paused; }
    // Lowers the balance and adds to a total that never goes down, so a test can tell "resumed and
    // paused again" from "never resumed", although paused is 1 in both cases.
    void resumeExecution() override {
        --paused;
        ++resumes;
    }
    // Starting at 1 makes the node paused from construction; the first resumeExecution() brings it
    // to 0 and isPaused() turns false.
    int paused = 1;
    int resumes = 0;
};

// Rules for every controller of the screen: every question of the board and
// the bar answers true, the HUD's and the popups' answer nothing, no shot hits.
class TestRulesNode : public FakeBoardRulesNode,
                      public controllers::IActionBarRules,
                      public controllers::IUIRules,
                      public controllers::IPopupRules,
                      public controllers::IBattleRules {
    ORVIK_CLASS(TestRulesNode)
public:
    template <class T>
    using Ptr = std::shared_ptr<T>;
    template <class T>
    using ListPtr = orvik::collection::TypedListPtr<T>;
    using Model = tavimore::model::GameModelNode;
    using Color = tavimore::model::PlayerColor;
    using Technology = tavimore::model::research::technology::Technology;
    using ShipType = tavimore::model::ship::ShipType;
    using ShipPart = tavimore::model::ship::ShipPart;

    // Both ends of the range are 0, whatever the player or the model.
    std::array<int32_t, 2> victoryPointsRangeForPlayerColor(const Ptr<Color>&, const Ptr<Model>&) override {
        return {0, 0};
    }
    // Hands back the very pointer it was given, not a copy, so an empty or null list passes
    // through unchanged and later edits are seen by both sides.
    ListPtr<tavimore::model::speciesability::ActionSpeciesAbility> actionsPoolForPlayerColor(
        const Ptr<Color>&, const Ptr<Model>&,
        const ListPtr<tavimore::model::speciesability::ActionSpeciesAbility>& r) override {
        return r;
    }
    bool isDiplomacyAvailableForGameMode(const Ptr<Model>&) override { return false; }
    bool canFormDiplomaticRelationsWithAnyPlayer(const Ptr<Color>&, const Ptr<Model>&) override { return false; }
    ListPtr<Color> possiblePlayerColorsToAlliance(const Ptr<Color>&, const Ptr<Model>&,
                                                  const ListPtr<Color>& r) override {
        return r;
    }
    // Technologies cost nothing here, so a price shown or compared by the caller is 0.
    int32_t currentTechnologyCost(const Ptr<Technology>&, const Ptr<Color>&, const Ptr<Model>&) override { return 0; }
    ListPtr<Technology> cheapestTechnologiesForPlayerColor(const Ptr<Color>&, const Ptr<Model>&,
                                                           const ListPtr<Technology>& r) override {
        return r;
    }
    bool canUpgradeShipType(const Ptr<ShipType>&, const Ptr<ShipPart>&, int32_t, const Ptr<Color>&,
                            const Ptr<Model>&) override {
        return false;
    }
    bool canUpgradeAnyShipType(const Ptr<ShipPart>&, const Ptr<Color>&, const Ptr<Model>&) override { return false; }
    bool canDowngradeShipType(const Ptr<ShipType>&, int32_t, const Ptr<Color>&, const Ptr<Model>&) override {
        return false;
    }
    bool isHit(const Ptr<tavimore::model::combat::Hit>&, const Ptr<tavimore::model::ship::Ship>&,
               const Ptr<Model>&) override {
        return false;
    }
    bool canExploreFromHexModel(const HexModelPtr&, const DirectionPtr&, const ColorPtr&, const ModelPtr&) override {
        return true;
    }
    // No hex is filtered out: the caller gets its own list back and may influence whatever it put
    // in.
    orvik::collection::TypedListPtr<tavimore::model::board::HexModel> hexesToInfluenceByPlayerColor(
        const ColorPtr&, const ModelPtr&, const orvik::collection::TypedListPtr<tavimore::model::board::HexModel>& r)
        override {
        return r;
    }
    bool canResearchTechnology(const Ptr<tavimore::model::research::technology::Technology>&, bool, const ColorPtr&,
                               const ModelPtr&) override {
        return true;
    }
    bool canMoveShipTypeFrom(const Ptr<tavimore::model::ship::ShipType>&, int32_t, const ColorPtr&,
                             const ModelPtr&) override {
        return true;
    }
    bool canBuildShips(const Ptr<tavimore::model::ship::ShipType>&, int32_t, const ColorPtr&, const ModelPtr&) override {
        return true;
    }
    bool canBuildSpaceStructure(const Ptr<tavimore::model::structure::SpaceStructureType>&, int32_t, const ColorPtr&,
                                const ModelPtr&) override {
        return true;
    }
};

// A game root as the game screen expects one: "GameRoot" with the model,
// rules, a counting arbiter paused once, a state stack with one state, and
// the empty "Controllers" and "Updaters".
class TestGameRootNode : public quandrel::core::ContainerNode,
                         public tavimore::display::navigation::screens::game::IGameScreenRoot {
    ORVIK_CLASS(TestGameRootNode)
public:
    TestGameRootNode() : ContainerNode("GameRoot") {}
    // Meant to run once per root: a second call would hand the same child nodes to addNode() again
    // and push another state onto the stack.
    void fill(tavimore::model::GameModelNodePtr gameModel) {
        model = std::move(gameModel);
        // Uses the field because the parameter has just been moved from and is empty by now.
        addNode(model);
        addNode(rules);
        addNode(arbiter);
        addNode(states);
        addNode(controllers);
        addNode(updaters);
        // Pushed last, when the state stack already hangs under the root together with the model,
        // rules and arbiter.
        states->pushState(quandrel::core::Node::create<quandrel::arbiter::state::StateNode>());
    }
    double uiScale() const override { return 1; }
    // Only counts the request; the null result means there is no node for the caller to follow.
    std::shared_ptr<quandrel::core::Node> undoLastActionForScreen() override {
        ++undos;
        return nullptr;
    }

    // Null until fill() has run, unlike the nodes below, which exist from construction and can be
    // adjusted before they are attached.
    tavimore::model::GameModelNodePtr model;
    std::shared_ptr<TestRulesNode> rules = quandrel::core::Node::create<TestRulesNode>();
    std::shared_ptr<CountingArbiterNode> arbiter = quandrel::core::Node::create<CountingArbiterNode>();
    std::shared_ptr<quandrel::arbiter::state::StateContainerNode> states =
        quandrel::core::Node::create<quandrel::arbiter::state::StateContainerNode>();
    // Same type as updaters; the node name is what tells the two containers apart in the tree.
    std::shared_ptr<quandrel::core::ContainerNode> controllers =
        quandrel::core::Node::create<quandrel::core::ContainerNode>("Controllers");
    std::shared_ptr<quandrel::core::ContainerNode> updaters =
        quandrel::core::Node::create<quandrel::core::ContainerNode>("Updaters");
    int undos = 0;
};

}  // namespace displaytest
