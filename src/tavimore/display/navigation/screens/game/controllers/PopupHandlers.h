#pragma once

#include <memory>

#include "tavimore/display/navigation/screens/game/controllers/PopupControllerNode.h"

namespace tavimore::display::navigation::screens::game::controllers {

class PopupVisibilityHandler;
class TapInfoHandler;

// Makers of the popup controller's handlers, whose classes live in their
// own source files. Each popup handler is made from the controller, its HUD
// layer, clock and audio manager, as the controller holds them when bound.
namespace popuphandlers {

// The information popups and the two announcements; null for another kind.
std::shared_ptr<PopupVisibilityHandler> makeInformationHandler(PopupControllerNode& controller,
                                                               PopupControllerNode::Kind kind);
// Battle result, begin battle, item info and total bankruptcy; null for another kind.
std::shared_ptr<PopupVisibilityHandler> makeAnnouncementHandler(PopupControllerNode& controller,
                                                                PopupControllerNode::Kind kind);

// The trade popup and the two colonization popups; null for another kind.
std::shared_ptr<PopupVisibilityHandler> makeExchangeColonizationHandler(PopupControllerNode& controller,
                                                                        PopupControllerNode::Kind kind);
// Propose and reply diplomacy, move, build and explore; null for another kind.
std::shared_ptr<PopupVisibilityHandler> makeActionChoiceHandler(PopupControllerNode& controller,
                                                                PopupControllerNode::Kind kind);
// Discovery, population and ambassador clean-up, artifact; null for another kind.
std::shared_ptr<PopupVisibilityHandler> makeDiscoveryHandler(PopupControllerNode& controller,
                                                             PopupControllerNode::Kind kind);
// Blinks the shown discovery popup's victory-point or bonus button (the
// handler must be the discovery popup's).
void flashDiscoveryChoice(PopupVisibilityHandler& handler, bool victoryPoints);

std::unique_ptr<TapInfoHandler> makeBoardInfoHandler(PopupControllerNode& controller);
std::unique_ptr<TapInfoHandler> makeResearchInfoHandler(PopupControllerNode& controller);
std::unique_ptr<TapInfoHandler> makeTechnologyInfoHandler(PopupControllerNode& controller);
std::unique_ptr<TapInfoHandler> makeShipPartInfoHandler(PopupControllerNode& controller);

}  // namespace popuphandlers

}  // namespace tavimore::display::navigation::screens::game::controllers
