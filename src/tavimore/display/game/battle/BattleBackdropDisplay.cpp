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

constexpr double kTile = 256;
constexpr double kStarsPerMillionSquare = 500;

double tiledWidth(double w) { return std::max(1.0, std::ceil(w / kTile)) * kTile; }

}  // namespace

BattleBackdropDisplay::BattleBackdropDisplay(double w, double h, bool withStars, bool cloned,
                                             engine::assets::AssetStore& assets, orvik::random::Random& random)
    : FixedSizeSprite((cloned ? 2 : 1) * tiledWidth(w), h, false), _copyWidth(tiledWidth(w)) {
    setTouchable(false);
    // Whole tiles, so that the doubled copy joins its first without a seam.
    w = _copyWidth;
    const int32_t columns = static_cast<int32_t>(w / kTile);
    const int32_t rows = static_cast<int32_t>(std::ceil(h / kTile));
    const int32_t copies = cloned ? 2 : 1;
    struct Piece {
        std::string texture;
        double x, y, alpha;
    };
    // Layer by layer (galaxy, nebulas, stars), so that the flattened batch
    // changes its blend mode twice at most.
    std::vector<Piece> pieces;
    std::vector<Piece> nebulas;
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t c = 0; c < columns; ++c) {
            pieces.push_back({"background/galaxy/0" + std::to_string(random.nextIntegerInRange(0, 1)), c * kTile,
                              r * kTile, 1});
            if (random.nextNumber() < 0.5) {
                nebulas.push_back({"background/nebula/0" + std::to_string(random.nextIntegerInRange(0, 3)), c * kTile,
                                  r * kTile, random.nextNumberInRange(0.3, 0.8)});
            }
        }
    }
    pieces.insert(pieces.end(), nebulas.begin(), nebulas.end());
    if (withStars) {
        const int32_t count = static_cast<int32_t>(w * h / 1e6 * kStarsPerMillionSquare);
        for (int32_t i = 0; i < count; ++i) {
            pieces.push_back({"background/stars/0" + std::to_string(random.nextIntegerInRange(0, 3)),
                              std::floor(random.nextNumberInRange(0, w)), std::floor(random.nextNumberInRange(0, h)),
                              random.nextNumberInRange(0.4, 1)});
        }
    }
    for (int32_t copy = 0; copy < copies; ++copy) {
        for (const Piece& piece : pieces) {
            auto image = std::make_shared<Image>(assets.texture(piece.texture));
            image->setPosition(piece.x + copy * w, piece.y);
            image->setAlpha(piece.alpha);
            if (piece.texture.rfind("background/galaxy/", 0) != 0) {
                image->setBlendMode(engine::render::BlendMode::Add);
            }
            addChild(image);
        }
    }
    flatten();
}

BattleBackdropDisplay::~BattleBackdropDisplay() = default;

}  // namespace tavimore::display::game::battle
