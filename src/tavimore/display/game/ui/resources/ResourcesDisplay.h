/*
 * Declares a bar that is handed its values from outside and tells of button presses through
 * events. A caller constructs it with the asset store and the texts, gives it a width through
 * scaleToFit, then pushes game values in through the setters. Those values have no number fields
 * here, so what was set lives on in the text fields and images. Private helpers build the
 * influence track, the resource blocks and the buttons, and the level constants size the arrays
 * that hold their pieces. The panel outlines are static, so they can be had without a bar.
 */
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/displaylist/Sprite.h"
#include "tavimore/display/components/GlowPanel.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/components/PulseDotImage.h"
#include "tavimore/display/game/ui/CachedSprite.h"

namespace engine::assets {
// Forward declarations are enough for these six types because the header uses them only through
// references, pointers and shared_ptr. A source file that calls their methods has to include the
// real headers.
class AssetStore;
}
namespace engine::displaylist {
class Image;
}
namespace engine::text {
class TextField;
}
namespace engine::ui {
class ThreeSliceImage;
}
namespace tavimore::locale {
class LocaleService;
}
namespace tavimore::model {
class ResourceType;
}

namespace tavimore::display::game::ui::resources {

// The bar along the top of the game screen: storage and production of the
// three resources, the influence track with its upkeep warnings, the
// exchange and colony-ship buttons, the menu button and the undo (or chat)
// button. It shows only what it is told. The influence track and the
// resource blocks (about 120 pieces) draw from one flattened cache that
// every setter discards; the buttons and dots draw live. Its four glow
// backgrounds draw themselves only when asked to; the UI layer merges them
// with its other panels' instead.
class ResourcesDisplay : public engine::displaylist::Sprite {
    ORVIK_CLASS(ResourcesDisplay)
public:
    // Written as a path with absolute M, L, H, V and Z commands, unlike the three bare point lists
    // below. It spans x 20 to 1048 and y 37 to 109.572, so 1028 by 72.572. The bottom edge at
    // 81.594 drops to 109.572 in two places and rises to 75 in one. The two literals join between
    // an x and its y, so the comma that ends the first is part of the data.
    static constexpr std::string_view RESOURCES_POLYGON_DATA =
        "M455.09,81.594L441.1,109.572H279.827L267.838,81.594H244.09L230.1,109.572H157.827L143.838,81.594H128.153L125.1,"
        "75H86.954L83.9,81.594H20V37H1048V81.594H455.09Z";
    // Plain "x,y" pairs parted by spaces. The space that ends the first literal is needed: without
    // it the joined text would read "9.455469.555". The outline spans 460.106 by 53.076.
    static constexpr std::string_view INFLUENCE_POLYGON_DATA =
        "440.294,54.618 436.194,62.531 373.194,62.531 369.237,54.618 35.521,54.618 9.449,9.455 443.483,9.455 "
        "469.555,54.618";
    // The upright side is at x 9 and the slanted one on the right, 63.015 by 40.076 in all.
    static constexpr std::string_view LEFT_BUTTON_DATA =
        "72.015,9.455 55.247,41.618 50.904,41.618 46.947,49.531 9.000,49.531 9.000,9.455";
    // The slant runs from 9.277,9.408 to 35.349,54.571, which is 26.072 across and 45.163 down.
    // The right end of the influence outline, from 443.483,9.455 to 469.555,54.618, has the same
    // slope, so the two edges are parallel. Changing one slope alone would make the gap between
    // them uneven.
    static constexpr std::string_view RIGHT_BUTTON_DATA =
        "45.493,62.571 42.029,54.571 35.349,54.571 9.277,9.408 80.719,9.408 80.719,62.571";
    static constexpr double COLONY_SHIP_ACTIVE_ALPHA = 1;
    static constexpr double COLONY_SHIP_INACTIVE_ALPHA = 0.4;
    // Five event names serve four buttons, since the undo button can stand as the chat button
    // instead.
    static constexpr const char* MENU_TRIGGERED_EVENT = "menuTriggeredResourcesDisplayEvent";
    static constexpr const char* UNDO_TRIGGERED_EVENT = "undoTriggeredResourcesDisplayEvent";
    static constexpr const char* CHAT_TRIGGERED_EVENT = "chatTriggeredResourcesDisplayEvent";
    static constexpr const char* EXCHANGE_TRIGGERED_EVENT = "exchangeTriggeredResourcesDisplayEvent";
    static constexpr const char* COLONIZATION_TRIGGERED_EVENT = "colonizationTriggeredResourcesDisplayEvent";
    // The same pair of numbers that glowPanel in RoundOrderDisplay.cpp passes as a literal point.
    static constexpr double FRAME_ANCHOR_X = 4;
    static constexpr double FRAME_ANCHOR_Y = 5.5;
    // Levels count from 0, so the highest production level is 11. The value also sizes the three
    // arrays in ResourceBlock.
    static constexpr int32_t PRODUCTION_LEVELS = 12;
    // One more than the production levels: 13 entries give levels 0 to 12, and maxInfluenceLevel
    // returns 12.
    static constexpr int32_t INFLUENCE_LEVELS = 13;
    static constexpr int32_t COLONY_SHIP_ICONS = 4;

    ResourcesDisplay(const engine::assets::AssetStore& assets, const tavimore::locale::LocaleService& texts,
                     bool drawBackground = true);
    ~ResourcesDisplay() override;

    // The shapes as polygons moved to the origin, made once for all bars.
    static const orvik::geom::Polygon2DPtr& resourcesPolygon();
    static const orvik::geom::Polygon2DPtr& influencePolygon();
    static const orvik::geom::Polygon2DPtr& leftButtonPolygon();
    static const orvik::geom::Polygon2DPtr& rightButtonPolygon();

    // The resources background is replaced at every layout: fetch it again after one.
    const components::GlowPanelPtr& resourcesBackgroundDisplay() const noexcept { return _resourcesBackground; }
    const components::GlowPanelPtr& influenceBackgroundDisplay() const noexcept { return _influenceBackground; }
    const components::GlowPanelPtr& leftButtonBackgroundDisplay() const noexcept { return _leftBackground; }
    const components::GlowPanelPtr& rightButtonBackgroundDisplay() const noexcept { return _rightBackground; }

    bool chatButtonVisible() const noexcept { return _chatButtonVisible; }
    // The flag starts as false, so a new bar reports the undo look until this is called with true.
    void setChatButtonVisible(bool value);
    void setExchangeRatio(int32_t from, int32_t to);
    // Neither this count nor the active one is recorded in a number field, and there is no getter
    // for them. A caller that needs the counts later has to keep them itself.
    void setMaxColonyShips(int32_t maxCount);
    void setActiveColonyShips(int32_t activeCount);
    int32_t minInfluenceLevel() const noexcept { return 0; }
    int32_t maxInfluenceLevel() const noexcept { return INFLUENCE_LEVELS - 1; }
    // All three arguments are plain integers, so swapped ones still compile. The order is
    // bankruptcy threshold, warning threshold, then the level itself.
    void setInfluenceLevels(int32_t bankruptcyThreshold, int32_t warningThreshold, int32_t influenceLevel);
    // A range error for a level outside 0 to 12.
    void setInfluenceLevelValue(int32_t influenceLevel, int32_t value);
    void setResourceStorage(const tavimore::model::ResourceType& resourceType, int32_t count);
    // Sets the level reached, while setResourceProductionLevelValue below sets the number written
    // at one level. The two are independent inputs.
    void setResourceProductionLevel(const tavimore::model::ResourceType& resourceType, int32_t level);
    // A range error for a level outside 0 to 11.
    void setResourceProductionLevelValue(const tavimore::model::ResourceType& resourceType, int32_t level,
                                         int32_t value);

    // The class has no enabled flags of its own, so these four getters derive their answer from
    // the objects it holds.
    bool leftButtonEnabled() const noexcept;
    void setLeftButtonEnabled(bool value);
    bool rightButtonEnabled() const noexcept;
    void setRightButtonEnabled(bool value);
    bool resourcesExchangeEnabled() const noexcept;
    void setResourcesExchangeEnabled(bool value);
    bool colonizationEnabled() const noexcept;
    void setColonizationEnabled(bool value);

    // Lays the bar out for `newWidth`; "ResourceDisplay has to be at least
    // 1024 points wide" below 1024, before anything changes.
    void scaleToFit(double newWidth, double newHeight);
    double internalWidth() const noexcept { return _internalWidth; }

    // For tests and the UI layer.
    const std::shared_ptr<CachedSprite>& cachedSprite() const noexcept { return _cachedSprite; }
    // These getters return a reference to the member itself. It ends with the bar, so code that
    // needs the object for longer has to copy the pointer.
    const std::shared_ptr<components::PanelButton>& exchangeButton() const noexcept { return _exchangeButton; }
    const std::shared_ptr<components::PanelButton>& colonizationButton() const noexcept {
        return _colonizationButton;
    }
    const std::shared_ptr<components::PanelButton>& leftButton() const noexcept { return _leftButton; }
    const std::shared_ptr<components::PanelButton>& rightButton() const noexcept { return _rightButton; }
    const std::shared_ptr<engine::text::TextField>& rightButtonTextField() const noexcept {
        return _rightButtonTextField;
    }
    const std::shared_ptr<engine::displaylist::Image>& rightButtonImage() const noexcept { return _rightButtonImage; }
    const std::shared_ptr<engine::text::TextField>& exchangeFromTextField() const noexcept { return _exchangeFrom; }
    const std::shared_ptr<engine::text::TextField>& exchangeToTextField() const noexcept { return _exchangeTo; }
    const std::shared_ptr<engine::displaylist::Image>& colonyShipImage(int32_t i) const;
    const std::shared_ptr<components::PulseDotImage>& dotImage(int32_t i) const;
    const std::shared_ptr<engine::displaylist::Image>& influenceFrame(int32_t level) const;
    const std::shared_ptr<engine::displaylist::Image>& influenceFill(int32_t level) const;
    const std::shared_ptr<engine::text::TextField>& influenceText(int32_t level) const;
    const std::shared_ptr<engine::displaylist::Sprite>& resourceBlock(const tavimore::model::ResourceType& type) const;
    // The full look of a level's indicator, visible when the level is reached.
    const std::shared_ptr<engine::ui::ThreeSliceImage>& resourceIndicator(const tavimore::model::ResourceType& type,
                                                                          int32_t level) const;
    const std::shared_ptr<engine::text::TextField>& resourceIncomeText(const tavimore::model::ResourceType& type,
                                                                       int32_t level) const;
    const std::shared_ptr<engine::text::TextField>& resourceStorageText(
        const tavimore::model::ResourceType& type) const;
    const std::shared_ptr<engine::displaylist::Image>& resourceStorageImage(
        const tavimore::model::ResourceType& type) const;

    void dispose() override;

private:
    // Holds the pieces of one resource. Beside the sprite there are 12 full indicators, 12 empty
    // ones, 12 income texts, the label, the storage text and the storage image. That makes 39
    // pieces a block and 117 for the three blocks.
    struct ResourceBlock {
        std::shared_ptr<engine::displaylist::Sprite> sprite;
        std::shared_ptr<engine::text::TextField> label;
        // The full and the empty look of each level; one of the two shows.
        std::array<std::shared_ptr<engine::ui::ThreeSliceImage>, PRODUCTION_LEVELS> indicators;
        std::array<std::shared_ptr<engine::ui::ThreeSliceImage>, PRODUCTION_LEVELS> emptyIndicators;
        std::array<std::shared_ptr<engine::text::TextField>, PRODUCTION_LEVELS> incomes;
        std::shared_ptr<engine::text::TextField> storage;
        std::shared_ptr<engine::displaylist::Image> storageImage;
    };
    // The const form serves the const getters; the other one gives access to a block that may be
    // changed.
    const ResourceBlock& block(const tavimore::model::ResourceType& type) const;
    ResourceBlock& block(const tavimore::model::ResourceType& type);
    // Being const, it cannot store the panel in a member: it returns the panel and the caller
    // keeps it.
    components::GlowPanelPtr panel(orvik::geom::Polygon2DPtr polygon) const;
    // The button is the return value; its icon and label come back through the two pointers, so
    // the caller can keep them for later changes.
    std::shared_ptr<components::PanelButton> iconButton(const char* icon, const std::string& label,
                                                        std::shared_ptr<engine::displaylist::Image>* iconOut,
                                                        std::shared_ptr<engine::text::TextField>* labelOut);
    void buildInfluenceTrack(const std::string& label);
    void buildResourceBlock(const tavimore::model::ResourceType& type, const std::string& label);
    void listen(components::PanelButton& button, int32_t which);
    // Button and dot are passed separately, so the callers decide which dot belongs to which
    // button. A wrong number still compiles.
    void setButtonEnabled(components::PanelButton& button, int32_t dot, bool value);

    // Plain pointers do not keep the asset store or the texts alive, so both objects must outlive
    // any use made of them here.
    const engine::assets::AssetStore* _assets;
    const tavimore::locale::LocaleService* _texts;
    bool _drawBackground;
    // The start value 0 cannot come from a layout, because scaleToFit refuses widths below 1024.
    double _internalWidth = 0;
    bool _chatButtonVisible = false;
    // Because the getter returns a reference to this member, a kept reference sees the panel of
    // the latest layout. A copied pointer goes on holding the replaced one.
    components::GlowPanelPtr _resourcesBackground;
    components::GlowPanelPtr _influenceBackground;
    components::GlowPanelPtr _leftBackground;
    components::GlowPanelPtr _rightBackground;
    std::shared_ptr<CachedSprite> _cachedSprite;
    std::shared_ptr<engine::displaylist::Sprite> _influenceSprite;
    std::array<std::shared_ptr<engine::displaylist::Image>, INFLUENCE_LEVELS> _influenceFrames;
    std::array<std::shared_ptr<engine::displaylist::Image>, INFLUENCE_LEVELS> _influenceFills;
    std::array<std::shared_ptr<engine::text::TextField>, INFLUENCE_LEVELS> _influenceTexts;
    std::array<ResourceBlock, 3> _blocks;
    std::shared_ptr<components::PanelButton> _exchangeButton;
    std::shared_ptr<engine::text::TextField> _exchangeFrom;
    std::shared_ptr<engine::text::TextField> _exchangeTo;
    std::shared_ptr<components::PanelButton> _colonizationButton;
    std::array<std::shared_ptr<engine::displaylist::Image>, COLONY_SHIP_ICONS> _colonyShips;
    std::shared_ptr<components::PanelButton> _leftButton;
    std::shared_ptr<engine::text::TextField> _leftButtonTextField;
    std::shared_ptr<components::PanelButton> _rightButton;
    std::shared_ptr<engine::text::TextField> _rightButtonTextField;
    std::shared_ptr<engine::displaylist::Image> _rightButtonImage;
    std::array<std::shared_ptr<components::PulseDotImage>, 4> _dots;
};

}  // namespace tavimore::display::game::ui::resources
