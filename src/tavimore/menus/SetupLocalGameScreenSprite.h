#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/notice/Notice.h"
#include "tavimore/display/navigation/screens/menu/BaseMenuScreenSprite.h"

namespace tavimore::display::components {
class PanelButton;
class SetupGameLargeAvatarDisplay;
}  // namespace tavimore::display::components
namespace tavimore::model {
class Species;
}

namespace tavimore::menus {

// The local set-up's display: BACK, SETTINGS and START along the top (START
// disabled until told), and six seat cards in two rows of three. A card
// shows its seat's name and species with an INFO button, or, empty, the
// outline portrait alone. Pressing a card dispatches PLAYER_TRIGGERED_EVENT,
// its INFO button INFO_TRIGGERED_EVENT, on this sprite, each a SeatNotice.
class SetupLocalGameScreenSprite : public display::navigation::screens::menu::BaseMenuScreenSprite {
    ORVIK_CLASS(SetupLocalGameScreenSprite)
public:
    static constexpr double BUTTON_TOP_MARGIN = 30;
    static constexpr double BUTTON_EDGE_MARGIN = 40;
    static constexpr double BUTTON_WIDTH = 220;
    static constexpr double CARD_WIDTH = 240;
    static constexpr double CARD_HEIGHT = 380;
    static constexpr double CARD_GAP = 40;
    static constexpr int32_t SLOTS = 6;
    static constexpr const char* PLAYER_TRIGGERED_EVENT = "playerTriggeredSetupLocalGameScreenSpriteEvent";
    static constexpr const char* INFO_TRIGGERED_EVENT = "infoTriggeredSetupLocalGameScreenSpriteEvent";

    // A card's press: its slot and the species it shows (null for none).
    class SeatNotice : public engine::notice::Notice {
    public:
        SeatNotice(std::string type, int32_t index, std::shared_ptr<model::Species> species)
            : Notice(std::move(type)), index(index), species(std::move(species)) {}
        const int32_t index;
        const std::shared_ptr<model::Species> species;
    };

    SetupLocalGameScreenSprite(double maxScale, std::shared_ptr<engine::assets::AssetStore> assetManager,
                               std::shared_ptr<locale::LocaleService> localeService);
    ~SetupLocalGameScreenSprite() override;

    const std::shared_ptr<display::components::PanelButton>& backButton() const noexcept { return _back; }
    const std::shared_ptr<display::components::PanelButton>& startButton() const noexcept { return _start; }
    const std::shared_ptr<display::components::PanelButton>& settingsButton() const noexcept { return _settings; }
    // The pressable card of a slot.
    const std::shared_ptr<display::components::PanelButton>& card(int32_t index) const;
    // The species a slot's card shows, or null.
    const std::shared_ptr<model::Species>& cardSpecies(int32_t index) const;
    // The avatar inside a slot's card.
    const std::shared_ptr<display::components::SetupGameLargeAvatarDisplay>& avatar(int32_t index) const;

    // Disposes that slot's card and builds a new one in its place; a range
    // error for an index outside 0…5.
    void setPlayerAvatar(int32_t index, const std::optional<std::string>& playerName,
                         const std::shared_ptr<model::Species>& species);

protected:
    void layoutChildren(double w, double h) override;

private:
    void placeCard(int32_t index);

    std::shared_ptr<display::components::PanelButton> _back;
    std::shared_ptr<display::components::PanelButton> _start;
    std::shared_ptr<display::components::PanelButton> _settings;
    std::array<std::shared_ptr<display::components::PanelButton>, SLOTS> _cards;
    std::array<std::shared_ptr<display::components::SetupGameLargeAvatarDisplay>, SLOTS> _avatars;
    std::array<std::shared_ptr<model::Species>, SLOTS> _species;
    double _w = TARGET_WIDTH;
    double _h = TARGET_HEIGHT;
};

}  // namespace tavimore::menus
