/*
 * Lays out a popup with a title, a description and one column per resource type, and turns presses
 * on its buttons into notices. The constructor builds everything; afterwards the setters only
 * change texts and the enabled state of buttons. A press changes no count here: it goes out as a
 * PopupNotice with the type, and the listener answers through the setters. All the per-type arrays
 * share the type's index as their key.
 */
#include "tavimore/display/game/ui/popups/ArtifactPopupDisplay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/AssetStore.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/ui/UIConst.h"
#include "tavimore/display/game/ui/popups/PopupNotice.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::display::game::ui::popups {

ORVIK_DEFINE_CLASS(ArtifactPopupDisplay, "com.veltrane.display.game.ui.popups::ArtifactPopupDisplay", PopupDisplay)

using engine::render::BlendMode;

ArtifactPopupDisplay::ArtifactPopupDisplay(std::shared_ptr<engine::assets::AssetStore> assets,
                                           std::shared_ptr<const locale::LocaleService> texts)
    : PopupDisplay(std::move(assets), WIDTH, HEIGHT), _texts(std::move(texts)) {
    // Checked before first use; the reference serves the rest of the constructor.
    const locale::LocaleService& text = PopupParts::required(_texts);
    const engine::assets::AssetStore& store = *_assetManager;
    _title = PopupParts::inGameTitle(store, WIDTH, PopupParts::gameText(text, UIConst::ARTIFACT_POPUP_TITLE_LABEL));
    addChild(_title);
    _description = PopupParts::inGameSubtitle(store, WIDTH, "");
    addChild(_description);
    // Gives the description a first text until the host sets the real numbers. It writes to
    // _description, so it must follow that field's creation.
    setArtifactCount(1, 2);

    const engine::texture::TexturePtr background = PopupParts::texture(store, "ui/popup/artifact/resource_button_bg");
    const engine::texture::TexturePtr highlight =
        PopupParts::texture(store, "ui/popup/artifact/resource_button_highlight");
    // Makes a plus or minus button whose press is sent on from the popup itself. The listener
    // keeps its own share of type; for event it copies only the pointer, which is enough because
    // both names are static strings.
    const auto button = [&](const char* name, const char* event, const std::shared_ptr<model::ResourceType>& type) {
        auto image = PopupParts::image(store, name);
        image->setBlendMode(BlendMode::Add);
        auto result = std::make_shared<components::PanelButton>(image);
        result->addNoticeListener(engine::ui::Button::TRIGGERED, [this, event, type](engine::notice::Notice&) {
            PopupNotice notice(event, type);
            dispatchNotice(notice);
        });
        return result;
    };
    for (const auto& type : model::ResourceType::all()) {
        // Unchecked index into arrays of three, so the types must be numbered 0 to 2.
        const auto i = static_cast<size_t>(type->index());
        auto plus = button("ui/popup/artifact/plus_button", PLUS_TRIGGERED_EVENT, type);
        auto minus = button("ui/popup/artifact/minus_button", MINUS_TRIGGERED_EVENT, type);
        auto plate = std::make_shared<components::HighlightedImage>(background, highlight);
        plate->setColor(type->color);
        plate->setScale(PLATE_SCALE);
        // Read after setScale, because the layout needs the plate's size as shown.
        const double pw = plate->width();
        const double ph = plate->height();
        // The widest of the three sets the column's width and the others are centred in it. In a
        // column 60 wide, a button 45 wide goes to trunc(7.5) = 7.
        const double c = std::max({pw, plus->buttonWidth(), minus->buttonWidth()});
        plus->setPosition(std::trunc((c - plus->buttonWidth()) / 2), 0);
        plate->setPosition(std::trunc((c - pw) / 2), plus->buttonHeight() + BUTTON_GAP);
        // "21" stands only until the first setResourceCount. The field has the plate's size and
        // place, which centres the number on it.
        auto count = PopupParts::text(store, "hero_24pt", pw, ph, "21", 0x000000, engine::text::HAlign::Center, false);
        count->setPosition(plate->x(), plate->y());
        minus->setPosition(std::trunc((c - minus->buttonWidth()) / 2), plate->y() + ph + BUTTON_GAP);

        auto column = std::make_shared<engine::displaylist::Sprite>();
        column->addChild(plus);
        column->addChild(plate);
        column->addChild(count);
        column->addChild(minus);
        // For columns 60 wide: (420 - 180 - 120) / 2 = 60, plus the shift of 6, gives 66 for the
        // first; the next ones follow 120 apart at 186 and 306.
        column->setPosition(std::trunc((WIDTH - 3 * c - 2 * COLUMN_SPACING) / 2) +
                                static_cast<double>(i) * (c + COLUMN_SPACING) + COLUMNS_SHIFT,
                            COLUMNS_TOP);
        addChild(column);
        // The moves come last, since the layout and addChild above still need these pointers.
        _plus[i] = std::move(plus);
        _minus[i] = std::move(minus);
        _plates[i] = std::move(plate);
        _counts[i] = std::move(count);
        _columns[i] = std::move(column);
    }
}

// The checked at() throws std::out_of_range for a type whose index has no column, here and in the
// two setters below.
void ArtifactPopupDisplay::setResourceCount(const model::ResourceType& type, int32_t count) {
    _counts.at(static_cast<size_t>(type.index()))->setText(std::to_string(count));
}

void ArtifactPopupDisplay::setPlusButtonEnabled(const model::ResourceType& type, bool enabled) {
    _plus.at(static_cast<size_t>(type.index()))->setEnabled(enabled);
}

void ArtifactPopupDisplay::setMinusButtonEnabled(const model::ResourceType& type, bool enabled) {
    _minus.at(static_cast<size_t>(type.index()))->setEnabled(enabled);
}

// The order in the list matters: used fills the text's first parameter, maximum its second.
void ArtifactPopupDisplay::setArtifactCount(int32_t used, int32_t maximum) {
    _description->setText(
        _texts->getString(UIConst::GAME_UI_BUNDLE, UIConst::ARTIFACT_POPUP_DESCRIPTION_LABEL, {used, maximum}));
}

}  // namespace tavimore::display::game::ui::popups
