#pragma once

#include <cstdint>
#include <memory>

#include "tavimore/display/game/ui/popups/BaseColonizePopupDisplay.h"

namespace tavimore::display::game::ui::popups {

// The resource of a new population on a white planet, whose places take
// every type: each type offered while its flag is set. Named by the planet
// name generator for the sector and no type, as its information popup is.
class ColonizeWhitePlanetPopupDisplay : public BaseColonizePopupDisplay {
    ORVIK_CLASS(ColonizeWhitePlanetPopupDisplay)
public:
    ColonizeWhitePlanetPopupDisplay(int32_t sectorNumber, bool moneyAvailable, bool scienceAvailable,
                                    bool materialsAvailable, std::shared_ptr<engine::assets::AssetStore> assets,
                                    std::shared_ptr<const locale::LocaleService> texts);

protected:
    engine::displaylist::DisplayObjectPtr createPlanetImage() override;
    engine::displaylist::DisplayObjectPtr createMarkerImage() override;
    engine::displaylist::DisplayObjectPtr createDiagonalLine(const engine::texture::TexturePtr& texture) override;
    engine::displaylist::DisplayObjectPtr createHorizontalLine(const engine::texture::TexturePtr& texture) override;
    std::string createName(int32_t sectorNumber) override;
    std::string createDescription() override;
    int32_t createColonies(ColonySlots::Images& images, ColonySlots::Texts& texts) override;
    bool isResourceTypeAvailable(const model::ResourceType& type) override;

private:
    // By ResourceType index.
    std::array<bool, 3> _available;
};

}  // namespace tavimore::display::game::ui::popups
