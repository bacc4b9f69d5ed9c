#pragma once

#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/display/components/FixedSizeSprite.h"

namespace engine::assets {
class AssetStore;
}
namespace orvik::random {
class Random;
}

namespace tavimore::display::game::battle {

// The battle's star backdrop: galaxy and nebula tiles and scattered stars
// of the "Background" atlas, placed from the given generator (one seed, one
// sky), optionally doubled to the right so that a scroll by its first copy
// loops without a seam. Stands in for the shared parallax backdrop until the
// widgets have one; it is drawn as one flattened batch and takes no touches.
class BattleBackdropDisplay : public components::FixedSizeSprite {
    ORVIK_CLASS(BattleBackdropDisplay)
public:
    BattleBackdropDisplay(double w, double h, bool withStars, bool cloned, engine::assets::AssetStore& assets,
                          orvik::random::Random& random);
    ~BattleBackdropDisplay() override;

    // The undoubled width.
    double copyWidth() const noexcept { return _copyWidth; }

private:
    double _copyWidth;
};

}  // namespace tavimore::display::game::battle
