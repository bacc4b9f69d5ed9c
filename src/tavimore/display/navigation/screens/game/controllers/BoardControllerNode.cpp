#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"

#include <algorithm>
#include <utility>

#include "engine/assets/AssetStore.h"
#include "engine/audio/SoundManager.h"
#include "quandrel/core/SceneNode.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/IllegalOperationError.h"
#include "tavimore/display/game/board/base/HexExplorationStatsLayerDisplay.h"
#include "tavimore/display/game/board/base/HexGridDisplay.h"
#include "tavimore/display/game/board/base/HexInfluenceLayerDisplay.h"
#include "tavimore/display/game/board/base/HexLayerDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/FocusHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/IBoardRules.h"
#include "tavimore/display/navigation/screens/game/controllers/IGameScreen.h"
#include "tavimore/display/navigation/screens/game/controllers/IGameScreenSprite.h"
#include "tavimore/display/navigation/screens/game/controllers/KeyboardScrollHandler.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/board/HexModel.h"

namespace tavimore::display::navigation::screens::game::controllers {

ORVIK_DEFINE_CLASS(
    BoardControllerNode, "com.veltrane.display.navigation.screens.game.controllers::BoardControllerNode",
    quandrel::core::Node,
    .creator([] { return runtime::ObjectPtr(Node::create<BoardControllerNode>()); })
        .field("assetManager", "ObjectReference", "AssetManager", &BoardControllerNode::_assetManager)
        .field("gameModel", "GlobalReference", "GameRoot://GameModel", &BoardControllerNode::_gameModel)
        .field("gameRules", "GlobalReference", "GameRoot://GameRules", &BoardControllerNode::_gameRules)
        .field("uiGameModel", "GlobalReference", "GameRoot://UIClones/GameModel",
               &BoardControllerNode::_uiGameModel)
        .field("gameScreen", "GlobalReference", "TavimoreScreenNavigator/GameScreen",
               &BoardControllerNode::_gameScreen)
        .method("onNodePropertiesChanged", "OnReferenceChanged", "gameScreen, gameModel, gameRules, assetManager",
                &BoardControllerNode::onNodePropertiesChanged))

BoardControllerNode::BoardControllerNode(std::string name)
    : Node(std::move(name)), _animationClock(std::make_shared<engine::animation::AnimationClock>()) {}

BoardControllerNode::~BoardControllerNode() {
    if (_bound) engine::animation::AnimationClock::main().remove(_animationClock.get());
}

void BoardControllerNode::onNodePropertiesChanged(bool allSet) {
    if (allSet) {
        if (!_bound) bind();
    } else if (_bound) {
        unbind();
    }
}

void BoardControllerNode::bind() {
    auto screenNode = _gameScreen.lock();
    auto rulesNode = _gameRules.lock();
    auto* screen = dynamic_cast<IGameScreen*>(screenNode.get());
    _rules = dynamic_cast<IBoardRules*>(rulesNode.get());
    if (!screen) throw runtime::error::IllegalOperationError("the game screen does not serve the board");
    if (!_rules) throw runtime::error::IllegalOperationError("the game rules do not serve the board");
    if (auto* scene = sceneNode()) {
        _audioManager = scene->getObjectByName("AudioManager").as<engine::audio::SoundManager>();
    }
    _gameSprite = screen->display();
    _normalHexGrid = _gameSprite->normalHexGrid();
    _normalHexLayer = _gameSprite->normalHexLayer();
    _normalHexInfluence = _gameSprite->normalHexInfluence();
    _normalHexStatsLayer = _gameSprite->normalHexStatsLayer();
    _smallHexGrid = _gameSprite->smallHexGrid();
    _smallHexLayer = _gameSprite->smallHexLayer();
    _smallHexInfluence = _gameSprite->smallHexInfluence();
    _smallHexStatsLayer = _gameSprite->smallHexStatsLayer();
    // The handlers of this controller, in their order of making.
    _keyboardScrollHandler = std::make_shared<KeyboardScrollHandler>(_gameSprite);
    _keyboardScrollHandler->setEnabled(_userBoardInteractionEnabled);
    _keyboardScrollHandler->start();
    _animationClock->add(_keyboardScrollHandler);
    _focusHandler = std::make_unique<FocusHandler>(*this, _gameSprite, *_animationClock);
    engine::animation::AnimationClock::main().add(_animationClock);
    _normalHexGrid->flatten();
    _smallHexGrid->flatten();
    _bound = true;
}

void BoardControllerNode::unbind() {
    _bound = false;
    removeEventListeners();
    _animationClock->advanceTime(1000000);
    _animationClock->purge();
    engine::animation::AnimationClock::main().remove(_animationClock.get());
    if (_keyboardScrollHandler) _keyboardScrollHandler->dispose();
    _keyboardScrollHandler.reset();
    if (_focusHandler) _focusHandler->dispose();
    _focusHandler.reset();
    if (_normalHexGrid) _normalHexGrid->unflatten();
    if (_smallHexGrid) _smallHexGrid->unflatten();
    _normalHexGrid.reset();
    _normalHexLayer.reset();
    _normalHexInfluence.reset();
    _normalHexStatsLayer.reset();
    _smallHexGrid.reset();
    _smallHexLayer.reset();
    _smallHexInfluence.reset();
    _smallHexStatsLayer.reset();
    _gameSprite.reset();
    _audioManager.reset();
    _rules = nullptr;
}

void BoardControllerNode::checkBound() const {
    if (!_bound) throw runtime::error::IllegalOperationError("board controller is not bound");
}

std::shared_ptr<model::GameModelNode> BoardControllerNode::activeGameModel() const {
    if (auto clone = _uiGameModel.lock()) return clone;
    return _gameModel.lock();
}

void BoardControllerNode::setUserBoardInteractionEnabled(bool value) {
    _userBoardInteractionEnabled = value;
    if (_keyboardScrollHandler) _keyboardScrollHandler->setEnabled(value);
}

void BoardControllerNode::focusOnHex(int32_t idx, bool animated, bool center, double beforeDelay,
                                     double afterDelay) {
    _scratchIdxes.clear();
    _scratchIdxes.push_back(idx);
    focusOnHexes(_scratchIdxes, animated, center, beforeDelay, afterDelay);
}

void BoardControllerNode::focusOffsets(const Idxes& idxes, bool center, double& offsetX, double& offsetY) {
    checkBound();
    offsetX = 0;
    offsetY = 0;
    if (idxes.empty()) return;
    auto layer = _gameSprite->activeHexLayer();
    auto& target = _scratchRect;
    auto& hex = _scratchRect2;
    for (size_t i = 0; i < idxes.size(); ++i) {
        const int32_t col = model::board::HexModel::columnWithIdx(idxes[i]);
        const int32_t row = model::board::HexModel::rowWithIdx(idxes[i]);
        if (i == 0) {
            layer->getHexBounds(col, row, target);
            continue;
        }
        layer->getHexBounds(col, row, hex);
        const double left = std::min(target.x, hex.x), top = std::min(target.y, hex.y);
        const double right = std::max(target.x + target.width, hex.x + hex.width);
        const double bottom = std::max(target.y + target.height, hex.y + hex.height);
        target = runtime::geom::Rectangle(left, top, right - left, bottom - top);
    }
    target.x += _gameSprite->horizontalScrollMin();
    target.y += _gameSprite->verticalScrollMin();
    const double h0 = _gameSprite->horizontalScrollPosition();
    const double v0 = _gameSprite->verticalScrollPosition();
    double frameLeft = h0 + LEFT_FOCUS_MARGIN;
    double frameTop = v0 + TOP_FOCUS_MARGIN;
    double frameWidth = _gameSprite->w() - LEFT_FOCUS_MARGIN - RIGHT_FOCUS_MARGIN;
    double frameHeight = _gameSprite->h() - TOP_FOCUS_MARGIN - BOTTOM_FOCUS_MARGIN;
    if (center || frameWidth < target.width) {
        frameLeft -= (target.width - frameWidth) / 2;
        frameWidth = target.width;
    }
    if (center || frameHeight < target.height) {
        frameTop -= (target.height - frameHeight) / 2;
        frameHeight = target.height;
    }
    const double targetRight = target.x + target.width, frameRight = frameLeft + frameWidth;
    const double targetBottom = target.y + target.height, frameBottom = frameTop + frameHeight;
    if (target.x < frameLeft) offsetX = target.x - frameLeft;
    else if (targetRight > frameRight) offsetX = targetRight - frameRight;
    if (target.y < frameTop) offsetY = target.y - frameTop;
    else if (targetBottom > frameBottom) offsetY = targetBottom - frameBottom;
}

void BoardControllerNode::focusOnHexes(const Idxes& idxes, bool animated, bool center, double beforeDelay,
                                       double afterDelay) {
    checkBound();
    double offsetX = 0, offsetY = 0;
    focusOffsets(idxes, center, offsetX, offsetY);
    _focusHandler->focus(offsetX, offsetY, animated, beforeDelay, afterDelay);
}

}  // namespace tavimore::display::navigation::screens::game::controllers
