#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tavimore/logic/StandardGameRules.h"
#include "tavimore/logic/ai/helper/AIConfig.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"
#include "tavimore/logic/support/SectorScenario.h"
#include "tavimore/model/GameModelTestSupport.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/player/AICharacter.h"
#include "tavimore/model/ship/ShipType.h"

namespace logic_test_support {

// A game made to order for the computer players' tests, in a few lines:
//
//     AIScenario s;  // First Duduz, Second Vedeviz, an empty board, round 0
//     s.lay(0, {.number = 1, .planets = {{money(), science(true)}}}).owner(first).occupy(0, 0);
//     s.lay(s.next(0, F()), {.number = 102, .victoryPoints = 2}).rotated(B()).ships(second, cruiser, 2);
//     s.seat(first).income(materials, 2).technology("advanced-labs").computer(AICharacter::Beginner());
//     s.lastRound().phase(GamePhaseType::Combat());
//     s.helper()->victoryPointsForHexModel(s.hex(0), first, s.config());
//
// Places and directions are SectorScenario's (money(), F() and the like).
// The board starts swept clean of every tile. The rules are the standard
// rules, the helper a new AIHelperNode; config() bundles the three. A scenario
// that cannot be built (a tile other than 1 on the centre, an income no position
// of the track shows) is a logic error where it is written.
class AIScenario {
public:
    using Dir = scenario::Dir;
    using Place = scenario::Place;
    using PlayerColorPtr = std::shared_ptr<tavimore::model::PlayerColor>;
    using ResourceTypePtr = std::shared_ptr<tavimore::model::ResourceType>;
    using AIConfig = tavimore::logic::ai::helper::AIConfig;
    using AIHelperNode = tavimore::logic::ai::helper::AIHelperNode;

    // A tile as printed: its number, wormhole edges (before rotation),
    // planets (each a list of places), victory points and discovery.
    struct TileSpec {
        int32_t number = 0;
        std::vector<Dir> wormholes = scenario::allEdges();
        std::vector<std::vector<Place>> planets = {};
        int32_t victoryPoints = 1;
        bool discovery = false;
    };

    // A laid tile, to change further; every call returns the handle.
    class Tile {
    public:
        explicit Tile(std::shared_ptr<tavimore::model::board::HexModel> hex) : _hex(std::move(hex)) {}

        // Turns the tile: its wormholes turn with it.
        Tile& rotated(const Dir& rotation);
        // Null: unowned.
        Tile& owner(const PlayerColorPtr& color);
        // Adds ships of the colour (an arrival when it was absent).
        Tile& ships(const PlayerColorPtr& color, const std::shared_ptr<tavimore::model::ship::ShipType>& type,
                    int32_t count);
        // Ordinary ancients (Interceptors) and the galactic centre's defence (a Dreadnought).
        Tile& ancients(int32_t count = 1);
        Tile& centreDefence();
        Tile& monoliths(int32_t count);
        Tile& orbitals(int32_t count);
        // Occupies the place (by position, as requests name it).
        Tile& occupy(int32_t planetIndex, int32_t placeIndex);

        const std::shared_ptr<tavimore::model::board::HexModel>& hex() const noexcept { return _hex; }
        const std::shared_ptr<tavimore::model::board::sector::Sector>& sector() const;
        int32_t index() const;

    private:
        std::shared_ptr<tavimore::model::board::HexModel> _hex;
    };

    // A seat's player model, to change further; every call returns the handle.
    class Seat {
    public:
        Seat(tavimore::model::player::PlayerModelPtr player, const tavimore::model::GameModelNode& game)
            : _player(std::move(player)), _game(&game) {}

        // The stock of a resource.
        Seat& resources(const ResourceTypePtr& type, int32_t count);
        // The income marker's position on a track, or the position showing
        // that income (the first; a logic error when none does).
        Seat& incomeIndex(const ResourceTypePtr& type, int32_t index);
        Seat& income(const ResourceTypePtr& type, int32_t income);
        // The marker at the end of the track: no cube left to place.
        Seat& trackFull(const ResourceTypePtr& type);
        Seat& technology(const std::string& name);
        // The seat becomes a computer seat of that character.
        Seat& computer(const std::shared_ptr<tavimore::model::player::AICharacter>& character);
        Seat& influenceIndex(int32_t index);
        Seat& mainActions(int32_t count);
        // Puts a reputation tile of that value (or an ambassador of the
        // colour) on the reputation track's space.
        Seat& reputation(int32_t space, int32_t victoryPoints);
        Seat& ambassador(int32_t space, const PlayerColorPtr& from);

        const tavimore::model::player::PlayerModelPtr& model() const noexcept { return _player; }

    private:
        tavimore::model::player::PlayerModelPtr _player;
        const tavimore::model::GameModelNode* _game;
    };

    explicit AIScenario(const std::vector<game_model_test_support::Seat>& seats =
                            game_model_test_support::firstSeats(2));

    // Lays a new tile on the hex (only tile 1 on the centre, 0).
    Tile lay(int32_t hexIndex, const TileSpec& spec);
    // The tile on the hex; a logic error when there is none.
    Tile tile(int32_t hexIndex) const;
    Seat seat(const PlayerColorPtr& color) const;

    AIScenario& round(int32_t round);
    AIScenario& lastRound();
    AIScenario& phase(const std::shared_ptr<tavimore::model::GamePhaseType>& phase);

    // The index of the hex next to one in a direction; a logic error off the board.
    int32_t next(int32_t hexIndex, const Dir& direction) const;
    // The hex, and the player model of a colour.
    std::shared_ptr<tavimore::model::board::HexModel> hex(int32_t hexIndex) const;
    tavimore::model::player::PlayerModelPtr player(const PlayerColorPtr& color) const;

    const tavimore::model::GameModelNodePtr& model() const noexcept { return _model; }
    const std::shared_ptr<tavimore::logic::StandardGameRules>& rules() const noexcept { return _rules; }
    const std::shared_ptr<AIHelperNode>& helper() const noexcept { return _helper; }
    const AIConfig& config() const noexcept { return _config; }

private:
    game_model_test_support::Factories _factories;
    tavimore::model::GameModelNodePtr _model;
    std::shared_ptr<tavimore::logic::StandardGameRules> _rules;
    std::shared_ptr<AIHelperNode> _helper;
    AIConfig _config;
};

}  // namespace logic_test_support
