#pragma once

#include <memory>

#include "runtime/ClassDecl.h"
#include "runtime/Value.h"

namespace com::veltrane::model::board {

class BoardModel;

// Builds the board of a new game from the set-up data.
class IBoardModelFactoryDelegate {
    ORVIK_INTERFACE(IBoardModelFactoryDelegate)
public:
    virtual ~IBoardModelFactoryDelegate() = default;
    // data: the set-up's map of data (its key "playerData" holds the player models).
    virtual std::shared_ptr<BoardModel> createBoardModelWithData(const runtime::Value& data) = 0;
};

using IBoardModelFactoryDelegatePtr = std::shared_ptr<IBoardModelFactoryDelegate>;

}  // namespace com::veltrane::model::board
