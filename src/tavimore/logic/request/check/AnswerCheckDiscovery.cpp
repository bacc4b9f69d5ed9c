// The checks of discovery rewards.
#include "runtime/Value.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/request/action/upgrade/ShipUpgradeInfo.h"
#include "tavimore/logic/request/check/AnswerCheck.h"
#include "tavimore/logic/request/check/AnswerCheckSupport.h"
#include "tavimore/logic/request/discovery/ChooseShipPartFromDiscoveryRequest.h"
#include "tavimore/logic/request/discovery/ChooseTechnologyFromDiscoveryRequest.h"
#include "tavimore/logic/request/discovery/DiscoveryRequest.h"
#include "tavimore/model/discovery/AncientShipDiscovery.h"
#include "tavimore/model/discovery/AncientTechnologyDiscovery.h"
#include "tavimore/model/discovery/Discovery.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::logic::request::check {

using S = AnswerCheckSupport;

// This settles whether the reward can be taken at all. Which technology is then picked, or where a
// ship part goes, comes as a request of its own, checked by the two functions below.
std::string AnswerCheck::discovery(const Request& asked, const Request& answer, const ColorPtr& color,
                                   const ModelPtr& gameModel, GameRulesNode& rules) {
    const auto& sent = static_cast<const discovery::DiscoveryRequest&>(asked);
    const auto& given = static_cast<const discovery::DiscoveryRequest&>(answer);
    if (given.discoveryIndex() != sent.discoveryIndex()) return "the discovery is not the one sent";
    const auto& tiles = gameModel->discoveries();
    // The range is tested even when the tile is declined, and the null test comes first because
    // the size is read from the same list.
    if (!tiles || sent.discoveryIndex() < 0 || sent.discoveryIndex() >= tiles->size()) {
        return "discovery index " + S::text(sent.discoveryIndex()) + " is out of range";
    }
    // Declining the reward is legal for any tile, so the tests of room and technology apply to an
    // accepted one.
    if (!given.getDiscovery()) return {};
    const auto& tile = tiles->at(sent.discoveryIndex());
    // An ancient ship counts as one more cruiser of the seat, so the build limit for a single
    // cruiser decides.
    if (std::dynamic_pointer_cast<model::discovery::AncientShipDiscovery>(tile) &&
        !rules.checkLimitsForBuildShip(model::ship::ShipType::Cruiser(), 1, color, gameModel)) {
        return "no room for an ancient ship";
    }
    // Taking the tile needs at least one technology to choose from, or the choice that follows
    // could not be answered.
    if (std::dynamic_pointer_cast<model::discovery::AncientTechnologyDiscovery>(tile)) {
        auto offered = rules.cheapestTechnologyIdxesForPlayerColor(color, gameModel);
        if (!offered || offered->isEmpty()) return "no technology can be taken";
    }
    return {};
}

// One discovered part can be placed once or not at all. An absent or empty list leaves it unplaced
// and fits.
std::string AnswerCheck::shipPartFromDiscovery(const Request& asked, const Request& answer, const ColorPtr& color,
                                               const ModelPtr& gameModel, GameRulesNode& rules) {
    const auto& sent = static_cast<const discovery::ChooseShipPartFromDiscoveryRequest&>(asked);
    const auto& given = static_cast<const discovery::ChooseShipPartFromDiscoveryRequest&>(answer);
    if (given.shipPartFromDiscoveryIdx() != sent.shipPartFromDiscoveryIdx()) return "the part is not the one sent";
    const auto& parts = gameModel->shipPartsFromDiscoveries();
    if (!parts || sent.shipPartFromDiscoveryIdx() < 0 || sent.shipPartFromDiscoveryIdx() >= parts->size()) {
        return "part index " + S::text(sent.shipPartFromDiscoveryIdx()) + " is out of range";
    }
    const auto& additions = given.shipPartsToAdd();
    if (!additions || additions->isEmpty()) return {};
    if (additions->size() > 1) return "the part is placed more than once";
    const auto& entry = additions->at(0);
    if (!entry || !entry->shipType()) return "the placement names no ship type";
    // The entry repeats the part's index, and it must equal the one sent. As that one has passed
    // the range test above, the lookup in the parts list further down stays in range too.
    if (entry->shipPartIndex() != sent.shipPartFromDiscoveryIdx()) {
        return "part index " + S::text(entry->shipPartIndex()) + " is not the part discovered";
    }
    // The slot is asked about on a copy, as in the upgrade check, but with a single placement no
    // later entry depends on it and the part is not put in.
    auto copy = S::tryOut(*gameModel);
    if (!rules.canUpgradeShipType(entry->shipType(), parts->at(entry->shipPartIndex()), entry->shipPartIndexOnDesign(),
                                  color, copy)) {
        return "the part does not fit slot " + S::text(entry->shipPartIndexOnDesign()) + " of the " +
               entry->shipType()->toString();
    }
    return {};
}

// There is no way to decline here: the answer must name one of the cheapest technologies, which
// the rules work out again from the live model. The index is wrapped in a Value to be looked up in
// the list, and a null list is refused.
std::string AnswerCheck::technologyFromDiscovery(const Request&, const Request& answer, const ColorPtr& color,
                                                 const ModelPtr& gameModel, GameRulesNode& rules) {
    const auto& given = static_cast<const discovery::ChooseTechnologyFromDiscoveryRequest&>(answer);
    auto offered = rules.cheapestTechnologyIdxesForPlayerColor(color, gameModel);
    if (!offered || !offered->contains(runtime::Value(given.choseIndex()))) {
        return "technology index " + S::text(given.choseIndex()) + " is not among the cheapest offered";
    }
    return {};
}

}  // namespace tavimore::logic::request::check
