/*
 * Creates three separate text fields, because each word has its own colour, and places them as one
 * right-aligned line. Each field first sizes itself to its text; the widths then decide the
 * positions, from the last field back to the first.
 */
#include "tavimore/display/game/ui/popups/OrbitalTypeLine.h"

#include "tavimore/display/game/ui/ResourceConst.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::display::game::ui::popups {

std::array<engine::text::TextFieldPtr, 3> OrbitalTypeLine::create(const engine::assets::AssetStore& assets,
                                                                  const locale::LocaleService& locale, double width) {
    using model::ResourceType;
    auto piece = [&](const std::string& content, uint32_t color) {
        auto field = PopupParts::text(assets, PopupParts::DESCRIPTION_FONT, 10, PopupParts::SUBTITLE_HEIGHT, content,
                                      color, engine::text::HAlign::Left);
        // The width of 10 given above is only a start: the box takes its width from the text, and
        // the placement below relies on that.
        field->setAutoSize(engine::text::TextField::AutoSize::Horizontal);
        return field;
    };
    std::array<engine::text::TextFieldPtr, 3> line = {
        piece(locale.getString(ResourceConst::RESOURCE_UI_BUNDLE, ResourceType::Money()->name),
              ResourceType::Money()->color),
        piece("/", PopupParts::GLOW_BLUE),
        piece(locale.getString(ResourceConst::RESOURCE_UI_BUNDLE, ResourceType::Science()->name),
              ResourceType::Science()->color),
    };
    // `right` is the left edge of the piece placed last. With widths 60, 5 and 50 and a line
    // ending at R, Science goes to R - 50, the slash to R - 55 and Money to R - 115. The array
    // itself stays in reading order.
    double right = width - PopupParts::SUBTITLE_RIGHT_INSET;
    for (auto it = line.rbegin(); it != line.rend(); ++it) {
        right -= (*it)->boxWidth();
        (*it)->setPosition(right, PopupParts::SUBTITLE_TOP);
    }
    return line;
}

}  // namespace tavimore::display::game::ui::popups
