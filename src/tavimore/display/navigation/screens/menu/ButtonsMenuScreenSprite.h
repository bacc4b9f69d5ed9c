#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tavimore/display/navigation/screens/menu/BaseMenuScreenSprite.h"

namespace engine::displaylist {
class Image;
}
namespace engine::text {
class TextField;
}
namespace tavimore::display::components {
class PanelButton;
}

namespace tavimore::display::navigation::screens::menu {

// A menu of big buttons in a column at the right beside the title art: the
// orbital and the aliens standing on the bottom left corner, the title at
// the top left. Each button's skin is the big three-slice plate with its
// caption (the label "text") in "hero_glow_30pt"; its pivot is its top right
// corner, so the column keeps 40 from the right edge whatever the width.
class ButtonsMenuScreenSprite : public BaseMenuScreenSprite {
    ORVIK_CLASS(ButtonsMenuScreenSprite)
public:
    static constexpr double BUTTON_WIDTH = 340;
    static constexpr double BUTTON_X_MARGIN = 40;
    static constexpr double BUTTON_Y_MARGIN = 220;
    static constexpr double BUTTON_Y_SPACING = 20;
    static constexpr const char* TEXT_LABEL_NAME = "text";

    // Argument errors name a missing texture or font.
    ButtonsMenuScreenSprite(double maxScale, std::shared_ptr<engine::assets::AssetStore> assetManager,
                            std::shared_ptr<locale::LocaleService> localeService, double buttonWidth = BUTTON_WIDTH);

    // A new button with that caption, added above everything before it.
    std::shared_ptr<components::PanelButton> addButton(const std::string& text);
    const std::vector<std::shared_ptr<components::PanelButton>>& buttons() const noexcept { return _buttons; }

    // The caption label of one of this sprite's buttons, or null for another's.
    std::shared_ptr<engine::text::TextField> textFieldButton(const components::PanelButton& button) const;
    // Nothing for another sprite's button.
    void changeButtonText(const components::PanelButton& button, const std::string& text);
    // "" for another sprite's button.
    std::string getButtonText(const components::PanelButton& button) const;

    const std::shared_ptr<engine::displaylist::Image>& orbitalImage() const noexcept { return _orbital; }
    const std::shared_ptr<engine::displaylist::Image>& aliensImage() const noexcept { return _aliens; }
    const std::shared_ptr<engine::displaylist::Image>& titleImage() const noexcept { return _title; }

protected:
    void layoutChildren(double w, double h) override;

private:
    double _buttonWidth;
    std::shared_ptr<engine::displaylist::Image> _orbital;
    std::shared_ptr<engine::displaylist::Image> _aliens;
    std::shared_ptr<engine::displaylist::Image> _title;
    std::vector<std::shared_ptr<components::PanelButton>> _buttons;
};

}  // namespace tavimore::display::navigation::screens::menu
