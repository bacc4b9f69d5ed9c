#pragma once

// Games for the explore strategies: the centre's tile, the seat's sector on
// the inner hex Forward of it, sector stacks made to order and a preset
// explore condition listing the hexes a test names.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/TypedList.h"
#include "runtime/Value.h"
#include "support/StreamTestSupport.h"
#include "tavimore/logic/ai/conditions/CanExploreAICondition.h"
#include "tavimore/logic/state/game/phase/ActionChoice.h"
#include "tavimore/logic/support/AIScenario.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/ShipType.h"

namespace explore_test_support {

using logic_test_support::AIScenario;
using tavimore::logic::ai::helper::AIConfig;
using tavimore::model::board::sector::Sector;
using tavimore::model::PlayerColor;
using Dir = logic_test_support::scenario::Dir;

// The explore condition with the hexes it lists set by the test, always fulfilled.
class PresetExploreCondition : public tavimore::logic::ai::conditions::CanExploreAICondition {
public:
    PresetExploreCondition(const AIConfig& config, std::vector<int32_t> inner, std::vector<int32_t> middle = {},
                           std::vector<int32_t> outer = {})
        : CanExploreAICondition(PlayerColor::First(), config),
          _inner(std::move(inner)),
          _middle(std::move(middle)),
          _outer(std::move(outer)) {}
    void evaluate() override {
        AICondition::evaluate();
        const auto& board = *aiConfig().gameModel()->boardModel();
        for (int32_t index : _inner) innerHexModelsToExplore()->add(board.hexModelForIndex(index));
        for (int32_t index : _middle) middleHexModelsToExplore()->add(board.hexModelForIndex(index));
        for (int32_t index : _outer) outerHexModelsToExplore()->add(board.hexModelForIndex(index));
        setResult(true);
    }

private:
    std::vector<int32_t> _inner;
    std::vector<int32_t> _middle;
    std::vector<int32_t> _outer;
};

// A tile for a stack, turned Forward.
inline std::shared_ptr<Sector> tile(int32_t number, const std::vector<Dir>& wormholes, bool discovery = false,
                                    int32_t ancients = 0, bool centreDefence = false) {
    auto sector = logic_test_support::scenario::makeSector(number, wormholes, discovery,
                                                           {{logic_test_support::scenario::money()}});
    if (ancients > 0)
        sector->addShips(ancients, *PlayerColor::Ancient(), *tavimore::model::ship::ShipType::Interceptor());
    if (centreDefence) sector->addShips(1, *PlayerColor::Ancient(), *tavimore::model::ship::ShipType::Dreadnought());
    return sector;
}

inline orvik::collection::TypedListPtr<Sector> stack(const std::vector<std::shared_ptr<Sector>>& tiles) {
    auto list = orvik::collection::TypedList<Sector>::create();
    for (const auto& sector : tiles) list->add(sector);
    return list;
}

// The game as the model's stored form, to show a call left it unchanged.
inline std::string stored(const tavimore::model::GameModelNodePtr& model) {
    return stream_test_support::written(runtime::Value(std::static_pointer_cast<runtime::Object>(model)))
        .toJSONString();
}

// The seat First owns the inner hex Forward of the centre (`own`), with
// wormholes on the given edges; every sector stack is emptied.
struct ExploreGame {
    explicit ExploreGame(std::vector<game_model_test_support::Seat> seats = game_model_test_support::fullTable(),
                         std::vector<Dir> ownWormholes = logic_test_support::scenario::allEdges())
        : s(seats) {
        using namespace logic_test_support::scenario;
        s.lay(0, {.number = 1});
        own = s.lay(s.next(0, F()), {.number = 101, .wormholes = ownWormholes}).owner(first).index();
        s.model()->setInnerSectors(stack({}));
        s.model()->setMiddleSectors(stack({}));
        s.model()->setOuterSectors(stack({}));
        offer();
    }

    // The seat's full action list, as at the start of its turn.
    void offer() const {
        tavimore::logic::state::game::phase::ActionChoice::offer(*s.player(first),
                                                                 *s.rules()->actionsForPlayerColor(first, s.model()));
    }
    std::shared_ptr<tavimore::logic::ai::conditions::CanExploreAICondition> preset(std::vector<int32_t> inner,
                                                               std::vector<int32_t> middle = {},
                                                               std::vector<int32_t> outer = {}) const {
        auto condition =
            std::make_shared<PresetExploreCondition>(s.config(), std::move(inner), std::move(middle), std::move(outer));
        condition->isFulfill();
        return condition;
    }
    int32_t next(int32_t index, const Dir& direction) const { return s.next(index, direction); }

    const std::shared_ptr<PlayerColor>& first = PlayerColor::First();
    AIScenario s;
    int32_t own = 0;
};

}  // namespace explore_test_support
