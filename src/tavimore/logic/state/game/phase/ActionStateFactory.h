#pragma once

#include <memory>
#include <string>

namespace quandrel::arbiter::state {
class StateNode;
}
namespace tavimore::model {
class PlayerColor;
}
namespace tavimore::model::speciesability {
class ActionSpeciesAbility;
class BuildSpeciesAbility;
class ExploreSpeciesAbility;
class InfluenceSpeciesAbility;
class MoveSpeciesAbility;
class ResearchSpeciesAbility;
class UpgradeSpeciesAbility;
}  // namespace tavimore::model::speciesability
namespace tavimore::model::speciesability::coreability {
class TradeSpeciesAbility;
}

namespace tavimore::logic::state::game::phase {

// The new state that carries out a chosen action, by the action's class:
// the dispatch of the action and reaction turns (Pass, which ends the turn,
// has no state). Main actions and the trade action are handed on as the
// very object chosen, so the states read the species' factors from it.
//
// One function per action, each defined in the source file of its topic
// (named beside it), so the action states land independently; until a
// topic is written its function refuses with an illegal operation error
// "no state for the action <Class> in this build".
class ActionStateFactory {
public:
    using StateNodePtr = std::shared_ptr<quandrel::arbiter::state::StateNode>;
    using PlayerColorPtr = std::shared_ptr<model::PlayerColor>;
    template <class T>
    using Ptr = std::shared_ptr<T>;

    ActionStateFactory() = delete;

    // A type error for null or an action class without a state (Pass included).
    static StateNodePtr stateForAction(const PlayerColorPtr& playerColor,
                                       const Ptr<model::speciesability::ActionSpeciesAbility>& action);

    // ActionStateFactoryExplore.cpp: one tile drawn per exploration, or several.
    static StateNodePtr exploreState(const PlayerColorPtr& playerColor,
                                     const Ptr<model::speciesability::ExploreSpeciesAbility>& action);
    // ActionStateFactoryInfluence.cpp
    static StateNodePtr influenceState(const PlayerColorPtr& playerColor,
                                       const Ptr<model::speciesability::InfluenceSpeciesAbility>& action);
    static StateNodePtr colonizeState(const PlayerColorPtr& playerColor);
    // ActionStateFactoryBuildAndResearch.cpp
    static StateNodePtr researchState(const PlayerColorPtr& playerColor,
                                      const Ptr<model::speciesability::ResearchSpeciesAbility>& action);
    static StateNodePtr upgradeState(const PlayerColorPtr& playerColor,
                                     const Ptr<model::speciesability::UpgradeSpeciesAbility>& action);
    static StateNodePtr buildState(const PlayerColorPtr& playerColor,
                                   const Ptr<model::speciesability::BuildSpeciesAbility>& action);
    static StateNodePtr tradeState(const PlayerColorPtr& playerColor,
                                   const Ptr<model::speciesability::coreability::TradeSpeciesAbility>& action);
    // ActionStateFactoryDiplomacy.cpp
    static StateNodePtr diplomacyState(const PlayerColorPtr& playerColor);
    // ActionStateFactoryMove.cpp
    static StateNodePtr moveState(const PlayerColorPtr& playerColor,
                                  const Ptr<model::speciesability::MoveSpeciesAbility>& action);

protected:
    // The refusal of an action whose state is not in this build.
    [[noreturn]] static void noStateFor(const std::string& actionClass);
};

}  // namespace tavimore::logic::state::game::phase
