/*
 * Passes board building on to whichever delegate is set at the time of the call.
 */
#include "tavimore/model/board/BoardModelFactory.h"

#include "tavimore/model/board/BoardModel.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/UninitializedError.h"

namespace tavimore::model::board {

ORVIK_DEFINE_CLASS(BoardModelFactory, "com.veltrane.model.board::BoardModelFactory", runtime::Object)

std::shared_ptr<BoardModel> BoardModelFactory::createBoardModelWithData(const orvik::collection::Map& data) const {
    // Tested on each call, since the delegate may be null from construction or through the setter.
    if (!_delegate) throw runtime::error::UninitializedError("board model factory has no delegate");
    return _delegate->createBoardModelWithData(data);
}

}  // namespace tavimore::model::board
