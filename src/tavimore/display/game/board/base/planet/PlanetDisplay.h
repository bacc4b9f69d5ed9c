#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/displaylist/Image.h"
#include "tavimore/display/components/ColonyShipImage.h"
#include "tavimore/display/components/MultiQuadBatchDisplayObjectContainer.h"

namespace engine::assets {
class AssetStore;
}
namespace orvik::random {
class Random;
}
namespace tavimore::model {
class ResourceType;
}
namespace tavimore::model::population {
class PopulationType;
}

namespace tavimore::display::game::board::base::planet {

// A planet or orbital on a sector tile: an orbit ring with one or two
// population marks, a planet whose surface frames cross-fade in an endless
// loop (PlanetTransitionTween, each planet at its own phase), and up to
// two colony ships circling it on opposite sides (ColonizationShipsTween)
// while the player chooses where population goes.
//
// It is drawn in two halves. The still half (a black silhouette of the
// planet, the shading mask, the ring and the marks) is this container's
// batch, which the hex display merges: into its base batch, or its upper
// batch while `renderAboveOverlay`. The moving half (the two surface
// frames, the mask again and the visible colony ships) is drawn every frame
// by `render`. With batching disabled (stand-alone hexes) it is a plain
// container: ring, frames, mask, ships, marks in child order.
//
// Every choice of look is drawn from the hex display's seeded generator at
// construction, in a fixed order, so both sizes of one sector agree:
// double displays take six draws (mark angle, phase, surface mirroring,
// colony-ship angle, ring mirroring, ring rotation), single and orbital
// displays four (phase, mirroring, colony-ship angle, ring rotation).
//
// Surface frames swap textures without re-measuring, so every frame is
// drawn at frame 0's size; so do the marks (at their empty texture's size).
class PlanetDisplay : public components::MultiQuadBatchDisplayObjectContainer {
    ORVIK_CLASS(PlanetDisplay)
public:
    // The moving half in three runs. A board draws each run for all its
    // planets before the next, so that each run of a whole board is one
    // draw call; `render` draws the three for this planet alone. Planets
    // never overlap, so the picture is the same.
    enum class MovingPart { Surfaces, Masks, ColonyShips };

    static constexpr const char* COLONY_SHIP_TEXTURE = "board/planet/orbit/colonization_satellite";

    // `planetTextures` are the frames in order (at least two);
    // `maskTexture` may be null. Draws the phase, the mirroring and the
    // colony-ship angle from `random`.
    PlanetDisplay(std::vector<engine::texture::TexturePtr> planetTextures, engine::texture::TexturePtr orbitTexture,
                  engine::texture::TexturePtr shipTexture, engine::texture::TexturePtr maskTexture,
                  orvik::random::Random& random);

    bool renderAboveOverlay() const noexcept { return _renderAboveOverlay; }
    // A change invalidates the contents (the owner moves the planet's batch).
    void setRenderAboveOverlay(bool value);
    bool renderBelowOverlay() const noexcept { return !_renderAboveOverlay; }
    void setRenderBelowOverlay(bool value) { setRenderAboveOverlay(!value); }
    bool batchingDisabled() const noexcept { return _batchingDisabled; }
    void setBatchingDisabled(bool value) noexcept { _batchingDisabled = value; }

    double maxTransitionProgress() const noexcept { return _maxTransitionProgress; }
    double transitionProgress() const noexcept { return _transitionProgress; }
    // Shows frame ⌊p⌋ at alpha 1 − f under frame ⌊p⌋ + 1 (wrapping) at alpha
    // f, where p = value wrapped into [0, N) and f its fraction.
    void setTransitionProgress(double value);
    double transitionOffset() const noexcept { return _transitionOffset; }

    bool hasColonyShips() const noexcept;
    // Index 0: the ship of population place 0, 1: of place 1. A type tints
    // and shows it, null hides it; no rebuild follows (ships are drawn every
    // frame). Another index is the argument error "only indexes 0 and 1 are valid".
    void setColonyShipTypeAt(int32_t index, const std::shared_ptr<model::ResourceType>& resourceType);
    // Shows the mark of population place `index` colonized or empty; the
    // base has no marks (Error "abstract method").
    virtual void setPopulationAt(int32_t index, bool colonized);

    // Sets the surface frames for this frame's tween value, then draws the
    // moving half (with batching disabled: every child, in order).
    void render(engine::render::RenderState& state, double parentAlpha) override;
    // One run of the moving half; the surfaces' run also sets the frames
    // for this frame and validates the still half.
    void renderMovingPart(engine::render::RenderState& state, double parentAlpha, MovingPart part);

    const engine::displaylist::ImagePtr& orbitImage() const noexcept { return _orbitImage; }
    const engine::displaylist::ImagePtr& bottomPlanetImage() const noexcept { return _bottomPlanetImage; }
    const engine::displaylist::ImagePtr& topPlanetImage() const noexcept { return _topPlanetImage; }
    const engine::displaylist::ImagePtr& maskImage() const noexcept { return _maskImage; }
    const std::shared_ptr<components::ColonyShipImage>& colonyShipImage(int32_t index) const;
    int32_t populationMarkCount() const noexcept { return static_cast<int32_t>(_marks.size()); }
    const engine::displaylist::ImagePtr& populationImage(int32_t index) const;
    const std::vector<engine::texture::TexturePtr>& planetTextures() const noexcept { return _planetTextures; }

protected:
    // How a concrete display finishes what the base built, in the order of
    // its draws: the look of its size and kind.
    struct Finish {
        double frameScale = 1;
        // The marks' family ("…/population/"), then the place type's name
        // and "_empty" / "_colonized".
        std::string_view markPrefix;
        // Mark radius = ring height / 2 − markInset.
        double markInset = 2;
        // One entry per mark.
        std::vector<const model::population::PopulationType*> markTypes;
        // Double displays: the angle between the two marks (before the ring's
        // mirroring draw, which only they take).
        double markAngle = 0;
        bool drawsRingMirroring = false;
        double shipScale = 1;
        double shipLift = 0;
    };
    void finish(const Finish& look, orvik::random::Random& random, const engine::assets::AssetStore& assets);

    // Index of the closest entry of `angles`; ties go to the later index.
    static int32_t findClosestIndex(double value, std::span<const double> angles);
    // The surface frames of a resource ("universal" without one), at least two.
    static std::vector<engine::texture::TexturePtr> planetFrames(const engine::assets::AssetStore& assets,
                                                                 const model::ResourceType* type);
    // The mark of one place shows texture 1 (colonized) or 0 (empty); a
    // change swaps it without re-measuring and invalidates.
    void showPopulationMark(int32_t index, bool colonized);

    void batchContents(components::MultiQuadBatch& batch) override;

private:
    struct Mark {
        engine::displaylist::ImagePtr image;
        std::array<engine::texture::TexturePtr, 2> textures;
        int32_t shown = 0;
    };

    void drawChild(engine::render::RenderState& state, engine::displaylist::DisplayObject& child, double alpha);

    std::vector<engine::texture::TexturePtr> _planetTextures;
    double _transitionProgress = 0;
    double _maxTransitionProgress = 0;
    double _transitionOffset = 0;
    int32_t _bottomFrame = 0;
    int32_t _topFrame = 1;
    engine::displaylist::ImagePtr _orbitImage;
    engine::displaylist::ImagePtr _bottomPlanetImage;
    engine::displaylist::ImagePtr _topPlanetImage;
    engine::displaylist::ImagePtr _maskImage;
    std::shared_ptr<components::ColonyShipImage> _topColonyShipImage;
    std::shared_ptr<components::ColonyShipImage> _bottomColonyShipImage;
    std::vector<Mark> _marks;
    bool _batchingDisabled = false;
    bool _renderAboveOverlay = false;
};

using PlanetDisplayPtr = std::shared_ptr<PlanetDisplay>;

}  // namespace tavimore::display::game::board::base::planet
