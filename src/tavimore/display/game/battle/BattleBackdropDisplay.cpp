#include "tavimore/display/game/battle/BattleBackdropDisplay.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/displaylist/Image.h"
#include "orvik/random/Random.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::display::game::battle {

ORVIK_DEFINE_CLASS(BattleBackdropDisplay, "com.veltrane.display.game.battle::BattleBackdropDisplay",
                   components::FixedSizeSprite)

using engine::displaylist::Image;

namespace {

constexpr double kTextureSize = 256;
constexpr double kGalaxyScale = 4;   // one galaxy tile spans 1024 units
constexpr double kNebulaScale = 2;
constexpr double kTile = kTextureSize * kGalaxyScale;
constexpr double kNebulaTile = kTextureSize * kNebulaScale;
constexpr double kStarsPerMillionSquare = 140;

// An even number of tiles: mirrored every second one, they join without seams.
double tiledWidth(double w) { return std::max(2.0, 2 * std::ceil(w / (2 * kTile))) * kTile; }

struct Piece {
    std::string texture;
    double x, y, scale, alpha;
    bool additive;
    bool mirrorX = false;
    bool mirrorY = false;
};

}  // namespace

BattleBackdropDisplay::BattleBackdropDisplay(double w, double h, bool withStars, bool cloned,
                                             engine::assets::AssetStore& assets, orvik::random::Random& random)
    : FixedSizeSprite((cloned ? 2 : 1) * tiledWidth(w), h, false), _copyWidth(tiledWidth(w)) {
    setTouchable(false);
    // Whole tiles, so that the doubled copy joins its first without a seam.
    w = _copyWidth;
    // Layer by layer (galaxy, nebulas, stars), so that the flattened batch
    // changes its blend mode twice at most.
    std::vector<Piece> pieces;
    // One galaxy texture, every second tile mirrored each way, so that
    // neighbouring tiles meet edge to like edge.
    const std::string galaxy = "background/galaxy/0" + std::to_string(random.nextIntegerInRange(0, 1));
    int32_t row = 0;
    for (double y = 0; y < h; y += kTile, ++row) {
        int32_t column = 0;
        for (double x = 0; x < w; x += kTile, ++column) {
            pieces.push_back({galaxy, x, y, kGalaxyScale, 1, false, column % 2 == 1, row % 2 == 1});
        }
    }
    for (double y = 0; y < h; y += kNebulaTile) {
        for (double x = 0; x < w; x += kNebulaTile) {
            if (random.nextNumber() < 0.45) {
                pieces.push_back({"background/nebula/0" + std::to_string(random.nextIntegerInRange(0, 3)), x, y,
                                  kNebulaScale, random.nextNumberInRange(0.25, 0.6), true});
            }
        }
    }
    if (withStars) {
        const int32_t count = static_cast<int32_t>(w * h / 1e6 * kStarsPerMillionSquare);
        for (int32_t i = 0; i < count; ++i) {
            // Mostly the two smallest sizes; a few bright ones.
            const double pick = random.nextNumber();
            const int32_t size = pick < 0.6 ? 0 : pick < 0.9 ? 1 : pick < 0.98 ? 2 : 3;
            pieces.push_back({"background/stars/0" + std::to_string(size), std::floor(random.nextNumberInRange(0, w)),
                              std::floor(random.nextNumberInRange(0, h)), 1, random.nextNumberInRange(0.3, 0.9),
                              true});
        }
    }
    const int32_t copies = cloned ? 2 : 1;
    for (int32_t copy = 0; copy < copies; ++copy) {
        for (const Piece& piece : pieces) {
            auto image = std::make_shared<Image>(assets.texture(piece.texture));
            const double size = kTextureSize * piece.scale;
            image->setPosition(piece.x + copy * w + (piece.mirrorX ? size : 0), piece.y + (piece.mirrorY ? size : 0));
            image->setScaleX(piece.mirrorX ? -piece.scale : piece.scale);
            image->setScaleY(piece.mirrorY ? -piece.scale : piece.scale);
            image->setAlpha(piece.alpha);
            if (piece.additive) {
                image->setBlendMode(engine::render::BlendMode::Add);
            }
            addChild(image);
        }
    }
    flatten();
}

BattleBackdropDisplay::~BattleBackdropDisplay() = default;

}  // namespace tavimore::display::game::battle
