/*
 * Registers the rules class with the runtime and builds the comparator and scratch lists its
 * queries share. The lists are created once per node, start empty and are reused, so their
 * contents do not outlast the next query that clears them.
 */
#include "tavimore/logic/StandardGameRules.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/comparator/HexModelBySectorNumberComparator.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/HexModel.h"

namespace tavimore::logic {

// The creator passes no arguments, so a node made through the runtime gets the default name
// "GameRules".
ORVIK_DEFINE_CLASS(StandardGameRules, "com.veltrane.logic::StandardGameRules", GameRulesNode,
                   .creator([] { return runtime::ObjectPtr(Node::create<StandardGameRules>()); }))

StandardGameRules::StandardGameRules(std::string name)
    : GameRulesNode(std::move(name)),
      _hexModelBySectorNumberComparator(std::make_shared<comparator::HexModelBySectorNumberComparator>()),
      _scratchHexModels(TypedList<HexModel>::create()),
      _scratchIndexes(ArrayList::create()),
      _scratchPlayerColors(TypedList<PlayerColor>::create()) {}

StandardGameRules::~StandardGameRules() = default;

}  // namespace tavimore::logic
