/*
 * Builds the popup in two stages, because converting a tile's position needs the popup on the
 * stage. createPopup sizes it to the HUD and registers a listener that runs once and calls
 * placeItem. That method finds the display of the item named in the info, makes a second display
 * from its textures, converts its position to the drag-and-drop layer's space and hands it to the
 * popup. If the item or its display cannot be found, it returns early and sets nothing up.
 */
#include "tavimore/display/navigation/screens/game/controllers/ItemInfoPlacement.h"

#include <memory>

#include "engine/assets/AssetStore.h"
#include "engine/displaylist/DisplayObjectContainer.h"
#include "engine/displaylist/Image.h"
#include "engine/notice/Notice.h"
#include "runtime/error/Error.h"
#include "runtime/geom/Point.h"
#include "tavimore/display/components/FixedSizeSprite.h"
#include "tavimore/display/game/ui/UILayerDisplay.h"
#include "tavimore/display/game/ui/popups/ItemInfoPopupDisplay.h"
#include "tavimore/display/game/ui/ships/ShipsPanelDisplay.h"
#include "tavimore/display/game/ui/ships/components/ShipPartDisplay.h"
#include "tavimore/display/game/ui/ships/components/ShipSchemeDisplay.h"
#include "tavimore/display/game/ui/technology/ResearchTrackDisplay.h"
#include "tavimore/display/game/ui/technology/TechnologyTrackDisplay.h"
#include "tavimore/display/game/ui/technology/components/ResearchedTechnologyDisplay.h"
#include "tavimore/display/game/ui/technology/components/UnresearchedTechnologyDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/PopupControllerNode.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/ship/ShipPart.h"

namespace tavimore::display::navigation::screens::game::controllers {

namespace ui = ::tavimore::display::game::ui;
using popupdata::ItemInfoPopupMode;
using runtime::geom::Point;

namespace {

// A point of `from`'s space in the drag-and-drop layer's (the HUD's own, where the popup lies).
Point toHud(const ui::UILayerDisplay& layer, const engine::displaylist::DisplayObject* from, double x, double y) {
    // A display's x and y are in its parent's space, so callers pass the parent as from, not the
    // display itself. With no parent the point is taken as already global.
    const Point global = from ? from->localToGlobal(Point(x, y)) : Point(x, y);
    return layer.dragAndDropLayer()->globalToLocal(global);
}

// Lets a tile without one of its images be copied: the missing image becomes a null texture.
engine::texture::TexturePtr textureOf(const std::shared_ptr<engine::displaylist::Image>& image) {
    return image ? image->texture() : nullptr;
}

}  // namespace

std::shared_ptr<ui::popups::ItemInfoPopupDisplay> ItemInfoPlacement::createPopup(PopupControllerNode& controller,
                                                                                 const popupdata::ItemInfo& info) {
    const auto& layer = controller.uiLayer();
    auto popup =
        std::make_shared<ui::popups::ItemInfoPopupDisplay>(controller.assetManager(), controller.localeService());
    popup->setX(0);
    popup->setY(0);
    popup->setW(layer->internalWidth());
    popup->setH(layer->internalHeight());
    // The tapped tile's place is known only once the popup is on the stage; the listener goes after one call.
    std::weak_ptr<ui::popups::ItemInfoPopupDisplay> weak = popup;
    // The listener keeps this raw pointer, so the controller must outlive it. The popup is held
    // weakly instead, since a shared pointer stored in the popup's own listener would keep it
    // alive for ever.
    PopupControllerNode* owner = &controller;
    // The listener has to know its own id, which exists only after addNoticeListener returns, so
    // both share this holder. 0 stands for not yet registered and, later, for already run. The
    // info is captured by copy, as the caller's object may be gone by then.
    auto id = std::make_shared<engine::notice::NoticeDispatcher::ListenerId>(0);
    *id = popup->addNoticeListener(engine::notice::Notice::ADDED_TO_STAGE,
                                   [weak, owner, info, id](engine::notice::Notice&) {
                                       auto p = weak.lock();
                                       if (!p || *id == 0) return;
                                       p->removeNoticeListener(*id);
                                       *id = 0;
                                       // The controller may have been unbound between creation and
                                       // this call; the popup then stays without its item.
                                       if (owner->isBound()) placeItem(*owner, *p, info);
                                   });
    return popup;
}

void ItemInfoPlacement::placeItem(PopupControllerNode& controller, ui::popups::ItemInfoPopupDisplay& popup,
                                  const popupdata::ItemInfo& info) {
    const auto& layer = *controller.uiLayer();
    auto assets = controller.assetManager();
    auto model = controller.activeGameModel();
    switch (info.mode) {
        case ItemInfoPopupMode::UnresearchedTechnology: {
            if (!info.technology) return;
            auto tile = layer.researchTrackDisplay()->getTechnologyDisplay(info.technology->name(),
                                                                           *info.technology->category());
            // The cast gives null both for a missing tile and for a tile of another class, so one
            // check covers both.
            auto* source = dynamic_cast<ui::technology::components::UnresearchedTechnologyDisplay*>(tile.get());
            if (!source) return;
            // The track keeps its own tile. The copy is a new display that shares the tile's
            // textures, and its count and dots are set to 0 whatever the tile shows.
            auto copy = std::make_shared<ui::technology::components::UnresearchedTechnologyDisplay>(
                textureOf(source->frameImage()), textureOf(source->iconImage()), textureOf(source->glowImage()),
                textureOf(source->dotImages()[0]), textureOf(source->numberBackgroundImage()),
                assets->font("hero_digits_11pt"), assets->font("hero_glow_digits_11pt"));
            copy->setCount(0);
            copy->setDotCount(0);
            const Point at = toHud(layer, source->parent(), source->x(), source->y());
            copy->setPosition(at.x, at.y);
            popup.setupInfoForUnresearchedTechnology(*info.technology, *model, copy);
            return;
        }
        case ItemInfoPopupMode::ResearchedTechnology: {
            if (!info.technology) return;
            auto tile = layer.technologyTrackDisplay()->getTechnologyDisplay(info.technology->name(),
                                                                             *info.technology->category());
            if (!tile) return;
            // Built from the tile's textures as in the case above, but without a cast, since the
            // technology track's result is used as it is.
            auto copy = std::make_shared<ui::technology::components::ResearchedTechnologyDisplay>(
                textureOf(tile->frameImage()), textureOf(tile->iconImage()), textureOf(tile->dotImages()[0]), nullptr,
                0, 0, nullptr);
            copy->setDotCount(0);
            const Point at = toHud(layer, tile->parent(), tile->x(), tile->y());
            copy->setPosition(at.x, at.y);
            popup.setupInfoForResearchedTechnology(*info.technology, *model, copy);
            return;
        }
        // The two modes differ only in how the part is found and whether it is shifted; the
        // copying below is shared.
        case ItemInfoPopupMode::UnusedShipPart:
        case ItemInfoPopupMode::ShipPartSlotIndex: {
            if (!info.shipPart) return;
            const auto& panel = layer.shipsPanelDisplay();
            ui::ships::components::ShipPartDisplayPtr part;
            double dx = 0;
            double dy = 0;
            if (info.mode == ItemInfoPopupMode::UnusedShipPart) {
                part = panel->getUnusedPartByName(info.shipPart->name());
            } else if (info.shipType) {
                const auto& scheme = panel->getScheme(*info.shipType);
                // Slots run from 0 to partCount() - 1. With 6 parts, -1 and 6 both leave part null
                // instead of reaching getPartAt.
                if (scheme && info.slotIndex >= 0 && info.slotIndex < scheme->partCount()) {
                    part = scheme->getPartAt(info.slotIndex);
                }
                if (part) {
                    // A part in a blueprint slot is copied one width left and one height up from
                    // its own position, unlike a spare part. A 20 by 20 part at (50, 40) gives
                    // (30, 20) in its parent's space, before the conversion to the HUD's.
                    dx = -part->width();
                    dy = -part->height();
                }
            }
            // Catches each failed lookup above: an unknown spare part, no ship type, no scheme or
            // a slot out of range.
            if (!part) return;
            auto copy = std::make_shared<ui::ships::components::ShipPartDisplay>(
                part->backgroundTexture(), part->symbolTexture(), textureOf(part->glowImage()));
            const Point at = toHud(layer, part->parent(), part->x() + dx, part->y() + dy);
            copy->setPosition(at.x, at.y);
            popup.setupInfoForShipPart(*info.shipPart, copy);
            return;
        }
    }
}

}  // namespace tavimore::display::navigation::screens::game::controllers
