#pragma once

#include <memory>

#include "tavimore/model/board/IBoardModelFactoryDelegate.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace tavimore::model::board {

class BoardModel;

// Builds boards through an exchangeable delegate; neither is stored or copied.
class BoardModelFactory : public runtime::Object {
    ORVIK_CLASS(BoardModelFactory)
public:
    explicit BoardModelFactory(IBoardModelFactoryDelegatePtr delegate = nullptr) : _delegate(std::move(delegate)) {}

    const IBoardModelFactoryDelegatePtr& delegate() const noexcept { return _delegate; }
    void setDelegate(IBoardModelFactoryDelegatePtr delegate) noexcept { _delegate = std::move(delegate); }

    // What the delegate builds for the data; an uninitialized-state error without a delegate.
    std::shared_ptr<BoardModel> createBoardModelWithData(const orvik::collection::Map& data) const;

private:
    IBoardModelFactoryDelegatePtr _delegate;
};

}  // namespace tavimore::model::board
