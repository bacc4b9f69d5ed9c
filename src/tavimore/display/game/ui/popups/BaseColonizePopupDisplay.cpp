/*
 * Assembles a popup that asks for a resource type, with the parts that vary supplied by virtual
 * hooks. The constructor only checks and stores its arguments; the derived constructor then calls
 * build, which runs the hooks, places the label by the horizontal rule and adds the row of
 * buttons. setPopulationAt works on the slot lists that build filled, so it belongs after it. A
 * press leaves as a PopupNotice carrying the type, and the popup keeps no record of the choice.
 */
#include "tavimore/display/game/ui/popups/BaseColonizePopupDisplay.h"

#include <cmath>
#include <cstddef>

#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"
#include "tavimore/display/components/HighlightedImage.h"
#include "tavimore/display/game/ui/UIConst.h"
#include "tavimore/display/game/ui/popups/PopupNotice.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::display::game::ui::popups {

ORVIK_DEFINE_CLASS(BaseColonizePopupDisplay, "com.veltrane.display.game.ui.popups::BaseColonizePopupDisplay",
                   PopupDisplay)

namespace {

// Being noreturn, it lets the hooks below have return types without a return statement.
[[noreturn]] void abstractMethod() { throw runtime::error::Error("abstract method"); }

}  // namespace

BaseColonizePopupDisplay::BaseColonizePopupDisplay(std::shared_ptr<engine::assets::AssetStore> assets,
                                                   std::shared_ptr<const locale::LocaleService> texts)
    : PopupDisplay(std::move(assets), WIDTH, HEIGHT), _texts(std::move(texts)) {
    // Called for its null check alone; build and locale() dereference _texts without another test.
    PopupParts::required(_texts);
}

// Each call creates and adds a full set of children, so a second one would lay another set over
// the first.
void BaseColonizePopupDisplay::build(int32_t sectorNumber) {
    const engine::assets::AssetStore& store = *_assetManager;
    _planetImage = createPlanetImage();
    _markerImage = createMarkerImage();
    const engine::texture::TexturePtr rule = PopupParts::texture(store, "ui/thin_edge");
    _diagonalLine = createDiagonalLine(rule);
    _horizontalLine = createHorizontalLine(rule);
    // Tested before any child is added, as the label below reads the rule's position. The other
    // three pieces may be null and are then left out.
    if (!_horizontalLine) {
        throw runtime::error::Error("createHorizontalLine gave no rule");
    }
    // The order is the stacking order: the picture lies at the back, the rules over it, and the
    // texts and buttons added later in front.
    for (const auto& piece : {_planetImage, _markerImage, _diagonalLine, _horizontalLine}) {
        if (piece) addChild(piece);
    }

    _name = PopupParts::inGameTitle(store, WIDTH, createName(sectorNumber));
    addChild(_name);
    _description = PopupParts::inGameSubtitle(store, WIDTH, createDescription());
    addChild(_description);

    // Standing on the rule's left end: the rule's pivot is its start.
    _coloniesLabel = PopupParts::text(store, PopupParts::DESCRIPTION_FONT, 200, 22,
                                      PopupParts::gameText(*_texts, UIConst::PLANET_INFO_POPUP_COLONIES_LABEL),
                                      PopupParts::GLOW_BLUE, engine::text::HAlign::Left);
    // The field is 22 high and starts 26 above the rule, which leaves a gap of 4: with the rule at
    // y = 200 it runs from 174 to 196.
    _coloniesLabel->setPosition(_horizontalLine->x() + 4, _horizontalLine->y() - 26);
    addChild(_coloniesLabel);

    // The hook fills both lists in place and its returned count isn't needed; addTo then works
    // from the lists.
    createColonies(_slotImages, _slotTexts);
    ColonySlots::addTo(*this, _slotImages, _slotTexts);

    const double size = PopupParts::ICON_BUTTON_SIZE;
    // Centres the row. If a button were 65 wide, (475 - 195 - 80) / 2 = 100 would be the first x,
    // and the others would follow 105 apart at 205 and 310.
    const double first = std::trunc((WIDTH - 3 * size - 2 * BUTTON_SPACING) / 2);
    const engine::texture::TexturePtr background = PopupParts::texture(store, BUTTON_BACKGROUND);
    const engine::texture::TexturePtr highlight = PopupParts::texture(store, BUTTON_HIGHLIGHT);
    for (const auto& type : model::ResourceType::all()) {
        // Each button needs an icon of its own because the colour is set on it; only the two
        // textures are shared.
        auto icon = std::make_shared<components::HighlightedImage>(background, highlight);
        icon->setColor(type->color);
        icon->setBlendMode(engine::render::BlendMode::Add);
        auto button = std::make_shared<components::GlowFrameIconButton>(icon, store);
        // The index decides both the place in the row and the array slot, so it must be 0 to 2
        // whatever order all() gives.
        const auto j = static_cast<size_t>(type->index());
        button->setPosition(first + static_cast<double>(j) * (size + BUTTON_SPACING), BUTTON_TOP);
        button->setEnabled(isResourceTypeAvailable(*type));
        // The popup owns its buttons, so it outlives every trigger.
        button->addNoticeListener(engine::ui::Button::TRIGGERED, [this, type](engine::notice::Notice&) {
            PopupNotice notice(RESOURCE_SELECTED_EVENT, type);
            dispatchNotice(notice);
        });
        addChild(button);
        _buttons[j] = std::move(button);
    }
}

// Passes on the popup's store and texts, so the slot's picture and wording can be chosen anew on
// each call.
void BaseColonizePopupDisplay::setPopulationAt(int32_t index, bool normal, bool colonized) {
    ColonySlots::setPopulationAt(*_assetManager, *_texts, _slotImages, _slotTexts, index, normal, colonized);
}

// build calls all eight hooks, so a concrete popup has to override each one. A forgotten override
// still compiles and shows up only as the error thrown when that popup is constructed.
engine::displaylist::DisplayObjectPtr BaseColonizePopupDisplay::createPlanetImage() { abstractMethod(); }

engine::displaylist::DisplayObjectPtr BaseColonizePopupDisplay::createMarkerImage() { abstractMethod(); }

engine::displaylist::DisplayObjectPtr BaseColonizePopupDisplay::createDiagonalLine(const engine::texture::TexturePtr&) {
    abstractMethod();
}

engine::displaylist::DisplayObjectPtr BaseColonizePopupDisplay::createHorizontalLine(
    const engine::texture::TexturePtr&) {
    abstractMethod();
}

std::string BaseColonizePopupDisplay::createName(int32_t) { abstractMethod(); }

std::string BaseColonizePopupDisplay::createDescription() { abstractMethod(); }

int32_t BaseColonizePopupDisplay::createColonies(ColonySlots::Images&, ColonySlots::Texts&) { abstractMethod(); }

// Asked once per type while build runs, so an override may use only what its constructor stored
// before calling build.
bool BaseColonizePopupDisplay::isResourceTypeAvailable(const model::ResourceType&) { abstractMethod(); }

}  // namespace tavimore::display::game::ui::popups
