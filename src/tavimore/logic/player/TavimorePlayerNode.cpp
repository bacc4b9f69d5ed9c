/*
 * Answers what a player may do now, such as colonize, trade or form diplomatic relations, and
 * manages a separate copy of the game model for the interface. Each query first settles on one
 * model through chooseModel, then asks the rules or that model about the player's colour. While a
 * copy exists, queries without a given model read it, so changes made only to the live model stay
 * unseen until the copy is renewed or removed. The seat's own player model supplies just the
 * colour; the ships and resources come from the chosen model.
 */
#include "tavimore/logic/player/TavimorePlayerNode.h"

#include <utility>

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "quandrel/core/ContainerNode.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/trade/TradeAttribute.h"

namespace tavimore::logic::player {

using model::GameModelNode;
using model::ModelUtil;
using model::board::sector::Planet;
using model::board::sector::Sector;

// The path of uiGameModel lies below that of uiClones, so it has a target only while a copy is in
// the container. cloneGameModel never sets the field: adding the copy to the container is what
// makes it resolve.
ORVIK_DEFINE_CLASS(TavimorePlayerNode, "com.veltrane.logic.player::TavimorePlayerNode",
                   quandrel::arbiter::player::PluggablePlayerNode,
                   .creator([] { return runtime::ObjectPtr(quandrel::core::Node::create<TavimorePlayerNode>()); })
                       .field("gameModel", "GlobalReference", "GameRoot://GameModel", &TavimorePlayerNode::_gameModel)
                       .field("gameRules", "GlobalReference", "GameRoot://GameRules", &TavimorePlayerNode::_gameRules)
                       .field("uiClones", "GlobalReference", "GameRoot://UIClones", &TavimorePlayerNode::_uiClones)
                       .field("uiGameModel", "GlobalReference", "GameRoot://UIClones/GameModel",
                              &TavimorePlayerNode::_uiGameModel))

TavimorePlayerNode::TavimorePlayerNode(std::shared_ptr<model::player::PlayerModel> playerModel, std::string name)
    : PluggablePlayerNode(std::move(name)), _playerModel(std::move(playerModel)) {}

TavimorePlayerNode::~TavimorePlayerNode() = default;

// Gives null when there is no copy or no player model, where playerModelIn raises an error.
std::shared_ptr<model::player::PlayerModel> TavimorePlayerNode::uiPlayerModel() const {
    auto clone = uiGameModel();
    if (!clone || !_playerModel) return nullptr;
    return clone->playerModelForColor(_playerModel->color());
}

void TavimorePlayerNode::cloneGameModel() {
    auto& container = RulesSupport::present(uiClones());
    auto live = gameModel();
    if (!live) RulesSupport::throwNullReference();
    // Comes after the checks of the container and the live model, so if either is missing the old
    // copy stays in place. It comes before the new copy is added, so that two models never compete
    // for the same path.
    removeClonedGameModel();
    // Writing the model out and reading it back yields a new node with its own state, so later
    // moves on one do not change the other. Both sides must use the same key, or the copy is not
    // found.
    orvik::object::ObjectOutputStream output;
    output.writeObject(runtime::Value(live), UI_GAME_MODEL_KEY);
    auto input = orvik::object::ObjectInputStream::readFromJSONString(output.saveToJSONString());
    auto copy = input->readObject(UI_GAME_MODEL_KEY).cast<GameModelNode>();
    if (!copy) RulesSupport::throwNullReference();
    container.addNode(copy);
}

void TavimorePlayerNode::removeClonedGameModel() {
    if (auto clone = uiGameModel()) clone->removeFromParent();
}

TavimorePlayerNode::GameModelPtr TavimorePlayerNode::chooseModel(const GameModelPtr& given) const {
    if (given) return given;
    if (auto clone = uiGameModel()) return clone;
    auto live = gameModel();
    if (!live) RulesSupport::throwNullReference();
    return live;
}

GameRulesNode& TavimorePlayerNode::requireGameRules() const {
    return RulesSupport::present(gameRules());
}

std::shared_ptr<model::player::PlayerModel> TavimorePlayerNode::playerModelIn(const GameModelNode& model) const {
    return RulesSupport::playerModelFor(RulesSupport::present(_playerModel).color(), model);
}

// One free place and one resource type that the rules accept are enough, and the search stops
// there. Occupied places are skipped without asking the rules, and a place that accepts several
// types is tried once for each. A planet without places gives false.
bool TavimorePlayerNode::canColonizePlanet(int32_t hexIdx, int32_t planetIndex, const GameModelPtr& given) const {
    GameModelPtr model = chooseModel(given);
    auto& hex = RulesSupport::present(RulesSupport::present(model->boardModel()).hexModelForIndex(hexIdx));
    auto& sector = RulesSupport::present(hex.sector());
    auto planet = ModelUtil::elementAt<Planet>(RulesSupport::present(sector.planets()), planetIndex);
    const auto& places = RulesSupport::present(RulesSupport::present(planet).populationPlaces());
    const auto& color = RulesSupport::present(_playerModel).color();
    GameRulesNode& rules = requireGameRules();
    for (int32_t place = 0; place < places.size(); ++place) {
        const auto& populationPlace = RulesSupport::present(places.at(place));
        if (populationPlace.isOccupied()) continue;
        for (const auto& type : RulesSupport::present(populationPlace.acceptedResourcesTypes())) {
            if (rules.canColonizeHexIndex(hexIdx, planetIndex, place, type, color, model)) return true;
        }
    }
    return false;
}

int32_t TavimorePlayerNode::colonizablePlanetCount(const GameModelPtr& given) const {
    // The chosen model is passed on to canColonizePlanet, so the count and the checks behind it
    // read the same board.
    GameModelPtr model = chooseModel(given);
    const auto& board = RulesSupport::present(model->boardModel());
    const auto& sectors = RulesSupport::present(board.sectors());
    const auto& color = RulesSupport::present(_playerModel).color();
    int32_t count = 0;
    for (int32_t i = 0; i < sectors.size(); ++i) {
        const auto& sector = ModelUtil::requiredAt(sectors, i);
        if (sector->ownerColor() != color) continue;
        // The loop runs over sectors but the rules address planets by hex index, so the sector
        // number is translated first. A sector that lies on no hex is the null-reference error.
        const int32_t hexIdx = RulesSupport::present(board.hexModelForSectorNumber(sector->sectorNumber())).idx();
        const int32_t planets = RulesSupport::present(sector->planets()).size();
        for (int32_t planet = 0; planet < planets; ++planet) {
            // Counts planets, not places: a planet with three free places that can be colonized
            // adds 1.
            if (canColonizePlanet(hexIdx, planet, model)) ++count;
        }
    }
    return count;
}

bool TavimorePlayerNode::canColonize(const GameModelPtr& given) const {
    GameModelPtr model = chooseModel(given);
    // Tested first, so without a colony ship left the board is not searched at all.
    if (playerModelIn(*model)->currentColonyShips() <= 0) return false;
    return colonizablePlanetCount(model) != 0;
}

bool TavimorePlayerNode::canTradeFromTo(const std::shared_ptr<model::ResourceType>& fromRes,
                                        const std::shared_ptr<model::ResourceType>& toRes,
                                        const GameModelPtr& given) const {
    GameModelPtr model = chooseModel(given);
    auto player = playerModelIn(*model);
    const auto& species = RulesSupport::present(player->species());
    const int32_t ratio = RulesSupport::present(species.tradeAttribute())
                              .tradeRatioFromTo(RulesSupport::present(fromRes), RulesSupport::present(toRes));
    // Asks whether one trade can be paid for: at a ratio of 3, holding 3 of fromRes is enough and
    // holding 2 is not. fromRes can be dereferenced because present has already refused a null one
    // above.
    return ratio <= player->resourcesForType(*fromRes);
}

// The decision is left wholly to the rules; a seat without a player model or without rules raises
// the null-reference error.
bool TavimorePlayerNode::canFormDiplomaticRelations(const GameModelPtr& given) const {
    GameModelPtr model = chooseModel(given);
    return requireGameRules().canFormDiplomaticRelationsWithAnyPlayer(RulesSupport::present(_playerModel).color(),
                                                                      model);
}

}  // namespace tavimore::logic::player
