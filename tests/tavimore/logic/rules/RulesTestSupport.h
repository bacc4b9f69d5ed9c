#pragma once

// Small helpers for the rules tests on standard games.

#include <cstdint>
#include <memory>
#include <vector>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/HashMultiSet.h"
#include "quandrel/core/Node.h"
#include "runtime/Value.h"
#include "tavimore/logic/StandardGameRules.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GameModelTestSupport.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/research/ResearchTrack.h"

namespace rules_test_support {

using tavimore::model::GameModelNodePtr;
using tavimore::model::PlayerColor;
using tavimore::model::player::PlayerModelPtr;

// A standard game (not yet set up) and the rules to apply to it.
struct RulesGame {
    explicit RulesGame(const std::vector<game_model_test_support::Seat>& seats, double seed = 12345)
        : model(factories.standard(seats, seed)) {}
    explicit RulesGame(size_t seats, double seed = 12345) : RulesGame(game_model_test_support::firstSeats(seats), seed) {}

    PlayerModelPtr player(const std::shared_ptr<PlayerColor>& color) const { return model->playerModelForColor(color); }
    // Every seat's set-up in the model's order, then the board-wide one.
    void setUp() {
        for (int32_t i = 0; i < model->playerModels()->size(); ++i) {
            rules->setupPlayerColor(model->playerModels()->at(i)->color(),
                                    model);
        }
        rules->setup(model);
    }

    game_model_test_support::Factories factories;
    GameModelNodePtr model;
    std::shared_ptr<tavimore::logic::StandardGameRules> rules =
        quandrel::core::Node::create<tavimore::logic::StandardGameRules>();
};

// The copies on the research track.
inline int32_t researchTrackCount(const tavimore::model::GameModelNode& model) {
    int32_t count = 0;
    const auto& technologies = *model.researchTrack()->technologies();
    for (const runtime::Value& technology : technologies) count += technologies.elementCount(technology);
    return count;
}

}  // namespace rules_test_support
