/*
 * Answers questions about a cell's place and its neighbours, and changes what stands on the board
 * around it. A neighbour lookup adds a direction's steps to the position and asks the board, so a
 * cell that has left its board has no neighbours. The lookups then return null or zero, while
 * setHexModelForDirection and a tile change in setSector throw before they alter anything. The
 * field table at the end describes how a cell is stored, read and compared.
 */
#include "tavimore/model/board/HexModel.h"

#include <cmath>
#include <cstdlib>

#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/board/HexModelType.h"
#include "tavimore/model/board/sector/Sector.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/UninitializedError.h"

namespace tavimore::model::board {

using orvik::object::ObjectUtil;
using runtime::Value;

ORVIK_DEFINE_CLASS(HexModel, "com.veltrane.model.board::HexModel", runtime::Object,
                   .implements<orvik::object::Serializable>()
                       .implements<orvik::object::Hashable>()
                       .implements<orvik::object::Equalable>())

namespace {
constexpr int64_t kRowFactor = 10000;

// The 32-bit cut of a whole 64-bit result.
int32_t cut(int64_t v) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}
}  // namespace

HexModel::HexModel(std::shared_ptr<HexModelType> hexModelType) : _hexModelType(std::move(hexModelType)) {}

int32_t HexModel::distanceBetweenHexModels(const HexModel& a, const HexModel& b) {
    int64_t c1 = a._column, r1 = a._row, c2 = b._column, r2 = b._row;
    // Of the three differences the largest equals the sum of the other two, so the total is even
    // and its half is the step count. From column 0, row 0 to column 2, row -1 they are 2, 1 and
    // 1, which gives 2. The 64-bit operands keep the subtractions from overflowing.
    return cut((std::llabs(c1 - c2) + std::llabs((c1 + r1) - (c2 + r2)) + std::llabs(r1 - r2)) / 2);
}

int32_t HexModel::idxWithColumnAndRow(int32_t column, int32_t row) {
    return cut(static_cast<int64_t>(column) + static_cast<int64_t>(row) * kRowFactor);
}

// Undoes idxWithColumnAndRow for columns from -5000 to 4999, as long as the index fits 32 bits.
// Column -3, row 2 is stored as 19997; 1.9997 + 0.5 rounds down to row 2, and columnWithIdx gets
// -3 from 19997 - 20000.
int32_t HexModel::rowWithIdx(int32_t idx) {
    // The nearest integer, so that negative columns decode as well as positive ones.
    return static_cast<int32_t>(std::floor(static_cast<double>(idx) / static_cast<double>(kRowFactor) + 0.5));
}

int32_t HexModel::columnWithIdx(int32_t idx) {
    return cut(static_cast<int64_t>(idx) - static_cast<int64_t>(rowWithIdx(idx)) * kRowFactor);
}

std::shared_ptr<HexModel> HexModel::hexModelForDirection(const HexDirection& direction) const {
    auto board = _boardModel.lock();
    if (!board) return nullptr;
    return board->hexModelForRowAndColumn(cut(static_cast<int64_t>(_row) + direction.row),
                                          cut(static_cast<int64_t>(_column) + direction.col));
}

std::shared_ptr<HexDirection> HexModel::hexDirectionForHexModel(const std::shared_ptr<HexModel>& hexModel) const {
    // A missing neighbour is null too, so without this test a null argument would match the first
    // empty direction.
    if (!hexModel) return nullptr;
    for (const auto& direction : HexDirection::all()) {
        if (hexModelForDirection(*direction).get() == hexModel.get()) return direction;
    }
    return nullptr;
}

int32_t HexModel::count() const {
    int32_t n = 0;
    for (const auto& direction : HexDirection::all()) {
        if (hexModelForDirection(*direction)) ++n;
    }
    return n;
}

int32_t HexModel::countWithoutHexModelsToIgnore(const orvik::collection::TypedList<HexModel>& hexModelsToIgnore) const {
    int32_t n = 0;
    for (const auto& direction : HexDirection::all()) {
        auto neighbour = hexModelForDirection(*direction);
        if (neighbour && !hexModelsToIgnore.contains(Value(neighbour))) ++n;
    }
    return n;
}

orvik::collection::TypedListPtr<HexModel> HexModel::hexModelsWithoutHexModelsToIgnore(
    const orvik::collection::TypedListPtr<HexModel>& hexModelsToIgnore,
    orvik::collection::TypedListPtr<HexModel> result) const {
    if (!result) result = orvik::collection::TypedList<HexModel>::create();
    for (const auto& direction : HexDirection::all()) {
        auto neighbour = hexModelForDirection(*direction);
        if (!neighbour) continue;
        if (hexModelsToIgnore && hexModelsToIgnore->contains(Value(neighbour))) continue;
        result->add(neighbour);
    }
    return result;
}

std::shared_ptr<BoardModel> HexModel::requireBoard() const {
    auto board = _boardModel.lock();
    if (!board) throw runtime::error::UninitializedError("hex model is not on a board");
    return board;
}

void HexModel::setHexModelForDirection(const std::shared_ptr<HexModel>& hexModel, const HexDirection& direction) {
    // Taken first, so that a throw leaves the new cell untouched. Its position and back link are
    // then set before registering, so the board receives a cell whose idx() already names its
    // final place.
    auto board = requireBoard();
    hexModel->setRow(cut(static_cast<int64_t>(_row) + direction.row));
    hexModel->setColumn(cut(static_cast<int64_t>(_column) + direction.col));
    hexModel->setBoardModel(board);
    board->registerHexModel(hexModel);
}

void HexModel::removeHexModelForDirection(const HexDirection& direction) {
    if (auto neighbour = hexModelForDirection(direction)) neighbour->removeSelf();
}

void HexModel::removeSelf() {
    if (auto board = _boardModel.lock()) board->unregisterHexModel(selfAs<HexModel>());
    _boardModel.reset();
}

void HexModel::setSector(const std::shared_ptr<sector::Sector>& sector) {
    if (sector == _sector) return;
    // Checked after the early return, so setting the same tile is allowed without a board, and
    // before the first write, so a throw keeps the old tile.
    auto board = requireBoard();
    // Both board calls pass the present idx(), so a cell's row and column must not change while it
    // carries a tile, or the removal would name another position.
    if (_sector) board->removeSector(_sector, idx());
    _sector = sector;
    if (_sector) board->addSector(_sector, idx());
}

const orvik::record::FieldTable<HexModel>& HexModel::fields() {
    using orvik::record::FieldTable;
    static const FieldTable<HexModel> table =
        FieldTable<HexModel>()
            // The back link to the board, kept weak.
            .custom(
                "boardModel",
                [](const HexModel& h, orvik::object::ObjectOutputStream& out) {
                    out.writeObject(Value(h._boardModel.lock()), "boardModel");
                },
                [](const HexModel&, orvik::object::ObjectInputStream& in) -> FieldTable<HexModel>::Assign {
                    auto board = in.readBackLink("boardModel").cast<BoardModel>();
                    // The board read above goes into the weak link when this function runs; until
                    // then the capture holds it strongly.
                    return [board](HexModel& h) { h._boardModel = board; };
                },
                [](const HexModel&, const HexModel&) { return true; })
            .notCompared()
            .intField("row", &HexModel::_row)
            .intField("column", &HexModel::_column)
            .enumConstant("hexModelType", &HexModel::_hexModelType)
            // Stored directly: the board restores its own tile records.
            .object("sector", &HexModel::_sector);
    return table;
}

}  // namespace tavimore::model::board
