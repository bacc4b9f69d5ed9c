/*
 * Builds and places a menu of captioned plate buttons beside three pieces of title art. The
 * constructor adds the art, and addButton appends buttons to both the display list and _buttons,
 * whose order sets their place in the column. Captions are found again through the label's name in
 * the button's skin, and are refitted whenever their text changes. Positions are left to
 * layoutChildren, so a button added after a layout is placed at the next one.
 */
#include "tavimore/display/navigation/screens/menu/ButtonsMenuScreenSprite.h"

#include <cmath>

#include "engine/displaylist/Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/SliceImage.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/navigation/RequiredTexture.h"

namespace tavimore::display::navigation::screens::menu {

ORVIK_DEFINE_CLASS(ButtonsMenuScreenSprite, "com.veltrane.display.navigation.screens.menu::ButtonsMenuScreenSprite",
                   BaseMenuScreenSprite)

using engine::displaylist::Image;

namespace {
constexpr const char* BUTTON_TEXTURE = "ui/menu/button_big_background";
constexpr const char* BUTTON_FONT = "hero_glow_30pt";
constexpr double BUTTON_FIRST_SLICE = 61;
constexpr double BUTTON_MIDDLE_SLICE = 4;
constexpr double LABEL_HEIGHT_INSET = 8;
constexpr double ALIENS_SCALE = 0.95;
constexpr double TITLE_X = 40;
constexpr double TITLE_Y = -35;
// Room a caption keeps from the plate's ends.
constexpr double CAPTION_MARGIN = 24;

// A caption wider than its plate is set in a smaller size of its font, on one line.
void fitCaption(engine::text::TextField& label, double plateWidth) {
    // Back to the size addButton creates labels with, so the width is not measured at a size
    // shrunk for an earlier caption.
    label.setFontSize(0);
    const double room = plateWidth - 2 * CAPTION_MARGIN;
    const double width = label.textBounds().width;
    // On a plate of 340 the room is 340 - 2 * 24 = 292; a caption 365 wide in a font of size 30 is
    // set to 30 * 292 / 365 = 24. A caption that fits keeps its size.
    if (width > room && width > 0) label.setFontSize(label.font()->size() * room / width);
}

std::shared_ptr<Image> bottomLeftImage(const engine::assets::AssetStore& store, const char* name) {
    auto image = std::make_shared<Image>(requiredTexture(store, name));
    // With the pivot on the lower edge, setting the position to (0, h) stands the image on the
    // bottom left corner, and scaling grows it up and to the right.
    image->setPivotY(image->texture()->height());
    return image;
}
}  // namespace

ButtonsMenuScreenSprite::ButtonsMenuScreenSprite(double maxScale,
                                                 std::shared_ptr<engine::assets::AssetStore> assetManager,
                                                 std::shared_ptr<locale::LocaleService> localeService,
                                                 double buttonWidth)
    : BaseMenuScreenSprite(maxScale, std::move(assetManager), std::move(localeService)), _buttonWidth(buttonWidth) {
    // Read through this-> because the parameter of the same name has been moved from and is empty
    // here.
    const engine::assets::AssetStore& store = *this->assetManager();
    _orbital = bottomLeftImage(store, "menu/orbital");
    _aliens = bottomLeftImage(store, "menu/aliens");
    _title = std::make_shared<Image>(requiredTexture(store, "menu/title"));
    // Order of adding is order of drawing: the aliens stand in front of the orbital, and the title
    // in front of both.
    addChild(_orbital);
    addChild(_aliens);
    addChild(_title);
}

std::shared_ptr<components::PanelButton> ButtonsMenuScreenSprite::addButton(const std::string& text) {
    const engine::assets::AssetStore& store = *assetManager();
    auto plate = std::make_shared<engine::ui::ThreeSliceImage>(requiredTexture(store, BUTTON_TEXTURE),
                                                               BUTTON_FIRST_SLICE, BUTTON_MIDDLE_SLICE);
    plate->setBlendMode(engine::render::BlendMode::Normal);
    plate->setWidth(_buttonWidth);
    // The caption's height follows from the plate's, so the plate has to be built and sized first.
    const double plateHeight = plate->layoutHeight();
    auto label = std::make_shared<engine::text::TextField>(_buttonWidth, plateHeight - LABEL_HEIGHT_INSET, text,
                                                           store.font(BUTTON_FONT), 0, 0xFFFFFF);
    // textFieldButton finds the label by this name; without it, captions could be neither read nor
    // changed later.
    label->setName(TEXT_LABEL_NAME);
    label->setBlendMode(engine::render::BlendMode::Add);
    label->setHAlign(engine::text::HAlign::Center);
    label->setVAlign(engine::text::VAlign::Center);
    label->setWordWrap(false);
    fitCaption(*label, _buttonWidth);
    auto skin = std::make_shared<engine::displaylist::Sprite>();
    skin->addChild(plate);
    skin->addChild(label);
    auto button = std::make_shared<components::PanelButton>(skin);
    // The pivot sits at the button's right edge, so the x given in layoutChildren is where the
    // button ends, not where it begins.
    button->setPivotX(button->buttonWidth());
    button->setPivotY(0);
    _buttons.push_back(button);
    addChild(button);
    return button;
}

std::shared_ptr<engine::text::TextField> ButtonsMenuScreenSprite::textFieldButton(
    const components::PanelButton& button) const {
    for (const auto& own : _buttons) {
        // Buttons are matched by identity, so another sprite's button finds nothing even if its
        // caption is the same.
        if (own.get() != &button) {
            continue;
        }
        auto skin = std::dynamic_pointer_cast<engine::displaylist::DisplayObjectContainer>(own->panelButtonSkin());
        if (!skin) {
            return nullptr;
        }
        return std::dynamic_pointer_cast<engine::text::TextField>(skin->getChildByName(TEXT_LABEL_NAME));
    }
    return nullptr;
}

void ButtonsMenuScreenSprite::changeButtonText(const components::PanelButton& button, const std::string& text) {
    if (std::shared_ptr<engine::text::TextField> label = textFieldButton(button)) {
        // The text goes in before the fit, which measures what the label then holds; a shorter
        // caption can grow back to full size.
        label->setText(text);
        fitCaption(*label, _buttonWidth);
    }
}

std::string ButtonsMenuScreenSprite::getButtonText(const components::PanelButton& button) const {
    std::shared_ptr<engine::text::TextField> label = textFieldButton(button);
    return label ? label->text() : std::string();
}

void ButtonsMenuScreenSprite::layoutChildren(double w, double h) {
    // The orbital is scaled to the full internal height whatever the width: with a texture 1490
    // high and h = 745 its scale is 0.5, and that of the aliens 0.5 * 0.95 = 0.475.
    const double orbitalScale = h / _orbital->texture()->height();
    _orbital->setScale(orbitalScale);
    _aliens->setScale(orbitalScale * ALIENS_SCALE);
    _orbital->setPosition(0, h);
    _aliens->setPosition(0, h);
    _title->setPosition(TITLE_X, TITLE_Y);
    for (size_t i = 0; i < _buttons.size(); ++i) {
        const auto& button = _buttons[i];
        // In an internal area 1024 wide the right edges lie at 1024 - 40 = 984. With buttons 80
        // high, the third (i = 2) starts at 220 + 2 * (80 + 20) = 420. Each button uses its own
        // height for the whole offset, so the even spacing relies on equal heights, which the
        // shared plate texture gives. Truncation keeps positions on whole design units.
        button->setPosition(
            std::trunc(w - BUTTON_X_MARGIN),
            std::trunc(BUTTON_Y_MARGIN + static_cast<double>(i) * (button->buttonHeight() + BUTTON_Y_SPACING)));
    }
}

}  // namespace tavimore::display::navigation::screens::menu
