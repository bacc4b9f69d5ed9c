#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/notice/Notice.h"
#include "tavimore/display/navigation/screens/menu/BaseMenuScreenSprite.h"

namespace tavimore::display::components {
class PanelButton;
class SetupGameLargeAvatarDisplay;
class SetupGameSmallAvatarDisplay;
}  // namespace tavimore::display::components
namespace tavimore::model {
class Species;
}

namespace tavimore::online {

// The online set-up's display: BACK, SETTINGS and READY along the top
// (READY disabled until told), the player's own card (a button) in the
// upper half and one card per opponent seat in a centred row below. A card
// without a species shows the outline portrait and has no INFO button.
// Pressing the own card dispatches PLAYER_TRIGGERED_EVENT; an INFO button
// INFO_TRIGGERED_EVENT as an InfoNotice (OWN_AVATAR for the own card, else
// the opponent slot). Neither bubbles.
class SetupOnlineGameScreenSprite : public display::navigation::screens::menu::BaseMenuScreenSprite {
    ORVIK_CLASS(SetupOnlineGameScreenSprite)
public:
    static constexpr double BUTTON_TOP_MARGIN = 30;
    static constexpr double BUTTON_EDGE_MARGIN = 40;
    static constexpr double BUTTON_WIDTH = 220;
    static constexpr int32_t OWN_AVATAR = -1;
    static constexpr const char* PLAYER_TRIGGERED_EVENT = "playerTriggeredSetupOnlineGameScreenSpriteEvent";
    static constexpr const char* INFO_TRIGGERED_EVENT = "infoTriggeredSetupOnlineGameScreenSpriteEvent";

    class InfoNotice : public engine::notice::Notice {
    public:
        explicit InfoNotice(int32_t index) : Notice(INFO_TRIGGERED_EVENT), index(index) {}
        // OWN_AVATAR, or the opponent slot.
        const int32_t index;
    };

    SetupOnlineGameScreenSprite(double maxScale, std::shared_ptr<engine::assets::AssetStore> assetManager,
                                std::shared_ptr<locale::LocaleService> localeService);
    ~SetupOnlineGameScreenSprite() override;

    const std::shared_ptr<display::components::PanelButton>& backButton() const noexcept { return _back; }
    const std::shared_ptr<display::components::PanelButton>& settingsButton() const noexcept { return _settings; }
    const std::shared_ptr<display::components::PanelButton>& readyButton() const noexcept { return _ready; }
    // The own card's button (null until the first setPlayerAvatar).
    const std::shared_ptr<display::components::PanelButton>& playerButton() const noexcept { return _player; }
    const std::shared_ptr<display::components::SetupGameLargeAvatarDisplay>& playerAvatar() const noexcept {
        return _playerAvatar;
    }
    const std::shared_ptr<model::Species>& playerSpecies() const noexcept { return _playerSpecies; }

    // The own card's button state; true while there is none yet.
    bool playerEnabled() const;
    void setPlayerEnabled(bool enabled);

    // Replaces the own card; the new one keeps the old one's enabled state.
    void setPlayerAvatar(const std::string& playerName, const std::shared_ptr<model::Species>& species);
    void addOpponentAvatar(const std::string& playerName, const std::shared_ptr<model::Species>& species);
    // A range error "index outside bounds: <index>" for a slot that is not there.
    void setOpponentAvatar(int32_t index, const std::string& playerName, const std::shared_ptr<model::Species>& species);

    int32_t opponentCount() const noexcept { return static_cast<int32_t>(_opponents.size()); }
    const std::shared_ptr<display::components::SetupGameSmallAvatarDisplay>& opponentAvatar(int32_t index) const;
    const std::shared_ptr<model::Species>& opponentSpecies(int32_t index) const;

protected:
    void layoutChildren(double w, double h) override;

private:
    struct Opponent {
        std::shared_ptr<display::components::SetupGameSmallAvatarDisplay> avatar;
        std::shared_ptr<model::Species> species;
    };

    Opponent makeOpponent(int32_t index, const std::string& playerName, const std::shared_ptr<model::Species>& species);
    void checkIndex(int32_t index) const;
    void layoutAvatars();

    std::shared_ptr<display::components::PanelButton> _back;
    std::shared_ptr<display::components::PanelButton> _settings;
    std::shared_ptr<display::components::PanelButton> _ready;
    std::shared_ptr<display::components::PanelButton> _player;
    std::shared_ptr<display::components::SetupGameLargeAvatarDisplay> _playerAvatar;
    std::shared_ptr<model::Species> _playerSpecies;
    std::vector<Opponent> _opponents;
    double _w = TARGET_WIDTH;
    double _h = TARGET_HEIGHT;
};

}  // namespace tavimore::online
