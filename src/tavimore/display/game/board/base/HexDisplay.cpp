/*
 * Lays out one sector tile and manages the displays standing on it. The constructor only settles
 * the spots; initializeTile then adds the nebula and corner images, and the add and set methods
 * bring in planets, orbital, markers and wormholes. Each of these asks a create-hook for a
 * display, positions it around the hexagon's centre and makes it a child. Removal is recorded in
 * onRemovedFromParent, which clears the matching entry and gives a fleet marker's spot back, so
 * adding and removing markers both work on the end of the same list.
 */
#include "tavimore/display/game/board/base/HexDisplay.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "engine/assets/AssetStore.h"
#include "engine/displaylist/DisplayObjectContainer.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/Error.h"
#include "runtime/error/RangeError.h"
#include "tavimore/display/components/FixedSizeSprite.h"
#include "tavimore/display/game/board/BoardTextures.h"
#include "tavimore/display/game/board/HexSize.h"
#include "tavimore/display/game/board/base/fleet/FleetDisplay.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/population/PopulationType.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::display::game::board::base {

ORVIK_DEFINE_CLASS(HexDisplay, "com.veltrane.display.game.board.base::HexDisplay",
                   components::MultiQuadBatchDisplayObjectContainer)

using engine::displaylist::Image;
using engine::displaylist::ImagePtr;
using engine::render::BlendMode;
using engine::render::TextureSmoothing;
using runtime::geom::Point;

namespace {

// The arguments are checked before the generator is seeded, so that a bad
// count is reported as such.
int32_t checkedPlanetCount(int32_t planetCount, const std::shared_ptr<const engine::assets::AssetStore>& assets) {
    if (planetCount < 0 || planetCount > HexDisplay::MAX_PLANETS) {
        throw runtime::error::ArgumentError("planet count must be between [0, 5]");
    }
    if (!assets) {
        throw runtime::error::ArgumentError("assetManager must not be null");
    }
    return planetCount;
}

// (11 × number) XOR (planets + 1), in 32 bits. Only a sector number no
// catalogue holds could make that 0, which the generator refuses: 1 then.
double seedFor(int32_t uniqueID, int32_t planetCount) {
    // Sector 101 with 2 planets gives 1111 XOR 3, which is 1108. The unsigned arithmetic wraps on
    // large or negative numbers instead of overflowing.
    const uint32_t seed = (11u * static_cast<uint32_t>(uniqueID)) ^ static_cast<uint32_t>(planetCount + 1);
    return seed == 0 ? 1 : static_cast<double>(seed);
}

// The spots from the last to the first, shuffled as the foundation
// library shuffles a list (CollectionUtil::shuffle): from the end, swap
// i - 1 with (next unsigned mod i), so six spots take five draws.
void appendShuffled(const HexSize::Points& spots, orvik::random::Random& random, std::vector<Point>& out) {
    // The number of draws must stay fixed: the two calls in the constructor use ten, and whatever
    // draws from the generator later continues from there. One draw more or less would change
    // those looks as well as the layout.
    std::array<size_t, 6> order{5, 4, 3, 2, 1, 0};
    for (size_t i = order.size(); i >= 2; --i) {
        // The remainder can be i - 1 itself, in which case the entry stays where it is.
        std::swap(order[i - 1], order[random.nextUnsignedInteger() % i]);
    }
    for (size_t index : order) {
        out.push_back(spots[index]);
    }
}

}  // namespace

// The seed is computed from the member _assetManager, since the parameter has already been moved
// from. This relies on _assetManager being declared before _random.
HexDisplay::HexDisplay(const HexSize& size, int32_t uniqueID, int32_t planetCount,
                       std::shared_ptr<const engine::assets::AssetStore> assetManager)
    : _size(&size),
      _uniqueID(uniqueID),
      _assetManager(std::move(assetManager)),
      _random(seedFor(uniqueID, checkedPlanetCount(planetCount, _assetManager))),
      _upperLayerBatch(std::make_unique<components::MultiQuadBatch>()),
      _uiLayerBatch(std::make_unique<components::MultiQuadBatch>()) {
    _freeOffsets.reserve(12);
    // The side spots go in first so that the corner spots lie at the end, where spots are taken.
    // Swapping the two calls would put planets on side spots and alter the layout of every sector.
    appendShuffled(size.secondaryOffsets, _random, _freeOffsets);
    appendShuffled(size.primaryOffsets, _random, _freeOffsets);
    _specialFleetLocation.setTo(size.width / 2, size.height / 2);
    // With 2 planets, three corner spots are used up here, orbital included, and 9 spots stay
    // free: six side spots, then three corner spots. Even 5 planets and the orbital fit on the six
    // corners.
    for (int32_t i = 0; i < planetCount; ++i) {
        _planetOffsets.push_back(_freeOffsets.back());
        _freeOffsets.pop_back();
    }
    // The orbital's spot is set aside whether or not an orbital is ever added, so addOrbital never
    // competes with fleet markers.
    _orbitalOffset = _freeOffsets.back();
    _freeOffsets.pop_back();
}

HexDisplay::~HexDisplay() = default;

void HexDisplay::initializeTile() {
    if (_initialized) {
        throw runtime::error::Error("the tile is initialized once");
    }
    // Set before any hook runs, so a tile whose hook threw halfway cannot be initialized again and
    // end up with doubled children.
    _initialized = true;
    // The hundreds select the family of drawings and the last two digits the drawing: sector 204
    // is number 4 of group 2. Adding 100 before the second remainder keeps the number within 0 to
    // 99 for a negative sector too, so it can serve as an index.
    const int32_t group = _uniqueID / 100;
    const int32_t number = ((_uniqueID % 100) + 100) % 100;
    const auto nebulae = BoardTextures::family(assets(), NEBULA_TEXTURES + std::to_string(group));
    const auto count = static_cast<int32_t>(nebulae.size());
    // With 9 drawings, sector number 12 uses drawing 3 and, being past the last drawing, is also
    // mirrored and turned a quarter below.
    _nebulaImage = std::make_shared<Image>(nebulae[static_cast<size_t>(number % count)]);
    // The pivot is in the texture's own units and marks its middle, so the scaling, mirroring and
    // rotation that follow leave the nebula centred on the hexagon.
    _nebulaImage->setPivotX(_nebulaImage->texture()->width() / 2);
    _nebulaImage->setPivotY(_nebulaImage->texture()->height() / 2);
    _nebulaImage->setPosition(_size->width / 2, _size->height / 2);
    // Makes the drawing 1.9 edge lengths wide whatever its texture's size: 285 units inside the
    // 300 of a Normal hexagon.
    _nebulaImage->setScale(1.9 * _size->edgeLength / _nebulaImage->texture()->width());
    if (number >= count) {
        // More sectors than drawings: the later ones show a drawing turned over.
        _nebulaImage->setScaleX(-_nebulaImage->scaleX());
        _nebulaImage->setRotation(std::numbers::pi / 2);
    }
    _nebulaImage->setBlendMode(BlendMode::Add);
    addChild(_nebulaImage);

    _discovery = createDiscovery();
    for (const ImagePtr& image : {_discovery.frame, _discovery.discovery}) {
        addChild(image);
    }
    _influence = createInfluence();
    for (const ImagePtr& image : {_influence.frame, _influence.background, _influence.symbol, _influence.change}) {
        addChild(image);
    }
    _victoryPoint = createVP();
    // Checked before the corner's images become children and before the first value is shown, so a
    // subclass with too few digits fails while the tile is being built.
    if (_victoryPoint.digitTextures.size() < 5) {
        throw runtime::error::ArgumentError("the victory point corner needs at least five digits");
    }
    for (const ImagePtr& image : {_victoryPoint.frame, _victoryPoint.background, _victoryPoint.digit,
                                  _victoryPoint.artifact, _victoryPoint.monolith}) {
        addChild(image);
    }
    _monolithLocation = _victoryPoint.monolithLocation;

    // The first marks come last because the images they concern exist only once all three corner
    // hooks have returned.
    setInfluenceChangeFrameVisible(false);
    setArtifactVisible(false);
    setMonolithVisible(false);
    setInfluenceSymbol(nullptr);
    setDiscoveryVisible(false);
    setVictoryPoints(1);
}

// The pivot is given in unscaled texture units, so the chosen point of the image lands on (x, y)
// at any scale.
ImagePtr HexDisplay::cornerImage(const char* texture, Pivot pivot, double x, double y, double scale) const {
    auto image = std::make_shared<Image>(BoardTextures::texture(assets(), texture));
    const double w = image->texture()->width();
    const double h = image->texture()->height();
    switch (pivot) {
        case Pivot::TopLeft:
            break;
        case Pivot::Centre:
            image->setPivotX(w / 2);
            image->setPivotY(h / 2);
            break;
        case Pivot::BottomLeft:
            image->setPivotY(h);
            break;
        case Pivot::BottomRight:
            image->setPivotX(w);
            image->setPivotY(h);
            break;
    }
    image->setPosition(x, y);
    if (scale != 1) {
        image->setScale(scale);
    }
    return image;
}

std::shared_ptr<planet::PlanetDisplay> HexDisplay::addPlanet(
    const std::shared_ptr<model::ResourceType>& type, const model::population::PopulationType& firstSpot,
    const std::shared_ptr<model::population::PopulationType>& secondSpot) {
    // The count of planets added so far doubles as the next index, so the n-th planet always gets
    // the n-th reserved spot.
    const size_t index = _planetDisplays.size();
    if (index >= _planetOffsets.size()) {
        throw runtime::error::Error(
            "planet limit for this hex exceeded (max. planets: " + std::to_string(_planetOffsets.size()) + ")");
    }
    std::shared_ptr<planet::PlanetDisplay> planet = createPlanet(type, firstSpot, secondSpot);
    const Point& spot = _planetOffsets[index];
    // Spots are relative to the hexagon's centre but children are placed from the top-left of its
    // box, hence the added halves. On a Normal tile the corner spot (90, 0) becomes (240, 129.9).
    placeCentred(*planet, _size->width / 2 + spot.x, _size->height / 2 + spot.y);
    planet->setBatchingDisabled(_batchingDisabled);
    _planetDisplays.push_back(planet);
    addChild(planet);
    return planet;
}

const std::shared_ptr<planet::PlanetDisplay>& HexDisplay::getPlanetDisplayAt(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= _planetDisplays.size()) {
        throw runtime::error::RangeError("no planet " + std::to_string(index) + " on this hex");
    }
    return _planetDisplays[static_cast<size_t>(index)];
}

std::shared_ptr<planet::PlanetDisplay> HexDisplay::addOrbital() {
    // onRemovedFromParent clears _orbitalDisplay, so once the orbital has been removed a new one
    // may be added; it goes to the same _orbitalOffset.
    if (_orbitalDisplay) {
        throw runtime::error::Error("orbital limit for this hex exceeded (max. orbitals: 1)");
    }
    std::shared_ptr<planet::PlanetDisplay> orbital = createOrbital();
    placeCentred(*orbital, _size->width / 2 + _orbitalOffset.x, _size->height / 2 + _orbitalOffset.y);
    // A stand-alone tile draws its orbital whole, as it draws its planets.
    orbital->setBatchingDisabled(_batchingDisabled);
    _orbitalDisplay = orbital;
    addChild(orbital);
    return orbital;
}

// Measures the display in its own space and pivots on the middle of those bounds, so the content
// is centred on (x, y) even when it does not start at (0, 0). The content must therefore be
// complete before the call.
void HexDisplay::placeCentred(engine::displaylist::DisplayObject& display, double x, double y) const {
    runtime::geom::Rectangle bounds = display.getBounds(&display);
    display.setPivotX(bounds.x + bounds.width / 2);
    display.setPivotY(bounds.y + bounds.height / 2);
    display.setPosition(x, y);
}

// The reference points into the list of free spots, so copy the point before adding or removing a
// fleet marker.
const Point& HexDisplay::nextFreeOffset() const {
    if (_freeOffsets.empty()) {
        throw runtime::error::Error("no free spots left on this hex");
    }
    return _freeOffsets.back();
}

// Covers all the spots reserved by the constructor, including those whose planet has not been
// added yet, unlike getPlanetDisplayAt.
const Point& HexDisplay::planetOffset(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= _planetOffsets.size()) {
        throw runtime::error::RangeError("no planet spot " + std::to_string(index) + " on this hex");
    }
    return _planetOffsets[static_cast<size_t>(index)];
}

// The reference lives in the species' map entry and ends with it when the marker is removed.
const Point& HexDisplay::fleetOffset(const model::Species& species) const {
    auto found = _fleetData.find(species.index());
    if (found == _fleetData.end()) {
        throw runtime::error::RangeError("no fleet marker of " + species.value() + " on this hex");
    }
    return found->second.offset;
}

std::shared_ptr<fleet::FleetDisplay> HexDisplay::addFleetDisplay(const model::Species& species,
                                                                 const std::shared_ptr<model::ship::ShipType>& shipType,
                                                                 int32_t count) {
    // A species keeps one marker: a second one replaces the first on its spot.
    auto old = _fleetData.find(species.index());
    if (old != _fleetData.end()) {
        // A copy of the pointer is needed: the removal reaches onRemovedFromParent, which erases
        // the map entry while the marker still has to be disposed of. The same step puts the old
        // spot at the end of the free list, where the new marker picks it up.
        std::shared_ptr<fleet::FleetDisplay> replaced = old->second.display;
        removeChild(replaced);
        replaced->dispose();
    }
    // Tested after the old marker has gone, so a replacement succeeds even on a full tile.
    if (_freeOffsets.empty()) {
        throw runtime::error::Error("no free spots left on this hex");
    }
    std::shared_ptr<fleet::FleetDisplay> marker = createFleetDisplay(species, shipType);
    const Point spot = _freeOffsets.back();
    _freeOffsets.pop_back();
    // The spot is stored with the marker so that onRemovedFromParent can return exactly this one.
    _fleetData[species.index()] = FleetData{marker, spot};
    marker->setCount(count);
    addChild(marker);
    // Measured only after the count is set, so the pivot fits what the marker shows. Pivot and
    // position are cut to whole units: the Normal side spot (50.6, 29.2) gives (200, 159) rather
    // than (200.6, 159.1).
    runtime::geom::Rectangle bounds = marker->getBounds(marker.get());
    marker->setPivotX(std::trunc(bounds.x + bounds.width / 2));
    marker->setPivotY(std::trunc(bounds.y + bounds.height / 2));
    marker->setPosition(std::trunc(_size->width / 2 + spot.x), std::trunc(_size->height / 2 + spot.y));
    return marker;
}

std::shared_ptr<fleet::FleetDisplay> HexDisplay::getFleetDisplay(const model::Species& species) const {
    auto found = _fleetData.find(species.index());
    return found == _fleetData.end() ? nullptr : found->second.display;
}

void HexDisplay::setAncientFleet(int32_t count) {
    if (count == 0) {
        replaceSpecialFleet(nullptr);
        return;
    }
    // The new marker is made and filled in before the current one is touched, so a hook that
    // throws leaves the tile unchanged, and replaceSpecialFleet measures the finished marker.
    std::shared_ptr<fleet::FleetDisplay> marker = createAncientFleetDisplay();
    marker->setCount(count);
    marker->setAncientCruiser();
    replaceSpecialFleet(std::move(marker));
}

void HexDisplay::setGCDSFleet() {
    std::shared_ptr<fleet::FleetDisplay> marker = createGCDSFleetDisplay();
    marker->setCount(1);
    marker->setGCDS();
    replaceSpecialFleet(std::move(marker));
}

void HexDisplay::replaceSpecialFleet(std::shared_ptr<fleet::FleetDisplay> display) {
    if (_specialFleet) {
        // The member is emptied before the child is removed, so onRemovedFromParent finds no
        // special fleet to clear, and the local pointer keeps the old marker alive until it is
        // disposed of.
        std::shared_ptr<fleet::FleetDisplay> old = std::move(_specialFleet);
        _specialFleet.reset();
        removeChild(old);
        old->dispose();
    }
    if (!display) {
        return;
    }
    _specialFleet = std::move(display);
    addChild(_specialFleet);
    runtime::geom::Rectangle bounds = _specialFleet->getBounds(_specialFleet.get());
    _specialFleet->setPivotX(std::trunc(bounds.x + bounds.width / 2));
    _specialFleet->setPivotY(std::trunc(bounds.y + bounds.height / 2));
    // The special fleet stands at the hexagon's centre and uses none of the free spots; for Normal
    // the centre (150, 129.9) is cut to (150, 129).
    _specialFleet->setPosition(std::trunc(_specialFleetLocation.x), std::trunc(_specialFleetLocation.y));
}

std::shared_ptr<components::WormholeImage> HexDisplay::addWormholeImage(const model::board::HexDirection& direction) {
    auto& slot = _wormholeImages.at(static_cast<size_t>(direction.index()));
    if (slot) {
        throw runtime::error::ArgumentError("wormhole for direction " + direction.value() + " already added");
    }
    std::shared_ptr<components::WormholeImage> wormhole = createWormhole();
    // Top edge on the hexagon's side, hanging inwards once turned to the direction.
    wormhole->setPivotX(wormhole->texture()->width() / 2);
    // Dividing by the scale converts half the hexagon's height into texture units. At a scale of
    // 0.5 a Normal tile gets a pivot of 259.8, which is drawn as 129.9, the distance from centre
    // to side.
    wormhole->setPivotY(_size->height / 2 / wormhole->scaleY());
    wormhole->setPosition(_size->width / 2, _size->height / 2);
    // Position and pivot both lie at the hexagon's centre, so the rotation swings the image round
    // to the chosen side.
    wormhole->setRotation(direction.angle);
    wormhole->setBlendMode(BlendMode::Add);
    slot = wormhole;
    addChild(wormhole);
    return wormhole;
}

std::shared_ptr<components::WormholeImage> HexDisplay::getWormholeImage(
    const model::board::HexDirection& direction) const {
    // Null when the direction has no wormhole or its image has been removed.
    return _wormholeImages.at(static_cast<size_t>(direction.index()));
}

void HexDisplay::onRemovedFromParent(engine::notice::Notice& notice) {
    MultiQuadBatchDisplayObjectContainer::onRemovedFromParent(notice);
    // The notice's target is compared by address with the displays kept here. A target that
    // matches none of them leaves every record as it is.
    const engine::notice::NoticeDispatcher* left = notice.target();
    for (auto it = _fleetData.begin(); it != _fleetData.end(); ++it) {
        if (it->second.display.get() == left) {
            // The spot is copied out before the erase destroys it. Returning straight afterwards
            // matters too, as the erased iterator must not be advanced.
            _freeOffsets.push_back(it->second.offset);
            _fleetData.erase(it);
            return;
        }
    }
    for (auto& wormhole : _wormholeImages) {
        if (wormhole && wormhole.get() == left) {
            wormhole.reset();
            return;
        }
    }
    if (_orbitalDisplay && _orbitalDisplay.get() == left) {
        _orbitalDisplay.reset();
    } else if (_specialFleet && _specialFleet.get() == left) {
        _specialFleet.reset();
    }
}

runtime::geom::Rectangle HexDisplay::getBounds(const DisplayObject* targetSpace) const {
    runtime::geom::Rectangle result;
    return components::FixedSizeSprite::fixedSizeBounds(*this, _size->width, _size->height, targetSpace, result);
}

void HexDisplay::dispose() {
    // Taken out first: removing the children below invalidates, which must not reach them.
    std::unique_ptr<components::MultiQuadBatch> upper = std::move(_upperLayerBatch);
    std::unique_ptr<components::MultiQuadBatch> ui = std::move(_uiLayerBatch);
    // Both batches are created together and taken out together, so testing one is enough. A second
    // dispose finds neither and goes straight to the base class; the batch getters return null
    // from here on.
    if (upper) {
        upper->dispose();
        ui->dispose();
    }
    MultiQuadBatchDisplayObjectContainer::dispose();
}

// This and the other hooks below throw when a subclass does not override them, and also when they
// are called while this class's own constructor is running.
std::shared_ptr<fleet::FleetDisplay> HexDisplay::createAncientFleetDisplay() {
    throw runtime::error::Error("abstract method");
}

std::shared_ptr<fleet::FleetDisplay> HexDisplay::createGCDSFleetDisplay() {
    throw runtime::error::Error("abstract method");
}

// addFleetDisplay calls this before it takes a spot, so a throw here costs the tile none of its
// free spots.
std::shared_ptr<fleet::FleetDisplay> HexDisplay::createFleetDisplay(const model::Species&,
                                                                    const std::shared_ptr<model::ship::ShipType>&) {
    throw runtime::error::Error("abstract method");
}

// addPlanet passes a null type or second spot straight through, so an override must accept both.
// Its result is measured before it becomes a child.
std::shared_ptr<planet::PlanetDisplay> HexDisplay::createPlanet(
    const std::shared_ptr<model::ResourceType>&, const model::population::PopulationType&,
    const std::shared_ptr<model::population::PopulationType>&) {
    throw runtime::error::Error("abstract method");
}

std::shared_ptr<planet::PlanetDisplay> HexDisplay::createOrbital() { throw runtime::error::Error("abstract method"); }

// An override has to fill every image, since initializeTile adds each one as a child, and supply
// at least five digit textures.
HexDisplay::VictoryPointCorner HexDisplay::createVP() { throw runtime::error::Error("abstract method"); }

HexDisplay::InfluenceCorner HexDisplay::createInfluence() { throw runtime::error::Error("abstract method"); }

HexDisplay::DiscoveryCorner HexDisplay::createDiscovery() { throw runtime::error::Error("abstract method"); }

// The result needs its texture and a vertical scale other than 0, because addWormholeImage divides
// by that scale.
std::shared_ptr<components::WormholeImage> HexDisplay::createWormhole() {
    throw runtime::error::Error("abstract method");
}

}  // namespace tavimore::display::game::board::base
