#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/AnimationClock.h"
#include "quandrel/core/Node.h"
#include "runtime/ClassDecl.h"
#include "runtime/geom/Rectangle.h"
#include "tavimore/display/navigation/screens/game/controllers/FleetData.h"

namespace engine::assets {
class AssetStore;
}
namespace engine::audio {
class SoundManager;
}
namespace engine::displaylist {
class Sprite;
}
namespace tavimore::model {
class GameModelNode;
class ResourceType;
}  // namespace tavimore::model
namespace tavimore::model::board::sector {
class Sector;
}
namespace tavimore::model {
class PlayerColor;
}
namespace tavimore::model::player {
class PlayerModel;
}  // namespace tavimore::model::player
namespace tavimore::model {
class Species;
}
namespace tavimore::display::game::board::base {
class HexExplorationStatsLayerDisplay;
class HexGridDisplay;
class HexInfluenceLayerDisplay;
class HexLayerDisplay;
}  // namespace tavimore::display::game::board::base

namespace tavimore::display::navigation::screens::game::controllers {

class BoardRoundOrderTouchHandler;
class BuildAnimationHandler;
class FocusHandler;
class HexRotationHandler;
class IBoardRules;
class IGameScreenSprite;
class InfluenceVisibilityHandler;
class KeyboardScrollHandler;
class LayerFadeHandler;
class ShipMoveAnimationHandler;
class TapHandler;
class TouchScrollHandler;
class ZoomHandler;

// The one node through which the game screen changes the hex board: it
// draws on the game screen sprite's two hex layer sets (normal and small),
// always the same change on both, moves the view, and reports through the
// events of its event package, dispatched on itself.
//
// It binds while its four references (game screen, game model, rules, asset
// manager) are all set: fetches the scene's "AudioManager", takes the
// sprite from the game screen, binds the eight layers, makes its handlers
// and registers its own animation clock with the main clock. Losing one of
// them unbinds in a fixed order: every ordinary listener on the node goes,
// the clock is advanced a million seconds (running tweens end with their
// completion steps, heard by nobody), purged and unregistered, the handlers
// are disposed, the grids' flattened caches released and the layers and the
// sprite dropped. The UI clone ("GameRoot://UIClones/GameModel") is apart:
// while set, every model read goes to it.
//
// Operations expect the references complete; a call otherwise is a
// programming error, raised as an illegal operation error "board controller
// is not bound".
class BoardControllerNode : public quandrel::core::Node {
    ORVIK_CLASS(BoardControllerNode)
public:
    static constexpr const char* NAME = "BoardController";

    static constexpr double FOCUS_ANIM_DURATION = 0.5;
    static constexpr double SHOW_HIDE_INFLUENCE_ANIM_DURATION = 0.25;
    static constexpr double SHOW_HIDE_STATS_ANIM_DURATION = 0.25;
    static constexpr double SHOW_HIDE_OVERLAY_ANIM_DURATION = 0.25;
    static constexpr double ZOOM_IN_OUT_ANIM_DURATION = 0.3;
    static constexpr double HEX_ROTATE_ANIM_DURATION = 0.2;
    static constexpr double MOVE_LINE_ANIM_DURATION = 0.25;
    static constexpr double MOVE_FLASH_ANIM_DURATION = 0.35;
    static constexpr double MOVE_DOT_ANIM_DURATION = 0.25;
    static constexpr double BUILD_FLASH_ANIM_DURATION = 0.35;

    using Idxes = std::vector<int32_t>;
    using ColorPtr = std::shared_ptr<model::PlayerColor>;

    explicit BoardControllerNode(std::string name = NAME);
    ~BoardControllerNode() override;

    // The handler of the reference group; only the framework calls it.
    void onNodePropertiesChanged(bool allSet);
    bool isBound() const noexcept { return _bound; }

    // The UI clone while one exists, else the live model.
    std::shared_ptr<model::GameModelNode> activeGameModel() const;
    std::shared_ptr<model::GameModelNode> gameModel() const { return _gameModel.lock(); }

    // The touch-scroll pan's enabled flag while bound.
    bool userBoardInteractionEnabled() const noexcept;
    void setUserBoardInteractionEnabled(bool value);

    engine::animation::AnimationClock& animationClock() noexcept { return *_animationClock; }
    const std::shared_ptr<engine::audio::SoundManager>& audioManager() const noexcept { return _audioManager; }
    const std::shared_ptr<IGameScreenSprite>& gameScreenSprite() const noexcept { return _gameSprite; }
    KeyboardScrollHandler* keyboardScrollHandler() const noexcept { return _keyboardScrollHandler.get(); }
    FocusHandler* focusHandler() const noexcept { return _focusHandler.get(); }
    TapHandler* tapHandler() const noexcept { return _tapHandler.get(); }
    HexRotationHandler* hexRotationHandler() const noexcept { return _hexRotationHandler.get(); }
    TouchScrollHandler* touchScrollHandler() const noexcept { return _touchScrollHandler.get(); }
    InfluenceVisibilityHandler* influenceHandler() const noexcept { return _influenceHandler.get(); }
    LayerFadeHandler* explorationStatsHandler() const noexcept { return _statsHandler.get(); }
    LayerFadeHandler* overlayHandler() const noexcept { return _overlayHandler.get(); }
    ZoomHandler* zoomHandler() const noexcept { return _zoomHandler.get(); }
    BoardRoundOrderTouchHandler* roundOrderHandler() const noexcept { return _roundOrderHandler.get(); }
    ShipMoveAnimationHandler* shipMoveHandler() const noexcept { return _shipMoveHandler.get(); }
    BuildAnimationHandler* buildHandler() const noexcept { return _buildHandler.get(); }
    std::shared_ptr<engine::assets::AssetStore> assetStore() const { return _assetManager.lock(); }

    // The species a player's markers show (null without a species).
    static std::shared_ptr<model::Species> displaySpecies(const model::player::PlayerModel& player);

    // Layer fades (animated: 0.25 s), each ending in its shown or hidden event.
    // Visible: the odds layer shows at some alpha and is not fading out.
    bool explorationStatsVisible() const;
    void showExplorationStats(bool animated);
    void hideExplorationStats(bool animated);
    // Visible: the normal hex layer's overlayVisibility is not 0 and it is not fading out.
    bool overlayVisible() const;
    void showOverlay(bool animated);
    // With clearVisibleIdxes, the cut-outs are cleared once the overlay is hidden.
    void hideOverlay(bool animated, bool clearVisibleIdxes = true);

    // A fleet's route, hex by hex; the updaters redraw the source hex at the
    // start and the destination at the end.
    void moveShip(bool animated, const ColorPtr& playerColor, const Idxes& routeIdxes,
                  std::function<void()> sourceUpdater = {}, std::function<void()> destinationUpdater = {});
    // Build flashes at the player's fleet, the orbital spot or the monolith.
    void buildShip(bool animated, const ColorPtr& playerColor, int32_t hexIdx, std::function<void()> hexUpdater = {});
    void buildOrbital(bool animated, int32_t hexIdx, std::function<void()> hexUpdater = {});
    void buildMonolith(bool animated, int32_t hexIdx, std::function<void()> hexUpdater = {});

    // The ring that turns a newly placed sector (the hex must hold one).
    bool hexRotationEnabled() const;
    void enableHexRotation(int32_t idx);
    void disableHexRotation();

    // Scrolls the hexes into the view less the HUD's margins (centred with
    // `center`, else by the smallest move), then the focused event; an empty
    // list scrolls nothing and still ends in the event.
    void focusOnHex(int32_t idx, bool animated, bool center, double beforeDelay = 0, double afterDelay = 0);
    void focusOnHexes(const Idxes& idxes, bool animated, bool center, double beforeDelay = 0,
                      double afterDelay = 0);
    // The offsets focusOnHexes hands to the focus handler.
    void focusOffsets(const Idxes& idxes, bool center, double& offsetX, double& offsetY);

    // Board updates: the model's state on both layer sets. A null colour is
    // the current player of the active model.
    void updateHex(int32_t idx, const ColorPtr& playerColor = nullptr, bool updateFleets = true,
                   bool updatePlanets = true, bool updateWormholes = true, bool updateStats = true);
    void updateGridAt(int32_t idx, const ColorPtr& playerColor = nullptr);
    void updateEntireGrid(const ColorPtr& playerColor = nullptr);
    void updateHexOverlay(const Idxes& visibleIdxes = {});
    void updatePlanetColonizationOverlay(const ColorPtr& playerColor = nullptr, bool showOnlyWithShips = false);
    void updateHexInfluenceChangeFrames(const Idxes& visibleIdxes = {});
    void updateHexInfluenceChangeFrame(int32_t visibleIdx);
    void addColonizationShip(int32_t hexIdx, int32_t planetIndex, int32_t populationIndex,
                             const std::shared_ptr<model::ResourceType>& resourceType);
    void removeAllColonizationShips(int32_t hexIdx, int32_t planetIndex);
    // The fleet summary of per-type counts in ShipType order (shared record).
    const FleetData& getFleetData(const std::vector<int32_t>& counts);

    // Exploration odds on the listed hexes (none: where the colour may explore now).
    void updateExplorationStats(const Idxes* idxes = nullptr, const ColorPtr& playerColor = nullptr);
    // The shares of a pool: money, science, materials, universal (by
    // ResourceType index, universal at 3); returns the ancients' share.
    static double calcChances(const std::vector<std::shared_ptr<model::board::sector::Sector>>& pool,
                              double (&chances)[4]);

private:
    static constexpr double HEX_EDGE_PASSABLE_ALPHA = 0.3;
    static constexpr double HEX_EDGE_IMPASSABLE_ALPHA = 1;
    static constexpr double TOP_FOCUS_MARGIN = 110;
    static constexpr double BOTTOM_FOCUS_MARGIN = 80;
    static constexpr double LEFT_FOCUS_MARGIN = 45;
    static constexpr double RIGHT_FOCUS_MARGIN = 45;

    void bind();
    void unbind();
    void checkBound() const;
    ColorPtr colorOrCurrent(const ColorPtr& playerColor) const;
    void setEdge(::tavimore::display::game::board::base::HexGridDisplay& grid, int32_t col, int32_t row, int32_t direction,
                 bool shown, double alpha);
    void applyEdgeRule(int32_t col, int32_t row, int32_t direction, const ColorPtr& color);
    void reflattenGrids();

    std::weak_ptr<engine::assets::AssetStore> _assetManager;
    std::weak_ptr<model::GameModelNode> _gameModel;
    std::weak_ptr<quandrel::core::Node> _gameRules;
    std::weak_ptr<model::GameModelNode> _uiGameModel;
    std::weak_ptr<quandrel::core::Node> _gameScreen;

    std::shared_ptr<engine::animation::AnimationClock> _animationClock;
    bool _bound = false;
    bool _userBoardInteractionEnabled = true;

    IBoardRules* _rules = nullptr;
    std::shared_ptr<engine::audio::SoundManager> _audioManager;
    std::shared_ptr<IGameScreenSprite> _gameSprite;
    std::shared_ptr<::tavimore::display::game::board::base::HexGridDisplay> _normalHexGrid;
    std::shared_ptr<::tavimore::display::game::board::base::HexLayerDisplay> _normalHexLayer;
    std::shared_ptr<::tavimore::display::game::board::base::HexInfluenceLayerDisplay> _normalHexInfluence;
    std::shared_ptr<::tavimore::display::game::board::base::HexExplorationStatsLayerDisplay> _normalHexStatsLayer;
    std::shared_ptr<::tavimore::display::game::board::base::HexGridDisplay> _smallHexGrid;
    std::shared_ptr<::tavimore::display::game::board::base::HexLayerDisplay> _smallHexLayer;
    std::shared_ptr<::tavimore::display::game::board::base::HexInfluenceLayerDisplay> _smallHexInfluence;
    std::shared_ptr<::tavimore::display::game::board::base::HexExplorationStatsLayerDisplay> _smallHexStatsLayer;

    std::unique_ptr<TapHandler> _tapHandler;
    std::unique_ptr<HexRotationHandler> _hexRotationHandler;
    std::unique_ptr<TouchScrollHandler> _touchScrollHandler;
    std::shared_ptr<KeyboardScrollHandler> _keyboardScrollHandler;
    std::shared_ptr<InfluenceVisibilityHandler> _influenceHandler;
    std::unique_ptr<LayerFadeHandler> _statsHandler;
    std::unique_ptr<LayerFadeHandler> _overlayHandler;
    std::unique_ptr<ZoomHandler> _zoomHandler;
    std::unique_ptr<FocusHandler> _focusHandler;
    std::unique_ptr<BoardRoundOrderTouchHandler> _roundOrderHandler;
    std::unique_ptr<ShipMoveAnimationHandler> _shipMoveHandler;
    std::unique_ptr<BuildAnimationHandler> _buildHandler;

    // Scratch, kept for the node's life and cleared before each use.
    std::vector<int32_t> _scratchCounts;
    std::vector<int32_t> _scratchIdxes;
    std::set<int32_t> _scratchIdxSet;
    std::set<int64_t> _scratchEdgeKeys;
    runtime::geom::Rectangle _scratchRect;
    runtime::geom::Rectangle _scratchRect2;
    FleetData _fleetData;
};

using BoardControllerNodePtr = std::shared_ptr<BoardControllerNode>;

}  // namespace tavimore::display::navigation::screens::game::controllers
