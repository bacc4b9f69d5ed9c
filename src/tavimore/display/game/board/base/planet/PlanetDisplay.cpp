/*
 * Assembles a planet from layered images around one centre and divides its drawing between a
 * cached batch and per-frame draws. The constructor makes ring, surfaces, optional mask and hidden
 * ships; a derived constructor then calls finish, which scales them and adds the marks. Later a
 * mark change invalidates the batch, while fades and ships need no rebuild because render draws
 * them afresh. renderMovingPart advances the fade, rebuilds a stale batch and draws through
 * drawChild; batchContents supplies the still quads. Both construction steps share one generator,
 * so adding or moving a draw changes the look of existing seeds.
 */
#include "tavimore/display/game/board/base/planet/PlanetDisplay.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/displaylist/DisplayObjectContainer.h"
#include "engine/render/RenderState.h"
#include "orvik/random/Random.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/Error.h"
#include "runtime/error/RangeError.h"
#include "tavimore/display/game/board/BoardTextures.h"
#include "tavimore/display/game/tween/PlanetTransitionTween.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/population/PopulationType.h"

namespace tavimore::display::game::board::base::planet {

ORVIK_DEFINE_CLASS(PlanetDisplay, "com.veltrane.display.game.board.base.planet::PlanetDisplay",
                   components::MultiQuadBatchDisplayObjectContainer)

using engine::displaylist::Image;
using engine::render::BlendMode;
using engine::render::TextureSmoothing;

namespace {

// With the pivot in the middle, setPosition places the image's centre, and mirroring, scaling and
// rotation leave that centre where it is.
void centrePivot(Image& image) {
    image.setPivotX(image.texture()->width() / 2);
    image.setPivotY(image.texture()->height() / 2);
}

}  // namespace

PlanetDisplay::PlanetDisplay(std::vector<engine::texture::TexturePtr> planetTextures,
                             engine::texture::TexturePtr orbitTexture, engine::texture::TexturePtr shipTexture,
                             engine::texture::TexturePtr maskTexture, orvik::random::Random& random)
    : _planetTextures(std::move(planetTextures)) {
    // The lower image starts on frame 0 and the upper on frame 1, so a single frame could not fill
    // both.
    if (_planetTextures.size() < 2) {
        throw runtime::error::ArgumentError("a planet needs at least two surface frames");
    }
    const auto frames = static_cast<double>(_planetTextures.size());
    // Progress counts in frames: with 4 frames a loop is 4 long, and an offset of 2.5 starts
    // halfway between frames 2 and 3.
    _maxTransitionProgress = frames;
    _transitionOffset = random.nextNumberInRange(0, frames);

    _orbitImage = std::make_shared<Image>(std::move(orbitTexture));
    centrePivot(*_orbitImage);
    // Half the ring's size is the common centre for all parts, which puts the unrotated ring's top
    // left corner at the container's origin.
    const double cx = _orbitImage->texture()->width() / 2;
    const double cy = _orbitImage->texture()->height() / 2;
    _orbitImage->setPosition(cx, cy);
    _orbitImage->setBlendMode(BlendMode::Add);
    addChild(_orbitImage);

    // Both images are created from frame 0 so that they take the same size and pivot; the upper
    // one gets its real texture further down.
    _bottomPlanetImage = std::make_shared<Image>(_planetTextures[0]);
    _topPlanetImage = std::make_shared<Image>(_planetTextures[0]);
    for (const auto& image : {_bottomPlanetImage, _topPlanetImage}) {
        centrePivot(*image);
        image->setPosition(cx, cy);
        image->setBlendMode(BlendMode::Add);
    }
    if (maskTexture) {
        _maskImage = std::make_shared<Image>(std::move(maskTexture));
        centrePivot(*_maskImage);
        _maskImage->setPosition(cx, cy);
        _maskImage->setBlendMode(BlendMode::Multiply);
    }
    // One draw serves both surfaces. With separate draws a frame could fade into a mirrored
    // neighbour.
    const double mirror = random.nextUnsignedInteger() % 2 == 0 ? 1 : -1;
    _bottomPlanetImage->setScaleX(mirror);
    _topPlanetImage->setScaleX(mirror);
    addChild(_bottomPlanetImage);
    addChild(_topPlanetImage);
    if (_maskImage) {
        addChild(_maskImage);
    }
    // Has to match the initial _bottomFrame 0 and _topFrame 1, because setTransitionProgress skips
    // the texture swap when the index is unchanged.
    _topPlanetImage->setTexture(_planetTextures[1]);
    _topPlanetImage->setAlpha(0);

    const double angle = random.nextNumberInRange(0, std::numbers::pi);
    // The first ship copies the texture pointer and the second moves it, so these two statements
    // cannot change places. The half turn between the angles keeps the ships opposite each other.
    _topColonyShipImage = std::make_shared<components::ColonyShipImage>(shipTexture, angle);
    _bottomColonyShipImage =
        std::make_shared<components::ColonyShipImage>(std::move(shipTexture), angle + std::numbers::pi);
    for (const auto& ship : {_topColonyShipImage, _bottomColonyShipImage}) {
        ship->setPosition(cx, cy);
        ship->setBlendMode(BlendMode::Add);
        addChild(ship);
        ship->setVisible(false);
    }
}

// Meant to run once, from the derived constructor: scales are multiplied, ship pivots are shifted
// and marks are appended, so a second call would add to the first.
void PlanetDisplay::finish(const Finish& look, orvik::random::Random& random,
                           const engine::assets::AssetStore& assets) {
    for (const auto& image : {_bottomPlanetImage, _topPlanetImage}) {
        // Multiplying keeps the sign of the mirroring: −1 at a frame scale of 0.85 becomes −0.85.
        image->setScaleX(image->scaleX() * look.frameScale);
        image->setScaleY(image->scaleY() * look.frameScale);
    }
    double markAngle = look.markAngle;
    // The flag is tested first, so a display without ring mirroring takes no number here and its
    // rotation uses the next one.
    if (look.drawsRingMirroring && random.nextUnsignedInteger() % 2 == 1) {
        _orbitImage->setScaleX(-1);
        markAngle = 2 * std::numbers::pi - markAngle;
    }
    // For a ring 100 high and an inset of 2 the marks' centres lie 48 from the middle.
    const double radius = _orbitImage->texture()->height() / 2 - look.markInset;
    for (const model::population::PopulationType* type : look.markTypes) {
        const std::string name = std::string(look.markPrefix) + type->name;
        Mark mark{
            nullptr,
            {BoardTextures::texture(assets, name + "_empty"), BoardTextures::texture(assets, name + "_colonized")},
            0};
        mark.image = std::make_shared<Image>(mark.textures[0]);
        // Below its centre, so that turning the mark moves it along the ring.
        mark.image->setPivotX(mark.textures[0]->width() / 2);
        // With that radius of 48, a mark 10 high gets pivot 5 + 48 = 53, so unrotated it stands
        // straight above the ring's centre.
        mark.image->setPivotY(mark.textures[0]->height() / 2 + radius);
        mark.image->setPosition(_orbitImage->x(), _orbitImage->y());
        mark.image->setBlendMode(BlendMode::Add);
        _marks.push_back(std::move(mark));
    }
    // The marks are siblings of the ring, not its children, so the rotation has to be given to
    // them as well. With a rotation of 30° and a mark angle of 60° the second mark stands at 90°.
    const double rotation = random.nextNumber() * 2 * std::numbers::pi;
    _orbitImage->setRotation(rotation);
    for (size_t i = 0; i < _marks.size(); ++i) {
        _marks[i].image->setRotation(i == 0 ? rotation : rotation + markAngle);
        addChild(_marks[i].image);
    }
    for (const auto& ship : {_topColonyShipImage, _bottomColonyShipImage}) {
        if (look.shipScale != 1) {
            ship->setScale(look.shipScale);
        }
        // The lift is in the ship's own pixels: it stands that far out from the planet's centre.
        ship->setPivotY(ship->pivotY() + look.shipLift);
    }
}

void PlanetDisplay::setRenderAboveOverlay(bool value) {
    // Setting the same value again must not cost a rebuild of the batch.
    if (value == _renderAboveOverlay) {
        return;
    }
    _renderAboveOverlay = value;
    invalidateContents();
}

void PlanetDisplay::setTransitionProgress(double value) {
    const auto frames = static_cast<int32_t>(_planetTextures.size());
    const auto n = static_cast<double>(frames);
    // Adding n first brings small negative values into range: with 4 frames, −0.5 gives 3.5. For
    // −5.25 the remainder is still −1.25, and the next steps lift it to 2.75.
    double p = std::fmod(value + n, n);
    // A NaN or infinite value makes fmod return NaN; frame 0 is shown then, since converting NaN
    // to an integer is undefined.
    if (!std::isfinite(p)) {
        p = 0;
    }
    if (p < 0) {
        p += n;
    }
    // A tiny negative remainder plus n can round to exactly n, which belongs to frame 0.
    if (p >= n) {
        p -= n;
    }
    int32_t i = static_cast<int32_t>(std::floor(p));
    if (i >= frames) {
        i = frames - 1;
    }
    // The last frame fades into the first: with 4 frames, p = 3.25 shows frame 3 at alpha 0.75 and
    // frame 0 at 0.25.
    const int32_t j = (i + 1) % frames;
    const double f = p - i;
    _transitionProgress = p;
    if (i != _bottomFrame) {
        _bottomPlanetImage->setTexture(_planetTextures[static_cast<size_t>(i)]);
        _bottomFrame = i;
    }
    if (j != _topFrame) {
        _topPlanetImage->setTexture(_planetTextures[static_cast<size_t>(j)]);
        _topFrame = j;
    }
    // Both images blend additively, so weights that sum to 1 keep the brightness steady through
    // the fade.
    _bottomPlanetImage->setAlpha(1 - f);
    _topPlanetImage->setAlpha(f);
}

bool PlanetDisplay::hasColonyShips() const noexcept {
    return _topColonyShipImage->visible() || _bottomColonyShipImage->visible();
}

void PlanetDisplay::setColonyShipTypeAt(int32_t index, const std::shared_ptr<model::ResourceType>& resourceType) {
    if (index != 0 && index != 1) {
        throw runtime::error::ArgumentError("only indexes 0 and 1 are valid");
    }
    const auto& ship = index == 0 ? _topColonyShipImage : _bottomColonyShipImage;
    if (resourceType) {
        ship->setColor(resourceType->color);
        ship->setVisible(true);
    } else {
        // The colour stays as it was; hasColonyShips looks at visibility alone, and a later type
        // sets the colour before showing the ship.
        ship->setVisible(false);
    }
}

void PlanetDisplay::setPopulationAt(int32_t, bool) { throw runtime::error::Error("abstract method"); }

void PlanetDisplay::showPopulationMark(int32_t index, bool colonized) {
    // An index without a mark throws std::out_of_range; a negative one becomes a huge size_t and
    // ends the same way.
    Mark& mark = _marks.at(static_cast<size_t>(index));
    const int32_t wanted = colonized ? 1 : 0;
    if (mark.shown == wanted) {
        return;
    }
    mark.image->setTexture(mark.textures[static_cast<size_t>(wanted)]);
    mark.shown = wanted;
    // Marks are part of the cached batch, so without this the old texture would stay on screen.
    invalidateContents();
}

const std::shared_ptr<components::ColonyShipImage>& PlanetDisplay::colonyShipImage(int32_t index) const {
    if (index != 0 && index != 1) {
        throw runtime::error::ArgumentError("only indexes 0 and 1 are valid");
    }
    return index == 0 ? _topColonyShipImage : _bottomColonyShipImage;
}

const engine::displaylist::ImagePtr& PlanetDisplay::populationImage(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= _marks.size()) {
        throw runtime::error::RangeError("no population mark " + std::to_string(index));
    }
    return _marks[static_cast<size_t>(index)].image;
}

// Scans the whole list, so the angles need not be sorted. For 3 among {1, 2, 4} the result is
// index 2, because <= lets the later of two equal distances win. An empty list returns 0, which is
// not a valid index into it.
int32_t PlanetDisplay::findClosestIndex(double value, std::span<const double> angles) {
    size_t best = 0;
    for (size_t i = 1; i < angles.size(); ++i) {
        if (std::fabs(value - angles[i]) <= std::fabs(value - angles[best])) {
            best = i;
        }
    }
    return static_cast<int32_t>(best);
}

std::vector<engine::texture::TexturePtr> PlanetDisplay::planetFrames(const engine::assets::AssetStore& assets,
                                                                     const model::ResourceType* type) {
    return BoardTextures::family(assets, "board/planet/" + (type ? type->name : std::string("universal")), 2);
}

void PlanetDisplay::render(engine::render::RenderState& state, double parentAlpha) {
    if (_batchingDisabled) {
        // The container's own render does not pass through renderMovingPart, so the fade has to be
        // advanced here.
        setTransitionProgress(_maxTransitionProgress * tween::PlanetTransitionTween::instance().planetTransition() +
                              _transitionOffset);
        engine::displaylist::DisplayObjectContainer::render(state, parentAlpha);
        return;
    }
    // Surfaces come first because their run sets the fade and validates the batch. The mask must
    // then darken them before the ships are drawn, which stay unshaded.
    renderMovingPart(state, parentAlpha, MovingPart::Surfaces);
    renderMovingPart(state, parentAlpha, MovingPart::Masks);
    renderMovingPart(state, parentAlpha, MovingPart::ColonyShips);
}

void PlanetDisplay::renderMovingPart(engine::render::RenderState& state, double parentAlpha, MovingPart part) {
    // The children are drawn directly, so this container's alpha is multiplied in here: 0.5 under
    // a parent at 0.5 gives 0.25.
    const double alpha = parentAlpha * this->alpha();
    switch (part) {
        case MovingPart::Surfaces:
            setTransitionProgress(_maxTransitionProgress * tween::PlanetTransitionTween::instance().planetTransition() +
                                  _transitionOffset);
            if (!contentsValid()) {
                validateContents();
            }
            drawChild(state, *_bottomPlanetImage, alpha);
            drawChild(state, *_topPlanetImage, alpha);
            break;
        case MovingPart::Masks:
            // The mask in the batch lies beneath the surfaces drawn just now and cannot darken
            // them, hence this second pass.
            if (_maskImage) {
                drawChild(state, *_maskImage, alpha);
            }
            break;
        case MovingPart::ColonyShips:
            drawChild(state, *_topColonyShipImage, alpha);
            drawChild(state, *_bottomColonyShipImage, alpha);
            break;
    }
}

// Draws one child outside the normal child traversal, so it applies the child's blend mode and
// matrix itself and puts both back, leaving the next child to start from the caller's state.
void PlanetDisplay::drawChild(engine::render::RenderState& state, engine::displaylist::DisplayObject& child,
                              double alpha) {
    if (!child.hasVisibleArea()) {
        return;
    }
    const BlendMode before = state.blendMode();
    state.setBlendMode(child.blendMode());
    state.pushMatrix();
    state.prependMatrix(child.transformationMatrix());
    child.render(state, alpha);
    state.popMatrix();
    state.setBlendMode(before);
}

void PlanetDisplay::batchContents(components::MultiQuadBatch& batch) {
    // The container then draws its children itself; quads added here as well would show the still
    // parts twice.
    if (_batchingDisabled) {
        return;
    }
    // The silhouette keeps the nebula from shining through the additive
    // surfaces. It is opaque whatever the cross-fade stood at when the batch
    // was built: the two frames always add up to one whole planet.
    Image& body = *_bottomPlanetImage;
    // The silhouette borrows the live lower image. Its white tint and fade must be back before
    // this returns, since renderMovingPart draws the same image right after validating; left
    // black, it would add no light.
    const double fade = body.alpha();
    body.setColor(0x000000);
    body.setAlpha(1);
    batch.addQuad(body, nullptr, 1, TextureSmoothing::Bilinear, &body.transformationMatrix(), BlendMode::Normal);
    body.setColor(0xFFFFFF);
    body.setAlpha(fade);
    // Added before the ring and the marks, so that the multiply darkens neither of them.
    if (_maskImage) {
        batch.addQuad(*_maskImage, nullptr, 1, TextureSmoothing::Bilinear, &_maskImage->transformationMatrix(),
                      BlendMode::Multiply);
    }
    batch.addQuad(*_orbitImage, nullptr, 1, TextureSmoothing::Bilinear, &_orbitImage->transformationMatrix(),
                  BlendMode::Add);
    for (const Mark& mark : _marks) {
        batch.addQuad(*mark.image, nullptr, 1, TextureSmoothing::Bilinear, &mark.image->transformationMatrix(),
                      BlendMode::Add);
    }
}

}  // namespace tavimore::display::game::board::base::planet
