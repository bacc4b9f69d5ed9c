// The states of the build, upgrade, research and trade actions.
#include "tavimore/logic/state/game/phase/ActionStateFactory.h"

#include "quandrel/arbiter/state/StateNode.h"
#include "runtime/ClassInfo.h"
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"
#include "tavimore/model/speciesability/ResearchSpeciesAbility.h"
#include "tavimore/model/speciesability/UpgradeSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/TradeSpeciesAbility.h"

namespace tavimore::logic::state::game::phase {

namespace ability = model::speciesability;

auto ActionStateFactory::researchState(const PlayerColorPtr&, const Ptr<ability::ResearchSpeciesAbility>&)
    -> StateNodePtr {
    noStateFor(ability::ResearchSpeciesAbility::staticClass().name());
}

auto ActionStateFactory::upgradeState(const PlayerColorPtr&, const Ptr<ability::UpgradeSpeciesAbility>&)
    -> StateNodePtr {
    noStateFor(ability::UpgradeSpeciesAbility::staticClass().name());
}

auto ActionStateFactory::buildState(const PlayerColorPtr&, const Ptr<ability::BuildSpeciesAbility>&) -> StateNodePtr {
    noStateFor(ability::BuildSpeciesAbility::staticClass().name());
}

auto ActionStateFactory::tradeState(const PlayerColorPtr&, const Ptr<ability::coreability::TradeSpeciesAbility>&)
    -> StateNodePtr {
    noStateFor(ability::coreability::TradeSpeciesAbility::staticClass().name());
}

}  // namespace tavimore::logic::state::game::phase
