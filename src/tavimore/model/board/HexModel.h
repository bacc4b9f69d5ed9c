#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/Collection.h"
#include "orvik/collection/TypedList.h"
#include "orvik/object/Equalable.h"
#include "orvik/object/Hashable.h"
#include "orvik/object/Serializable.h"
#include "orvik/record/Record.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace tavimore::model::board {

class BoardModel;
class HexDirection;
class HexModelType;

namespace sector {
class Sector;
}

// One hexagonal cell of the board, at an axial column and row. Everything
// outside the model names a cell by its hex index (column + row * 10000).
// A cell keeps no neighbour list: neighbours are looked up on its board, in
// HexDirection order.
//
// The link to the board is a back link and does not keep the board alive.
// Stored form: "boardModel", "row", "column", "hexModelType", "sector".
class HexModel : public orvik::record::Record<HexModel,
                                              runtime::Object,
                                              orvik::object::Serializable,
                                              orvik::object::Hashable,
                                              orvik::object::Equalable> {
    ORVIK_CLASS(HexModel)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    // Equality: position, ring class and tile by value; the board is not compared.
    static const orvik::record::FieldTable<HexModel>& fields();

    // The hex index that names no cell; it decodes far outside the board.
    static constexpr int32_t NO_HEX_IDX = INT32_MIN;

    explicit HexModel(std::shared_ptr<HexModelType> hexModelType = nullptr);

    // Neighbour steps between the two positions, whether or not the cells between exist.
    static int32_t distanceBetweenHexModels(const HexModel& a, const HexModel& b);
    static int32_t idxWithColumnAndRow(int32_t column, int32_t row);
    static int32_t columnWithIdx(int32_t idx);
    static int32_t rowWithIdx(int32_t idx);

    int32_t idx() const noexcept { return idxWithColumnAndRow(_column, _row); }

    // The board's cell next to this one in that direction, or null (also on no board).
    std::shared_ptr<HexModel> hexModelForDirection(const HexDirection& direction) const;
    // The first direction whose neighbour is that very cell object, or null.
    std::shared_ptr<HexDirection> hexDirectionForHexModel(const std::shared_ptr<HexModel>& hexModel) const;
    // How many of the six neighbours exist.
    int32_t count() const;
    // The same without the neighbours found (by equality) in the list.
    int32_t countWithoutHexModelsToIgnore(const orvik::collection::TypedList<HexModel>& hexModelsToIgnore) const;
    // The existing neighbours in direction order, less those found in the
    // ignore list (may be null), appended to result (a new list when null).
    orvik::collection::TypedListPtr<HexModel> hexModelsWithoutHexModelsToIgnore(
        const orvik::collection::TypedListPtr<HexModel>& hexModelsToIgnore = nullptr,
        orvik::collection::TypedListPtr<HexModel> result = nullptr) const;
    // Positions the new cell next to this one and registers it on this cell's
    // board (an uninitialized-state error when this cell is on no board).
    void setHexModelForDirection(const std::shared_ptr<HexModel>& hexModel, const HexDirection& direction);
    // Takes the neighbour in that direction off the board; nothing when there is none.
    void removeHexModelForDirection(const HexDirection& direction);
    // Takes this cell off its board; its tile stays on the cell.
    void removeSelf();

    int32_t row() const noexcept { return _row; }
    void setRow(int32_t row) noexcept { _row = row; }
    int32_t column() const noexcept { return _column; }
    void setColumn(int32_t column) noexcept { _column = column; }
    const std::shared_ptr<HexModelType>& hexModelType() const noexcept { return _hexModelType; }
    void setHexModelType(std::shared_ptr<HexModelType> hexModelType) noexcept {
        _hexModelType = std::move(hexModelType);
    }
    std::shared_ptr<BoardModel> boardModel() const noexcept { return _boardModel.lock(); }
    void setBoardModel(const std::shared_ptr<BoardModel>& boardModel) noexcept { _boardModel = boardModel; }
    const std::shared_ptr<sector::Sector>& sector() const noexcept { return _sector; }
    // Keeps the board's tile records in step: the old tile leaves them, the
    // new one enters them. The same tile again changes nothing. A change on
    // a cell that is on no board is an uninitialized-state error.
    void setSector(const std::shared_ptr<sector::Sector>& sector);

    int32_t hashCode() const override { return idx(); }

private:
    std::shared_ptr<BoardModel> requireBoard() const;

    std::weak_ptr<BoardModel> _boardModel;
    int32_t _row = 0;
    int32_t _column = 0;
    std::shared_ptr<HexModelType> _hexModelType;
    std::shared_ptr<sector::Sector> _sector;
};

using HexModelPtr = std::shared_ptr<HexModel>;

}  // namespace tavimore::model::board
