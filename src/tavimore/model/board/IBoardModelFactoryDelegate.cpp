/*
 * Registers the board-building interface with the runtime's class system; it holds no logic.
 */
#include "tavimore/model/board/IBoardModelFactoryDelegate.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::model::board {

ORVIK_DEFINE_CLASS(IBoardModelFactoryDelegate, "com.veltrane.model.board::IBoardModelFactoryDelegate", void)

}  // namespace tavimore::model::board
