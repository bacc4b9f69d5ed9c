#pragma once

// A small standard game and a standard rules node, for the tests of the
// build, trade, research and upgrade rules and their states: sectors laid
// and owned where a test wants them, technologies and parts looked up by
// name, and a copy of a design to compare with after a query.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "orvik/collection/ArrayList.h"
#include <rapidjson/document.h>

#include "orvik/object/JsonData.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "quandrel/core/Node.h"
#include "runtime/Value.h"
#include "tavimore/logic/StandardGameRules.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GameModelTestSupport.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/species/SpeciesFactory.h"

namespace economy_rules_fixture {

using game_model_test_support::Seat;
using tavimore::model::ResourceType;
using tavimore::model::board::sector::Sector;
using tavimore::model::board::sector::SectorPtr;
using tavimore::model::PlayerColor;
using tavimore::model::player::PlayerModel;
using tavimore::model::player::PlayerModelPtr;
using tavimore::model::research::technology::TechnologyPtr;
using tavimore::model::ship::Ship;
using tavimore::model::ship::ShipPartPtr;
using tavimore::model::ship::ShipPtr;
using tavimore::model::ship::ShipType;
using tavimore::model::species::SpeciesFactory;

// First: a 3-for-1 trader (Duduz); Second: a 4-for-1 trader (Zadur).
inline std::vector<Seat> twoSeats() {
    return {{PlayerColor::First(), SpeciesFactory::duduzSpecies()},
            {PlayerColor::Second(), SpeciesFactory::zadurSpecies()}};
}

// The k-th registered hex (in registration order) that holds no sector.
inline int32_t freeHex(const tavimore::model::GameModelNode& model, int32_t k) {
    const auto& hexes = *model.boardModel()->hexModels();
    for (int32_t i = 0; i < hexes.size(); ++i) {
        const auto& hex = hexes.at(i);
        if (!hex->sector() && k-- == 0) return hex->idx();
    }
    throw std::out_of_range("not enough free hexes");
}

// Lays a new tile without planets on the hex, held by the colour (none:
// nobody); its number follows those of the tiles laid (from 901).
inline SectorPtr laySector(const tavimore::model::GameModelNode& model, int32_t hexIndex,
                           const std::shared_ptr<PlayerColor>& owner, bool isArtifact = false) {
    auto sector = std::make_shared<Sector>();
    sector->initialize(901 + model.boardModel()->sectors()->size(), 1, isArtifact, false,
                       *orvik::collection::ArrayList::create(), *orvik::collection::ArrayList::create());
    sector->setOwnerColor(owner);
    model.boardModel()->hexModelForIndex(hexIndex)->setSector(sector);
    return sector;
}

inline void setResources(PlayerModel& player, int32_t money, int32_t science, int32_t materials) {
    player.setResources(money, *ResourceType::Money());
    player.setResources(science, *ResourceType::Science());
    player.setResources(materials, *ResourceType::Materials());
}
// Money, Science, Materials.
inline std::vector<int32_t> resources(const PlayerModel& player) {
    return {player.resourcesForType(*ResourceType::Money()), player.resourcesForType(*ResourceType::Science()),
            player.resourcesForType(*ResourceType::Materials())};
}

struct EconomyGame {
    explicit EconomyGame(const std::vector<Seat>& seats = twoSeats())
        : model(factories.standard(seats)), rules(quandrel::core::Node::create<tavimore::logic::StandardGameRules>()) {}

    PlayerModel& player(const std::shared_ptr<PlayerColor>& color) const {
        auto found = model->playerModelForColor(color);
        if (!found) throw std::out_of_range("no player of colour " + color->toString());
        return *found;
    }

    int32_t freeHex(int32_t k) const { return economy_rules_fixture::freeHex(*model, k); }
    SectorPtr laySector(int32_t hexIndex, const std::shared_ptr<PlayerColor>& owner, bool isArtifact = false) {
        return economy_rules_fixture::laySector(*model, hexIndex, owner, isArtifact);
    }

    TechnologyPtr technology(const std::string& name) const {
        auto found = model->technologyWithName(name);
        if (!found) throw std::out_of_range("no technology " + name);
        return found;
    }
    int32_t technologyIdx(const std::string& name) const { return model->idxForTechnologyName(name); }
    // The game's supply part of that name (never the printed one).
    ShipPartPtr part(const std::string& name) const {
        auto found = model->shipPartForName(name);
        if (!found) throw std::out_of_range("no ship part " + name);
        return found;
    }

    const ShipPtr& design(const std::shared_ptr<PlayerColor>& color, const std::shared_ptr<ShipType>& type) const {
        return player(color).species()->shipDesignForType(*type);
    }
    // A copy of every design of the colour, to compare with after a query.
    std::vector<ShipPtr> designsOf(const std::shared_ptr<PlayerColor>& color) const {
        std::vector<ShipPtr> copies;
        for (const auto& type : ShipType::all()) {
            copies.push_back(std::static_pointer_cast<Ship>(design(color, type)->clone()));
        }
        return copies;
    }
    bool designsEqual(const std::shared_ptr<PlayerColor>& color, const std::vector<ShipPtr>& copies) const {
        for (size_t i = 0; i < copies.size(); ++i) {
            const auto& live = design(color, ShipType::all()[i]);
            if (!live->equals(runtime::Value(copies[i])) || live->size() != copies[i]->size()) return false;
        }
        return true;
    }

    void setResources(const std::shared_ptr<PlayerColor>& color, int32_t money, int32_t science, int32_t materials) {
        economy_rules_fixture::setResources(player(color), money, science, materials);
    }
    std::vector<int32_t> resources(const std::shared_ptr<PlayerColor>& color) const {
        return economy_rules_fixture::resources(player(color));
    }

    game_model_test_support::Factories factories;
    tavimore::model::GameModelNodePtr model;
    tavimore::logic::StandardGameRulesPtr rules;
};

// A copy of the profile, read back with the base trade attribute in place
// of its own (which allows no trade).
inline tavimore::model::species::PlayerSpeciesProfilePtr withoutTrade(
    const tavimore::model::species::PlayerSpeciesProfilePtr& profile) {
    orvik::object::ObjectOutputStream output;
    output.writeObject(runtime::Value(profile), "value");
    orvik::object::JsonData data = output.takeJsonData();
    auto& document = data.document();
    for (auto& record : document["serializedObjects"].GetArray()) {
        if (!record.IsObject() || !record.HasMember("className")) continue;
        std::string name = record["className"].GetString();
        if (name.rfind("com.veltrane.model.trade::", 0) == 0) {
            record["className"].SetString("com.veltrane.model.trade::TradeAttribute", document.GetAllocator());
        }
    }
    orvik::object::ObjectInputStream input(std::move(data));
    return input.readObject("value").cast<tavimore::model::species::PlayerSpeciesProfile>();
}

}  // namespace economy_rules_fixture
