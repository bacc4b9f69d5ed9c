/*
 * Registers the delegate interface's runtime class, with void where a base class would stand.
 */
#include "com/veltrane/model/board/IBoardModelFactoryDelegate.h"

#include "runtime/ClassBuilder.h"

namespace com::veltrane::model::board {

ORVIK_DEFINE_CLASS(IBoardModelFactoryDelegate, "com.veltrane.model.board::IBoardModelFactoryDelegate", void)

}  // namespace com::veltrane::model::board
