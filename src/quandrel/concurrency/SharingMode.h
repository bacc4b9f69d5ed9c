#pragma once

#include <memory>
#include <vector>

#include "orvik/enum/Enum.h"

namespace quandrel::concurrency {

// How a message crosses a worker channel: `Copy` hands the value itself over
// (the other side gets a copy; meant for texts), `Serialize` writes it into an
// object stream under "payload" and sends the stream's document. The mode is
// only tested, never stored or sent.
class SharingMode : public orvik::enum_::Enum {
    ORVIK_CLASS(SharingMode)
public:
    SharingMode() = default;
    static const std::shared_ptr<SharingMode>& Copy();
    static const std::shared_ptr<SharingMode>& Serialize();
    // All constants in order.
    static const std::vector<std::shared_ptr<SharingMode>>& all();
};

using SharingModePtr = std::shared_ptr<SharingMode>;

}  // namespace quandrel::concurrency
