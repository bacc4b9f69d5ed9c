#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/request/RequestRecord.h"

namespace tavimore::model::board {
class HexDirection;
}

namespace tavimore::logic::request::action {

// One exploration of the Explore action, asked once for each hex the
// species may explore: the hex explored, the rotation of the placed sector
// and whether an influence disc goes onto it. Canceled with hex index 0:
// nothing was left to explore; canceled with another hex: the drawn sector
// is discarded.
class ExploreRequest : public tavimore::logic::request::RequestRecord<ExploreRequest> {
    ORVIK_CLASS(ExploreRequest)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<ExploreRequest>& fields();

    ExploreRequest();
    ~ExploreRequest() override;

    int32_t hexIndex() const noexcept { return _hexIndex; }
    void setHexIndex(int32_t hexIndex) noexcept { _hexIndex = hexIndex; }
    const std::shared_ptr<model::board::HexDirection>& hexDirection() const noexcept { return _hexDirection; }
    void setHexDirection(std::shared_ptr<model::board::HexDirection> hexDirection) noexcept {
        _hexDirection = std::move(hexDirection);
    }
    bool isTakeControl() const noexcept { return _isTakeControl; }
    void setIsTakeControl(bool isTakeControl) noexcept { _isTakeControl = isTakeControl; }
    bool isCanceled() const noexcept { return _isCanceled; }
    void setIsCanceled(bool isCanceled) noexcept { _isCanceled = isCanceled; }

private:
    int32_t _hexIndex = 0;
    std::shared_ptr<model::board::HexDirection> _hexDirection;
    bool _isTakeControl = false;
    bool _isCanceled = false;
};

using ExploreRequestPtr = std::shared_ptr<ExploreRequest>;

}  // namespace tavimore::logic::request::action
