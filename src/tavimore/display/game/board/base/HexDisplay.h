#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/displaylist/Image.h"
#include "orvik/random/Random.h"
#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"
#include "tavimore/display/components/MultiQuadBatch.h"
#include "tavimore/display/components/MultiQuadBatchDisplayObjectContainer.h"
#include "tavimore/display/components/WormholeImage.h"
#include "tavimore/display/game/board/base/planet/PlanetDisplay.h"

namespace engine::assets {
class AssetStore;
}
namespace tavimore::model {
class ResourceType;
class Species;
}  // namespace tavimore::model
namespace tavimore::model::board {
class HexDirection;
}
namespace tavimore::model::population {
class PopulationType;
}
namespace tavimore::model::ship {
class ShipType;
}

namespace tavimore::display::game::board {
class HexSize;
}
namespace tavimore::display::game::board::base::fleet {
class FleetDisplay;
}

namespace tavimore::display::game::board::base {

// One sector tile of the board: a nebula, the sector's planets and
// orbital, a fleet marker per species present, the special fleet (the
// ancients or the galactic centre's defence), wormholes on its sides and
// marks on three corners of its frame (discovery; influence owner and
// change; victory points with artifact and monolith). It never reads the
// game model: its owner pushes every value.
//
// Layout: a generator seeded from the sector number and planet count
// shuffles the six side spots, then the six corner spots, into the free
// spots; planets take the last ones (always corner spots), the orbital the
// next, fleet markers the rest (spots are taken from and returned to the
// end). Planet and orbital displays draw their looks from the same
// generator, so the normal and the small display of a sector agree.
//
// Inside a hex layer the display draws nothing itself: it sorts its still
// content into three batches (`batch`, the base; `uiLayerBatch`;
// `upperLayerBatch`) that the layer merges for all hexes, and the layer
// draws the moving planet surfaces and colony ships through
// `renderPlanets` (or `renderPlanetParts`). With `batchingDisabled` (set
// before adding planets) it is a plain container drawing its children.
//
// The size's art comes from a subclass through nine create-hooks (each
// Error "abstract method" here). Since a constructor's virtual calls do
// not reach a subclass, the subclass's constructor finishes the tile with
// `initializeTile` (nebula and the three corners, in that order).
//
// Sources: HexDisplay.cpp (layout and content), HexDisplayMarks.cpp (the
// corner marks), HexDisplayDrawing.cpp (batches, drawing, hit tests).
class HexDisplay : public components::MultiQuadBatchDisplayObjectContainer {
    ORVIK_CLASS(HexDisplay)
public:
    static constexpr int32_t MAX_PLANETS = 5;
    static constexpr const char* NEBULA_TEXTURES = "board/nebula/";
    static constexpr const char* INFLUENCE_SYMBOL_TEXTURES = "board/influence/symbols/";

    // `uniqueID` is the sector number, `planetCount` its planets (the
    // orbital included). Argument errors: "planet count must be between [0, 5]",
    // "assetManager must not be null".
    HexDisplay(const HexSize& size, int32_t uniqueID, int32_t planetCount,
               std::shared_ptr<const engine::assets::AssetStore> assetManager);
    ~HexDisplay() override;

    const HexSize& size() const noexcept { return *_size; }
    int32_t uniqueID() const noexcept { return _uniqueID; }
    int32_t col() const noexcept { return _col; }
    void setCol(int32_t col) noexcept { _col = col; }
    int32_t row() const noexcept { return _row; }
    void setRow(int32_t row) noexcept { _row = row; }
    bool batchingDisabled() const noexcept { return _batchingDisabled; }
    void setBatchingDisabled(bool value) noexcept { _batchingDisabled = value; }
    // Whether the base batch holds the nebula (true at first): a layer that
    // gathers all its tiles' nebulae itself turns it off.
    bool nebulaBatched() const noexcept { return _nebulaBatched; }
    void setNebulaBatched(bool value);

    // Content. Each returns the display it made.
    // The planet on the next reserved spot; a planet past them is the Error
    // "planet limit for this hex exceeded (max. planets: <n>)". A null type
    // accepts every resource; a null second type: one population place.
    std::shared_ptr<planet::PlanetDisplay> addPlanet(
        const std::shared_ptr<model::ResourceType>& type, const model::population::PopulationType& firstSpot,
        const std::shared_ptr<model::population::PopulationType>& secondSpot = nullptr);
    // A range error for an index outside the planets added.
    const std::shared_ptr<planet::PlanetDisplay>& getPlanetDisplayAt(int32_t index) const;
    // A second one is the Error "orbital limit for this hex exceeded (max. orbitals: 1)".
    std::shared_ptr<planet::PlanetDisplay> addOrbital();
    const std::shared_ptr<planet::PlanetDisplay>& getOrbital() const noexcept { return _orbitalDisplay; }
    // On the last free spot; none left is the Error "no free spots left on
    // this hex". The caller adds a marker only for a species without one.
    std::shared_ptr<fleet::FleetDisplay> addFleetDisplay(const model::Species& species,
                                                         const std::shared_ptr<model::ship::ShipType>& shipType,
                                                         int32_t count);
    std::shared_ptr<fleet::FleetDisplay> getFleetDisplay(const model::Species& species) const;
    // 0 removes the special marker; any other count replaces it with the ancients'.
    void setAncientFleet(int32_t count);
    // Replaces the special marker with the galactic centre defence's.
    void setGCDSFleet();
    const std::shared_ptr<fleet::FleetDisplay>& specialFleet() const noexcept { return _specialFleet; }
    // Hangs inwards from the side facing the direction, drawn additively; a
    // second one for a direction is the argument error
    // "wormhole for direction <name> already added".
    std::shared_ptr<components::WormholeImage> addWormholeImage(const model::board::HexDirection& direction);
    std::shared_ptr<components::WormholeImage> getWormholeImage(const model::board::HexDirection& direction) const;

    // Marks; each invalidates when it changes what is shown.
    void setDiscoveryVisible(bool visible);
    // The owner's disc (tinted with its colour) and symbol; null hides them.
    void setInfluenceSymbol(const std::shared_ptr<model::Species>& species);
    void setInfluenceChangeFrameVisible(bool visible);
    void setArtifactVisible(bool visible);
    void setMonolithVisible(bool visible);
    // A value without a digit texture is a range error.
    void setVictoryPoints(int32_t value);
    int32_t victoryPoints() const noexcept { return _victoryPoints; }

    int32_t planetCount() const noexcept { return static_cast<int32_t>(_planetDisplays.size()); }
    int32_t fleetCount() const noexcept { return static_cast<int32_t>(_fleetData.size()); }
    int32_t freeSpotCount() const noexcept { return static_cast<int32_t>(_freeOffsets.size()); }
    int32_t reservedPlanetSpots() const noexcept { return static_cast<int32_t>(_planetOffsets.size()); }
    // The spot the next fleet marker takes (the Error "no free spots left on this hex" without one).
    const runtime::geom::Point& nextFreeOffset() const;
    const runtime::geom::Point& orbitalOffset() const noexcept { return _orbitalOffset; }
    void setOrbitalOffset(const runtime::geom::Point& offset) noexcept { _orbitalOffset.setTo(offset.x, offset.y); }
    // A range error for an index outside the reserved planet spots.
    const runtime::geom::Point& planetOffset(int32_t index) const;
    // The spot a species' marker stands on; a range error without a marker.
    const runtime::geom::Point& fleetOffset(const model::Species& species) const;
    // The bottom centre of the monolith mark, in this display's space.
    const runtime::geom::Point& monolithLocation() const noexcept { return _monolithLocation; }

    // Hit tests on points of this display's space, by the children's bounds.
    // -1 without a planet there (the orbital is not tested).
    int32_t planetIndexForLocation(double x, double y) const;
    bool isOrbitalForLocation(double x, double y) const;
    // The marker of the lowest species index that holds the point, or null.
    std::shared_ptr<model::Species> fleetSpeciesForLocation(double x, double y) const;
    bool isSpecialFleetForLocation(double x, double y) const;

    components::MultiQuadBatch* upperLayerBatch() const noexcept { return _upperLayerBatch.get(); }
    components::MultiQuadBatch* uiLayerBatch() const noexcept { return _uiLayerBatch.get(); }

    // The planets, then the orbital, each in its own transformation and
    // blend mode at parentAlpha × this alpha, skipping those below the
    // overlay unless `belowOverlay` and those above it unless `aboveOverlay`.
    // The render state's matrix is this display's (the layer pushed it).
    void renderPlanets(engine::render::RenderState& state, double parentAlpha, bool belowOverlay, bool aboveOverlay);
    // The same for one run of the moving half (PlanetDisplay::MovingPart),
    // for a layer that draws each run for all its hexes in turn.
    void renderPlanetParts(engine::render::RenderState& state, double parentAlpha, bool belowOverlay, bool aboveOverlay,
                           planet::PlanetDisplay::MovingPart part);

    void invalidateContents() override;
    // Batched: validates when needed and draws nothing (the layer draws the
    // batches); with batching disabled: the children in order.
    void render(engine::render::RenderState& state, double parentAlpha) override;
    // Always exactly the hexagon's box (0, 0, width, height), by the fixed-size bounds rule.
    runtime::geom::Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void dispose() override;

    const engine::displaylist::ImagePtr& nebulaImage() const noexcept { return _nebulaImage; }
    const engine::displaylist::ImagePtr& victoryPointDigitImage() const noexcept { return _victoryPoint.digit; }

protected:
    struct DiscoveryCorner {
        engine::displaylist::ImagePtr frame;
        engine::displaylist::ImagePtr discovery;
    };
    struct InfluenceCorner {
        engine::displaylist::ImagePtr frame;
        engine::displaylist::ImagePtr background;
        engine::displaylist::ImagePtr symbol;
        engine::displaylist::ImagePtr change;
    };
    struct VictoryPointCorner {
        engine::displaylist::ImagePtr frame;
        engine::displaylist::ImagePtr background;
        engine::displaylist::ImagePtr digit;
        // Entry v shows the value v (at least five entries).
        std::vector<engine::texture::TexturePtr> digitTextures;
        engine::displaylist::ImagePtr artifact;
        engine::displaylist::ImagePtr monolith;
        runtime::geom::Point monolithLocation;
    };
    enum class Pivot { TopLeft, Centre, BottomLeft, BottomRight };

    // The nebula, then the corners (createDiscovery, createInfluence,
    // createVP, children in that order), then the first marks: nothing shown
    // but the victory points, at 1. Called once, by the subclass's constructor.
    void initializeTile();

    virtual std::shared_ptr<fleet::FleetDisplay> createAncientFleetDisplay();
    virtual std::shared_ptr<fleet::FleetDisplay> createGCDSFleetDisplay();
    virtual std::shared_ptr<fleet::FleetDisplay> createFleetDisplay(
        const model::Species& species, const std::shared_ptr<model::ship::ShipType>& shipType);
    virtual std::shared_ptr<planet::PlanetDisplay> createPlanet(
        const std::shared_ptr<model::ResourceType>& type, const model::population::PopulationType& firstSpot,
        const std::shared_ptr<model::population::PopulationType>& secondSpot);
    virtual std::shared_ptr<planet::PlanetDisplay> createOrbital();
    virtual VictoryPointCorner createVP();
    virtual InfluenceCorner createInfluence();
    virtual DiscoveryCorner createDiscovery();
    virtual std::shared_ptr<components::WormholeImage> createWormhole();

    const engine::assets::AssetStore& assets() const noexcept { return *_assetManager; }
    const std::shared_ptr<const engine::assets::AssetStore>& assetManager() const noexcept { return _assetManager; }
    orvik::random::Random& random() noexcept { return _random; }
    // An image of the named texture with its pivot at that point of it,
    // placed at (x, y), at a uniform scale.
    engine::displaylist::ImagePtr cornerImage(const char* texture, Pivot pivot, double x, double y,
                                              double scale = 1) const;

    void batchContents(components::MultiQuadBatch& batch) override;
    void onRemovedFromParent(engine::notice::Notice& notice) override;

private:
    struct FleetData {
        std::shared_ptr<fleet::FleetDisplay> display;
        runtime::geom::Point offset;
    };

    void replaceSpecialFleet(std::shared_ptr<fleet::FleetDisplay> display);
    void placeCentred(engine::displaylist::DisplayObject& display, double x, double y) const;
    template <class Draw>
    void forEachPlanetToDraw(bool belowOverlay, bool aboveOverlay, Draw&& draw);
    static bool holds(const engine::displaylist::DisplayObject* child, const HexDisplay& hex, double x, double y);

    const HexSize* _size;
    int32_t _uniqueID;
    std::shared_ptr<const engine::assets::AssetStore> _assetManager;
    orvik::random::Random _random;
    int32_t _col = 0;
    int32_t _row = 0;
    bool _batchingDisabled = false;
    bool _nebulaBatched = true;
    bool _initialized = false;
    std::unique_ptr<components::MultiQuadBatch> _upperLayerBatch;
    std::unique_ptr<components::MultiQuadBatch> _uiLayerBatch;
    std::vector<runtime::geom::Point> _freeOffsets;
    std::vector<runtime::geom::Point> _planetOffsets;
    runtime::geom::Point _orbitalOffset;
    runtime::geom::Point _specialFleetLocation;
    // By species index: a defined order for batching and hit tests.
    std::map<int32_t, FleetData> _fleetData;
    std::shared_ptr<fleet::FleetDisplay> _specialFleet;
    std::vector<std::shared_ptr<planet::PlanetDisplay>> _planetDisplays;
    std::shared_ptr<planet::PlanetDisplay> _orbitalDisplay;
    // By HexDirection index.
    std::array<std::shared_ptr<components::WormholeImage>, 6> _wormholeImages;
    engine::displaylist::ImagePtr _nebulaImage;
    DiscoveryCorner _discovery;
    InfluenceCorner _influence;
    VictoryPointCorner _victoryPoint;
    bool _influenceShown = true;
    int32_t _victoryPoints = -1;
    runtime::geom::Point _monolithLocation;
};

using HexDisplayPtr = std::shared_ptr<HexDisplay>;

}  // namespace tavimore::display::game::board::base
