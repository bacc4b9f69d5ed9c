// The end-to-end runs: the program played as a person would, through SDL's
// input events only. The person finds what to touch in the display list and
// reads the model to decide; every move is a tap, a drag, a wheel turn, a
// key or typed text.
//   tavimore_e2e --run <run> --screens DIR
// Runs (each in the storage folder of $XDG_DATA_HOME):
//   first:   main menu, the tutorial left by the HUD's menu, a local game of
//            a person against two peaceful computer seats set up by mouse and
//            keys, two whole rounds of the person's own actions (explore,
//            research, build, influence, a move into a sector of other ships
//            and the battle there fought on the battle layer), back to the
//            main menu (the game saved) and the window closed; it fails when
//            one of those never happened;
//   resume:  a second start in the same folder: RESUME, and the person passes
//            until the computer seats have finished the game (the final
//            scores), or for TAVIMORE_E2E_ROUNDS rounds when that is set;
//   touch:   by fingers only: the set-up and a round of actions (explore and
//            build) by taps and drags.
// Exit status 0 when the run got through with no error line in the trace.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "PersonAtTheScreen.h"
#include "ShotDragger.h"
#include "VisibleWalk.h"
#include "engine/displaylist/DisplayObjectContainer.h"
#include "engine/displaylist/Stage.h"
#include "engine/text/TextField.h"
#include "engine/ui/Button.h"
#include "quandrel/arbiter/AsyncArbiterNode.h"
#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/SceneNode.h"
#include "tavimore/Main.h"
#include "tavimore/UIGameRootNode.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/game/ui/PopupDisplay.h"
#include "tavimore/display/game/ui/UILayerDisplay.h"
#include "tavimore/display/game/ui/actions/ActionBarDisplay.h"
#include "tavimore/display/game/ui/popups/BlockScreenInteractionPopupDisplay.h"
#include "tavimore/display/game/ui/popups/PlayerTypeSelectionPopupDisplay.h"
#include "tavimore/display/game/ui/popups/SpeciesSelectionPopupDisplay.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorNode.h"
#include "tavimore/display/navigation/screens/game/GameScreenNode.h"
#include "tavimore/display/navigation/screens/game/GameScreenSprite.h"
#include "tavimore/display/game/battle/BattleLayerDisplay.h"
#include "tavimore/display/game/battle/center/BattleCenterPanelDisplay.h"
#include "tavimore/display/game/battle/groups/BattleFleetDisplay.h"
#include "tavimore/logic/player/human/plugin/combat/HumanPlayerAssignHitsRequestPluginNode.h"
#include "tavimore/display/game/board/base/HexGridDisplay.h"
#include "tavimore/logic/player/human/HumanPlayerNode.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerBuildActionRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerChooseActionRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerExploreActionRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerAdvancedInfluenceActionRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/HumanPlayerBaseActionRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerMoveActionRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerResearchActionRequestPluginNode.h"
#include "tavimore/display/game/ui/technology/ResearchTrackDisplay.h"
#include "tavimore/display/game/ui/technology/TechnologyTrackDisplay.h"
#include "tavimore/display/game/ui/technology/components/UnresearchedTechnologyDisplay.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/menus/GameFinishedScreenNode.h"
#include "tavimore/menus/SetupLocalGameScreenNode.h"
#include "tavimore/menus/SetupLocalGameScreenSprite.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"

namespace {

using e2e::PersonAtTheScreen;
using engine::displaylist::DisplayObject;
using runtime::geom::Point;
namespace action = tavimore::logic::player::human::plugin::action;
using tavimore::display::navigation::screens::game::GameScreenNode;

template <class T>
std::shared_ptr<T> findNode(const quandrel::core::ContainerNode& container) {
    for (int32_t i = 0; i < container.nodeCount(); ++i) {
        auto node = container.getNodeAt(i);
        if (auto found = std::dynamic_pointer_cast<T>(node)) return found;
        if (auto inner = std::dynamic_pointer_cast<quandrel::core::ContainerNode>(node)) {
            if (auto found = findNode<T>(*inner)) return found;
        }
    }
    return nullptr;
}

using e2e::walk;

std::string shortName(const runtime::Object& object) {
    const std::string& name = object.getClass().name();
    const auto cut = name.rfind("::");
    return cut == std::string::npos ? name : name.substr(cut + 2);
}

// The person's view of the running game: the game screen, its HUD and the
// person's seat, all read, never driven.
class Game {
public:
    explicit Game(PersonAtTheScreen& person) : _p(person) {}

    std::shared_ptr<tavimore::UIGameRootNode> root() const {
        return _p.program().main().scene()->getNodeByClass<tavimore::UIGameRootNode>();
    }
    std::shared_ptr<tavimore::logic::player::human::HumanPlayerNode> seat() const {
        auto r = root();
        return r ? findNode<tavimore::logic::player::human::HumanPlayerNode>(*r) : nullptr;
    }
    std::shared_ptr<GameScreenNode> screen() const {
        auto navigator = _p.program().main().navigator();
        return navigator ? std::dynamic_pointer_cast<GameScreenNode>(navigator->currentScreen()) : nullptr;
    }
    std::shared_ptr<tavimore::display::game::ui::UILayerDisplay> hud() const {
        auto s = screen();
        auto sprite = s ? s->gameSprite() : nullptr;
        return sprite ? sprite->uiLayer() : nullptr;
    }
    std::shared_ptr<tavimore::display::game::ui::actions::ActionBarDisplay> bar() const {
        auto h = hud();
        return h ? h->actionBarDisplay() : nullptr;
    }
    // A bar item (or the bar's slider) by its action id, when it is shown
    // and enabled.
    std::shared_ptr<tavimore::display::game::ui::actions::ActionDisplay> item(const std::string& id) const {
        auto b = bar();
        if (!b || !b->hasVisibleArea()) return nullptr;
        std::vector<std::shared_ptr<tavimore::display::game::ui::actions::ActionDisplay>> items;
        for (int32_t i = 0; i < b->actionDisplayCount(); ++i) items.push_back(b->getActionDisplayAt(i));
        if (b->sliderDisplay()) items.push_back(b->sliderDisplay());
        for (const auto& item : items) {
            if (item->name() != id || !item->enabled() || !item->touchable() || !item->stage()) continue;
            bool shown = true;
            for (const DisplayObject* o = item.get(); o; o = o->parent()) shown = shown && o->hasVisibleArea();
            if (!shown) continue;
            // Items of an earlier step may stand parked beside the bar, off the screen.
            const auto bounds = item->getBounds(&_p.stage());
            if (bounds.x < 0 || bounds.x + bounds.width > _p.stage().stageWidth()) continue;
            return item;
        }
        return nullptr;
    }
    int32_t round() const {
        auto r = root();
        auto model = r ? r->gameModel() : nullptr;
        return model ? model->currentRound() : 0;
    }
    // Where a hex of the board is on the screen.
    Point hexCentre(int32_t idx) const {
        auto sprite = screen()->gameSprite();
        auto grid = sprite->activeHexGrid();
        Point local;
        grid->getHexCenter(tavimore::model::board::HexModel::columnWithIdx(idx),
                           tavimore::model::board::HexModel::rowWithIdx(idx), local);
        return grid->localToGlobal(local);
    }
    bool onScreen(Point at) const {
        auto& stage = _p.stage();
        return at.x > 40 && at.y > 90 && at.x < stage.stageWidth() - 40 && at.y < stage.stageHeight() - 90;
    }
    // The popups over the HUD that stand fully shown.
    std::shared_ptr<tavimore::display::game::ui::PopupDisplay> popup() const {
        std::shared_ptr<tavimore::display::game::ui::PopupDisplay> found;
        walk(_p.stage(), [&](const DisplayObject& o) {
            if (found) return;
            if (const auto* p = dynamic_cast<const tavimore::display::game::ui::PopupDisplay*>(&o)) {
                // The input blocker while others play is no popup to answer.
                if (dynamic_cast<const tavimore::display::game::ui::popups::BlockScreenInteractionPopupDisplay*>(p)) return;
                if (p->alpha() >= 1 && p->touchable()) found = p->selfAs<tavimore::display::game::ui::PopupDisplay>();
            }
        });
        return found;
    }

private:
    PersonAtTheScreen& _p;
};

std::string caption(const DisplayObject& button);

// The buttons a person could press inside an object, with their captions.
std::vector<std::pair<std::string, std::shared_ptr<engine::ui::Button>>> buttonsIn(const DisplayObject& within) {
    std::vector<std::pair<std::string, std::shared_ptr<engine::ui::Button>>> found;
    walk(within, [&](const DisplayObject& o) {
        const auto* b = dynamic_cast<const engine::ui::Button*>(&o);
        if (!b || !b->isEnabled() || !b->touchable()) return;
        found.emplace_back(caption(*b), b->selfAs<engine::ui::Button>());
    });
    return found;
}

std::string caption(const DisplayObject& button) {
    std::string text;
    walk(button, [&](const DisplayObject& o) {
        if (!text.empty()) return;
        if (const auto* t = dynamic_cast<const engine::text::TextField*>(&o)) text = t->text();
    });
    return text;
}

// What the person does in a game.
class Player {
public:
    // The actions the person takes in each of their turns of a round, in
    // order, then a pass; absent or impossible ones are left out.
    std::vector<std::string> plan{"explore", "build", "explore", "move", "research", "influence"};
    // The plans of the first rounds, one a round (rounds count from 0); `plan` for the later ones.
    std::vector<std::vector<std::string>> plans;
    // Whether a move goes elsewhere when no sector of other ships is in reach.
    bool movesAnywhere = false;

    explicit Player(PersonAtTheScreen& person) : _p(person), _game(person) {}

    // Plays until `done` says so (checked between moves).
    void play(const std::function<bool()>& done, double idleSeconds = 90) {
        auto idleSince = std::chrono::steady_clock::now();
        int32_t shownRound = -1;
        while (!done()) {
            _p.frames(4);
            if (_game.round() != shownRound) {
                shownRound = _game.round();
                std::fprintf(stderr, "e2e: round %d begins\n", shownRound);
            }
            if (act()) {
                idleSince = std::chrono::steady_clock::now();
                continue;
            }
            const double idle =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - idleSince).count();
            if (idle > idleSeconds) {
                auto seat = _game.seat();
                auto plugin = seat ? seat->activePlugin() : nullptr;
                describe();
                _p.fail("nothing to do for " + std::to_string(static_cast<int>(idle)) + " s (the person's plugin: " +
                        (plugin ? shortName(*plugin) : std::string("none")) + ")");
            }
        }
    }

    Game& game() { return _game; }
    // What the person sees and holds, for a failure's log.
    void describe() {
        auto seat = _game.seat();
        auto plugin = seat ? seat->activePlugin() : nullptr;
        std::fprintf(stderr, "e2e: seat ready to send %d, plugin %s", seat ? seat->readyToSend() : -1,
                     plugin ? shortName(*plugin).c_str() : "none");
        if (auto choose = std::dynamic_pointer_cast<action::HumanPlayerChooseActionRequestPluginNode>(plugin)) {
            std::fprintf(stderr, " (displays refreshed %d)", choose->displaysRefreshed());
        }
        std::fprintf(stderr, "\n");
        if (auto b = _game.bar()) {
            std::fprintf(stderr, "e2e: bar shown %d:", b->hasVisibleArea());
            auto line = [&](const tavimore::display::game::ui::actions::ActionDisplay& item) {
                const auto r = item.getBounds(&_p.stage());
                std::fprintf(stderr, " %s[%s%s%s%s %d,%d %dx%d]", item.name().c_str(), shortName(item).c_str(),
                             item.hasVisibleArea() ? " shown" : "", item.touchable() ? " touchable" : "",
                             item.enabled() ? " enabled" : "", static_cast<int>(r.x), static_cast<int>(r.y),
                             static_cast<int>(r.width), static_cast<int>(r.height));
            };
            for (int32_t i = 0; i < b->actionDisplayCount(); ++i) line(*b->getActionDisplayAt(i));
            if (b->sliderDisplay()) line(*b->sliderDisplay());
            std::fprintf(stderr, "\n");
        }
    }
    // Answers the popup shown, when one is; false without one.
    bool answerPopup() {
        auto popup = _game.popup();
        return popup && onPopup(*popup);
    }
    int32_t actionsTaken() const { return _actions; }
    int32_t battleMoves() const { return _battleMoves; }
    const std::map<std::string, int32_t>& taken() const { return _taken; }
    // The actions carried through to the end of a turn.
    const std::map<std::string, int32_t>& done() const { return _done; }
    // The person's moves in battles: "attack", "shot dragged", "shoot", "skip", "auto-assign".
    const std::map<std::string, int32_t>& battle() const { return _battle; }

private:
    // One step of the person, when one is due; false when there is nothing to do.
    bool act() {
        auto navigator = _p.program().main().navigator();
        if (!navigator || navigator->inTransition()) return false;
        if (!_game.screen()) return false;
        if (_abandoningMove) {
            // Back out of a move step by step (the ship type popup included) until cancel is offered.
            auto seat = _game.seat();
            if (seat && std::dynamic_pointer_cast<action::HumanPlayerMoveActionRequestPluginNode>(seat->activePlugin())) {
                if (tapItem("cancel")) {
                    _abandoningMove = false;
                    return true;
                }
                return tapItem("back");
            }
            _abandoningMove = false;
        }
        if (auto popup = _game.popup()) return onPopup(*popup);
        if (auto battle = _game.screen()->gameSprite()->battleLayer();
            battle && battle->stage() && battle->hasVisibleArea()) {
            return onBattle(*battle);
        }
        auto seat = _game.seat();
        if (!seat || seat->readyToSend()) return false;
        auto plugin = seat->activePlugin();
        if (!plugin) return false;
        if (auto choose = std::dynamic_pointer_cast<action::HumanPlayerChooseActionRequestPluginNode>(plugin)) {
            return onChoice(*choose);
        }
        if (auto explore = std::dynamic_pointer_cast<action::HumanPlayerExploreActionRequestPluginNode>(plugin)) {
            return onExplore(*explore);
        }
        if (auto build = std::dynamic_pointer_cast<action::HumanPlayerBuildActionRequestPluginNode>(plugin)) {
            return onBuild(*build);
        }
        _built = false;
        if (auto move = std::dynamic_pointer_cast<action::HumanPlayerMoveActionRequestPluginNode>(plugin)) {
            return onMove(*move);
        }
        if (auto research = std::dynamic_pointer_cast<action::HumanPlayerResearchActionRequestPluginNode>(plugin)) {
            return onResearch(*research);
        }
        if (auto influence =
                std::dynamic_pointer_cast<action::HumanPlayerAdvancedInfluenceActionRequestPluginNode>(plugin)) {
            return onInfluence(*influence);
        }
        if (std::dynamic_pointer_cast<tavimore::logic::player::human::plugin::HumanPlayerBaseActionRequestPluginNode>(plugin)) {
            // An action this person does not know how to finish: taken back.
            if (tapItem("cancel") || tapItem("back")) return true;
        }
        // Whatever else asks (the upkeep, a reaction): the end-turn slider when it is there.
        return slide("endTurn") || slide("pass");
    }

    bool tapItem(const std::string& id) {
        auto item = _game.item(id);
        if (!item) return false;
        // The bar slides in: wait until it stands.
        _p.frames(20);
        item = _game.item(id);
        if (!item) return false;
        const auto before = _p.grab();
        _p.tap(_p.touchPoint(*item, 10, _game.bar().get()));
        _p.expectChange(before, "a tap on the bar's " + id);
        return true;
    }

    // The pass or end-turn slider dragged to its stop.
    bool slide(const std::string& id) {
        auto item = _game.item(id);
        if (!item) return false;
        _p.frames(20);
        item = _game.item(id);
        if (!item) return false;
        const Point from = _p.touchPoint(*item, 10, _game.bar().get());
        const auto barBounds = _game.bar()->getBounds(&_p.stage());
        const Point to(std::min(_p.stage().stageWidth() - 2, barBounds.x + barBounds.width + 120), from.y);
        const auto before = _p.grab();
        _p.drag(from, to, 12);
        _p.expectChange(before, "the " + id + " slider");
        if (_lastRound != _game.round()) _lastRound = _game.round();
        _p.frames(10);
        return true;
    }

    bool onChoice(action::HumanPlayerChooseActionRequestPluginNode& choose) {
        if (!choose.displaysRefreshed()) return false;
        const int32_t round = _game.round();
        if (round != _planRound) {
            _planRound = round;
            _next = 0;
        }
        // One action a turn: once it is taken the bar offers the end of the turn.
        if (_game.item("endTurn")) {
            if (!_chosen.empty()) {
                ++_done[_chosen];
                std::fprintf(stderr, "e2e: round %d: %s done\n", round, _chosen.c_str());
                _chosen.clear();
            }
            return slide("endTurn");
        }
        _chosen.clear();
        const auto& now = round >= 0 && static_cast<size_t>(round) < plans.size() ? plans[round] : plan;
        while (_next < now.size()) {
            const std::string id = now[_next++];
            if (_game.item(id) && tapItem(id)) {
                ++_actions;
                ++_taken[id];
                _chosen = id;
                std::fprintf(stderr, "e2e: round %d: %s\n", round, id.c_str());
                return true;
            }
        }
        return slide("pass") || slide("endTurn");
    }

    bool onExplore(action::HumanPlayerExploreActionRequestPluginNode& explore) {
        using Step = action::HumanPlayerExploreActionRequestPluginNode::Step;
        switch (explore.step()) {
            case Step::HexChoice: {
                // The hexes nearest the centre first: their sectors hold ancients more often.
                auto idxes = explore.createIdxesToExplore();
                auto ring = [](int32_t idx) {
                    const int32_t c = tavimore::model::board::HexModel::columnWithIdx(idx);
                    const int32_t r = tavimore::model::board::HexModel::rowWithIdx(idx);
                    return (std::abs(c) + std::abs(c + r) + std::abs(r)) / 2;
                };
                std::vector<int32_t> order;
                for (int32_t want = 0; want <= 8; ++want) {
                    for (int32_t idx : idxes) {
                        if (ring(idx) == want) order.push_back(idx);
                    }
                }
                for (int32_t idx : order) {
                    const Point at = _game.hexCentre(idx);
                    if (!_game.onScreen(at)) continue;
                    const auto before = _p.grab();
                    _p.tap(at);
                    _p.expectChange(before, "a tap on a hex to explore");
                    return true;
                }
                return tapItem("cancel");
            }
            case Step::Turning: {
                if (explore.isSelectedHexConnected()) return tapItem("accept");
                // A drag round the hex's centre turns the sector a side at a time.
                const Point centre = _game.hexCentre(explore.selectedIdx());
                const double r = 40;
                Point from(centre.x + r, centre.y);
                Point to(centre.x + r * std::cos(1.1), centre.y + r * std::sin(1.1));
                _p.drag(from, to, 6);
                _p.frames(10);
                if (++_turns > 12) _p.fail("the explored sector never joined");
                return true;
            }
            case Step::ControlChoice:
                _turns = 0;
                return tapItem("accept");
            default:
                return false;
        }
    }

    // One unit on the first sector where one can be built (the build popup
    // then offers what), then accept.
    bool onBuild(action::HumanPlayerBuildActionRequestPluginNode&) {
        if (_built) return tapItem("accept");
        auto seat = _game.seat();
        auto model = _game.root()->gameModel();
        for (const auto& hex : *model->boardModel()->hexModels()) {
            if (!hex || !seat->canBuildOn(hex->idx())) continue;
            if (tapHex(hex->idx(), "to build on")) {
                _built = true;
                return true;
            }
        }
        return tapItem("cancel");
    }

    // A hex tapped on the board, when it is on the screen; false (with a
    // line in the log) when it is not or the tap changed nothing.
    bool tapHex(int32_t idx, const std::string& why) {
        Point at = _game.hexCentre(idx);
        // A hex beyond the screen's edge: the board dragged towards it, a step at a time.
        for (int32_t pan = 0; pan < 6 && !_game.onScreen(at); ++pan) {
            const Point centre(_p.stage().stageWidth() / 2, _p.stage().stageHeight() / 2);
            double dx = at.x - centre.x;
            double dy = at.y - centre.y;
            const double length = std::sqrt(dx * dx + dy * dy);
            if (length > 300) {
                dx *= 300 / length;
                dy *= 300 / length;
            }
            _p.drag(Point(centre.x + dx / 2, centre.y + dy / 2), Point(centre.x - dx / 2, centre.y - dy / 2), 10);
            _p.frames(20);
            at = _game.hexCentre(idx);
        }
        if (!_game.onScreen(at)) {
            std::fprintf(stderr, "e2e: hex %d %s is off the screen (%.0f, %.0f)\n", idx, why.c_str(), at.x, at.y);
            return false;
        }
        for (int32_t attempt = 0; attempt < 2; ++attempt) {
            const auto before = _p.grab();
            _p.tap(at);
            for (int32_t i = 0; i < 60; ++i) {
                _p.frames(3);
                if (PersonAtTheScreen::differ(before, _p.grab())) return true;
            }
            std::fprintf(stderr, "e2e: a tap on hex %d %s at (%.0f, %.0f) changed nothing\n", idx, why.c_str(), at.x,
                         at.y);
        }
        return false;
    }

    bool onMove(action::HumanPlayerMoveActionRequestPluginNode& move) {
        // The move's hexes are read through the seat's copy of the game on
        // the screen, which is briefly gone while the screen takes a new one.
        if (auto seat = _game.seat(); !seat || !seat->uiGameModel()) return false;
        if (!move.moveData().empty()) return tapItem("accept");
        if (move.shipType()) {
            // Into a sector of other ships when one is in reach (a battle), else the farthest offered.
            auto seat = _game.seat();
            auto model = _game.root()->gameModel();
            auto destinations = move.destinationHexIdxes();
            std::vector<int32_t> order;
            for (int32_t idx : destinations) {
                auto hex = model->boardModel()->hexModelForIndex(idx);
                const auto& sector = hex ? hex->sector() : nullptr;
                if (sector && sector->allShipsForOtherPlayers(*seat->playerModel()->color()) > 0) order.push_back(idx);
            }
            const size_t battles = order.size();
            if (battles || movesAnywhere) {
                for (auto it = destinations.rbegin(); it != destinations.rend(); ++it) order.push_back(*it);
            }
            for (size_t i = 0; i < order.size(); ++i) {
                if (tapHex(order[i], "to move to")) {
                    std::fprintf(stderr, "e2e: round %d: a move to hex %d%s\n", _game.round(), order[i],
                                 i < battles ? " (a battle)" : "");
                    return true;
                }
            }
            // Without a battle in reach the move waits for a later turn.
            std::fprintf(stderr, "e2e: round %d: no sector of other ships in reach: the move is taken back\n",
                         _game.round());
            _abandoningMove = true;
            return tapItem("back") || tapItem("cancel");
        }
        if (move.sourceIdx() == action::HumanPlayerExploreActionRequestPluginNode::NO_HEX) {
            for (int32_t idx : move.createHexIdxesWithShipsToMove()) {
                if (_triedSources.count(idx)) continue;
                _triedSources.insert(idx);
                if (tapHex(idx, "to move from")) return true;
            }
        }
        _triedSources.clear();
        return tapItem("cancel") || tapItem("back");
    }

    // No disc taken back; one placed on a sector not influenced yet, the
    // first of those offered, when there is one.
    bool onInfluence(action::HumanPlayerAdvancedInfluenceActionRequestPluginNode& influence) {
        if (influence.popupVisible()) return false;
        if (influence.removingInfluence()) return tapItem("accept");
        if (!influence.addedHexIdxes().empty()) return tapItem("accept");
        auto seat = _game.seat();
        auto model = _game.root()->gameModel();
        for (int32_t idx : influence.hexIdxesToAdd()) {
            auto hex = model->boardModel()->hexModelForIndex(idx);
            const auto& sector = hex ? hex->sector() : nullptr;
            if (!sector || sector->ownerColor()) continue;
            if (tapHex(idx, "to influence")) return true;
        }
        // No sector to take: the action still turns the colony ships face up.
        std::fprintf(stderr, "e2e: round %d: no sector to influence: no disc placed\n", _game.round());
        return tapItem("accept");
    }

    // A technology dragged from the research track onto the technology track.
    bool onResearch(action::HumanPlayerResearchActionRequestPluginNode& research) {
        if (!research.researchedNames().empty()) return tapItem("accept");
        auto hud = _game.hud();
        auto track = hud->researchTrackDisplay();
        auto technologies = hud->technologyTrackDisplay();
        _p.frames(30);
        if (!track->hasVisibleArea() || !technologies->hasVisibleArea()) return false;
        const auto target = technologies->getBounds(&_p.stage());
        const Point drop(target.x + target.width / 2, target.y + target.height / 2);
        std::vector<std::shared_ptr<DisplayObject>> tiles;
        walk(*track, [&](const DisplayObject& o) {
            const auto* tile = dynamic_cast<const tavimore::display::game::ui::technology::components::UnresearchedTechnologyDisplay*>(&o);
            if (tile && tile->count() > 0) tiles.push_back(o.selfAs<DisplayObject>());
        });
        for (const auto& tile : tiles) {
            if (_triedTiles.count(tile.get())) continue;
            _triedTiles.insert(tile.get());
            const auto bounds = tile->getBounds(&_p.stage());
            const Point from(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
            _p.drag(from, drop, 10);
            _p.frames(40);
            if (!research.researchedNames().empty()) {
                _triedTiles.clear();
                return true;
            }
        }
        _triedTiles.clear();
        return tapItem("cancel");
    }

    // The person's part in a battle, by the battle layer's own buttons and
    // targets: ATTACK with a ship type; the shots of a salvo dragged one by
    // one onto the enemy ships (a drop the shot cannot hit is taken back),
    // then SHOOT; AUTO-ASSIGN only when no drag placed anything; SKIP when
    // every shot missed.
    bool onBattle(tavimore::display::game::battle::BattleLayerDisplay& layer) {
        using tavimore::display::game::battle::groups::BattleFleetDisplay;
        if (layer.alpha() < 1) return false;
        for (const auto& side : {layer.attackerGroups(), layer.defenderGroups()}) {
            for (const auto& group : side) {
                auto fleet = std::dynamic_pointer_cast<BattleFleetDisplay>(group);
                if (!fleet || fleet->attackButtonVisibility() < 1) continue;
                auto attack = fleet->attackButton();
                if (!attack || !attack->isEnabled() || !_p.reachable(*attack)) continue;
                pressInBattle(*attack, "attack");
                ++_battle["attack"];
                return true;
            }
        }
        // The shooter's side button: left for the attacker, right for the defender.
        const bool attacker = layer.leftButtonVisibility() >= 1;
        if (!attacker && layer.rightButtonVisibility() < 1) return false;
        auto side = attacker ? layer.leftButton() : layer.rightButton();
        const std::string label = attacker ? layer.leftButtonTextID() : layer.rightButtonTextID();
        if (!side || !side->isEnabled() || !_p.reachable(*side)) return false;
        auto hits = std::dynamic_pointer_cast<tavimore::logic::player::human::plugin::combat::
                                                  HumanPlayerAssignHitsRequestPluginNode>(activePlugin());
        if (label == "AUTOASSIGN_BUTTON_LABEL" && hits && dragShots(layer, attacker, *hits)) return true;
        const std::string name = label == "AUTOASSIGN_BUTTON_LABEL" ? "auto-assign"
                                 : label == "SKIP_BUTTON_LABEL"      ? "skip"
                                                                     : "shoot";
        pressInBattle(*side, name);
        ++_battle[name];
        _shots.forget();
        return true;
    }

    // One shot not tried yet dragged onto each enemy ship in turn until the
    // plugin takes it; false when every shot has been tried.
    bool dragShots(tavimore::display::game::battle::BattleLayerDisplay& layer, bool attacker,
                   tavimore::logic::player::human::plugin::combat::HumanPlayerAssignHitsRequestPluginNode& hits) {
        const auto shots = _shots.shots(layer);
        if (!shots.empty() && !_battle.count("shots shown")) {
            ++_battle["shots shown"];
            _p.picture("battle-shots");
        }
        if (!_shots.dragOne(shots, e2e::ShotDragger::targets(layer, attacker), hits)) return false;
        ++_battle["shot dragged"];
        return true;
    }

    void pressInBattle(const DisplayObject& button, const std::string& what) {
        if (_battle.find(what) == _battle.end()) _p.picture("battle-before-" + what);
        const auto before = _p.grab();
        _p.tap(_p.touchPoint(button));
        _p.expectChange(before, "the battle's " + what);
        std::fprintf(stderr, "e2e: round %d: battle: %s\n", _game.round(), what.c_str());
        ++_battleMoves;
    }

    std::shared_ptr<quandrel::arbiter::player::PlayerPluginNode> activePlugin() const {
        auto seat = _game.seat();
        return seat ? seat->activePlugin() : nullptr;
    }

    bool onPopup(tavimore::display::game::ui::PopupDisplay& popup) {
        // A popup being read: it stands revealed a moment first.
        _p.frames(10);
        _p.waitForPopups();
        if (_game.popup().get() != &popup) return true;
        _p.keepScene();
        static const std::vector<std::string> preferred{"KEEP", "KEEP LEFT", "ATTACK", "OK", "ACCEPT", "CONFIRM",
                                                        "CONTINUE", "CLOSE", "DONE", "YES"};
        static const std::vector<std::string> avoided{"REJECT", "CANCEL", "RETREAT", "BACK"};
        auto buttons = buttonsIn(popup);
        std::shared_ptr<engine::ui::Button> chosen;
        for (const auto& want : preferred) {
            for (const auto& [text, b] : buttons) {
                if (!chosen && text == want) chosen = b;
            }
        }
        for (const auto& [text, b] : buttons) {
            bool avoid = false;
            for (const auto& a : avoided) avoid = avoid || text == a;
            if (!chosen && !avoid) chosen = b;
        }
        const auto before = _p.grab();
        if (chosen) {
            _p.tap(_p.touchPoint(*chosen));
        } else {
            _p.tap(_p.touchPoint(popup));
        }
        _p.expectChange(before, "a touch on the " + shortName(popup));
        return true;
    }

    PersonAtTheScreen& _p;
    Game _game;
    int32_t _planRound = -1;
    size_t _next = 0;
    int32_t _lastRound = 0;
    int32_t _turns = 0;
    int32_t _actions = 0;
    bool _built = false;
    int32_t _battleMoves = 0;
    std::set<const DisplayObject*> _triedTiles;
    // The salvo's shots dragged by this person's own hand.
    e2e::ShotDragger _shots{_p.stage(), [this](Point from, Point to) {
                                _p.drag(from, to, 10);
                                _p.frames(20);
                            }};
    std::set<int32_t> _triedSources;
    bool _abandoningMove = false;
    std::map<std::string, int32_t> _battle;
    std::map<std::string, int32_t> _taken;
    std::map<std::string, int32_t> _done;
    std::string _chosen;
};

// Whether the HUD's menu button is free to press, once the popups over it
// are answered (waits up to 600 frames for that).
bool menuFree(PersonAtTheScreen& p) {
    Game game(p);
    Player closer(p);
    auto free = [&] {
        auto menu = p.button("MENU");
        return menu && p.reachable(*menu) && !game.popup();
    };
    for (int32_t i = 0; i < 600 && !free(); ++i) {
        if (!closer.answerPopup()) p.frames(1);
    }
    return free();
}

// The menus from the main menu to the set-up of a local game: the first
// visit's LOCAL GAME starts the tutorial, which the person leaves by the HUD's
// menu before a second LOCAL GAME opens the set-up.
void toTheSetUp(PersonAtTheScreen& p) {
    p.press("PLAY");
    p.settle();
    p.press("LOCAL GAME");
    p.settle();
    Game game(p);
    p.waitFor("the tutorial's game screen", [&] { return game.screen() != nullptr; });
    // The HUD's menu button leads back to the main menu, once the tutorial's
    // opening popups are closed; Escape leaves the screen where none is shown.
    if (menuFree(p)) {
        p.press("MENU");
    } else {
        const auto before = p.grab();
        p.key(SDLK_ESCAPE);
        p.expectChange(before, "Escape on the tutorial");
    }
    p.settle();
    for (int32_t i = 0; i < 300 && !p.button("PLAY"); ++i) p.frames(1);
    if (!p.button("PLAY")) p.press("BACK");
    p.settle();
    p.press("PLAY");
    p.settle();
    p.press("LOCAL GAME");
    p.settle();
    p.waitFor("the set-up screen", [&] {
        auto navigator = p.program().main().navigator();
        return std::dynamic_pointer_cast<tavimore::menus::SetupLocalGameScreenNode>(navigator->currentScreen()) !=
               nullptr;
    });
}

template <class T>
std::shared_ptr<T> shownPopup(PersonAtTheScreen& p) {
    std::shared_ptr<T> found;
    walk(p.stage(), [&](const DisplayObject& o) {
        if (!found && dynamic_cast<const T*>(&o)) found = o.selfAs<T>();
    });
    return found;
}

// One seat of the set-up: its card, the kind (and a typed name for a person),
// then the first species offered.
void seat(PersonAtTheScreen& p, int32_t slot, const std::string& kind, const std::string& name) {
    auto navigator = p.program().main().navigator();
    auto setup = std::dynamic_pointer_cast<tavimore::menus::SetupLocalGameScreenNode>(navigator->currentScreen());
    auto sprite = std::dynamic_pointer_cast<tavimore::menus::SetupLocalGameScreenSprite>(setup->sprite());
    const auto before = p.grab();
    p.tap(p.touchPoint(*sprite->card(slot)));
    p.expectChange(before, "a tap on seat card " + std::to_string(slot));
    using TypePopup = tavimore::display::game::ui::popups::PlayerTypeSelectionPopupDisplay;
    std::shared_ptr<TypePopup> types;
    p.waitFor("the player type popup", [&] { return (types = shownPopup<TypePopup>(p)) != nullptr; });
    p.frames(30);
    if (!name.empty()) {
        p.tap(p.touchPoint(*types->nameInput()));
        p.type(name);
        if (p.hands() == PersonAtTheScreen::Hands::MouseAndKeys) p.key(SDLK_RETURN);
        p.frames(10);
    }
    p.press(kind);
    using SpeciesPopup = tavimore::display::game::ui::popups::SpeciesSelectionPopupDisplay;
    std::shared_ptr<SpeciesPopup> species;
    p.waitFor("the species popup", [&] { return (species = shownPopup<SpeciesPopup>(p)) != nullptr; });
    p.frames(30);
    // The first species free to take (the seat's own is shown dimmed).
    std::shared_ptr<tavimore::display::components::PanelButton> card;
    for (const auto& c : species->cardButtons()) {
        if (!card && c->isEnabled() && p.reachable(*c)) card = c;
    }
    if (!card) p.fail("no species to choose");
    const auto shown = p.grab();
    p.tap(p.touchPoint(*card));
    p.expectChange(shown, "the choice of a species");
    p.waitFor("the set-up again", [&] { return shownPopup<SpeciesPopup>(p) == nullptr; });
    p.settle();
}

void setUpAndStart(PersonAtTheScreen& p) {
    toTheSetUp(p);
    seat(p, 0, "HUMAN", "Ada");
    seat(p, 1, "PEACEFUL AI", "");
    seat(p, 2, "PEACEFUL AI", "");
    p.press("START GAME");
    Game game(p);
    p.waitFor("the game screen", [&] { return game.screen() != nullptr && game.seat() != nullptr; }, 120);
    p.settle();
}

bool finished(PersonAtTheScreen& p) {
    auto navigator = p.program().main().navigator();
    return navigator && std::dynamic_pointer_cast<tavimore::menus::GameFinishedScreenNode>(navigator->currentScreen());
}

// What the person did, for the log: each action chosen and carried through,
// and each move in battles.
void report(const Player& player) {
    std::fprintf(stderr, "e2e: the person took %d actions and %d battle decisions\n", player.actionsTaken(),
                 player.battleMoves());
    for (const auto& [id, count] : player.taken()) {
        const auto done = player.done().find(id);
        std::fprintf(stderr, "e2e:   %s chosen x%d, done x%d\n", id.c_str(), count,
                     done == player.done().end() ? 0 : done->second);
    }
    for (const auto& [what, count] : player.battle()) std::fprintf(stderr, "e2e:   battle: %s x%d\n", what.c_str(), count);
}

// The actions of `wanted` that the person never carried through, and "a
// battle fought by hand" when `battle` is asked for and no shot was fired by
// the person's own hand (the attack, then shots dragged or the shoot button).
std::vector<std::string> missing(const Player& player, const std::vector<std::string>& wanted, bool battle) {
    std::vector<std::string> left;
    for (const auto& id : wanted) {
        if (!player.done().count(id)) left.push_back(id);
    }
    if (battle) {
        const auto& b = player.battle();
        if (!b.count("attack") || !(b.count("shot dragged") || b.count("shoot") || b.count("skip"))) {
            left.push_back("a battle fought by hand");
        }
    }
    return left;
}

int judged(const std::vector<std::string>& left) {
    if (left.empty()) return 0;
    std::string what;
    for (const auto& l : left) what += (what.empty() ? "" : ", ") + l;
    std::fprintf(stderr, "e2e: FAILED: the person never got to: %s\n", what.c_str());
    return 1;
}

int runFirst(PersonAtTheScreen& p) {
    p.start();
    setUpAndStart(p);
    Player player(p);
    // Two whole rounds of the person's actions (rounds count from 0), the
    // second's battle included: until the third begins.
    // With the script's seed (11) the upkeep stays paid, the first
    // round's exploration opens a sector of ancients beside the home sector
    // and the move after it starts a battle there.
    player.plan = {"explore", "research", "build", "influence", "move", "explore"};
    player.play([&] { return player.game().round() >= 2; });
    p.frames(60);
    if (!menuFree(p)) p.fail("the HUD's menu is never free");
    p.press("MENU", 150);
    p.settle();
    p.picture("main-menu-after-the-game");
    p.quit();
    report(player);
    return judged(missing(player, {"explore", "build", "move", "research", "influence"}, true));
}

int runResume(PersonAtTheScreen& p) {
    p.start();
    p.press("PLAY");
    p.settle();
    p.press("RESUME");
    Game game(p);
    p.waitFor("the resumed game", [&] { return game.screen() != nullptr && game.seat() != nullptr; }, 180);
    p.settle();
    if (game.round() < 2) p.fail("the resumed game is in round " + std::to_string(game.round()));
    // The person passes while the computer seats play on: to the final
    // scores, or (TAVIMORE_E2E_ROUNDS) that many rounds more.
    const char* rounds = std::getenv("TAVIMORE_E2E_ROUNDS");
    const int32_t last = rounds && *rounds ? game.round() + std::atoi(rounds) : 1000;
    Player player(p);
    player.plan.clear();
    player.play([&] { return finished(p) || game.round() >= last; });
    if (!finished(p)) {
        std::fprintf(stderr, "e2e: stopped in round %d of the resumed game\n", game.round());
        p.quit();
        return 0;
    }
    p.settle();
    p.frames(60);
    p.picture("final-scores");
    p.quit();
    return 0;
}

int runTouch(PersonAtTheScreen& p) {
    p.start();
    setUpAndStart(p);
    Player player(p);
    player.plan = {"explore", "build"};
    player.play([&] { return player.game().round() >= 1; });
    p.quit();
    report(player);
    return judged(missing(player, {"explore", "build"}, false));
}

}  // namespace

int main(int argc, char** argv) {
    std::string run;
    std::filesystem::path screens = "screens";
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--run") == 0) run = argv[i + 1];
        if (std::strcmp(argv[i], "--screens") == 0) screens = argv[i + 1];
    }
    if (run != "first" && run != "resume" && run != "touch") {
        std::fprintf(stderr, "usage: tavimore_e2e --run first|resume|touch --screens DIR\n");
        return 2;
    }
    int status = 1;
    std::unique_ptr<PersonAtTheScreen> person;
    try {
        person = std::make_unique<PersonAtTheScreen>(
            screens, run == "touch" ? PersonAtTheScreen::Hands::Fingers : PersonAtTheScreen::Hands::MouseAndKeys);
        status = run == "first" ? runFirst(*person) : run == "resume" ? runResume(*person) : runTouch(*person);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "e2e: %s\n", e.what());
        status = 1;
    } catch (...) {
        tavimore::app::Program::reportFatal(std::current_exception());
        status = 1;
    }
    std::vector<std::string> errors;
    if (person) {
        for (const auto& s : person->scenesMet()) std::fprintf(stderr, "e2e: met %s\n", s.c_str());
        errors = person->errorLines();
    }
    for (const auto& line : errors) std::fprintf(stderr, "e2e: error line: %s\n", line.c_str());
    if (!errors.empty()) status = 1;
    std::fprintf(stderr, "e2e: run %s %s\n", run.c_str(), status == 0 ? "passed" : "FAILED");
    return status;
}
