/*
 * Forwards the creation of a board to the delegate the factory holds and returns its result
 * unchanged; without a delegate the call throws an uninitialized error before anything is built.
 */
#include "com/veltrane/model/board/BoardModelFactory.h"

#include "com/veltrane/model/board/BoardModel.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/UninitializedError.h"

namespace com::veltrane::model::board {

ORVIK_DEFINE_CLASS(BoardModelFactory, "com.veltrane.model.board::BoardModelFactory", runtime::Object)

std::shared_ptr<BoardModel> BoardModelFactory::createBoardModelWithData(const orvik::collection::Map& data) const {
    if (!_delegate) throw runtime::error::UninitializedError("board model factory has no delegate");
    return _delegate->createBoardModelWithData(data);
}

}  // namespace com::veltrane::model::board
