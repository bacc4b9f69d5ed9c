#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tavimore/display/navigation/screens/menu/BaseMenuScreenSprite.h"

namespace engine::displaylist {
class Image;
}
namespace tavimore::display::components {
class AvatarDisplay;
class PanelButton;
}  // namespace tavimore::display::components
namespace tavimore::model {
class Species;
}

namespace tavimore::menus {

// The final score's display: the title art behind, BACK top left, CLOSE
// top right (hidden unless told), the winner's large card in the upper half
// and the others' small cards in one centred row in the lower half.
class GameFinishedScreenSprite : public display::navigation::screens::menu::BaseMenuScreenSprite {
    ORVIK_CLASS(GameFinishedScreenSprite)
public:
    static constexpr double BUTTON_WIDTH = 180;
    static constexpr double BUTTON_EDGE_MARGIN = 40;
    static constexpr double BUTTON_TOP_MARGIN = 30;
    static constexpr double TITLE_SCALE = 1.7;
    static constexpr double TITLE_ALPHA = 0.6;

    GameFinishedScreenSprite(double maxScale, std::shared_ptr<engine::assets::AssetStore> assetManager,
                             std::shared_ptr<locale::LocaleService> localeService);
    ~GameFinishedScreenSprite() override;

    const std::shared_ptr<display::components::PanelButton>& backButton() const noexcept { return _back; }
    const std::shared_ptr<display::components::PanelButton>& closeButton() const noexcept { return _close; }
    const std::shared_ptr<engine::displaylist::Image>& title() const noexcept { return _title; }
    const std::shared_ptr<display::components::AvatarDisplay>& playerAvatar() const noexcept { return _player; }
    const std::vector<std::shared_ptr<display::components::AvatarDisplay>>& opponentAvatars() const noexcept {
        return _opponents;
    }

    // The large card (replacing an earlier one).
    void setPlayerAvatar(const std::string& playerName, const std::shared_ptr<model::Species>& species, int32_t vp);
    // A further small card at the end of the row.
    void addOpponentAvatar(const std::string& playerName, const std::shared_ptr<model::Species>& species, int32_t vp);

protected:
    void layoutChildren(double w, double h) override;

private:
    void layoutAvatars();

    std::shared_ptr<engine::displaylist::Image> _title;
    std::shared_ptr<display::components::PanelButton> _back;
    std::shared_ptr<display::components::PanelButton> _close;
    std::shared_ptr<display::components::AvatarDisplay> _player;
    std::vector<std::shared_ptr<display::components::AvatarDisplay>> _opponents;
    double _w = TARGET_WIDTH;
    double _h = TARGET_HEIGHT;
};

}  // namespace tavimore::menus
