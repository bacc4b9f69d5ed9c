/*
 * Keeps one renderer for each option given and passes their button presses on as notices of its
 * own. setListData replaces the whole set, itemUpdated refreshes the renderer whose option
 * changed, and placeRows stacks them. The width is the shared state: layoutChildren stores it and
 * setListData places its new rows by the stored value, so the two may come in either order.
 */
#include "tavimore/menus/GameOptionScreenSprite.h"

#include "engine/assets/AssetStore.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/components/GlowFrameTextButton.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/game/ui/popups/MenuPopupParts.h"
#include "tavimore/display/navigation/screens/menu/MenuConst.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/menus/OptionItemRenderer.h"
#include "tavimore/menus/OptionSettings.h"

namespace tavimore::menus {

ORVIK_DEFINE_CLASS(GameOptionScreenSprite, "com.veltrane.display.navigation.screens.menu::GameOptionScreenSprite",
                   display::navigation::screens::menu::BaseMenuScreenSprite)

using display::navigation::screens::menu::MenuConst;

GameOptionScreenSprite::GameOptionScreenSprite(bool buttonsEnabled, double maxScale,
                                               std::shared_ptr<engine::assets::AssetStore> assetManager,
                                               std::shared_ptr<locale::LocaleService> localeService)
    : BaseMenuScreenSprite(maxScale, std::move(assetManager), std::move(localeService)),
      _buttonsEnabled(buttonsEnabled) {
    // The constructor's parameters of the same names were moved into the base class, so both
    // services are read back through the accessors; the bare names would give emptied pointers
    // here.
    _back = display::game::ui::popups::MenuPopupParts::sliceButton(
        *this->assetManager(), "ui/menu/button_normal_background", BUTTON_WIDTH, "hero_glow_18pt", 6,
        this->localeService()->getString(MenuConst::MENU_UI_BUNDLE, MenuConst::BACK_TEXT));
    addChild(_back);
}

GameOptionScreenSprite::~GameOptionScreenSprite() = default;

void GameOptionScreenSprite::setListData(const std::vector<std::shared_ptr<OptionSettings>>& rows) {
    for (const auto& row : _rows) {
        row->removeFromParent();
        row->dispose();
    }
    _rows.clear();
    for (size_t i = 0; i < rows.size(); ++i) {
        auto renderer = std::make_shared<OptionItemRenderer>(assetManager(), localeService());
        renderer->index = static_cast<int32_t>(i);
        renderer->setData(rows[i]);
        renderer->button()->setEnabled(_buttonsEnabled);
        // The listener holds a plain pointer because a shared one, kept by the renderer's own
        // button, would make the renderer own itself and never be freed. The option is read at the
        // press, so the notice carries whatever the row shows then.
        renderer->button()->addNoticeListener(engine::ui::Button::TRIGGERED, [this, raw = renderer.get()](
                                                                                 engine::notice::Notice&) {
            OptionNotice notice(raw->data());
            dispatchNotice(notice);
        });
        _rows.push_back(renderer);
        addChild(renderer);
    }
    placeRows();
}

// Matches by address, not by content: an equal copy of an option refreshes nothing.
void GameOptionScreenSprite::itemUpdated(const OptionSettings& row) {
    for (const auto& renderer : _rows) {
        if (renderer->data().get() == &row) renderer->setData(renderer->data());
    }
}

void GameOptionScreenSprite::placeRows() {
    double y = LIST_TOP_MARGIN;
    for (const auto& row : _rows) {
        // The width must be set before the height is read, since it decides how the description
        // wraps. A first row 194 high puts the second at 110 + 194 + 20 = 324.
        row->setRowWidth(_w - 2 * LIST_EDGE_MARGIN);
        row->setPosition(LIST_EDGE_MARGIN, y);
        y += row->rowHeight() + LIST_ITEM_SPACING;
    }
}

void GameOptionScreenSprite::layoutChildren(double w, double) {
    _w = w;
    _back->setPosition(BUTTON_EDGE_MARGIN, BUTTON_TOP_MARGIN);
    placeRows();
}

}  // namespace tavimore::menus
