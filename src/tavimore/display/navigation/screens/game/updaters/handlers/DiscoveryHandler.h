#pragma once

#include <cstdint>
#include <memory>

#include "tavimore/display/navigation/screens/game/updaters/OneShotListeners.h"

namespace tavimore::logic::request::discovery {
class ChooseShipPartFromDiscoveryRequest;
class ChooseTechnologyFromDiscoveryRequest;
class DiscoveryRequest;
}  // namespace tavimore::logic::request::discovery
namespace tavimore::model {
class PlayerColor;
}
namespace tavimore::display::navigation::screens::game::updaters {
class PlayerUpdaterNode;
}

namespace tavimore::display::navigation::screens::game::updaters::handlers {

// A discovery tile resolved: the tile is shown in its popup with the side
// taken flashing (a kept ancient ship then joins the discovery's hex); a
// discovered ship part flies into its slot; a discovered technology flies
// to its category. Everything changes on the UI clone.
class DiscoveryHandler {
public:
    static constexpr const char* EXAMINING_TEXT = "PLAYER_IS_EXAMINING_DISCOVERY_TEMPLATE";
    static constexpr const char* UPGRADING_TEXT = "PLAYER_IS_UPGRADING_TEMPLATE";
    static constexpr const char* RESEARCHING_TEXT = "PLAYER_IS_RESEARCHING_TEMPLATE";

    explicit DiscoveryHandler(PlayerUpdaterNode& updater) : _updater(&updater) {}
    DiscoveryHandler(const DiscoveryHandler&) = delete;
    DiscoveryHandler& operator=(const DiscoveryHandler&) = delete;

    void animatePopup(const logic::request::discovery::DiscoveryRequest& discoveryRequest);
    // A part kept for later shows nothing.
    void animateUpgrade(const logic::request::discovery::ChooseShipPartFromDiscoveryRequest& partDiscovery);
    void animateResearch(const logic::request::discovery::ChooseTechnologyFromDiscoveryRequest& techDiscovery);
    void dispose();

private:
    // The controllers' flights may run their steps after this handler is
    // gone (a teardown completes them at once): they hold this weakly.
    std::weak_ptr<int> alive() const { return _life; }
    // Cycle steps 1 to 3 with the line; the acting player's colour.
    std::shared_ptr<model::PlayerColor> begin(const char* textID);
    void onPopupHidden(int32_t discoveryIndex, bool getDiscovery);
    void flyResearch(int32_t technologyIdx);
    void finish(bool overlay, bool researchPanels, bool shipsPanel);

    PlayerUpdaterNode* _updater;
    std::shared_ptr<model::PlayerColor> _playerColor;
    OneShotListeners _oneShots;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace tavimore::display::navigation::screens::game::updaters::handlers
