#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "tavimore/model/Catalogue.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/BoardModelFactory.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/IBoardModelFactoryDelegate.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/player/PlayerModel.h"
#include "orvik/collection/ArrayList.h"
#include "orvik/collection/TypedList.h"
#include "orvik/random/Random.h"
#include "quandrel/core/Node.h"
#include "runtime/ClassDecl.h"

namespace tavimore::model {

// Builds the game model of a new game from the seats' player models, the
// game root's rule-data factories and the game's seeded generator. The set-up
// is the generator's first user: the draws below, the lists they shuffle and
// the order in which tiles are dealt are part of the saved-game and online
// formats (a game is rebuilt from its seed and replayed).
//
// Draws of a standard set-up, in this order: the technology deck (n - 1 for
// n tiles), the 21 discoveries (20), the 32 reputation tiles (31), the 50
// sector tiles (49) and the seats (k - 1): 194 + k with the full deck.
//
// The node name is "GameModelFactory" ("GameRoot://GameModelFactory"). It
// keeps nothing between builds but its board delegate.
class GameModelFactory : public quandrel::core::Node {
    ORVIK_CLASS(GameModelFactory)
public:
    static constexpr int32_t STANDARD_MAXIMAL_ROUND = 8;
    static constexpr int32_t INNER_SECTORS_FROM = 100;
    static constexpr int32_t INNER_SECTORS_TO = 199;
    static constexpr int32_t MIDDLE_SECTORS_FROM = 200;
    static constexpr int32_t MIDDLE_SECTORS_TO = 211;
    static constexpr int32_t OUTER_SECTORS_FROM = 300;

    GameModelFactory();
    ~GameModelFactory() override;

    // Sorts the caller's list by colour, then builds with a shuffled seat
    // order from the catalogue's technologies, parts and species.
    GameModelNodePtr createStandardGameModel(const orvik::collection::TypedListPtr<player::PlayerModel>& playerModels,
                                             const Catalogue& catalogue, orvik::random::Random& generator);
    // The seats in the given order, then the tutorial's fixed stack tops,
    // first two discoveries and first 21 technologies.
    GameModelNodePtr createTutorialGameModel(const orvik::collection::TypedListPtr<player::PlayerModel>& playerModels,
                                             const Catalogue& catalogue, orvik::random::Random& generator);

    const board::IBoardModelFactoryDelegatePtr& boardModelFactoryDelegate() const noexcept {
        return _boardModelFactoryDelegate;
    }

protected:
    // The common build; the seats are shuffled when randomSeatOrder is set.
    virtual GameModelNodePtr createGameModel(const orvik::collection::TypedListPtr<player::PlayerModel>& playerModels,
                                             const Catalogue& catalogue, orvik::random::Random& generator,
                                             bool randomSeatOrder = true);
    // A new board factory on the current delegate.
    virtual board::BoardModelFactory createBoardModelFactory() const;
    // Lays each seat's start tile two steps from the centre, turned as the
    // seat count's table says, and takes it out of the pool. Nothing for
    // fewer than two or more than six seats.
    virtual void prepareStartBuildModel(const board::BoardModelPtr& board,
                                        const orvik::collection::TypedList<player::PlayerModel>& seats,
                                        orvik::collection::TypedList<board::sector::Sector>& startPool);
    // The first tile of the pool whose number is one of the seat's species
    // profile's start sectors, or null; the cell is not consulted.
    virtual board::sector::SectorPtr findSectorForHexModel(
        const board::HexModelPtr& hexModel, const player::PlayerModel& seat,
        const orvik::collection::TypedList<board::sector::Sector>& startPool) const;
    // Moves the tile with the number from its stack (chosen by the hundreds
    // digit) to the index of that stack. A tile that is not in the model's
    // stacks is a type error.
    virtual void moveSector(int32_t sectorNumber, int32_t index, GameModelNode& model);
    // Moves the deck's last tile of the name to the index; nothing when the
    // deck holds none.
    virtual void moveTechnologyWithName(const std::string& name, int32_t index, GameModelNode& model);

private:
    board::IBoardModelFactoryDelegatePtr _boardModelFactoryDelegate;
};

using GameModelFactoryPtr = std::shared_ptr<GameModelFactory>;

}  // namespace tavimore::model
