/*
 * Keeps the cells of a hex board in two forms, a slot array for access by position and a list in
 * registration order, along with the tiles and the cell index each tile number lies on.
 * Registering a cell updates both forms and links the cell to the board; tile records follow
 * through addSector and removeSector. Lookups by index, tile number or planet narrow down to
 * hexModelForRowAndColumn, which answers null off the grid or for an empty slot. Cloning builds a
 * second board through the same registration, and fields() describes how the board is stored and
 * compared.
 */
#include "tavimore/model/board/BoardModel.h"

#include <string>
#include <vector>

#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/HexModelType.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/model/board/sector/Sector.h"
#include "orvik/memory/MakeShared.h"
#include "orvik/object/CloningContext.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Number.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"

namespace tavimore::model::board {

using orvik::collection::ArrayList;
using orvik::collection::ArrayListPtr;
using orvik::collection::TypedList;
using orvik::collection::TypedListPtr;
using orvik::collection::TypedMap;
using orvik::object::ObjectUtil;
using runtime::Value;
using sector::Sector;

ORVIK_DEFINE_CLASS(BoardModel, "com.veltrane.model.board::BoardModel", runtime::Object,
                   .implements<orvik::object::Cloneable>()
                       .implements<orvik::object::Serializable>()
                       .implements<orvik::object::Equalable>())

namespace {
// The stored slot keys, made once: a board writes and reads all 225 of them.
const std::string& slotKey(int32_t i, int32_t j) {
    // Keys are laid out like the slot array, columns outer, so key and cell share the index i * 15
    // + j. The numbers in a key are slot numbers from 0 to 14, not board positions: the centre
    // cell, column 0 and row 0, is entry 7 * 15 + 7 = 112, "hexModels7_7".
    static const auto keys = [] {
        std::vector<std::string> made;
        made.reserve(static_cast<size_t>(BoardModel::BOARD_MAX_COLS * BoardModel::BOARD_MAX_ROWS));
        for (int32_t c = 0; c < BoardModel::BOARD_MAX_COLS; ++c) {
            for (int32_t r = 0; r < BoardModel::BOARD_MAX_ROWS; ++r) {
                made.push_back("hexModels" + std::to_string(c) + "_" + std::to_string(r));
            }
        }
        return made;
    }();
    return keys.at(static_cast<size_t>(i * BoardModel::BOARD_MAX_ROWS + j));
}
}  // namespace

BoardModel::BoardModel()
    : _registeredHexModels(TypedList<HexModel>::create(static_cast<int32_t>(kSlots))),
      _sectors(TypedList<Sector>::create()),
      _sectorsToHexes(TypedMap<int32_t, int32_t>::create()) {}

void BoardModel::initialize() {
    // The position has to be set before registration, which reads it to choose the slot.
    auto centre = std::make_shared<HexModel>(HexModelType::Inner());
    centre->setColumn(0);
    centre->setRow(0);
    registerHexModel(centre);
}

// Needs an existing shared owner to hand to the cell, so it can't be used from the constructor.
void BoardModel::registerHexModel(const std::shared_ptr<HexModel>& hexModel) {
    registerHexModel(hexModel, selfAs<BoardModel>());
}

void BoardModel::registerHexModel(const std::shared_ptr<HexModel>& hexModel, const std::shared_ptr<BoardModel>& self) {
    // Checked before anything changes, so a rejected cell leaves the board untouched. slotFor does
    // no check of its own: column -8 would turn into a huge unsigned index.
    if (!isColumnValid(hexModel->column()) || !isRowValid(hexModel->row())) {
        throw runtime::error::RangeError("hex position off the board: column " + std::to_string(hexModel->column()) +
                                         ", row " + std::to_string(hexModel->row()));
    }
    _registeredHexModels->add(hexModel);
    // Column 1, row -1 goes to slot 8 * 15 + 6 = 126. A second cell for the same position would
    // take over the slot while the first stayed in the list, hence the rule of registering a
    // position once.
    _slots[slotFor(hexModel->column(), hexModel->row())] = hexModel;
    hexModel->setBoardModel(self);
}

// The slot is found from the cell's present column and row, so these must still be the ones it was
// registered with; otherwise another cell's slot is emptied.
void BoardModel::unregisterHexModel(const std::shared_ptr<HexModel>& hexModel) {
    if (isColumnValid(hexModel->column()) && isRowValid(hexModel->row())) {
        _slots[slotFor(hexModel->column(), hexModel->row())].reset();
    }
    hexModel->setBoardModel(nullptr);
    _registeredHexModels->remove(Value(hexModel));
}

void BoardModel::addSector(const std::shared_ptr<Sector>& sector, int32_t hexIndex) {
    _sectors->add(sector);
    // Keyed by tile number, so a tile number can lie on one cell at a time.
    _sectorsToHexes->set(sector->sectorNumber(), hexIndex);
}

// The hex index isn't needed here, since the tile number alone identifies the map entry.
void BoardModel::removeSector(const std::shared_ptr<Sector>& sector, int32_t) {
    _sectors->remove(Value(sector));
    _sectorsToHexes->removeKey(Value(sector->sectorNumber()));
}

int32_t BoardModel::count() const { return _registeredHexModels->size(); }

// Counts the registered cells that aren't ignored instead of subtracting list sizes, so an ignored
// entry that matches no registered cell, or appears twice, doesn't lower the result. A null or
// empty list gives the full count.
int32_t BoardModel::countWithoutHexModelsToIgnore(const TypedListPtr<HexModel>& hexModelsToIgnore) const {
    if (!hexModelsToIgnore || hexModelsToIgnore->isEmpty()) return count();
    int32_t n = 0;
    for (const auto& cell : *_registeredHexModels) {
        if (!hexModelsToIgnore->contains(Value(cell))) ++n;
    }
    return n;
}

std::shared_ptr<HexModel> BoardModel::hexModelForRowAndColumn(int32_t row, int32_t column) const {
    if (!isColumnValid(column) || !isRowValid(row)) return nullptr;
    // The order of the arguments flips here: this method takes the row first, slotFor the column.
    return _slots[slotFor(column, row)];
}

std::shared_ptr<HexModel> BoardModel::hexModelForIndex(int32_t idx) const {
    return hexModelForRowAndColumn(HexModel::rowWithIdx(idx), HexModel::columnWithIdx(idx));
}

// Indexes without a cell are skipped, so the result can be shorter than the input and its
// positions need not line up with it: three indexes with the middle one off the grid give two
// cells.
TypedListPtr<HexModel> BoardModel::hexModelsForIndexes(const orvik::collection::Collection& indexes) const {
    TypedListPtr<HexModel> result;
    for (const Value& index : indexes) {
        auto cell = hexModelForIndex(runtime::Number::toInt32(index.number()));
        if (!cell) continue;
        // Created on the first hit, which is what makes the result null rather than empty when
        // nothing is found.
        if (!result) result = TypedList<HexModel>::create();
        result->add(cell);
    }
    return result;
}

// A null entry is an error rather than skipped, so a returned list has one index per input cell,
// at the same position.
ArrayListPtr BoardModel::hexIdxsForHexModels(const TypedList<HexModel>& hexModels) const {
    if (hexModels.isEmpty()) return nullptr;
    auto result = ArrayList::create(hexModels.size());
    for (const auto& cell : hexModels) {
        if (!cell) throw runtime::error::TypeError("not a hex model: null");
        result->add(Value(cell->idx()));
    }
    return result;
}

std::shared_ptr<HexModel> BoardModel::hexModelFromHexModelAndDirection(const std::shared_ptr<HexModel>& hexModel,
                                                                       const HexDirection& hexDirection,
                                                                       int32_t distanceInHexes) const {
    // A negative distance becomes a positive walk in the opposite direction: Forward with -2 takes
    // two steps Backward.
    const HexDirection& step = distanceInHexes >= 0 ? hexDirection : *hexDirection.invert();
    // Widened before negating, because the lowest int32_t has no positive counterpart in 32 bits.
    int64_t steps = distanceInHexes >= 0 ? distanceInHexes : -static_cast<int64_t>(distanceInHexes);
    std::shared_ptr<HexModel> current = hexModel;
    // Distance 0 gives back the starting cell, and a null start gives null without a step.
    for (int64_t i = 0; i < steps && current; ++i) {
        current = current->hexModelForDirection(step);
    }
    return current;
}

std::shared_ptr<HexModel> BoardModel::hexModelFromHexModelAndDirectionPath(
    const std::shared_ptr<HexModel>& hexModel, const TypedList<HexDirection>& path) const {
    std::shared_ptr<HexModel> current = hexModel;
    for (const auto& step : path) {
        // Tested before the step itself, so a null direction raises the type error only while the
        // walk is still on the board. An empty path returns the starting cell.
        if (!current) break;
        if (!step) throw runtime::error::TypeError("not a hex direction: null");
        current = current->hexModelForDirection(*step);
    }
    return current;
}

std::shared_ptr<HexModel> BoardModel::hexModelForSectorNumber(int32_t sectorIndex) const {
    // A number not on the board reads as 0.
    int32_t hexIndex = _sectorsToHexes->valueFor(sectorIndex, 0);
    // Only tile 1 lies on the centre, so 0 for any other number means "not on the board".
    if (hexIndex == 0 && sectorIndex != 1) return nullptr;
    return hexModelForIndex(hexIndex);
}

// A negative or too large planetIndex gives null instead of reaching the list, so callers may pass
// unchecked indexes.
std::shared_ptr<sector::Planet> BoardModel::findPlanet(int32_t hexIndex, int32_t planetIndex) const {
    auto cell = hexModelForIndex(hexIndex);
    if (!cell || !cell->sector()) return nullptr;
    const auto& planets = cell->sector()->planets();
    if (planetIndex < 0 || planetIndex >= planets->size()) return nullptr;
    return planets->at(planetIndex);
}

std::shared_ptr<sector::PopulationPlace> BoardModel::findPopulationPlace(int32_t hexIndex, int32_t planetIndex,
                                                                         int32_t populationPlaceIndex) const {
    // Cell, tile and planet failures all arrive here as null, leaving only the place index to
    // check.
    auto planet = findPlanet(hexIndex, planetIndex);
    if (!planet) return nullptr;
    const auto& places = planet->populationPlaces();
    if (populationPlaceIndex < 0 || populationPlaceIndex >= places->size()) return nullptr;
    return places->at(populationPlaceIndex);
}

runtime::ObjectPtr BoardModel::clone(orvik::object::CloningContext* context) const {
    auto copy = orvik::memory::makeShared<BoardModel>();
    // Recorded so that the board can also be copied through ObjectUtil::clone.
    if (context) context->registerClone(Value(self()), Value(copy));
    // Room for every cell and tile up front: each list then allocates once.
    copy->_registeredHexModels->reserveStorage(_registeredHexModels->size());
    copy->_sectors->reserveStorage(_sectors->size());
    // Each new cell takes its type, position and a cloned tile from the source; its link points to
    // the new board.
    for (int32_t i = 0; i < _registeredHexModels->size(); ++i) {
        const auto& source = ModelUtil::required(_registeredHexModels->at(i), i);
        auto cell = orvik::memory::makeShared<HexModel>(source.hexModelType());
        cell->setColumn(source.column());
        cell->setRow(source.row());
        // Must come before setSector: the cell's sector setter records the tile on its board, so
        // the cell needs its link by then. That is also how the copy's tile list and number map
        // get filled, as nothing here copies them directly.
        copy->registerHexModel(cell, copy);
        if (source.sector()) {
            cell->setSector(std::static_pointer_cast<Sector>(source.sector()->clone(context)));
        }
    }
    return copy;
}

const orvik::record::FieldTable<BoardModel>& BoardModel::fields() {
    using orvik::record::FieldTable;
    static const FieldTable<BoardModel> table =
        FieldTable<BoardModel>()
            // One cell or null per slot, column by column ("hexModel<column>_<row>").
            .custom(
                "slots",
                [](const BoardModel& b, orvik::object::ObjectOutputStream& out) {
                    // Empty slots are written too, so the reader finds all 225 keys whatever the
                    // board holds.
                    for (int32_t i = 0; i < BOARD_MAX_COLS; ++i) {
                        for (int32_t j = 0; j < BOARD_MAX_ROWS; ++j) {
                            const auto& cell = b._slots[static_cast<size_t>(i * BOARD_MAX_ROWS + j)];
                            out.writeObject(Value(cell), slotKey(i, j));
                        }
                    }
                },
                [](const BoardModel&, orvik::object::ObjectInputStream& in) -> FieldTable<BoardModel>::Assign {
                    // Read into a local array first, so a failure at a later key leaves the
                    // board's own slots alone.
                    std::array<std::shared_ptr<HexModel>, kSlots> slots;
                    for (int32_t i = 0; i < BOARD_MAX_COLS; ++i) {
                        for (int32_t j = 0; j < BOARD_MAX_ROWS; ++j) {
                            auto& cell = slots[static_cast<size_t>(i * BOARD_MAX_ROWS + j)];
                            cell = in.readObjectAs<HexModel>(slotKey(i, j));
                        }
                    }
                    // Captured by value, because the local array is gone by the time the
                    // assignment runs.
                    return [slots](BoardModel& b) { b._slots = slots; };
                },
                [](const BoardModel& a, const BoardModel& b) {
                    // Compares position by position and stops at the first difference.
                    for (size_t i = 0; i < kSlots; ++i) {
                        if (!ObjectUtil::equals(Value(a._slots[i]), Value(b._slots[i]))) return false;
                    }
                    return true;
                })
            .ownedList("registeredHexModels", &BoardModel::_registeredHexModels)
            .ownedList("sectors", &BoardModel::_sectors)
            .ownedMap("sectorsToHexes", &BoardModel::_sectorsToHexes);
    return table;
}

}  // namespace tavimore::model::board
