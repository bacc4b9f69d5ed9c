// The checks of hit assignments, retreats and taking control after battle.
#include <set>

#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/request/check/AnswerCheck.h"
#include "tavimore/logic/request/check/AnswerCheckSupport.h"
#include "tavimore/logic/request/combat/AssignHitsRequest.h"
#include "tavimore/logic/request/combat/AssignPlanetHitsRequest.h"
#include "tavimore/logic/request/combat/BattleRetreatRequest.h"
#include "tavimore/logic/request/combat/TakeControlRequest.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/combat/BattleModel.h"
#include "tavimore/model/combat/Fleet.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::logic::request::check {

using S = AnswerCheckSupport;

namespace {

// Why a map of hit index to target does not fit: a hit that was not to be
// assigned, or a target the test refuses.
template <class TargetTest>
std::string hitsFault(const orvik::collection::TypedMapPtr<int32_t, int32_t>& assigned,
                      const orvik::collection::ArrayListPtr& hitIndexes, const char* target, TargetTest exists) {
    // A null map assigns nothing and fits. The function looks at the pairs present in the map, so
    // a hit that is left out of it is not reported here.
    if (!assigned) return {};
    std::set<int32_t> hits;
    for (int32_t i = 0; hitIndexes && i < hitIndexes->size(); ++i) {
        int32_t index = 0;
        if (S::intAt(*hitIndexes, i, index)) hits.insert(index);
    }
    std::string why;
    // The return inside the lambda ends one visit, not the walk over the map, so the first line
    // skips the rest once a fault is found and keeps the first message. With hits 0 and 2 to
    // assign, a pair from hit 1 is refused whatever its target, while a pair from hit 2 goes on to
    // the target test.
    assigned->forEach([&](const int32_t& hit, const int32_t& to) {
        if (!why.empty()) return;
        if (hits.count(hit) == 0) {
            why = "hit " + S::text(hit) + " is not among the hits to assign";
        } else if (!exists(to)) {
            why = "hit " + S::text(hit) + " goes to " + target + " " + S::text(to) + ", which does not exist";
        }
    });
    return why;
}

}  // namespace

// The targets are unit ids, looked up in the fleet that the sent request names. The seat's colour
// and the rules play no part.
std::string AnswerCheck::assignHits(const Request& asked, const Request& answer, const ColorPtr&,
                                    const ModelPtr& gameModel, GameRulesNode&) {
    const auto& sent = static_cast<const combat::AssignHitsRequest&>(asked);
    const auto& given = static_cast<const combat::AssignHitsRequest&>(answer);
    if (given.fleetIndex() != sent.fleetIndex() || !S::sameInts(given.hitIndexes(), sent.hitIndexes())) {
        return "the hits or the fleet are not the ones sent";
    }
    const auto& battle = gameModel->battleModel();
    if (!battle) return "no battle is under way";
    // Any index other than 0 picks the attacker at first; the condition that follows then refuses
    // everything but 0 and 1, so index 2 does not pass as the attacker's fleet. The battle must be
    // tested for null before this line.
    const auto& fleet = sent.fleetIndex() == 0 ? battle->defenderFleet() : battle->attackerFleet();
    if (!fleet || (sent.fleetIndex() != 0 && sent.fleetIndex() != 1)) {
        return "fleet index " + S::text(sent.fleetIndex()) + " names no fleet";
    }
    // The lambda holds the fleet by reference, which is sound because hitsFault calls it before
    // returning and does not keep it.
    return hitsFault(given.assignedHits(), sent.hitIndexes(), "unit",
                     [&](int32_t id) { return fleet->fleetUnit(id) != nullptr; });
}

// Unlike the units of a fleet, planets are named by their position in the sector's list.
std::string AnswerCheck::assignPlanetHits(const Request& asked, const Request& answer, const ColorPtr&,
                                          const ModelPtr& gameModel, GameRulesNode&) {
    const auto& sent = static_cast<const combat::AssignPlanetHitsRequest&>(asked);
    const auto& given = static_cast<const combat::AssignPlanetHitsRequest&>(answer);
    if (given.hexIndex() != sent.hexIndex() || !S::sameInts(given.hitIndexes(), sent.hitIndexes())) {
        return "the hits or the hex are not the ones sent";
    }
    auto hex = S::hexAt(*gameModel, sent.hexIndex());
    const auto planets = hex && hex->sector() ? hex->sector()->planets() : nullptr;
    // A missing hex, sector or planet list gives a count of 0, so any assigned hit is refused
    // while an empty assignment still fits. With three planets the targets 0 to 2 exist.
    int32_t count = planets ? planets->size() : 0;
    return hitsFault(given.assignedHits(), sent.hitIndexes(), "planet",
                     [&](int32_t planet) { return planet >= 0 && planet < count; });
}

// The ships, their owner and the battle hex are fixed by the request; the answer decides whether
// to retreat and where to.
std::string AnswerCheck::battleRetreat(const Request& asked, const Request& answer, const ColorPtr& color,
                                       const ModelPtr& gameModel, GameRulesNode& rules) {
    const auto& sent = static_cast<const combat::BattleRetreatRequest&>(asked);
    const auto& given = static_cast<const combat::BattleRetreatRequest&>(answer);
    if (given.isObligatoryRetreat() != sent.isObligatoryRetreat() ||
        given.battleHexModelIndex() != sent.battleHexModelIndex() || given.shipType() != sent.shipType() ||
        given.shipOwnerColor() != sent.shipOwnerColor()) {
        return "the ships asked about are not the ones sent";
    }
    if (sent.shipOwnerColor() != color) return "the ships asked about belong to another colour";
    // Staying is a free choice unless the retreat is obligatory. In that case the hex is checked
    // even if the answer says it does not retreat, so declining is no way around naming a legal
    // hex.
    if (!given.isRetreat() && !sent.isObligatoryRetreat()) return {};
    auto battleHex = S::hexAt(*gameModel, sent.battleHexModelIndex());
    if (!battleHex || !sent.shipType()) return "the battle hex or the ships are missing";
    auto hexes = rules.hexModelsToRetreatShipType(sent.shipType(), color, battleHex, gameModel);
    // The first legal hex with the answer's index settles it. A null or empty list runs past the
    // loop into the refusal, as then there is nowhere to go.
    for (int32_t i = 0; hexes && i < hexes->size(); ++i) {
        if (hexes->at(i)->idx() == given.retreatingHexModelIndex()) return {};
    }
    return "the ships cannot retreat to hex " + S::text(given.retreatingHexModelIndex());
}

// The answer takes some, all or none of the hexes offered. They are checked as a group against the
// offer and the free discs, so no copy of the model is needed.
std::string AnswerCheck::takeControl(const Request& asked, const Request& answer, const ColorPtr& color,
                                     const ModelPtr& gameModel, GameRulesNode&) {
    const auto& sent = static_cast<const combat::TakeControlRequest&>(asked);
    const auto& given = static_cast<const combat::TakeControlRequest&>(answer);
    if (!S::sameInts(given.hexIndexes(), sent.hexIndexes())) return "the hexes offered are not the ones sent";
    const auto& taken = given.hexIndexesToAdd();
    if (!taken || taken->isEmpty()) return {};
    std::set<int32_t> offered;
    for (int32_t i = 0; sent.hexIndexes() && i < sent.hexIndexes()->size(); ++i) {
        int32_t index = 0;
        if (S::intAt(*sent.hexIndexes(), i, index)) offered.insert(index);
    }
    std::set<int32_t> seen;
    for (int32_t i = 0; i < taken->size(); ++i) {
        int32_t index = 0;
        // The order matters: intAt fills the index that the two set lookups use, and the insert
        // comes last to catch a hex named twice, which would otherwise count as two.
        if (!S::intAt(*taken, i, index) || offered.count(index) == 0 || !seen.insert(index).second) {
            return "a hex taken was not offered, or is taken twice";
        }
    }
    const auto& track = *gameModel->playerModelForColor(color)->influenceTrack();
    // The free discs are the maximum less the current index: with 13 and 11 two are left, so two
    // hexes fit and three do not.
    if (taken->size() > track.influenceMaxIndex() - track.influenceIndex()) return "more hexes than free discs";
    return {};
}

}  // namespace tavimore::logic::request::check
