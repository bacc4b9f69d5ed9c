/*
 * Builds a board by growing cells outward from its centre and then marking the two nearest rings.
 * addHexesWithDistance creates each cell as Outer and places it through its neighbour;
 * createBoardModelWithData afterwards overwrites the type of the cells one and two steps out, so
 * the growth has to come first.
 */
#include "tavimore/model/board/StandardBoardModelFactoryDelegate.h"

#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/HexModelType.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::board {

ORVIK_DEFINE_CLASS(StandardBoardModelFactoryDelegate, "com.veltrane.model.board::StandardBoardModelFactoryDelegate",
                   runtime::Object, .implements<IBoardModelFactoryDelegate>())

namespace {
constexpr int32_t kBoardRadius = 6;
}  // namespace

std::shared_ptr<BoardModel> StandardBoardModelFactoryDelegate::createBoardModelWithData(const orvik::collection::Map&) {
    auto board = std::make_shared<BoardModel>();
    board->initialize();
    auto centre = board->hexCenter();
    addHexesWithDistance(kBoardRadius, centre);
    for (const auto& direction : HexDirection::all()) {
        auto inner = centre->hexModelForDirection(*direction);
        inner->setHexModelType(HexModelType::Inner());
        inner->hexModelForDirection(*direction)->setHexModelType(HexModelType::Middle());
        // Stepping on in the same direction and in the next one gives two second-ring cells for
        // each direction, 12 in all.
        inner->hexModelForDirection(*direction->next())->setHexModelType(HexModelType::Middle());
    }
    return board;
}

void StandardBoardModelFactoryDelegate::addHexesWithDistance(int32_t distance,
                                                             const std::shared_ptr<HexModel>& hexModel) {
    if (distance <= 0) return;
    for (const auto& direction : HexDirection::all()) {
        auto neighbour = hexModel->hexModelForDirection(*direction);
        if (!neighbour) {
            neighbour = std::make_shared<HexModel>(HexModelType::Outer());
            hexModel->setHexModelForDirection(neighbour, *direction);
        }
        // An existing neighbour is grown as well: a cell first met at the end of a winding path
        // can be reached again with more steps left.
        addHexesWithDistance(distance - 1, neighbour);
    }
}

}  // namespace tavimore::model::board
