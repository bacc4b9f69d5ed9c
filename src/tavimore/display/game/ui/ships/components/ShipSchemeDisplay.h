#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "tavimore/display/components/MultiQuadBatch.h"
#include "tavimore/display/components/MultiQuadBatchDisplayObjectContainer.h"
#include "tavimore/display/game/ui/ships/components/ShipPartDisplay.h"

namespace engine::assets {
class AssetStore;
}
namespace engine::text {
class TextField;
}
namespace tavimore::model {
class Species;
}
namespace tavimore::model::ship {
class ShipType;
}

namespace tavimore::display::game::ui::ships::components {

// One blueprint card, a fixed 276 × 110 box: the ship type's name at the
// top right, its cost, the species' drawing of the ship with the ships
// built and the limit, the base initiative as a stack of marks, eight part
// slots in columns from the right (slot 0 bottom right, slot 1 above it),
// the fixed parts as one column left of the last column in use, and six
// stats along the bottom. Everything is additive and comes from one batch;
// the slots' glows come from a second batch of the same key (glowBatch),
// which a holder may draw at a pulsing alpha. Only the leading run of shown
// marks, slots and fixed parts is drawn (callers fill from index 0).
// Layouts run at batching, only when a setter marked them pending.
class ShipSchemeDisplay : public tavimore::display::components::MultiQuadBatchDisplayObjectContainer {
    ORVIK_CLASS(ShipSchemeDisplay)
public:
    static constexpr double WIDTH = 276;
    static constexpr double HEIGHT = 110;
    static constexpr int32_t PART_COUNT = 8;
    static constexpr int32_t PREDEFINED_PART_COUNT = 4;
    static constexpr int32_t INITIATIVE_MARK_COUNT = 8;
    static constexpr int32_t STAT_COUNT = 6;
    static constexpr uint32_t GLOW_COLOR = 0x87D9F8;
    static constexpr uint32_t MATERIALS_COLOR = 0x00C603;

    explicit ShipSchemeDisplay(const engine::assets::AssetStore& assets);
    ~ShipSchemeDisplay() override;

    const std::string& shipName() const;
    void setShipName(const std::string& value);
    int32_t cost() const noexcept { return _cost; }
    void setCost(int32_t value);
    // The drawing "ui/ships/schemes/<species>/<type>" and "count/maxCount".
    void setScheme(const tavimore::model::Species& species, const tavimore::model::ship::ShipType& shipType,
                   int32_t count, int32_t maxCount);
    // Values above 0 at alpha 1, others dimmed to 0.5; the power stat
    // ("used/total") is never dimmed.
    void setStats(int32_t initiative, int32_t computers, int32_t shields, int32_t hull, int32_t move, int32_t powerUsed,
                  int32_t powerTotal);
    void setDefaultInitiative(int32_t n);
    int32_t predefinedPartCount() const noexcept { return PREDEFINED_PART_COUNT; }
    // "ui/ships/parts/predefined/<name>"; none hides it.
    void setPredefinedPartAt(int32_t index, std::optional<std::string_view> partSymbolName);
    int32_t partCount() const noexcept { return PART_COUNT; }
    // The slot's background (default or custom) and symbol
    // "ui/ships/parts/normal/<name>" (a name the store lacks shows the
    // background alone: an empty slot); its glow goes off. None hides the slot.
    void setPartAt(int32_t index, std::optional<std::string_view> partSymbolName, bool defaultPart = false);
    // A range error for an index outside 0 to 7.
    const ShipPartDisplayPtr& getPartAt(int32_t index) const;
    void setPartGlowAt(int32_t index, bool glowVisible);
    // Alpha 1, or 0.4 (its quads and its glow).
    void setPartEnabledAt(int32_t index, bool enabled);

    tavimore::display::components::MultiQuadBatch& glowBatch() noexcept { return *_glowBatch; }
    const std::shared_ptr<engine::displaylist::Image>& schemeImage() const noexcept { return _schemeImage; }
    const std::shared_ptr<engine::displaylist::Image>& predefinedImageAt(int32_t index) const;
    const std::shared_ptr<engine::displaylist::Image>& initiativeMarkAt(int32_t index) const;
    const std::shared_ptr<engine::text::TextField>& statTextAt(int32_t index) const;
    const std::shared_ptr<engine::displaylist::Image>& statIconAt(int32_t index) const;
    const std::shared_ptr<engine::text::TextField>& costText() const noexcept { return _costText; }
    const std::shared_ptr<engine::text::TextField>& countText() const noexcept { return _countText; }
    // Runs the pending layouts now (batching does it anyway).
    void validateLayout();

    void invalidateContents() override;
    runtime::geom::Rectangle getBounds(const DisplayObject* targetSpace) const override;
    // The glow batch, then the card's batch.
    void render(engine::render::RenderState& state, double parentAlpha) override;
    void dispose() override;

protected:
    // Already invalid: the batch is empty, a rebuild is due and every holder
    // has heard; a further change below adds nothing.
    void onChildContentsInvalidated(engine::notice::Notice& notice) override;
    void batchContents(tavimore::display::components::MultiQuadBatch& batch) override;

private:
    void layoutScheme();
    void layoutParts();
    size_t checkedIndex(int32_t index, int32_t size) const;

    const engine::assets::AssetStore* _assets;
    std::shared_ptr<engine::text::TextField> _nameText;
    std::shared_ptr<engine::text::TextField> _costText;
    std::shared_ptr<engine::displaylist::Image> _schemeImage;
    std::shared_ptr<engine::text::TextField> _countText;
    std::array<std::shared_ptr<engine::displaylist::Image>, INITIATIVE_MARK_COUNT> _marks;
    std::array<ShipPartDisplayPtr, PART_COUNT> _parts;
    std::array<std::shared_ptr<engine::displaylist::Image>, PREDEFINED_PART_COUNT> _predefined;
    std::array<std::shared_ptr<engine::displaylist::Image>, STAT_COUNT> _statIcons;
    std::array<std::shared_ptr<engine::text::TextField>, STAT_COUNT> _statTexts;
    std::array<std::shared_ptr<engine::displaylist::Image>, STAT_COUNT - 1> _statDots;
    std::unique_ptr<tavimore::display::components::MultiQuadBatch> _glowBatch;
    int32_t _cost = 10;
    bool _schemeLayoutPending = true;
    bool _partsLayoutPending = true;
};

using ShipSchemeDisplayPtr = std::shared_ptr<ShipSchemeDisplay>;

}  // namespace tavimore::display::game::ui::ships::components
