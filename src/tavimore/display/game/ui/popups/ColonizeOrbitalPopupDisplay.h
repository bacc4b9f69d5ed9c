#pragma once

#include <cstdint>
#include <memory>

#include "tavimore/display/game/ui/popups/BaseColonizePopupDisplay.h"

namespace tavimore::display::game::ui::popups {

// The resource of a new population on an orbital: money or science
// (Materials is never offered), titled "ORBITAL" whatever the sector, with
// the orbital information popup's picture and additive callout but the
// planets' slot wording.
class ColonizeOrbitalPopupDisplay : public BaseColonizePopupDisplay {
    ORVIK_CLASS(ColonizeOrbitalPopupDisplay)
public:
    ColonizeOrbitalPopupDisplay(int32_t sectorNumber, bool moneyAvailable, bool scienceAvailable,
                                std::shared_ptr<engine::assets::AssetStore> assets,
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
    bool _moneyAvailable;
    bool _scienceAvailable;
};

}  // namespace tavimore::display::game::ui::popups
