/*
 * Builds a standard game model, wraps it in an AIConfig with rules and a helper node, and changes
 * that one model in place through small setters. The config is made in the constructor, before a
 * test changes anything, so tests rely on later changes being visible through it. The usual order
 * is to create a WeightGame, call its setters, then pass its config to strategyOf and query the
 * strategy. Setters without a colour parameter act on First, and those that set an income can
 * throw.
 */
#pragma once

// A small standard game for the technology-weight tests: the seat's
// incomes, stocks, round, technologies and artifact sectors set to order,
// and a weight strategy of each kind over it.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "quandrel/core/Node.h"
#include "tavimore/logic/EconomyRulesFixture.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/StandardGameRules.h"
#include "tavimore/logic/ai/strategies/research/AIChooseTechnologyStrategy.h"
#include "tavimore/logic/ai/strategies/species/DazeroAIChooseTechnologyStrategy.h"
#include "tavimore/logic/ai/strategies/species/RerudoAIChooseTechnologyStrategy.h"
#include "tavimore/logic/ai/strategies/species/VedevizAIChooseTechnologyStrategy.h"
#include "tavimore/logic/ai/helper/AIConfig.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"
#include "tavimore/logic/support/SectorScenario.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GameModelTestSupport.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/player/AICharacter.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/speciesability/coreability/TradeSpeciesAbility.h"

namespace technology_weights_test_support {

using tavimore::logic::ai::helper::AIConfig;
using tavimore::logic::ai::strategies::research::AIChooseTechnologyStrategy;
using tavimore::model::ResourceType;
using tavimore::model::PlayerColor;
using tavimore::model::player::PlayerModel;

enum class Kind { Base, Vedeviz, Rerudo, Dazero };

inline std::shared_ptr<AIChooseTechnologyStrategy> strategyOf(Kind kind, const AIConfig& config) {
    namespace species = tavimore::logic::ai::strategies::species;
    // The same character for each kind, so a difference in weight comes from the strategy class
    // and not from the AI level.
    const auto& character = tavimore::model::player::AICharacter::Medium();
    switch (kind) {
        case Kind::Vedeviz: return std::make_shared<species::VedevizAIChooseTechnologyStrategy>(character, config);
        case Kind::Rerudo: return std::make_shared<species::RerudoAIChooseTechnologyStrategy>(character, config);
        case Kind::Dazero: return std::make_shared<species::DazeroAIChooseTechnologyStrategy>(character, config);
        // Leaves the switch for the shared return below, which builds the plain strategy.
        case Kind::Base: break;
    }
    return std::make_shared<AIChooseTechnologyStrategy>(character, config);
}

// The index of the track that gives that income now (-1 gives 0).
inline void setIncome(PlayerModel& player, const std::shared_ptr<ResourceType>& type, int32_t income) {
    auto& track = *player.populationTrack();
    // Searches from -1 upwards and stops at the first index with the wanted income, so the lowest
    // one wins if two give the same.
    for (int32_t index = -1; index < track.incomeSizeForResourceType(type); ++index) {
        if (track.incomeForIndexAndResourceType(index, type) == income) {
            // The track takes a change and not a target, hence the difference: going from index 2
            // to index 0 passes -2, and an income that is already right passes 0.
            track.changeIncomeIndexForResourceType(type, index - track.incomeIndexForResourceType(type));
            return;
        }
    }
    // Reached when no index matches. A test asking for an impossible income fails loudly here
    // instead of running with the old one.
    throw std::out_of_range("no track index gives income " + std::to_string(income));
}

// The seat under test is First.
struct WeightGame {
    // Each game gets its own rules and helper node by default, so nothing is shared between two
    // games through them.
    explicit WeightGame(size_t seats = 2,
                        tavimore::logic::StandardGameRulesPtr rules =
                            quandrel::core::Node::create<tavimore::logic::StandardGameRules>())
        : model(factories.standard(game_model_test_support::firstSeats(seats))),
          config(model, std::move(rules),
                 quandrel::core::Node::create<tavimore::logic::ai::helper::AIHelperNode>()) {}

    // Const here covers the struct and not the game: the model is held by pointer, so even const
    // setters change it. The colour must belong to a seated player, as the result is dereferenced.
    PlayerModel& seat(const std::shared_ptr<PlayerColor>& color = PlayerColor::First()) const {
        return *model->playerModelForColor(color);
    }
    void own(const std::string& technology, const std::shared_ptr<PlayerColor>& color = PlayerColor::First()) const {
        logic_test_support::scenario::giveTechnology(*model, color, technology);
    }
    void incomes(int32_t materials, int32_t money) const {
        setIncome(seat(), ResourceType::Materials(), materials);
        setIncome(seat(), ResourceType::Money(), money);
    }
    void materials(int32_t count) const { seat().setResources(count, *ResourceType::Materials()); }
    void round(int32_t round) const { model->setCurrentRound(round); }
    void lastRound() const { model->setCurrentRound(model->maximalRound()); }
    // Only records the trade in the action history; the seat's stocks stay as they were.
    void traded() const {
        seat().actionHistory()->add(std::make_shared<tavimore::model::speciesability::coreability::TradeSpeciesAbility>());
    }
    // Tiles without planets on free hexes, held by the colour.
    void sectors(int32_t count, bool isArtifact, const std::shared_ptr<PlayerColor>& owner = PlayerColor::First()) {
        for (int32_t i = 0; i < count; ++i) {
            // The free hex is looked up again on each pass, because the sector just laid has taken
            // the previous one.
            economy_rules_fixture::laySector(*model, economy_rules_fixture::freeHex(*model, 0), owner, isArtifact);
        }
    }

    // An owned tile with one planet of `count` advanced places of the type.
    void advancedPlaces(const std::shared_ptr<ResourceType>& type, int32_t count) {
        // Makes count equal places, each for this one type and marked as advanced. A negative
        // count would turn into a huge size in the cast, so it must be zero or more.
        std::vector<logic_test_support::scenario::Place> places(static_cast<size_t>(count), {{type}, true});
        // Adds the current number of sectors to the base, so sectors laid one after another get
        // different numbers.
        auto sector = logic_test_support::scenario::makeSector(301 + model->boardModel()->sectors()->size(), {},
                                                               false, {places});
        sector->setOwnerColor(PlayerColor::First());
        model->boardModel()->hexModelForIndex(economy_rules_fixture::freeHex(*model, 0))->setSector(sector);
    }
    // The seat's money: a stock and an income.
    void money(int32_t stock, int32_t income) const {
        seat().setResources(stock, *ResourceType::Money());
        setIncome(seat(), ResourceType::Money(), income);
    }

    // Members are initialised in the order declared here: the factories build the model and the
    // config takes the model, so this order must be kept.
    game_model_test_support::Factories factories;
    tavimore::model::GameModelNodePtr model;
    AIConfig config;
};

}  // namespace technology_weights_test_support
