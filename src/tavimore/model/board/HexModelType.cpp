/*
 * Defines the three ring constants and the list of them, in the order inner, middle, outer.
 */
#include "tavimore/model/board/HexModelType.h"

#include "orvik/enum/DefineEnum.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::board {

ORVIK_DEFINE_ENUM(HexModelType, "com.veltrane.model.board::HexModelType",
                  (Inner), (Middle), (Outer))

}  // namespace tavimore::model::board
