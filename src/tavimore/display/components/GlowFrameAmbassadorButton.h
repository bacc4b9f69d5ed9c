#pragma once

#include <memory>
#include <string_view>

#include "engine/ui/Button.h"
#include "tavimore/display/components/GlowFrameDisplay.h"
#include "tavimore/display/components/NewRoundAvatarDisplay.h"

namespace engine::assets {
class AssetStore;
}
namespace tavimore::model {
class Species;
}

namespace tavimore::display::components {

// An ambassador offered in the diplomacy popups: a 180 × 200 glow frame with
// its dot and, 25 right and 14 down inside it, the ambassador's 130 × 160
// new-round card in the species' colour, without victory points. Pressed it
// shows at alpha 0.5; disabled at full alpha without its dot. One skin
// serves every state.
class GlowFrameAmbassadorButton : public engine::ui::Button {
    ORVIK_CLASS(GlowFrameAmbassadorButton)
public:
    // The card's textures come from the store by the species' names; an
    // argument error for a frame texture or a font the store lacks.
    GlowFrameAmbassadorButton(std::string_view name, const model::Species& species,
                              const engine::assets::AssetStore& assets);

    const GlowFrameDisplayPtr& glowFrame() const noexcept { return _frame; }
    const std::shared_ptr<NewRoundAvatarDisplay>& avatar() const noexcept { return _avatar; }

private:
    struct Parts {
        engine::displaylist::DisplayObjectPtr skin;
        GlowFrameDisplayPtr frame;
        std::shared_ptr<NewRoundAvatarDisplay> avatar;
    };
    static Parts makeParts(std::string_view name, const model::Species& species,
                           const engine::assets::AssetStore& assets);
    explicit GlowFrameAmbassadorButton(Parts parts);

    GlowFrameDisplayPtr _frame;
    std::shared_ptr<NewRoundAvatarDisplay> _avatar;
};

}  // namespace tavimore::display::components
