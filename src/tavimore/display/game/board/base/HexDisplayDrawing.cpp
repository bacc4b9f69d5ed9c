/*
 * Finds which part of a hex lies under a point, and gets the hex's contents ready for drawing.
 * Unless batching is disabled, the hex draws nothing in its own render: invalidateContents marks
 * the contents stale, render validates them again, and batchContents spreads the quads over the
 * hex's batch, an upper layer batch and a UI layer batch. A second path, renderPlanets and
 * renderPlanetParts, draws planets straight into a render state, sorted by their side of the
 * overlay.
 */
#include "tavimore/display/game/board/base/HexDisplay.h"

#include "engine/render/RenderState.h"
#include "tavimore/display/game/board/base/fleet/FleetDisplay.h"
#include "tavimore/model/Species.h"

namespace tavimore::display::game::board::base {

using engine::displaylist::Image;
using engine::displaylist::ImagePtr;
using engine::render::BlendMode;
using engine::render::TextureSmoothing;

namespace {

void addQuadOf(components::MultiQuadBatch& batch, const ImagePtr& image, BlendMode mode) {
    if (image) {
        batch.addQuad(*image, nullptr, 1, TextureSmoothing::Bilinear, &image->transformationMatrix(), mode);
    }
}

}  // namespace

bool HexDisplay::holds(const engine::displaylist::DisplayObject* child, const HexDisplay& hex, double x, double y) {
    // The bounds are taken in the hex's own space, so x and y must be in that space too. The test
    // is on the rectangle around the child, not on its drawn shape, and a null child holds no
    // point.
    return child && child->getBounds(&hex).contains(x, y);
}

// Where planets overlap, the lowest index wins; -1 means that no planet is at the point.
int32_t HexDisplay::planetIndexForLocation(double x, double y) const {
    for (size_t i = 0; i < _planetDisplays.size(); ++i) {
        if (holds(_planetDisplays[i].get(), *this, x, y)) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

bool HexDisplay::isOrbitalForLocation(double x, double y) const { return holds(_orbitalDisplay.get(), *this, x, y); }

std::shared_ptr<model::Species> HexDisplay::fleetSpeciesForLocation(double x, double y) const {
    for (const auto& [index, data] : _fleetData) {
        if (holds(data.display.get(), *this, x, y)) {
            // The key of a fleet entry doubles as the index into Species::all(); at() throws if
            // the key lies outside that list.
            return model::Species::all().at(static_cast<size_t>(index));
        }
    }
    return nullptr;
}

bool HexDisplay::isSpecialFleetForLocation(double x, double y) const { return holds(_specialFleet.get(), *this, x, y); }

template <class Draw>
void HexDisplay::forEachPlanetToDraw(bool belowOverlay, bool aboveOverlay, Draw&& draw) {
    auto visit = [&](const std::shared_ptr<planet::PlanetDisplay>& planet) {
        if (!planet) return;
        // A planet is on one side of the overlay and needs that side's flag: with belowOverlay
        // true and aboveOverlay false, just those with renderBelowOverlay() pass; with both true,
        // none is held back.
        if (planet->renderBelowOverlay() ? !belowOverlay : !aboveOverlay) return;
        draw(*planet);
    };
    for (const auto& planet : _planetDisplays) {
        visit(planet);
    }
    visit(_orbitalDisplay);
}

void HexDisplay::renderPlanets(engine::render::RenderState& state, double parentAlpha, bool belowOverlay,
                               bool aboveOverlay) {
    const double alpha = parentAlpha * this->alpha();
    forEachPlanetToDraw(belowOverlay, aboveOverlay, [&](planet::PlanetDisplay& planet) {
        if (!planet.hasVisibleArea()) return;
        // Blend mode and matrix are put back after each planet, so neither carries over to the
        // next planet or to the caller's drawing.
        const BlendMode before = state.blendMode();
        state.setBlendMode(planet.blendMode());
        state.pushMatrix();
        state.prependMatrix(planet.transformationMatrix());
        planet.render(state, alpha);
        state.popMatrix();
        state.setBlendMode(before);
    });
}

void HexDisplay::renderPlanetParts(engine::render::RenderState& state, double parentAlpha, bool belowOverlay,
                                   bool aboveOverlay, planet::PlanetDisplay::MovingPart part) {
    const double alpha = parentAlpha * this->alpha();
    forEachPlanetToDraw(belowOverlay, aboveOverlay, [&](planet::PlanetDisplay& planet) {
        if (!planet.hasVisibleArea()) return;
        const BlendMode before = state.blendMode();
        state.setBlendMode(planet.blendMode());
        state.pushMatrix();
        state.prependMatrix(planet.transformationMatrix());
        planet.renderMovingPart(state, alpha, part);
        state.popMatrix();
        state.setBlendMode(before);
    });
}

void HexDisplay::setNebulaBatched(bool value) {
    if (value == _nebulaBatched) return;
    _nebulaBatched = value;
    invalidateContents();
}

// batchContents also fills the two layer batches, so they are emptied here along with the hex's
// own contents; otherwise a rebuild would add its quads to the old ones.
void HexDisplay::invalidateContents() {
    if (_upperLayerBatch) {
        _upperLayerBatch->clear();
    }
    if (_uiLayerBatch) {
        _uiLayerBatch->clear();
    }
    MultiQuadBatchDisplayObjectContainer::invalidateContents();
}

void HexDisplay::batchContents(components::MultiQuadBatch& batch) {
    if (_batchingDisabled || !_upperLayerBatch) {
        return;
    }
    // A hex that has an upper layer batch must have a UI layer batch as well, as the guard above
    // tests just the first.
    components::MultiQuadBatch& ui = *_uiLayerBatch;
    for (const auto& wormhole : _wormholeImages) {
        if (wormhole) {
            addQuadOf(ui, wormhole, wormhole->active() ? BlendMode::Add : BlendMode::Normal);
        }
    }
    // While the flag is off the nebula stays out of the batch; setNebulaBatched invalidates so
    // that a change takes effect.
    if (_nebulaBatched) addQuadOf(batch, _nebulaImage, BlendMode::Add);
    for (const ImagePtr& image : {_discovery.frame, _discovery.discovery, _influence.frame, _influence.background,
                                  _influence.symbol, _influence.change, _victoryPoint.frame, _victoryPoint.background,
                                  _victoryPoint.digit, _victoryPoint.monolith, _victoryPoint.artifact}) {
        addQuadOf(ui, image, BlendMode::Normal);
    }
    for (const auto& [index, data] : _fleetData) {
        batchChild(batch, *data.display);
    }
    if (_specialFleet) {
        batchChild(batch, *_specialFleet);
    }
    for (const auto& planet : _planetDisplays) {
        // Sorting happens when the batch is built, so a planet that changes its side of the
        // overlay moves to the other batch at the next rebuild.
        batchChild(planet->renderAboveOverlay() ? *_upperLayerBatch : batch, *planet);
    }
    if (_orbitalDisplay) {
        batchChild(_orbitalDisplay->renderAboveOverlay() ? *_upperLayerBatch : batch, *_orbitalDisplay);
    }
}

void HexDisplay::render(engine::render::RenderState& state, double parentAlpha) {
    if (_batchingDisabled) {
        engine::displaylist::DisplayObjectContainer::render(state, parentAlpha);
        return;
    }
    if (!contentsValid()) {
        validateContents();
    }
}

}  // namespace tavimore::display::game::board::base
