// The replays of the computer seats' answers in a local game on the real
// game screen, held at a seat while each replay runs: what each shows on
// the UI clone, its line on the real action bar and its timings on the
// juggler's clock, and that the live model is left to the answer's state.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/TextField.h"
#include "quandrel/event/Listener.h"
#include "tavimore/display/game/ui/actions/ActionBarDisplay.h"
#include "tavimore/display/game/ui/actions/info/InfoActionDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/ActionBarControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/event/ActionBarControllerEvent.h"
#include "tavimore/display/navigation/screens/game/updaters/PlayerUpdaterNode.h"
#include "tavimore/display/navigation/screens/game/updaters/ScreenGame.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerEvent.h"
#include "tavimore/display/navigation/screens/game/updaters/handlers/DiplomacyHandler.h"
#include "tavimore/display/navigation/screens/game/updaters/handlers/InfluenceHandler.h"
#include "tavimore/display/navigation/screens/game/updaters/handlers/MoveHandler.h"
#include "tavimore/logic/request/action/InfluenceRequest.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "orvik/collection/ArrayList.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerResearchEvent.h"
#include "tavimore/display/navigation/screens/game/updaters/handlers/ResearchHandler.h"
#include "tavimore/logic/request/action/ResearchRequest.h"
#include "tavimore/model/research/ResearchTrack.h"
#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/display/navigation/screens/game/updaters/handlers/BuildHandler.h"
#include "engine/animation/AnimationClock.h"
#include "tavimore/logic/request/action/BuildRequest.h"
#include "tavimore/logic/request/action/build/BuildingShipInfo.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/display/navigation/screens/game/updaters/handlers/ColonizationHandler.h"
#include "tavimore/logic/request/action/ColonizeRequest.h"
#include "tavimore/logic/request/action/colonize/ColonizationInfo.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/display/navigation/screens/game/updaters/handlers/TradeHandler.h"
#include "tavimore/logic/request/action/DiplomacyReplyRequest.h"
#include "tavimore/logic/request/action/DiplomacyRequest.h"
#include "tavimore/logic/request/action/TradeRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/player/AICharacter.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/trade/TradeAttribute.h"
#include <functional>
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/ArbiterPlayerEvent.h"
#include "quandrel/arbiter/player/PlayerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/UIControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerEvent.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/request/action/ExploreRequest.h"
#include "tavimore/logic/request/action/MoveRequest.h"
#include "tavimore/logic/request/action/UpgradeRequest.h"
#include "tavimore/logic/request/action/upgrade/ShipUpgradeInfo.h"
#include "tavimore/logic/request/combat/TakeControlRequest.h"
#include "tavimore/logic/request/discovery/ChooseShipPartFromDiscoveryRequest.h"
#include "tavimore/logic/request/discovery/ChooseTechnologyFromDiscoveryRequest.h"
#include "tavimore/logic/request/discovery/DiscoveryRequest.h"
#include "tavimore/logic/request/upkeep/BankruptcyRequest.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/discovery/AncientShipDiscovery.h"
#include "tavimore/model/speciesability/UpgradeSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"

namespace {

using quandrel::event::Listener;
using tavimore::PlayerRow;
using tavimore::model::ResourceType;
using tavimore::model::PlayerColor;
using updatertest::ScreenGame;
namespace game = tavimore::display::navigation::screens::game;
namespace events = game::controllers::event;
namespace action = tavimore::logic::request::action;

// Parks a three-seat game at the moment a seat would answer, feeds hand-built answers to the
// replay code and compares what is shown with what was expected. Replays builds and parks the game
// and records when the bar shows and hides; its runUntilReleased steps frames of kFrame until the
// replay gives back its hold on the arbiter. The earlier tests call one handler directly, while
// the PlayerUpdaterReplays tests dispatch the arbiter's event, so the updater picks the handler.
// Board changes the live model for those, so it has to be built before a fingerprint or ship count
// is taken. The clone must be read while a replay runs, since it is null afterwards.
constexpr double kFrame = 0.05;
// Answers before the mid-game stop: sectors explored, fleets out.
constexpr int32_t kMidGame = 12;

// Every row is a computer seat, so the game advances by frames alone and no input has to be faked.
// The three colours used here are the same three that Replays::other() walks through, so a seat
// added here has to be added there as well.
std::vector<PlayerRow> computerRows() {
    return {
        PlayerRow{PlayerRow::AI, std::nullopt, PlayerColor::First(), "terran_republic",
                  tavimore::model::player::AICharacter::Beginner()},
        PlayerRow{PlayerRow::AI, std::nullopt, PlayerColor::Second(), "vedeviz",
                  tavimore::model::player::AICharacter::Beginner()},
        PlayerRow{PlayerRow::AI, std::nullopt, PlayerColor::Third(), "rerudo",
                  tavimore::model::player::AICharacter::Beginner()},
    };
}

// A local game of computer seats stopped at a seat of a 3-to-1 trade ratio:
// the seat holds the engine instead of answering (one count, `baseline`)
// once every other hold is released; then one replay is timed.
struct Replays {
    // Stopped at the first seat asked in the action phase once `skipped`
    // requests have been answered.
    explicit Replays(int32_t skipped = 0) {
        // The updater is reached through its container. If the container is not of the expected
        // type, `updater` stays null and the tests' assertions have to catch it before it is used.
        auto updaters = std::dynamic_pointer_cast<quandrel::core::ContainerNode>(game.root->getNodeByName("Updaters"));
        updater = updaters ? updaters->getNodeByClass<game::updaters::PlayerUpdaterNode>() : nullptr;
        bar = game.controllers()->getNodeByClass<game::controllers::ActionBarControllerNode>();
        auto model = game.root->gameModel();
        auto& arbiter = *game.root->arbiter();
        // Under way: the opening's popup closed and the first seats asked.
        for (int frames = 0; frames < 40; ++frames) game.frame(kFrame);
        *game.root->halt = [this, model, skipped, asked = 0](const quandrel::arbiter::request::Request&) mutable {
            // The count is checked first, so a request counts towards `skipped` in whatever phase
            // it comes. With `skipped` at 12 the first twelve requests are answered, and the
            // thirteenth is the first that can stop the game, provided the action phase is on;
            // otherwise that one is answered too and the next is looked at.
            if (asked++ < skipped || model->gamePhase() != tavimore::model::GamePhaseType::Action()) return false;
            // The assignment is also the return value: the flag is set in the same step that tells
            // the engine to hold. Once set it stays set, which lets the loop below tell this hold
            // from holds that replays take on their own.
            return halted = true;
        };
        // The seat asked next holds the engine; every other hold ends.
        for (int frames = 0; frames < 60000 && !(halted && arbiter.pausedCount() == 1); ++frames) game.frame(kFrame);
        // The loop above also ends at its limit of 60000 frames, which is 3000 on the clock, so
        // the conditions are tested again here. If the stop was not reached, `current` stays null,
        // and the ASSERT_NE on it in each test reports that instead of a crash further on.
        if (halted && arbiter.pausedCount() == 1 && model->currentPlayerColor()) {
            current = model->playerModelForColor(model->currentPlayerColor());
        }
        // Registered only after the game is parked, so whatever the bar did on the way here leaves
        // no trace in these fields. The text and the symbols are copied at the SHOW event itself,
        // because by the time a test looks at them the bar may hold something else or nothing.
        bar->addEventListener(events::ActionBarControllerEvent::SHOW, Listener::keyed(this, 1, [this] {
                                  shownAt = clock;
                                  line = text();
                                  symbols = symbolCount();
                              }));
        // Shares its owner pointer with the SHOW listener but has its own number, so that the two
        // can be told apart when they are removed.
        bar->addEventListener(events::ActionBarControllerEvent::HIDE,
                              Listener::keyed(this, 2, [this] { hiddenAt = clock; }));
    }
    // The callbacks capture `this`, so they must be gone before the fixture is. Removal names the
    // same owner and number with an empty callback. The body of a destructor runs before the
    // members are destroyed, so the bar and the game are still alive at this point.
    ~Replays() {
        bar->removeEventListener(events::ActionBarControllerEvent::SHOW, Listener::keyed(this, 1, [] {}));
        bar->removeEventListener(events::ActionBarControllerEvent::HIDE, Listener::keyed(this, 2, [] {}));
    }
    // Frames until only the seat's own hold is left; the held time on the clock.
    void runUntilReleased() {
        // At most 400 frames, 20 on the clock, so a replay that does not let go ends the loop and
        // is then caught by the tests that check held(). If nothing is held at the start, no frame
        // runs and `clock` keeps its value; the dispatch test relies on this to recognise an
        // answer that shows nothing.
        for (int frames = 0; frames < 400 && held(); ++frames) {
            game.frame(kFrame);
            // Advanced after the frame, so an event fired inside a frame carries the time at which
            // that frame began: 0 in the first, 0.05 in the second, 0.10 in the third. Events can
            // thus be stamped up to one frame early, which is why the lower bounds in the tests
            // subtract kFrame.
            clock += kFrame;
        }
    }
    // The parked seat keeps one pause for the whole test, so a replay is running only while the
    // count is above that one. Comparing with zero would report a hold forever.
    bool held() const { return game.root->arbiter()->pausedCount() > baseline; }
    // Finds the first info display on the bar and ignores displays of other kinds. The result is
    // an empty string when there is none, so a bar showing something else fails the comparison of
    // the line rather than crashing.
    std::string text() const {
        auto& display = *bar->actionBar();
        for (int32_t i = 0; i < display.actionDisplayCount(); ++i) {
            if (auto info = std::dynamic_pointer_cast<tavimore::display::game::ui::actions::info::InfoActionDisplay>(
                    display.getActionDisplayAt(i))) {
                return info->textField()->text();
            }
        }
        return "";
    }
    // Counts how many of the two symbol places of the first info display are filled, so the result
    // is 0, 1 or 2. Which side is filled is not told apart.
    int symbolCount() const {
        auto& display = *bar->actionBar();
        for (int32_t i = 0; i < display.actionDisplayCount(); ++i) {
            if (auto info = std::dynamic_pointer_cast<tavimore::display::game::ui::actions::info::InfoActionDisplay>(
                    display.getActionDisplayAt(i))) {
                return (info->leftSymbol() ? 1 : 0) + (info->rightSymbol() ? 1 : 0);
            }
        }
        return 0;
    }
    // Uses the updater's own form of the name, so the expected lines hold whatever processing the
    // updater applies to a player's name.
    std::string name(const tavimore::model::player::PlayerModel& player) const {
        return updater->getProcessedPlayerName(player);
    }
    // The first seat in colour order that is not the parked one. The order is fixed, so repeated
    // calls in one test name the same partner, which the diplomacy cases need: one call builds the
    // answer and a later one builds the expected line.
    std::shared_ptr<tavimore::model::player::PlayerModel> other() const {
        auto model = game.root->gameModel();
        // Players are compared by pointer, which works because `current` was taken from this same
        // live model. A player from the clone would match none of them.
        for (const auto& color : {PlayerColor::First(), PlayerColor::Second(), PlayerColor::Third()}) {
            if (auto p = model->playerModelForColor(color); p && p != current) return p;
        }
        return nullptr;
    }

    // Declared first, so it is built before the other members and destroyed after them; the node
    // pointers below are released while the game still exists.
    ScreenGame game{computerRows(), 4242};
    static constexpr int32_t baseline = 1;
    bool halted = false;
    std::shared_ptr<game::updaters::PlayerUpdaterNode> updater;
    std::shared_ptr<game::controllers::ActionBarControllerNode> bar;
    std::shared_ptr<tavimore::model::player::PlayerModel> current;
    // Time spent in runUntilReleased, not the age of the game: the frames of the constructor are
    // not counted. A test that plays several answers sets it back to 0 before each one.
    double clock = 0;
    // Empty until the bar has shown, which keeps "never shown" apart from "shown at time 0".
    std::optional<double> shownAt;
    std::optional<double> hiddenAt;
    std::string line;
    // Starts at -1, a value symbolCount() cannot return, so a bar that was never shown is not
    // mistaken for one shown without symbols.
    int symbols = -1;
};

// The bar slides in and settles, the line is held, the bar slides out and settles.
constexpr double kSlide = game::controllers::ActionBarControllerNode::SHOW_HIDE_ANIM_DURATION;
constexpr double kSettle = game::controllers::ActionBarControllerNode::AFTER_SHOW_DELAY;

// Checks the timing of a finished replay and must be called after runUntilReleased. The time
// between the two bar events has to match within three frames, 0.15, while the time of showing has
// only an upper limit. A failed ASSERT leaves just this helper; the calling test goes on.
void expectHeld(const Replays& r, double hold) {
    ASSERT_TRUE(r.shownAt.has_value());
    ASSERT_TRUE(r.hiddenAt.has_value());
    // In view from the end of its slide for the settle delay and the hold,
    // then the slide out and its own settle.
    const double inView = *r.hiddenAt - *r.shownAt;
    // AFTER_HIDE_DELAY is part of the sum because the HIDE event is expected only after the bar
    // has slid out and that delay has passed, not when the slide begins.
    EXPECT_NEAR(inView, hold + kSlide + game::controllers::ActionBarControllerNode::AFTER_HIDE_DELAY, 3 * kFrame);
    EXPECT_LE(*r.shownAt, 2 * (kSlide + kSettle) + 3 * kFrame);
    EXPECT_FALSE(r.held());
}

// The amounts are worked out from the species' own ratio instead of being written down, so the
// test follows the seat that happens to be parked.
TEST(PlayerUpdaterHandlers, ATradeNamesWhatIsGivenAndReceivedAndHoldsTheLineForItsTime) {
    Replays r;
    ASSERT_NE(r.updater, nullptr);
    ASSERT_NE(r.current, nullptr);
    ASSERT_NE(r.updater->tradeHandler(), nullptr);
    action::TradeRequest trade;
    trade.setSourceResource(ResourceType::Materials());
    trade.setDestResource(ResourceType::Money());
    trade.setSourceResourcesCount(5);
    r.updater->tradeHandler()->animate(trade);
    // The hold has to be taken inside animate(), before any frame runs. If it came later,
    // runUntilReleased would see nothing held and return at once, and the checks below would look
    // at a replay that had not begun.
    EXPECT_TRUE(r.held());
    r.runUntilReleased();
    const auto& ratios = *r.current->species()->tradeAttribute();
    const int32_t from = ratios.tradeRatioFromTo(*ResourceType::Materials(), *ResourceType::Money());
    const int32_t to = ratios.tradeRatioToFrom(*ResourceType::Money(), *ResourceType::Materials());
    // Guards the integer division in the expected line, which would otherwise divide by zero. The
    // division comes before the multiplication so that only whole lots are traded: 5 / 3 is 1, and
    // the 2 left over earn nothing.
    ASSERT_GT(from, 0);
    // 5 at 3 to 1 gives 1, at 2 to 1 gives 2.
    EXPECT_EQ(r.line, r.name(*r.current) + " is trading Materials for Money (5 for " + std::to_string(5 / from * to) +
                          ")...");
    EXPECT_EQ(r.symbols, 1);
    expectHeld(r, tavimore::display::navigation::screens::game::updaters::PlayerUpdaterNode::TRADE_ANIM_DELAY);
}

// Each case gets a new Replays, so the recorded times, line and symbols belong to that case alone.
// In all three the parked seat is the one acting and has to be named first, whichever side of the
// request it is on.
TEST(PlayerUpdaterHandlers, DiplomacyLinesNameTheActingPlayerFirstWithBothSymbols) {
    struct Case {
        const char* kind;
        bool canceled;
        const char* middle;
        const char* end;
    };
    for (const Case& c : {Case{"proposal", false, " wants to form a diplomatic pact with ", "..."},
                          Case{"accept", false, " accepts the offer made by ", "."},
                          Case{"reject", true, " rejects the offer made by ", "."}}) {
        Replays r;
        ASSERT_NE(r.current, nullptr) << c.kind;
        auto other = r.other();
        ASSERT_NE(other, nullptr);
        std::string expected;
        if (std::string(c.kind) == "proposal") {
            // The constructor takes the proposer; the other side is set separately. The reply
            // below takes both colours in its constructor, proposer first.
            action::DiplomacyRequest proposal(r.current->color());
            proposal.setToPlayerColor(other->color());
            r.updater->diplomacyHandler()->animateProposal(proposal);
            expected = r.name(*r.current) + c.middle + r.name(*other) + c.end;
        } else {
            // The proposer is `from`; the one who replies, `to`, is named first.
            action::DiplomacyReplyRequest reply(other->color(), r.current->color());
            // Set in both reply cases, so accepting is tested with an explicit false here, while
            // the dispatch test further down leaves the flag at its default.
            reply.setIsCanceled(c.canceled);
            r.updater->diplomacyHandler()->animateReply(reply);
            expected = r.name(*r.current) + c.middle + r.name(*other) + c.end;
        }
        r.runUntilReleased();
        EXPECT_EQ(r.line, expected) << c.kind;
        EXPECT_EQ(r.symbols, 2) << c.kind;
        expectHeld(r, tavimore::display::navigation::screens::game::updaters::PlayerUpdaterNode::DIPLOMACY_ANIM_DELAY);
    }
}

// The owner of a hex's sector in a model, "none" for no owner.
std::string ownerAt(const tavimore::model::GameModelNode& model, int32_t idx) {
    // Gives a different text for a missing hex or sector than for an unowned sector. A comparison
    // with "none" therefore also proves that the sector is there.
    auto hex = model.boardModel()->hexModelForIndex(idx);
    if (!hex || !hex->sector()) return "no sector";
    const auto& owner = hex->sector()->ownerColor();
    return owner ? std::to_string(owner->index()) : "none";
}

// Hex indexes may be negative: this one names none.
constexpr int32_t kNoHex = std::numeric_limits<int32_t>::min();

// Hexes with a sector: one of the acting player's, one nobody owns.
void pickHexes(const tavimore::model::GameModelNode& model, const PlayerColor& player, int32_t& own, int32_t& free) {
    // Both results are overwritten at once, so the callers' starting values do not matter and
    // kNoHex is the one sign of "not found". Callers need to test only the index they go on to
    // use.
    own = free = kNoHex;
    for (const auto& hex : *model.boardModel()->hexModels()) {
        // A hex without a sector is passed over, so "free" means a sector that nobody owns, not an
        // empty spot on the board. Hexes owned by other players match neither test, and the first
        // match in list order wins in both cases.
        if (!hex->sector()) continue;
        const auto& owner = hex->sector()->ownerColor();
        if (owner && owner->index() == player.index() && own == kNoHex) own = hex->idx();
        if (!owner && free == kNoHex) free = hex->idx();
    }
}

// Adds one hex and removes another in a single answer, so that the order of the two and the state
// between them can be seen. The snapshots are taken at the FOCUSED event, which comes when the
// camera has arrived and before that hex is changed on the clone.
TEST(PlayerUpdaterHandlers, InfluenceFlipsEachHexOnTheCloneOnceTheCameraIsThereAndHoldsIt) {
    Replays r;
    ASSERT_NE(r.current, nullptr);
    auto live = r.game.root->gameModel();
    int32_t own = -1;
    int32_t free = -1;
    pickHexes(*live, *r.current->color(), own, free);
    ASSERT_NE(own, kNoHex);
    ASSERT_NE(free, kNoHex);
    const std::string me = std::to_string(r.current->color()->index());
    // At each focus: the time and the clone's owners of both hexes.
    std::vector<std::pair<double, std::string>> focuses;
    auto board = r.updater->boardController();
    // The callback captures locals of the test by reference and the board outlives them, so it has
    // to be removed before the test ends. `r` was declared before `focuses` and is therefore
    // destroyed after it.
    board->addEventListener(events::BoardControllerEvent::FOCUSED, Listener::keyed(&focuses, [&] {
                                auto clone = r.updater->uiGameModel();
                                // Written as the added hex, a slash, then the removed hex. If the
                                // player's colour index is 0, the three focuses read "none/0",
                                // "0/0" and "0/none".
                                focuses.emplace_back(r.clock, clone ? ownerAt(*clone, free) + "/" + ownerAt(*clone, own)
                                                                    : "no clone");
                            }));
    action::InfluenceRequest influence;
    auto add = orvik::collection::ArrayList::create();
    add->add(runtime::Value(free));
    auto remove = orvik::collection::ArrayList::create();
    remove->add(runtime::Value(own));
    influence.setHexIndexesToAdd(add);
    influence.setHexIndexesToRemove(remove);
    r.updater->influenceHandler()->animateInfluence(influence);
    // Added hexes come before removed ones in the replay's list, and the focus checks below depend
    // on that order. The list is already complete when animateInfluence returns.
    EXPECT_EQ(r.updater->influenceHandler()->influenceData(), (std::vector<int32_t>{free, own}));
    r.runUntilReleased();
    board->removeEventListener(events::BoardControllerEvent::FOCUSED, Listener::keyed(&focuses, [] {}));
    EXPECT_EQ(r.line, r.name(*r.current) + " is changing sector's influence...");
    // Two changed hexes give three focuses, because one view of all the hexes comes first. This is
    // an ASSERT since the checks below index into the vector.
    ASSERT_EQ(focuses.size(), 3u);
    // Both hexes at once, then the added hex flipped to the player, then the removed one to nobody.
    EXPECT_EQ(focuses[0].second, "none/" + me);
    EXPECT_EQ(focuses[1].second, me + "/" + me);
    EXPECT_EQ(focuses[2].second, me + "/none");
    constexpr double hold = tavimore::display::navigation::screens::game::updaters::PlayerUpdaterNode::INFLUENCE_ANIM_DELAY;
    // Each camera visit waits before it moves and the change stays before the next.
    EXPECT_GE(focuses[1].first - focuses[0].first, hold - kFrame);
    // Twice the hold: one while the first change stays on view and one before the camera moves on.
    // Between focus 0 and focus 1 there is no change to look at, so a single hold is enough there.
    EXPECT_GE(focuses[2].first - focuses[1].first, 2 * hold - kFrame);
    // The live model is the answer's state's to change; the clone is gone.
    EXPECT_EQ(ownerAt(*live, free), "none");
    EXPECT_EQ(ownerAt(*live, own), me);
    EXPECT_EQ(r.updater->uiGameModel(), nullptr);
    EXPECT_FALSE(r.held());
    ASSERT_TRUE(r.hiddenAt.has_value());
    EXPECT_GE(*r.hiddenAt, focuses[2].first + hold - kFrame);
}

// An answer with nothing to change must still run to its end and give back its hold. Only the list
// of additions is set, and it is empty; the list of removals is left unset, so both forms of "no
// hexes" are covered at once.
TEST(PlayerUpdaterHandlers, AnInfluenceAnswerWithoutHexesEndsAtTheEmptyFocus) {
    Replays r;
    ASSERT_NE(r.current, nullptr);
    int focuses = 0;
    auto board = r.updater->boardController();
    board->addEventListener(events::BoardControllerEvent::FOCUSED, Listener::keyed(&focuses, [&] { ++focuses; }));
    action::InfluenceRequest influence;
    influence.setHexIndexesToAdd(orvik::collection::ArrayList::create());
    r.updater->influenceHandler()->animateInfluence(influence);
    EXPECT_TRUE(r.updater->influenceHandler()->influenceData().empty());
    r.runUntilReleased();
    board->removeEventListener(events::BoardControllerEvent::FOCUSED, Listener::keyed(&focuses, [] {}));
    // The opening view of all hexes is still made when there are none, and no visit to a single
    // hex follows. Compare the three focuses for two hexes in the test above.
    EXPECT_EQ(focuses, 1);
    EXPECT_EQ(r.updater->uiGameModel(), nullptr);
    EXPECT_FALSE(r.held());
}

// A free population place on a sector of the player, or false; with
// `vacate`, an occupied one is emptied when none is free.
bool freePlace(const tavimore::model::GameModelNode& model, const PlayerColor& player, int32_t& hexIdx,
               int32_t& planetIdx, int32_t& placeIdx, std::shared_ptr<ResourceType>& resource, bool vacate = true) {
    // The first pass accepts only places that are already free. The second, reached when none was
    // found, also accepts occupied ones, so a place is emptied only when there is no other choice.
    for (bool emptied : {false, true}) {
    if (emptied && !vacate) break;
    for (const auto& hex : *model.boardModel()->hexModels()) {
        if (!hex->sector() || !hex->sector()->ownerColor() || hex->sector()->ownerColor()->index() != player.index() ||
            !hex->sector()->planets()) {
            continue;
        }
        const auto& planets = *hex->sector()->planets();
        for (int32_t p = 0; p < planets.size(); ++p) {
            const auto& places = planets.at(p)->populationPlaces();
            for (int32_t q = 0; places && q < places->size(); ++q) {
                const auto& place = places->at(q);
                // Advanced places are skipped in both passes, and so are places without an
                // accepted resource, because the caller needs a resource type to put into its
                // colonization entry.
                if ((place->isOccupied() && !emptied) || place->isAdvanced() || !place->acceptedResourcesTypes() ||
                    place->acceptedResourcesTypes()->size() == 0) {
                    continue;
                }
                // Changes the model even though it is passed as const, because the places are
                // reached through pointers. On the first pass the place is free already and
                // nothing changes. It has to happen before the replay starts, so that the clone
                // begins with an empty place too.
                place->setIsOccupied(false);
                hexIdx = hex->idx();
                // Positions in the planet and place lists, not identifiers. They stay valid for
                // the clone, which has the same lists, and this is how the test finds the same
                // place in both models. On a false return the outputs are left as they were.
                planetIdx = p;
                placeIdx = q;
                resource = place->acceptedResourcesTypes()->at(0);
                return true;
            }
        }
    }
    }
    return false;
}

// Uses the mid-game stop and compares one population place in the two models, first directly after
// animate() and again after the release.
TEST(PlayerUpdaterHandlers, AColonizationMarksThePlaceOnTheCloneForItsTimeAndTakesTheMarkerAway) {
    Replays r(kMidGame);
    ASSERT_NE(r.current, nullptr);
    ASSERT_NE(r.updater->gameRules(), nullptr);
    int32_t hexIdx = -1;
    int32_t planetIdx = -1;
    int32_t placeIdx = -1;
    std::shared_ptr<ResourceType> resource;
    ASSERT_TRUE(freePlace(*r.game.root->gameModel(), *r.current->color(), hexIdx, planetIdx, placeIdx, resource));
    // Looks the place up anew in whichever model it is given. A pointer kept from the live model
    // would say nothing about the clone, whose places are separate objects.
    auto placeIn = [&](const tavimore::model::GameModelNode& model) {
        auto hex = model.boardModel()->hexModelForIndex(hexIdx);
        return hex->sector()->planets()->at(planetIdx)->populationPlaces()->at(placeIdx);
    };
    action::ColonizeRequest colonize;
    auto list = orvik::collection::TypedList<action::colonize::ColonizationInfo>::create();
    auto info = std::make_shared<action::colonize::ColonizationInfo>();
    info->setHexIndex(hexIdx);
    info->setPlanetIndex(planetIdx);
    info->setPopulationPlaceIndex(placeIdx);
    info->setResourceType(resource);
    list->add(info);
    colonize.setColonizations(list);
    r.updater->colonizationHandler()->animate(colonize);
    ASSERT_NE(r.updater->uiGameModel(), nullptr);
    // Checked before any frame has run: the clone is made and marked inside animate() itself,
    // while the live place is still empty.
    EXPECT_TRUE(placeIn(*r.updater->uiGameModel())->isOccupied());
    EXPECT_FALSE(placeIn(*r.game.root->gameModel())->isOccupied());
    // Read through the class and not through the handler at hand, so the list is shared by all the
    // handlers rather than belonging to this one.
    EXPECT_EQ(game::updaters::handlers::ColonizationHandler::colonizedPlanets(),
              (std::vector<std::pair<int32_t, int32_t>>{{hexIdx, planetIdx}}));
    r.runUntilReleased();
    EXPECT_EQ(r.line, r.name(*r.current) + " is colonizing planets...");
    EXPECT_EQ(r.updater->uiGameModel(), nullptr);
    EXPECT_FALSE(placeIn(*r.game.root->gameModel())->isOccupied());
    ASSERT_TRUE(r.shownAt.has_value());
    ASSERT_TRUE(r.hiddenAt.has_value());
    // The markers stay for their time from the start; the bar slides out afterwards.
    EXPECT_GE(*r.hiddenAt, game::updaters::PlayerUpdaterNode::COLONIZATION_ANIM_DELAY - kFrame);
    EXPECT_FALSE(r.held());
}

// One entry with a count of 2 has to give one flash, not two, and both ships have to be on the
// clone before it starts. The listeners record the number of ships at each event, which tests the
// order and the amounts together.
TEST(PlayerUpdaterHandlers, TwoInterceptorsInOneHexPlayOneFlashAndTheHexShowsBoth) {
    Replays r;
    ASSERT_NE(r.current, nullptr);
    ASSERT_NE(r.updater->gameRules(), nullptr);
    auto live = r.game.root->gameModel();
    int32_t own = -1;
    int32_t free = -1;
    pickHexes(*live, *r.current->color(), own, free);
    ASSERT_NE(own, kNoHex);
    const auto& interceptor = *tavimore::model::ship::ShipType::Interceptor();
    // Follows the hex to its sector without a null check, which is fine for `own` since pickHexes
    // only returns hexes with a sector. It has to be used with the clone only while a replay runs.
    auto shipsIn = [&](const tavimore::model::GameModelNode& model) {
        return model.boardModel()->hexModelForIndex(own)->sector()->shipsPerPlayerAndType(*r.current->color(),
                                                                                         interceptor);
    };
    const int32_t before = shipsIn(*live);
    auto board = r.updater->boardController();
    std::vector<std::pair<std::string, int32_t>> seen;
    board->addEventListener(events::BoardControllerEvent::BUILD_STARTED, Listener::keyed(&seen, 1, [&] {
                                seen.emplace_back("started", shipsIn(*r.updater->uiGameModel()));
                            }));
    board->addEventListener(events::BoardControllerEvent::BUILD_FINISHED, Listener::keyed(&seen, 2, [&] {
                                seen.emplace_back("finished", shipsIn(*r.updater->uiGameModel()));
                            }));
    action::BuildRequest build;
    auto ships = orvik::collection::TypedList<action::build::BuildingShipInfo>::create();
    auto entry = std::make_shared<action::build::BuildingShipInfo>();
    entry->setShipType(tavimore::model::ship::ShipType::Interceptor());
    entry->setCount(2);
    entry->setDestHexIndex(own);
    ships->add(entry);
    build.setShips(ships);
    r.updater->buildHandler()->animate(build);
    EXPECT_EQ(r.updater->buildHandler()->buildData().size(), 1u);
    r.runUntilReleased();
    board->removeEventListener(events::BoardControllerEvent::BUILD_STARTED, Listener::keyed(&seen, 1, [] {}));
    board->removeEventListener(events::BoardControllerEvent::BUILD_FINISHED, Listener::keyed(&seen, 2, [] {}));
    EXPECT_EQ(r.line, r.name(*r.current) + " is building...");
    // If the hex held 1 interceptor before, both events must see 3. One pair of events shows the
    // single flash, and equal numbers show that nothing is added between its start and its end.
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int32_t>>{{"started", before + 2}, {"finished", before + 2}}));
    EXPECT_EQ(shipsIn(*live), before);
    EXPECT_EQ(r.updater->uiGameModel(), nullptr);
    EXPECT_FALSE(r.held());
}

// The person leaves the game (its menu) while a computer seat's build
// flashes: the board lets go of the screen and ends the flash at once, and
// the hex update that would follow it is left out instead of failing on the
// unbound board.
TEST(PlayerUpdaterHandlers, LeavingTheGameScreenWhileABuildFlashesEndsItWithoutAnError) {
    Replays r;
    ASSERT_NE(r.current, nullptr);
    auto live = r.game.root->gameModel();
    int32_t own = -1;
    int32_t free = -1;
    pickHexes(*live, *r.current->color(), own, free);
    ASSERT_NE(own, kNoHex);
    action::BuildRequest build;
    auto ships = orvik::collection::TypedList<action::build::BuildingShipInfo>::create();
    auto entry = std::make_shared<action::build::BuildingShipInfo>();
    entry->setShipType(tavimore::model::ship::ShipType::Interceptor());
    entry->setCount(1);
    entry->setDestHexIndex(own);
    ships->add(entry);
    build.setShips(ships);
    auto board = r.updater->boardController();
    // Checked up front so that the false at the end proves a change, and does not merely describe
    // a board that was never bound.
    ASSERT_TRUE(board->isBound());
    r.updater->buildHandler()->animate(build);
    // Moves the animation clock directly by one step instead of running a game frame, so the flash
    // is under way but not finished when the screen is taken away.
    engine::animation::AnimationClock::main().advanceTime(0.05);
    // Leaving the screen ends the flash inside this call, so an error from the follow-up step
    // would come out here. The nodes are still held by shared pointers in `r` and `board`, which
    // is why the board can be asked about afterwards and the fixture can still remove its
    // listeners.
    EXPECT_NO_THROW(r.game.nav.navigator->popScreen(false));
    EXPECT_FALSE(board->isBound());
}

// Two technologies are sent in one answer to see whether the flights follow one another. The
// number left on the clone's track is recorded at each landing, and the live track must keep its
// own number.
TEST(PlayerUpdaterHandlers, EachResearchedTechnologyFliesForItsTimeAndIsResearchedOnTheClone) {
    Replays r;
    ASSERT_NE(r.current, nullptr);
    ASSERT_NE(r.updater->gameRules(), nullptr);
    auto live = r.game.root->gameModel();
    // Two different technologies on offer.
    std::vector<int32_t> picked;
    std::vector<std::string> names;
    const auto& all = *live->technologies();
    for (int32_t i = 0; i < all.size() && picked.size() < 2; ++i) {
        const auto& technology = all.at(i);
        // A technology with none left on the track cannot be researched, so it is passed over.
        if (live->researchTrack()->technologyCount(technology) == 0) continue;
        // The same name can stand in the list more than once. Looking at the last name is enough
        // because only two are picked.
        if (!names.empty() && names.back() == technology->name()) continue;
        picked.push_back(i);
        names.push_back(technology->name());
    }
    ASSERT_EQ(picked.size(), 2u);
    const int32_t firstOnTrack = live->researchTrack()->technologyCount(all.at(picked[0]));
    std::vector<std::pair<double, int32_t>> landed;
    auto uiNode = r.updater->uiControllerNode();
    uiNode->addEventListener(game::controllers::event::UIControllerResearchEvent::ANIMATION_FINISHED,
                             Listener::keyed(&landed, [&] {
                                 auto clone = r.updater->uiGameModel();
                                 // The technology is looked up in the clone by its index, so the
                                 // clone's track is asked about the clone's own object. A missing
                                 // clone gives -1, which fails the comparison instead of crashing
                                 // in the callback.
                                 landed.emplace_back(r.clock, clone ? clone->researchTrack()->technologyCount(
                                                                          clone->technologyForIdx(picked[0]))
                                                                    : -1);
                             }));
    action::ResearchRequest research;
    auto indexes = orvik::collection::ArrayList::create();
    for (int32_t idx : picked) indexes->add(runtime::Value(idx));
    research.setTechnologiesIdx(indexes);
    r.updater->researchHandler()->animate(research);
    EXPECT_EQ(r.updater->researchHandler()->researchData(), picked);
    r.runUntilReleased();
    uiNode->removeEventListener(game::controllers::event::UIControllerResearchEvent::ANIMATION_FINISHED,
                                Listener::keyed(&landed, [] {}));
    EXPECT_EQ(r.line, r.name(*r.current) + " is researching...");
    ASSERT_EQ(landed.size(), 2u);
    // Researched on the clone as the first one set off; the live track is untouched.
    EXPECT_EQ(landed[0].second, firstOnTrack - 1);
    EXPECT_EQ(live->researchTrack()->technologyCount(all.at(picked[0])), firstOnTrack);
    // The second technology sets off only after the first has landed, so the landings lie one
    // flight apart: between 3.4 and 3.6 with the two frames allowed. If they flew together, the
    // difference would be near 0.
    EXPECT_NEAR(landed[1].first - landed[0].first, 3.5, 2 * kFrame);
    // The first landing also has RESEARCH_DELAY in front of its flight. That delay is not repeated
    // before the second, as the check above shows.
    EXPECT_GE(landed[0].first, 3.5 + game::updaters::PlayerUpdaterNode::RESEARCH_DELAY - kFrame);
    EXPECT_EQ(r.updater->uiGameModel(), nullptr);
    EXPECT_FALSE(r.held());
}


// --- Every kind of answer through the updater's dispatch -----------------------

// The live model as its stored text: a replay leaves it as it was.
std::string fingerprint(const std::shared_ptr<tavimore::model::GameModelNode>& model) {
    // The whole model is written out, so a single comparison of two strings covers every stored
    // field and a test need not know which part a replay might touch. The key "gm" has to match
    // the one copyOf reads back.
    orvik::object::ObjectOutputStream output;
    output.writeObject(runtime::Value(model), "gm");
    return output.saveToJSONString();
}

// The answer handed to the updater as the engine hands a seat's answer.
void answerFromSeat(Replays& r, const std::shared_ptr<quandrel::arbiter::request::Request>& answer) {
    // Sends the arbiter's event for a processed request without letting the game state process the
    // answer. Only the replay reacts, so a change in the live model afterwards can only have come
    // from the replay.
    std::shared_ptr<quandrel::arbiter::player::PlayerNode> seat;
    for (const auto& candidate : r.game.root->seats) {
        if (candidate->playerModel() && candidate->playerModel()->color() == r.current->color()) seat = candidate;
    }
    // In a helper this ASSERT returns from the helper alone. The event is then not sent, and the
    // caller notices through its own checks of the line and the times.
    ASSERT_NE(seat, nullptr);
    quandrel::arbiter::ArbiterPlayerEvent event(quandrel::arbiter::ArbiterPlayerEvent::DID_PROCESS_REQUEST);
    r.game.root->arbiter()->dispatchEvent(event.resetEvent(seat, answer));
}

std::shared_ptr<orvik::collection::ArrayList> indexes(std::initializer_list<int32_t> values) {
    // Wraps each number as a runtime value, the form in which the requests take their index lists.
    auto list = orvik::collection::ArrayList::create();
    for (int32_t v : values) list->add(runtime::Value(v));
    return list;
}

// A copy of a model, as the UI clone is made.
std::shared_ptr<tavimore::model::GameModelNode> copyOf(const std::shared_ptr<tavimore::model::GameModelNode>& model) {
    // Going through the stored text gives a model that shares no objects with the original, so a
    // trial on the copy leaves the source as it was.
    return orvik::object::ObjectInputStream::readFromJSONString(fingerprint(model))
        ->readObject("gm")
        .cast<tavimore::model::GameModelNode>();
}

// A neighbour of the hex explored so that an interceptor there can fly to
// it; applied to `model` when found, with the interceptor.
int32_t scriptMove(const std::shared_ptr<tavimore::model::GameModelNode>& model, tavimore::logic::GameRulesNode& rules,
                   const std::shared_ptr<PlayerColor>& color, int32_t from) {
    // Tries each neighbour in each direction on a copy first, because whether a ship can cross
    // depends on how the new sector is turned. The real model is changed only for the first
    // combination that works; otherwise it is left alone and kNoHex is returned.
    const auto& interceptor = tavimore::model::ship::ShipType::Interceptor();
    auto apply = [&](const std::shared_ptr<tavimore::model::GameModelNode>& m, int32_t target,
                     const std::shared_ptr<tavimore::model::board::HexDirection>& direction) {
        // The sector is drawn from the same model it is placed in, so a trial takes nothing from
        // the live one.
        rules.exploreSector(rules.sectorToExploreForHexIndex(target, m), target, direction, m);
        // The ship is entered twice, here in the sector and on the next line in the player's own
        // count. Both records have to agree, as they would for a ship that was really built.
        m->boardModel()->hexModelForIndex(from)->sector()->addShips(1, *color, *interceptor);
        m->playerModelForColor(color)->addShips(1, *interceptor);
    };
    auto targets = rules.hexModelsToExploreFromHexModel(model->boardModel()->hexModelForIndex(from), color, model);
    for (int32_t t = 0; targets && t < targets->size(); ++t) {
        const int32_t target = targets->at(t)->idx();
        for (const auto& direction : tavimore::model::board::HexDirection::all()) {
            // A new copy for each combination, since a sector explored in one trial would still be
            // there in the next.
            auto trial = copyOf(model);
            apply(trial, target, direction);
            auto reach = rules.destinationHexesForMoveShipType(interceptor, 2, from, color, trial);
            for (int32_t i = 0; reach && i < reach->size(); ++i) {
                // The list may hold other hexes that the ship can reach; only arriving in the
                // newly explored one counts.
                if (reach->at(i)->idx() != target) continue;
                // Repeats on the given model what has just worked on the copy. It returns at once,
                // because `targets` describes the board as it was before this change.
                apply(model, target, direction);
                return target;
            }
        }
    }
    return kNoHex;
}

// The mid-game board scripted for each kind while the engine is held: an
// interceptor that can fly to an explored neighbour, a hex left to explore,
// a technology on offer, an ancient ship among the discoveries.
struct Board {
    explicit Board(Replays& r) : live(r.game.root->gameModel()), rules(r.updater->gameRules()), color(r.current->color()) {
        // Everything from here on changes or reads the live model, so the order matters. Without a
        // hex of the player's own nothing else is filled in, and the remaining fields keep the
        // default values that the tests assert against.
        pickHexes(*live, *color, own, free);
        if (own == kNoHex) return;
        moveFrom = own;
        moveTo = scriptMove(live, *rules, color, own);
        moveType = tavimore::model::ship::ShipType::Interceptor();
        // The board shows the scripted sector and fleet.
        if (moveTo != kNoHex) {
            auto boardController = r.updater->boardController();
            boardController->updateHex(moveTo);
            boardController->updateHex(own);
            boardController->updateGridAt(moveTo);
        }
        // Asked only after scriptMove has explored its neighbour. Asked before, the first hex
        // could be the very one that is now taken, and the exploration cases would aim at an
        // explored hex.
        auto targets = rules->hexModelsToExploreFromHexModel(live->boardModel()->hexModelForIndex(own), color, live);
        if (targets && !targets->isEmpty()) explore = targets->at(0)->idx();
        const auto& all = *live->technologies();
        for (int32_t i = 0; i < all.size() && technology < 0; ++i) {
            // The loop stops as soon as an index is found, so this is the first technology with at
            // least one left. It stays at -1 if there is none.
            if (live->researchTrack()->technologyCount(all.at(i)) > 0) technology = i;
        }
        const auto& discoveries = *live->discoveries();
        for (int32_t i = 0; i < discoveries.size() && ancientShip < 0; ++i) {
            if (std::dynamic_pointer_cast<tavimore::model::discovery::AncientShipDiscovery>(discoveries.at(i)))
                ancientShip = i;
        }
    }
    std::shared_ptr<tavimore::model::GameModelNode> live;
    std::shared_ptr<tavimore::logic::GameRulesNode> rules;
    std::shared_ptr<PlayerColor> color;
    // kNoHex and not -1 marks a missing hex, because hexes can have negative indexes. The two list
    // positions further down use -1, since a position in a list cannot be negative.
    int32_t own = kNoHex;
    int32_t free = kNoHex;
    int32_t explore = kNoHex;
    int32_t moveFrom = kNoHex;
    int32_t moveTo = kNoHex;
    std::shared_ptr<tavimore::model::ship::ShipType> moveType;
    int32_t technology = -1;
    int32_t ancientShip = -1;
};

using Answer = std::shared_ptr<quandrel::arbiter::request::Request>;
namespace req = tavimore::logic::request;

// One row of the dispatch test. The answer is built by a function rather than stored, because it
// needs the parked game and the scripted board, which do not exist yet when the table is written.
struct KindCase {
    const char* kind;
    std::function<Answer(Replays&, Board&)> answer;
    // The line after the acting player's name; empty: nothing is shown.
    std::string line;
    int symbols;
    // The replay's own waits, flights and flashes: the engine is held at
    // least that long, and at most a few slides and camera moves more.
    double held;
    // The line when it depends on the player's state.
    std::function<std::string(Replays&)> lineFor = nullptr;
};

// One flight with the delay counted twice on top of its duration. The upgrade cases are measured
// by it as well as the research ones.
constexpr double kFlight = game::controllers::UIControllerNode::RESEARCH_ANIM_DELAY * 2 +
                           game::controllers::UIControllerNode::RESEARCH_ANIM_DURATION;
using Updater = game::updaters::PlayerUpdaterNode;

// All the kinds run one after another on a single parked game, which is possible only because a
// replay leaves the live model alone. The fingerprint is therefore compared after each kind that
// shows something, and a difference names the first kind that caused it.
TEST(PlayerUpdaterReplays, EveryKindOfComputerAnswerIsReplayedWithItsLineAndItsTimes) {
    const std::vector<KindCase> cases = {
        {"pass",
         [](Replays& r, Board&) -> Answer {
             // The choice is sent as an index into the player's available actions, so the pass
             // ability has to be searched for in the list as it is now.
             auto choice = std::make_shared<action::ChooseActionRequest>(r.current->color());
             const auto& actions = *r.current->availableActions();
             for (int32_t i = 0; i < actions.size(); ++i) {
                 if (dynamic_cast<const tavimore::model::speciesability::coreability::PassSpeciesAbility*>(
                         actions.at(i).get())) {
                     choice->setChoseActionIndex(i);
                     break;
                 }
             }
             return choice;
         },
         " has passed.", 1, 0,
         [](Replays& r) -> std::string {
             // "passed" while a main action or reaction is still open.
             for (const auto& action : *r.current->availableActions()) {
                 // A player who can still upgrade counts as passing; one who cannot has only
                 // finished the turn. The function takes the place of the fixed line in the
                 // comparison. That fixed line must still not be empty, or the row would be
                 // treated as one that shows nothing.
                 if (std::dynamic_pointer_cast<tavimore::model::speciesability::UpgradeSpeciesAbility>(action))
                     return " has passed.";
             }
             return " has finished their turn.";
         }},
        {"discovery for its points",
         [](Replays&, Board&) -> Answer { return std::make_shared<req::discovery::DiscoveryRequest>(0); },
         " is examining the discovery...", 1, 0},
        {"discovered part kept for later",
         [](Replays&, Board&) -> Answer {
             // No parts to add are set, so nothing is placed on a ship. The empty line in this row
             // demands that the bar stays away and that no hold is taken at all.
             return std::make_shared<req::discovery::ChooseShipPartFromDiscoveryRequest>(0);
         },
         "", 0, 0},
        {"discovered part placed",
         [](Replays&, Board&) -> Answer {
             auto part = std::make_shared<req::discovery::ChooseShipPartFromDiscoveryRequest>(0);
             auto additions = orvik::collection::TypedList<action::upgrade::ShipUpgradeInfo>::create();
             auto entry = std::make_shared<action::upgrade::ShipUpgradeInfo>();
             entry->setShipType(tavimore::model::ship::ShipType::Interceptor());
             // One part in one place of the design gives one flight, hence the single kFlight as
             // the time for this row.
             entry->setShipPartIndex(0);
             entry->setShipPartIndexOnDesign(0);
             additions->add(entry);
             part->setShipPartsToAdd(additions);
             return part;
         },
         " is upgrading ships...", 1, kFlight},
        {"discovered technology",
         [](Replays&, Board& b) -> Answer {
             auto technology = std::make_shared<req::discovery::ChooseTechnologyFromDiscoveryRequest>();
             // Takes the same technology as the research row but expects a shorter time: a
             // discovered one flies without RESEARCH_DELAY in front.
             technology->setChoseIndex(b.technology);
             return technology;
         },
         " is researching...", 1, kFlight},
        {"exploration kept",
         [](Replays&, Board& b) -> Answer {
             auto explore = std::make_shared<action::ExploreRequest>();
             explore->setHexIndex(b.explore);
             explore->setHexDirection(tavimore::model::board::HexDirection::Forward());
             explore->setIsTakeControl(true);
             return explore;
         },
         " is exploring...", 1, 2 * Updater::EXPLORE_ANIM_DELAY},
        {"exploration rejected",
         [](Replays&, Board& b) -> Answer {
             auto explore = std::make_shared<action::ExploreRequest>();
             explore->setHexIndex(b.explore);
             // A rejected sector needs no direction, and it is expected to be on view for as long
             // as one that is kept. Only the line differs.
             explore->setIsCanceled(true);
             return explore;
         },
         " rejected the selected sector.", 1, 2 * Updater::EXPLORE_ANIM_DELAY},
        {"move",
         [](Replays&, Board& b) -> Answer {
             auto move = std::make_shared<action::MoveRequest>(3);
             // Relies on the interceptor and the explored neighbour that Board put into the live
             // model; without them there would be no route to fly.
             move->addMove(b.moveType, b.moveFrom, b.moveTo, false);
             return move;
         },
         " is relocating fleets...", 1, game::controllers::BoardControllerNode::MOVE_FLASH_ANIM_DURATION},
        {"build",
         [](Replays&, Board& b) -> Answer {
             auto build = std::make_shared<action::BuildRequest>();
             auto ships = orvik::collection::TypedList<action::build::BuildingShipInfo>::create();
             auto entry = std::make_shared<action::build::BuildingShipInfo>();
             entry->setShipType(tavimore::model::ship::ShipType::Interceptor());
             entry->setCount(1);
             entry->setDestHexIndex(b.own);
             ships->add(entry);
             build->setShips(ships);
             return build;
         },
         " is building...", 1, game::controllers::BoardControllerNode::BUILD_FLASH_ANIM_DURATION},
        {"influence",
         [](Replays&, Board& b) -> Answer {
             auto influence = std::make_shared<action::InfluenceRequest>();
             // Only one of the two lists is set in this row, and the bankruptcy row sets only the
             // other. Together they show that each works without its partner.
             influence->setHexIndexesToAdd(indexes({b.free}));
             return influence;
         },
         " is changing sector's influence...", 1, Updater::INFLUENCE_ANIM_DELAY},
        {"take control",
         [](Replays&, Board& b) -> Answer {
             auto take = std::make_shared<req::combat::TakeControlRequest>(indexes({b.free}));
             // The hexes are given twice: the constructor gets one list, and this call sets the
             // hexes to add. The replay is then the same as for an influence answer, with the same
             // line and time.
             take->setHexIndexesToAdd(indexes({b.free}));
             return take;
         },
         " is changing sector's influence...", 1, Updater::INFLUENCE_ANIM_DELAY},
        {"bankruptcy",
         [](Replays&, Board& b) -> Answer {
             auto bankruptcy = std::make_shared<req::upkeep::BankruptcyRequest>();
             bankruptcy->setHexIndexesToRemove(indexes({b.own}));
             return bankruptcy;
         },
         " is changing sector's influence...", 1, Updater::INFLUENCE_ANIM_DELAY},
        {"research",
         [](Replays&, Board& b) -> Answer {
             auto research = std::make_shared<action::ResearchRequest>();
             research->setTechnologiesIdx(indexes({b.technology}));
             return research;
         },
         " is researching...", 1, Updater::RESEARCH_DELAY + kFlight},
        {"upgrade",
         [](Replays&, Board&) -> Answer {
             auto upgrade = std::make_shared<action::UpgradeRequest>();
             auto removals = orvik::collection::TypedList<action::upgrade::ShipUpgradeInfo>::create();
             auto entry = std::make_shared<action::upgrade::ShipUpgradeInfo>();
             entry->setShipType(tavimore::model::ship::ShipType::Interceptor());
             // A removal entry has -1 as its part index and gives only the position on the design.
             // It is measured as one flight, like an added part.
             entry->setShipPartIndex(-1);
             entry->setShipPartIndexOnDesign(0);
             removals->add(entry);
             upgrade->setShipPartsToRemove(removals);
             return upgrade;
         },
         " is upgrading ships...", 1, kFlight},
        {"trade",
         [](Replays&, Board&) -> Answer {
             auto trade = std::make_shared<action::TradeRequest>();
             trade->setSourceResource(ResourceType::Science());
             trade->setDestResource(ResourceType::Money());
             // With nothing traded the line is "0 for 0" at any ratio, since 0 divided and
             // multiplied stays 0. The row can therefore use a fixed text without asking for the
             // species' ratio.
             trade->setSourceResourcesCount(0);
             return trade;
         },
         " is trading Science for Money (0 for 0)...", 1, Updater::TRADE_ANIM_DELAY},
        {"colonization",
         [](Replays&, Board&) -> Answer {
             auto colonize = std::make_shared<action::ColonizeRequest>();
             // An empty list is enough here: the line and the whole waiting time are expected even
             // when no place is marked.
             colonize->setColonizations(orvik::collection::TypedList<action::colonize::ColonizationInfo>::create());
             return colonize;
         },
         " is colonizing planets...", 1, Updater::COLONIZATION_ANIM_DELAY},
        {"diplomacy reply",
         [](Replays& r, Board&) -> Answer {
             // The parked seat is given second, as the one who replies. The cancel flag is not
             // touched, and the line expected is that of an accepted offer.
             return std::make_shared<action::DiplomacyReplyRequest>(r.other()->color(), r.current->color());
         },
         " accepts the offer made by ", 2, Updater::DIPLOMACY_ANIM_DELAY},
        {"diplomacy proposal",
         [](Replays& r, Board&) -> Answer {
             auto proposal = std::make_shared<action::DiplomacyRequest>(r.current->color());
             proposal->setToPlayerColor(r.other()->color());
             return proposal;
         },
         " wants to form a diplomatic pact with ", 2, Updater::DIPLOMACY_ANIM_DELAY},
    };
    Replays r(kMidGame);
    ASSERT_NE(r.current, nullptr);
    ASSERT_TRUE(r.updater->enabled());
    // Has to come before the fingerprint below, because it explores a sector and adds a ship to
    // the live model. The asserts after it make sure that no row is built from a missing hex or
    // technology.
    Board board(r);
    ASSERT_NE(board.own, kNoHex);
    ASSERT_NE(board.free, kNoHex);
    ASSERT_NE(board.explore, kNoHex);
    ASSERT_NE(board.moveTo, kNoHex);
    ASSERT_GE(board.technology, 0);
    const std::string before = fingerprint(r.game.root->gameModel());
    for (const auto& c : cases) {
        // All the records are cleared before each answer. Without this, a kind that shows nothing
        // would be judged by the times and the line of the kind before it.
        r.clock = 0;
        r.shownAt.reset();
        r.hiddenAt.reset();
        r.line.clear();
        r.symbols = -1;
        answerFromSeat(r, c.answer(r, board));
        r.runUntilReleased();
        const double released = r.clock;
        EXPECT_FALSE(r.held()) << c.kind;
        // For an answer that shows nothing, the bar must not have appeared and the clock must
        // still be at 0, meaning that no hold was there when the loop began. The other checks need
        // a line and are skipped.
        if (c.line.empty()) {
            EXPECT_FALSE(r.shownAt.has_value()) << c.kind;
            EXPECT_EQ(released, 0) << c.kind;
            continue;
        }
        const std::string name = r.name(*r.current);
        if (c.lineFor) {
            EXPECT_EQ(r.line, name + c.lineFor(r)) << c.kind;
        } else if (c.symbols == 2) {
            // Searching backwards from position 0 can match only at the very start, so this tests
            // that the line begins with both names and the words between them. The closing "." or
            // "..." is left out; the diplomacy test above compares it.
            EXPECT_EQ(r.line.rfind(name + c.line + r.name(*r.other()), 0), 0u) << c.kind << ": " << r.line;
        } else {
            EXPECT_EQ(r.line, name + c.line) << c.kind;
        }
        EXPECT_EQ(r.symbols, c.symbols) << c.kind;
        EXPECT_GE(released, c.held - kFrame) << c.kind;
        // The extra 6 covers slides and camera moves. For the first discovery row, whose own time
        // is 0, this means a release between 0 and 6.
        EXPECT_LE(released, c.held + 6) << c.kind;
        EXPECT_EQ(r.updater->uiGameModel(), nullptr) << c.kind;
        EXPECT_EQ(fingerprint(r.game.root->gameModel()), before) << c.kind;
    }
}

// Sends the same discovery twice, once kept and once given up for points, each in a new game. The
// events go into one list in the order they arrive, so the comparison at the end checks the order
// as well as the presence.
TEST(PlayerUpdaterReplays, AKeptAncientShipJoinsTheDiscoverysHexAfterItsPopupAndPointsAddNothing) {
    for (bool kept : {true, false}) {
        Replays r(kMidGame);
        ASSERT_NE(r.current, nullptr);
        Board board(r);
        ASSERT_NE(board.own, kNoHex);
        ASSERT_GE(board.ancientShip, 0);
        auto live = r.game.root->gameModel();
        // The discovery being resolved lies in the player's hex.
        live->setCurrentHexIdxWithDiscovery(board.own);
        const auto& cruiser = *tavimore::model::ship::ShipType::Cruiser();
        auto cruisers = [&](const tavimore::model::GameModelNode& model) {
            return model.boardModel()->hexModelForIndex(board.own)->sector()->shipsPerPlayerAndType(*board.color,
                                                                                                   cruiser);
        };
        const int32_t before = cruisers(*live);
        std::vector<std::string> seen;
        auto popups = r.updater->popupControllerNode();
        auto boardNode = r.updater->boardController();
        popups->addEventListener(events::PopupControllerEvent::SHOW,
                                 Listener::keyed(&seen, 1, [&] { seen.push_back("popup shown"); }));
        popups->addEventListener(events::PopupControllerEvent::HIDE,
                                 Listener::keyed(&seen, 2, [&] { seen.push_back("popup hidden"); }));
        // The three listeners have one owner and three numbers, so each can be removed by itself.
        // This one also writes down the cruisers on the clone, because the ancient ship joins as a
        // cruiser.
        boardNode->addEventListener(events::BoardControllerEvent::BUILD_STARTED, Listener::keyed(&seen, 3, [&] {
                                        seen.push_back("cruisers " + std::to_string(cruisers(*r.updater->uiGameModel())));
                                    }));
        auto discovery = std::make_shared<req::discovery::DiscoveryRequest>(board.ancientShip);
        discovery->setGetDiscovery(kept);
        answerFromSeat(r, discovery);
        r.runUntilReleased();
        popups->removeEventListener(events::PopupControllerEvent::SHOW, Listener::keyed(&seen, 1, [] {}));
        popups->removeEventListener(events::PopupControllerEvent::HIDE, Listener::keyed(&seen, 2, [] {}));
        boardNode->removeEventListener(events::BoardControllerEvent::BUILD_STARTED, Listener::keyed(&seen, 3, [] {}));
        EXPECT_FALSE(r.held()) << kept;
        EXPECT_EQ(r.line, r.name(*r.current) + " is examining the discovery...") << kept;
        std::vector<std::string> expected{"popup shown", "popup hidden"};
        // With 1 cruiser in the hex before, a kept ship gives "cruisers 2" as the third entry.
        // When points are taken the list must end after the popup, so a flash that should not be
        // there fails the test too.
        if (kept) expected.push_back("cruisers " + std::to_string(before + 1));
        EXPECT_EQ(seen, expected) << kept;
        EXPECT_EQ(cruisers(*live), before) << kept;
        EXPECT_EQ(r.updater->uiGameModel(), nullptr) << kept;
    }
}

// Counts the interceptors at both ends of the route when the flight starts and when it finishes.
// Equal pairs show that the clone is changed in one step before the ship sets off.
TEST(PlayerUpdaterReplays, AMovedShipLeavesItsHexOnTheCloneAndArrivesAtTheEndOfItsRoute) {
    Replays r(kMidGame);
    ASSERT_NE(r.current, nullptr);
    Board board(r);
    ASSERT_NE(board.moveTo, kNoHex);
    auto live = r.game.root->gameModel();
    const auto& interceptor = *tavimore::model::ship::ShipType::Interceptor();
    auto ships = [&](const tavimore::model::GameModelNode& model, int32_t hex) {
        return model.boardModel()->hexModelForIndex(hex)->sector()->shipsPerPlayerAndType(*board.color, interceptor);
    };
    // Counted after Board has added its interceptor, so there is at least one ship to send away
    // and the number expected after the move cannot fall below 0.
    const int32_t atSource = ships(*live, board.moveFrom);
    const int32_t atDestination = ships(*live, board.moveTo);
    std::vector<std::pair<int32_t, int32_t>> seen;
    auto boardNode = r.updater->boardController();
    // One callback serves both events, so the two entries are taken in the same way and can be
    // compared with the same pair.
    auto record = [&] {
        auto clone = r.updater->uiGameModel();
        seen.emplace_back(ships(*clone, board.moveFrom), ships(*clone, board.moveTo));
    };
    boardNode->addEventListener(events::BoardControllerEvent::SHIP_MOVE_STARTED, Listener::keyed(&seen, 1, record));
    boardNode->addEventListener(events::BoardControllerEvent::SHIP_MOVE_FINISHED, Listener::keyed(&seen, 2, record));
    auto move = std::make_shared<action::MoveRequest>(3);
    move->addMove(tavimore::model::ship::ShipType::Interceptor(), board.moveFrom, board.moveTo, false);
    answerFromSeat(r, move);
    // Read before any frame runs, so this is the plan as the dispatch left it. One move in the
    // request gives one entry, and its route includes the starting hex as well as the destination.
    const auto& planned = r.updater->moveHandler()->moveData();
    ASSERT_EQ(planned.size(), 1u);
    EXPECT_EQ(planned[0].routeIdxes.front(), board.moveFrom);
    EXPECT_EQ(planned[0].routeIdxes.back(), board.moveTo);
    r.runUntilReleased();
    boardNode->removeEventListener(events::BoardControllerEvent::SHIP_MOVE_STARTED, Listener::keyed(&seen, 1, [] {}));
    boardNode->removeEventListener(events::BoardControllerEvent::SHIP_MOVE_FINISHED, Listener::keyed(&seen, 2, [] {}));
    // Moved on the clone before the flight; the live board is the state's.
    const std::pair<int32_t, int32_t> moved{atSource - 1, atDestination + 1};
    EXPECT_EQ(seen, (std::vector<std::pair<int32_t, int32_t>>{moved, moved}));
    // The live counts must equal those taken before the answer. The ship leaves and arrives on the
    // clone only.
    EXPECT_EQ(ships(*live, board.moveFrom), atSource);
    EXPECT_EQ(ships(*live, board.moveTo), atDestination);
    EXPECT_EQ(r.line, r.name(*r.current) + " is relocating fleets...");
    EXPECT_FALSE(r.held());
}

}  // namespace
