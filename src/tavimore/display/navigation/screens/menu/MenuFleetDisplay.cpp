#include "tavimore/display/navigation/screens/menu/MenuFleetDisplay.h"

#include <algorithm>
#include <cmath>

#include "engine/displaylist/Image.h"
#include "engine/displaylist/Sprite.h"
#include "engine/text/TextField.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Value.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/game/battle/BattleAssets.h"
#include "tavimore/display/game/battle/hits/BattleSelectedShipHitDisplay.h"
#include "tavimore/display/game/battle/ships/BattleShipDisplay.h"
#include "tavimore/display/game/ui/popups/MenuPopupParts.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"
#include "tavimore/display/navigation/screens/menu/MenuConst.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::display::navigation::screens::menu {

ORVIK_DEFINE_CLASS(MenuFleetDisplay, "com.veltrane.display.navigation.screens.menu::MenuFleetDisplay",
                   game::battle::groups::BattleFleetDisplay)

MenuFleetDisplay::MenuFleetDisplay(double w, double h, game::battle::BattleAssets& assets,
                                   const locale::LocaleService& locale, std::shared_ptr<orvik::random::Random> random)
    : BattleFleetDisplay(w, h, "right", assets, locale, std::move(random)) {
    // The base sized itself before this class existed: its clip stays off from the start.
    _clipingDisabled = true;
    // Nothing to fight on a sheet.
    for (auto* button : {&_attackButton, &_retreatButton}) {
        if (*button) {
            (*button)->removeFromParent();
            (*button)->dispose();
            button->reset();
        }
    }
    _costTextField = game::ui::popups::PopupParts::text(assets.store(), "hero_glow_18pt", COST_WIDTH, COST_HEIGHT, "",
                                                        model::ResourceType::Materials()->color,
                                                        engine::text::HAlign::Left);
    addChild(_costTextField);
    invalidateContents();
}

MenuFleetDisplay::~MenuFleetDisplay() = default;

void MenuFleetDisplay::setCost(int32_t cost) {
    _costTextField->setText(game::ui::popups::MenuPopupParts::menuText(*_localeService, MenuConst::SPECIES_COST_TEMPLATE,
                                                                       {runtime::Value(cost)}));
}

void MenuFleetDisplay::setSize(double w, double h) {
    BattleFleetDisplay::setSize(w, h);
    _clipingDisabled = true;
}

void MenuFleetDisplay::animateSelectedShip(double w, double h) {
    BattleFleetDisplay::animateSelectedShip(w, h);
    // The sheet's row is shorter than a battle group: the ship stands lower,
    // clear of the diplomacy track above the row, and in the room right of
    // the cost line, made smaller where that room is narrow.
    if (const auto& ship = selectedShip()) {
        const double p = ship->selectedProgress();
        // Measured once: the idling skeleton's bounds would make the ship wobble.
        if (_measuredShip != ship.get()) {
            _measuredShip = ship.get();
            _measuredBounds = ship->getBounds(ship.get());
        }
        const runtime::geom::Rectangle& local = _measuredBounds;
        const double left = _costTextField ? _costTextField->x() + _costTextField->textBounds().right() + 4 : 0;
        const double room = std::max(1.0, w - left);
        // Down to the part row's top, which lies 53 above the bottom.
        const double top = h / 2 - SELECTED_TOP_ABOVE_MIDDLE;
        const double bottom = h - 53 - 4;
        double scale = SELECTED_SCALE;
        if (local.width > 0) scale = std::min(scale, room / local.width);
        if (local.height > 0) scale = std::min(scale, (bottom - top) / local.height);
        const double targetX = left + room / 2 - (local.x + local.width / 2) * scale;
        const double targetY = (top + bottom) / 2 - (local.y + local.height / 2) * scale;
        ship->setPosition(ship->x() + (targetX - w / 2) * p, ship->y() + (targetY - h / 2) * p);
        const double shrink = 1 - (1 - scale) * p;
        ship->setScaleX(ship->scaleX() * shrink);
        ship->setScaleY(ship->scaleY() * shrink);
    }
    _hitsSprite->setAlpha(0);
    _selectedHitDisplay->setAlpha(0);
}

void MenuFleetDisplay::layoutStats(double w, double h) {
    BattleFleetDisplay::layoutStats(w, h);
    // The narrowest card's row is wider than the card: it starts at the left
    // edge and reaches into the gap, since the first card stands at the screen's edge.
    const runtime::geom::Rectangle b = statSprite()->getBounds(statSprite().get());
    if (statSprite()->x() + b.x < 0) statSprite()->setX(-b.x);
}

void MenuFleetDisplay::layoutParts(double w, double h) {
    // The part row reads from the card's left edge, as on the HUD's blueprints.
    _hAlign = "left";
    BattleFleetDisplay::layoutParts(w, h);
    _hAlign = "right";
}

void MenuFleetDisplay::layoutInitiativeAndButtons(double w, double h) {
    BattleFleetDisplay::layoutInitiativeAndButtons(w, h);
    _initiativeImage->setY(h - 100);
    _initiativeTextField->setY(_initiativeImage->y() - 18);
    // Beside the badge, on its middle: under the number the line would cross the badge.
    if (_costTextField) {
        _costTextField->setPosition(
            std::trunc(_initiativeImage->x() + _initiativeImage->width() + 4),
            std::trunc(_initiativeImage->y() + _initiativeImage->height() / 2 - COST_HEIGHT / 2));
    }
}

}  // namespace tavimore::display::navigation::screens::menu
