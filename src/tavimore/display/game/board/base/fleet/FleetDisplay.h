#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/displaylist/Image.h"
#include "tavimore/display/components/MultiQuadBatchDisplayObjectContainer.h"

namespace tavimore::model::ship {
class ShipType;
}

namespace tavimore::display::game::board::base::fleet {

// The marker of one player's ships on a sector (or of the sector's special
// fleet): a marker in the owner's colour with the icon of the leading ship
// type, and a badge with the ship count in one or two digits. Positions
// are whole pixels so that the small art stays crisp.
//
// On the board a marker never draws itself: its hex display merges its
// batch (all normal blending, alpha 1). Drawn on its own (a hex display
// with batching off) it is a plain container of its images in child order:
// marker, icon, badge, the digits in use.
//
// Without a marker texture there is neither marker nor icon, and the ship
// type setters do nothing (the small board's marker is the badge alone).
class FleetDisplay : public components::MultiQuadBatchDisplayObjectContainer {
    ORVIK_CLASS(FleetDisplay)
public:
    // `shipTextures` by ShipType index; for a special fleet entry 0 is the
    // ancient cruiser and entry 1 the defence. A null `shipType` shows entry
    // 0. `digitTextures` entry d shows the digit d (ten entries). A marker
    // texture with no icons, or fewer than ten digits, is an argument error.
    FleetDisplay(uint32_t color, engine::texture::TexturePtr baseTexture, engine::texture::TexturePtr countBgTexture,
                 const std::shared_ptr<model::ship::ShipType>& shipType,
                 std::vector<engine::texture::TexturePtr> shipTextures,
                 std::vector<engine::texture::TexturePtr> digitTextures);

    uint32_t color() const noexcept { return _color; }
    int32_t count() const noexcept { return _count; }
    // The icon entry shown; -1 without an icon.
    int32_t shipIconIndex() const noexcept { return _shipIndex; }

    // Each shows that icon entry (re-measured, anchored again) and invalidates;
    // none does anything without an icon. An entry the list lacks is a range error.
    void setShipType(const model::ship::ShipType& shipType);
    void setAncientCruiser();
    void setGCDS();
    // The count in one digit centred on the badge, or two around its centre.
    // Counts beyond two digits show 99, below 0 show 0 (callers stay within 0 … 99).
    void setCount(int32_t count);

    const engine::displaylist::ImagePtr& baseImage() const noexcept { return _baseImage; }
    const engine::displaylist::ImagePtr& shipImage() const noexcept { return _shipImage; }
    const engine::displaylist::ImagePtr& countBgImage() const noexcept { return _countBgImage; }
    // Digit image 0 or 1 while attached, else null.
    engine::displaylist::ImagePtr attachedDigit(int32_t index) const;

    void render(engine::render::RenderState& state, double parentAlpha) override;

protected:
    void batchContents(components::MultiQuadBatch& batch) override;

private:
    void showShipIcon(int32_t index);
    engine::displaylist::Image& digitImage(int32_t index, int32_t digit);

    uint32_t _color;
    engine::displaylist::ImagePtr _baseImage;
    std::vector<engine::texture::TexturePtr> _shipTextures;
    engine::displaylist::ImagePtr _shipImage;
    int32_t _shipIndex = -1;
    engine::displaylist::ImagePtr _countBgImage;
    std::vector<engine::texture::TexturePtr> _digitTextures;
    std::array<engine::displaylist::ImagePtr, 2> _digitImages;
    int32_t _count = 0;
};

using FleetDisplayPtr = std::shared_ptr<FleetDisplay>;

}  // namespace tavimore::display::game::board::base::fleet
