#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/Collection.h"
#include "orvik/collection/HashMap.h"
#include "orvik/collection/List.h"
#include "orvik/collection/TypedList.h"
#include "orvik/collection/TypedMap.h"
#include "orvik/object/Cloneable.h"
#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "orvik/record/Record.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace tavimore::model::board {

class HexDirection;
class HexModel;

namespace sector {
class Planet;
class PopulationPlace;
class Sector;
}  // namespace sector

// The hex board of one game: a fixed 15 x 15 grid of cell slots for columns
// and rows -7 to 7, the registered cells in registration order, the tiles laid
// on cells in the order laid, and where each tile number lies. Lookups by
// position or hex index are one slot access; anything off the grid is none.
//
// The board must be owned by a shared_ptr: registering a cell links the cell
// back to it.
//
// Stored form: "hexModels<i>_<j>" for every column slot i and row slot j
// (225 keys, i outer), "registeredHexModels", "sectors", "sectorsToHexes".
class BoardModel : public orvik::record::Record<BoardModel,
                                                runtime::Object,
                                                orvik::object::Cloneable,
                                                orvik::object::Serializable,
                                                orvik::object::Equalable> {
    ORVIK_CLASS(BoardModel)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    // Reads every key before it changes anything: a type error for a list
    // or map of another kind, or a slot holding something other than a
    // cell, leaves the board as it was.
    static const orvik::record::FieldTable<BoardModel>& fields();

    static constexpr int32_t BOARD_MAX_COLS = 15;
    static constexpr int32_t BOARD_MAX_ROWS = 15;

    BoardModel();

    // Registers a new centre cell of ring class Inner.
    void initialize();
    // Files the cell under its position and links it to this board; a range
    // error for a position off the grid. Callers register each position once.
    void registerHexModel(const std::shared_ptr<HexModel>& hexModel);
    // Empties the cell's slot, unlinks it and drops it from the registered
    // cells; the tile records are not touched.
    void unregisterHexModel(const std::shared_ptr<HexModel>& hexModel);
    // Tile records, kept by the cells' sector setter.
    void addSector(const std::shared_ptr<sector::Sector>& sector, int32_t hexIndex);
    void removeSector(const std::shared_ptr<sector::Sector>& sector, int32_t hexIndex);

    // The live lists; callers read them and don't change them.
    const orvik::collection::TypedListPtr<HexModel>& hexModels() const noexcept { return _registeredHexModels; }
    const orvik::collection::TypedListPtr<sector::Sector>& sectors() const noexcept { return _sectors; }
    // Tile number to the hex index of the cell that holds the tile (both
    // numbers); live like the lists.
    const orvik::collection::TypedMapPtr<int32_t, int32_t>& sectorsToHexes() const noexcept { return _sectorsToHexes; }

    static bool isColumnValid(int32_t column) noexcept { return column >= -7 && column <= 7; }
    static bool isRowValid(int32_t row) noexcept { return row >= -7 && row <= 7; }

    std::shared_ptr<HexModel> hexCenter() const { return hexModelForIndex(0); }
    int32_t count() const;
    int32_t countWithoutHexModelsToIgnore(const orvik::collection::TypedListPtr<HexModel>& hexModelsToIgnore) const;
    std::shared_ptr<HexModel> hexModelForRowAndColumn(int32_t row, int32_t column) const;
    std::shared_ptr<HexModel> hexModelForIndex(int32_t idx) const;
    // The cells found for the indexes, in order; null when none is found.
    orvik::collection::TypedListPtr<HexModel> hexModelsForIndexes(const orvik::collection::Collection& indexes) const;
    // The cells' hex indexes in order; null for an empty list.
    orvik::collection::ArrayListPtr hexIdxsForHexModels(const orvik::collection::TypedList<HexModel>& hexModels) const;
    // Walks distanceInHexes steps (backwards when negative); null once a step leaves the board.
    std::shared_ptr<HexModel> hexModelFromHexModelAndDirection(const std::shared_ptr<HexModel>& hexModel,
                                                               const HexDirection& hexDirection,
                                                               int32_t distanceInHexes) const;
    // One step per direction of the path, in order; null once a step leaves the board.
    std::shared_ptr<HexModel> hexModelFromHexModelAndDirectionPath(const std::shared_ptr<HexModel>& hexModel,
                                                                   const orvik::collection::TypedList<HexDirection>& path) const;
    // The cell that holds the tile; tile 1 always answers the centre cell.
    std::shared_ptr<HexModel> hexModelForSectorNumber(int32_t sectorIndex) const;
    // Null when the index is no position, and also when no tile lies at the hex index.
    std::shared_ptr<sector::Planet> findPlanet(int32_t hexIndex, int32_t planetIndex) const;
    std::shared_ptr<sector::PopulationPlace> findPopulationPlace(int32_t hexIndex, int32_t planetIndex,
                                                                 int32_t populationPlaceIndex) const;

    // New cells and new copies of every laid tile, registered and laid in
    // the source's registration order.
    runtime::ObjectPtr clone(orvik::object::CloningContext* context = nullptr) const override;

private:
    // registerHexModel for a caller that holds the board's owner already.
    void registerHexModel(const std::shared_ptr<HexModel>& hexModel, const std::shared_ptr<BoardModel>& self);

    static constexpr size_t kSlots = static_cast<size_t>(BOARD_MAX_COLS * BOARD_MAX_ROWS);
    static size_t slotFor(int32_t column, int32_t row) noexcept {
        return static_cast<size_t>(column + 7) * BOARD_MAX_ROWS + static_cast<size_t>(row + 7);
    }

    std::array<std::shared_ptr<HexModel>, kSlots> _slots;
    orvik::collection::TypedListPtr<HexModel> _registeredHexModels;
    orvik::collection::TypedListPtr<sector::Sector> _sectors;
    orvik::collection::TypedMapPtr<int32_t, int32_t> _sectorsToHexes;
};

using BoardModelPtr = std::shared_ptr<BoardModel>;

}  // namespace tavimore::model::board
