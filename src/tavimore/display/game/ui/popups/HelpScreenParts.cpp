/*
 * Fills a help screen with one tinted picture and a text field for each caption row. The fields go
 * both into the screen and into the caller's vector, in row order, and the picture is returned.
 * Picture and fields are all untouchable, so none of them is a touch target itself.
 */
#include "tavimore/display/game/ui/popups/HelpScreenParts.h"

#include "engine/assets/AssetStore.h"
#include "engine/displaylist/DisplayObjectContainer.h"
#include "tavimore/display/game/ui/HelpConsts.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"
#include "tavimore/locale/LocaleService.h"

namespace tavimore::display::game::ui::popups {

engine::displaylist::ImagePtr HelpScreenParts::build(engine::displaylist::DisplayObjectContainer& screen,
                                                     const engine::assets::AssetStore& assets,
                                                     const locale::LocaleService& texts, std::string_view picture,
                                                     std::span<const HelpScreenCaption> captions,
                                                     std::vector<engine::text::TextFieldPtr>& fields) {
    auto image = PopupParts::image(assets, picture);
    image->setColor(PopupParts::GLOW_BLUE);
    image->setBlendMode(engine::render::BlendMode::Add);
    image->setTouchable(false);
    screen.addChild(image);
    for (const HelpScreenCaption& caption : captions) {
        auto field = PopupParts::text(assets, PopupParts::LABEL_FONT, CAPTION_WIDTH, CAPTION_HEIGHT,
                                      texts.getString(HelpConsts::HELP_BUNDLE, caption.key), PopupParts::GLOW_BLUE,
                                      caption.alignRight ? engine::text::HAlign::Right : engine::text::HAlign::Left);
        field->setVAlign(engine::text::VAlign::Bottom);
        field->setBatchable(true);
        field->setTouchable(false);
        // The pivot is the bottom corner on the caption's side, so the text grows away from its
        // point. At (100, 200) a right-aligned field covers x -200 to 100, a left-aligned one 100
        // to 400, and both cover y 150 to 198.
        field->setPivotX(caption.alignRight ? CAPTION_WIDTH : 0);
        field->setPivotY(CAPTION_HEIGHT);
        field->setPosition(caption.x, caption.y - CAPTION_RAISE);
        screen.addChild(field);
        // Appends without clearing, so fields already in the caller's vector stay in front.
        fields.push_back(field);
    }
    return image;
}

}  // namespace tavimore::display::game::ui::popups
