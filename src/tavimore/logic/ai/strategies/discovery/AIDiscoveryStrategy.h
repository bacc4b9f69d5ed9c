#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/TypedList.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/strategies/AIStrategy.h"
#include "tavimore/logic/request/action/upgrade/ShipUpgradeInfo.h"

namespace quandrel::arbiter::request {
class Request;
}
namespace tavimore::model::discovery {
class Discovery;
class ResourceDiscovery;
class AncientShipDiscovery;
class AncientShipPartDiscovery;
class AncientTechnologyDiscovery;
}  // namespace tavimore::model::discovery
namespace tavimore::model::player {
class PlayerModel;
}
namespace tavimore::model::ship {
class ShipPart;
class ShipType;
}  // namespace tavimore::model::ship
namespace tavimore::logic::request::discovery {
class ChooseShipPartFromDiscoveryRequest;
class ChooseTechnologyFromDiscoveryRequest;
class DiscoveryRequest;
}  // namespace tavimore::logic::request::discovery

namespace tavimore::logic::ai::strategies::discovery {

// What a computer seat does with the discovery tiles it is about to draw:
// take each tile's effect or keep it face down for its victory points, and
// the follow-up answer a taken ship part or technology needs. Every tile is
// judged on the same model: a taken tile's effect is not applied before the
// next one is judged.
//
// The two placement lists are this instance's own scratch, cleared before
// each ship-part decision and copied into the answer: one instance serves
// one thread.
class AIDiscoveryStrategy : public AIStrategy {
    ORVIK_CLASS(AIDiscoveryStrategy)
public:
    using Request = quandrel::arbiter::request::Request;
    using RequestList = orvik::collection::TypedList<Request>;
    using RequestListPtr = orvik::collection::TypedListPtr<Request>;
    using PlayerModelPtr = std::shared_ptr<model::player::PlayerModel>;
    using ShipUpgradeInfo = request::action::upgrade::ShipUpgradeInfo;
    using UpgradeInfoList = orvik::collection::TypedList<ShipUpgradeInfo>;
    using UpgradeInfoListPtr = orvik::collection::TypedListPtr<ShipUpgradeInfo>;
    using ShipTypePtr = std::shared_ptr<model::ship::ShipType>;

    // The resource tile's thresholds.
    static constexpr int32_t LOW_MATERIALS_INCOME = 4;
    static constexpr int32_t LOW_MONEY_INCOME_IN_ROUND_ONE = 8;
    static constexpr int32_t LOW_SCIENCE_INCOME_IN_ROUND_ONE = 4;
    static constexpr int32_t LOW_MATERIALS_STOCK_UNDER_ATTACK = 8;
    // The least weight for which a free technology is worth taking.
    static constexpr double MINIMAL_WEIGHT_FOR_FREE_TECHNOLOGY = 5;

    AIDiscoveryStrategy(model::player::AICharacterPtr aiCharacter, const helper::AIConfig& aiConfig);
    ~AIDiscoveryStrategy() override;

    // The answers for the next discoveriesCount tiles from the game's current
    // discovery index (fewer when the stack runs out): per tile the discovery
    // answer, then its follow-up. Empty when no tile is examined.
    virtual RequestListPtr requests(const PlayerModelPtr& playerModel, int32_t discoveriesCount);

    // Whether to take the tile; may append the tile's follow-up to requests.
    // A tile of no known kind is taken.
    virtual bool isGetDiscoveryForDiscovery(const std::shared_ptr<model::discovery::Discovery>& discovery,
                                            RequestList& requests, const PlayerModelPtr& playerModel,
                                            const helper::AIConfig& aiConfig);
    virtual bool isGetDiscoveryForResourceDiscovery(const model::discovery::ResourceDiscovery& discovery,
                                                    const PlayerModelPtr& playerModel, const helper::AIConfig& aiConfig);
    // The base seat keeps an ancient ship.
    virtual bool isGetDiscoveryForAncientShipDiscovery(const model::discovery::AncientShipDiscovery& discovery,
                                                       const PlayerModelPtr& playerModel, const helper::AIConfig& aiConfig);
    // A wanted part that some blueprint takes within its power is taken,
    // with its placement appended to requests.
    virtual bool isGetDiscoveryForAncientShipPartDiscovery(const model::discovery::AncientShipPartDiscovery& discovery,
                                                           RequestList& requests, const PlayerModelPtr& playerModel,
                                                           const helper::AIConfig& aiConfig);
    // The weightiest free technology the seat could not pay itself, when it
    // weighs at least the minimum; its choice is appended to requests.
    virtual bool isGetDiscoveryForAncientTechnologyDiscovery(
        const model::discovery::AncientTechnologyDiscovery& discovery, RequestList& requests,
        const PlayerModelPtr& playerModel, const helper::AIConfig& aiConfig);
    // Fills the scratch lists with the first placement of the part (the
    // discovery part at shipPartFromDiscoveryIdx) that a blueprint takes
    // within its power; both stay empty when none does.
    virtual void shipsUpgradeInfosForShipPart(int32_t shipPartFromDiscoveryIdx, const PlayerModelPtr& playerModel,
                                              const helper::AIConfig& aiConfig);
    virtual std::shared_ptr<request::discovery::ChooseShipPartFromDiscoveryRequest> chooseShipFromDiscoveryRequest(
        int32_t shipPartFromDiscoveryIdx);
    virtual std::shared_ptr<request::discovery::ChooseTechnologyFromDiscoveryRequest>
    chooseTechnologyFromDiscoveryRequestChoseIndex(int32_t choseIndex);
    virtual std::shared_ptr<request::discovery::DiscoveryRequest> discoveryRequestWithGetDiscovery(
        int32_t discoveryIndex, bool getDiscovery);

    // The blueprints to try for a part, in order: every type but the
    // interceptor with ships in play, then the dreadnought (again), the
    // rarest in play first.
    virtual orvik::collection::TypedListPtr<model::ship::ShipType> shipTypesToUpgradeForPlayerModel(
        const PlayerModelPtr& playerModel);
    // Fits one part of the discovered part's name on the type's blueprint,
    // appending the changes to the scratch lists.
    virtual void smartUpgradeForShipType(const ShipTypePtr& shipType,
                                         const std::shared_ptr<model::ship::ShipPart>& shipPart,
                                         const PlayerModelPtr& playerModel, const helper::AIConfig& aiConfig);
    // Whether the type's blueprint with the scratch lists' changes applied
    // still has power to spare (or exactly enough). An addition names the
    // discovered part by its index among the discovery parts while the seat
    // does not own that part yet, among the seat's own parts once it does.
    virtual bool isPowerEnoughForShipType(const ShipTypePtr& shipType, int32_t shipPartFromDiscoveryIdx,
                                          const PlayerModelPtr& playerModel, const helper::AIConfig& aiConfig);

    const UpgradeInfoListPtr& shipPartsToAdd() const noexcept { return _shipPartsToAdd; }
    const UpgradeInfoListPtr& shipPartsToRemove() const noexcept { return _shipPartsToRemove; }

protected:
    bool isLastRound() const;

private:
    UpgradeInfoListPtr _shipPartsToAdd = UpgradeInfoList::create();
    UpgradeInfoListPtr _shipPartsToRemove = UpgradeInfoList::create();
};

using AIDiscoveryStrategyPtr = std::shared_ptr<AIDiscoveryStrategy>;

}  // namespace tavimore::logic::ai::strategies::discovery
