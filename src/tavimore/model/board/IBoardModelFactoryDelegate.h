#pragma once

#include <memory>

#include "orvik/collection/Map.h"
#include "runtime/ClassDecl.h"

namespace tavimore::model::board {

class BoardModel;

// Builds the board of a new game from the set-up data.
class IBoardModelFactoryDelegate {
    ORVIK_INTERFACE(IBoardModelFactoryDelegate)
public:
    virtual ~IBoardModelFactoryDelegate() = default;
    // data: the set-up's map of data (its key "playerData" holds the list of
    // player models); owned by a shared_ptr, so a delegate may walk it.
    virtual std::shared_ptr<BoardModel> createBoardModelWithData(const orvik::collection::Map& data) = 0;
};

using IBoardModelFactoryDelegatePtr = std::shared_ptr<IBoardModelFactoryDelegate>;

}  // namespace tavimore::model::board
