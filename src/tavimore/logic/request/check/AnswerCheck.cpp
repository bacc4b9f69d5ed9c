/*
 * Decides whether a player's answer fits the request that was asked, and turns a misfit into an
 * error. check() calls fault(), which compares the classes, makes sure the seat has a player, and
 * then hands over to the rule function listed for that class in a static table. Reasons travel
 * back as text, with an empty string meaning that the answer fits. The order matters: the rule
 * functions run only after both general tests have passed.
 */
#include "tavimore/logic/request/check/AnswerCheck.h"

#include <array>

#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassInfo.h"
#include "runtime/error/ArgumentError.h"
#include "tavimore/logic/request/action/BuildRequest.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/request/action/ColonizeRequest.h"
#include "tavimore/logic/request/action/DiplomacyReplyRequest.h"
#include "tavimore/logic/request/action/DiplomacyRequest.h"
#include "tavimore/logic/request/action/ExploreRequest.h"
#include "tavimore/logic/request/action/ExploreWithManySectorsRequest.h"
#include "tavimore/logic/request/action/InfluenceRequest.h"
#include "tavimore/logic/request/action/MoveRequest.h"
#include "tavimore/logic/request/action/ResearchRequest.h"
#include "tavimore/logic/request/action/TradeRequest.h"
#include "tavimore/logic/request/action/UpgradeRequest.h"
#include "tavimore/logic/request/action/research/ArtifactKeyRequest.h"
#include "tavimore/logic/request/cleanup/CleanupPopulationRequest.h"
#include "tavimore/logic/request/combat/AssignHitsRequest.h"
#include "tavimore/logic/request/combat/AssignPlanetHitsRequest.h"
#include "tavimore/logic/request/combat/BattleRetreatRequest.h"
#include "tavimore/logic/request/combat/TakeControlRequest.h"
#include "tavimore/logic/request/discovery/ChooseShipPartFromDiscoveryRequest.h"
#include "tavimore/logic/request/discovery/ChooseTechnologyFromDiscoveryRequest.h"
#include "tavimore/logic/request/discovery/DiscoveryRequest.h"
#include "tavimore/logic/request/upkeep/BankruptcyRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::logic::request::check {

namespace {

using Kind = std::string (*)(const AnswerCheck::Request&, const AnswerCheck::Request&, const AnswerCheck::ColorPtr&,
                             const AnswerCheck::ModelPtr&, GameRulesNode&);

// Pairs a request class with the function that judges its answers. The class pointer is compared
// by address, so each class needs a row of its own, and a subclass isn't matched by its base's
// row.
struct Entry {
    const runtime::ClassInfo* clazz;
    Kind kind;
};

const std::array<Entry, 23>& kinds() {
    // Holds 22 request classes and a closing null row; the array size must change when a row is
    // added or removed. Both explore requests share one function, which therefore has to handle
    // either class.
    static const std::array<Entry, 23> table{{
        {&action::ChooseActionRequest::staticClass(), &AnswerCheck::chooseAction},
        {&action::ExploreRequest::staticClass(), &AnswerCheck::explore},
        {&action::ExploreWithManySectorsRequest::staticClass(), &AnswerCheck::explore},
        {&action::InfluenceRequest::staticClass(), &AnswerCheck::influence},
        {&action::ColonizeRequest::staticClass(), &AnswerCheck::colonize},
        {&action::ResearchRequest::staticClass(), &AnswerCheck::research},
        {&action::research::ArtifactKeyRequest::staticClass(), &AnswerCheck::artifactKey},
        {&action::UpgradeRequest::staticClass(), &AnswerCheck::upgrade},
        {&action::BuildRequest::staticClass(), &AnswerCheck::build},
        {&action::TradeRequest::staticClass(), &AnswerCheck::trade},
        {&action::MoveRequest::staticClass(), &AnswerCheck::move},
        {&action::DiplomacyRequest::staticClass(), &AnswerCheck::diplomacy},
        {&action::DiplomacyReplyRequest::staticClass(), &AnswerCheck::diplomacyReply},
        {&combat::AssignHitsRequest::staticClass(), &AnswerCheck::assignHits},
        {&combat::AssignPlanetHitsRequest::staticClass(), &AnswerCheck::assignPlanetHits},
        {&combat::BattleRetreatRequest::staticClass(), &AnswerCheck::battleRetreat},
        {&combat::TakeControlRequest::staticClass(), &AnswerCheck::takeControl},
        {&discovery::DiscoveryRequest::staticClass(), &AnswerCheck::discovery},
        {&discovery::ChooseShipPartFromDiscoveryRequest::staticClass(), &AnswerCheck::shipPartFromDiscovery},
        {&discovery::ChooseTechnologyFromDiscoveryRequest::staticClass(), &AnswerCheck::technologyFromDiscovery},
        {&upkeep::BankruptcyRequest::staticClass(), &AnswerCheck::bankruptcy},
        {&cleanup::CleanupPopulationRequest::staticClass(), &AnswerCheck::cleanupPopulation},
        {nullptr, nullptr},
    }};
    return table;
}

}  // namespace

// Returns the reason for a misfit, or an empty string if there is none. It doesn't throw for a
// misfit itself, so a caller can test an answer and go on.
std::string AnswerCheck::fault(const Request& asked, const Request& answer, const ColorPtr& color,
                               const ModelPtr& gameModel, GameRulesNode& rules) {
    // Comes first because the rule function is picked by the class of the request alone; once this
    // has passed, it can count on the answer being of that same class.
    if (&asked.getClass() != &answer.getClass()) {
        return "it is a " + std::string(answer.getClass().name()) + ", the request a " +
               std::string(asked.getClass().name());
    }
    // The null tests stand before the lookup, so that it is called only on an existing model and
    // with a color.
    if (!gameModel || !color || !gameModel->playerModelForColor(color)) return "the seat has no player in the game";
    // The null row at the end never matches, because the address of a class is never null; the
    // loop passes over it and ends.
    for (const Entry& entry : kinds()) {
        if (entry.clazz == &asked.getClass()) return entry.kind(asked, answer, color, gameModel, rules);
    }
    // A class without a row is reported as a fault rather than accepted, so a new kind of request
    // is refused until it gets one.
    return "no check is known for a " + std::string(asked.getClass().name());
}

// The entry number and the seat serve only the error text, where they show which answer failed.
void AnswerCheck::check(const Request& asked, const Request& answer, const ColorPtr& color, const ModelPtr& gameModel,
                        GameRulesNode& rules, int32_t entry, const std::string& seat) {
    std::string why = fault(asked, answer, color, gameModel, rules);
    // A non-empty reason is put after the position, as in "answer 3 for seat 1 does not fit: the
    // seat has no player in the game". An answer that fits simply returns.
    if (!why.empty()) {
        throw runtime::error::ArgumentError("answer " + std::to_string(entry) + " for seat " + seat +
                                            " does not fit: " + why);
    }
}

}  // namespace tavimore::logic::request::check
