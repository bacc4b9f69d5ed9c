#pragma once

#include <memory>

#include "orvik/enum/Enum.h"

namespace streamtest {

// A small enumeration for the stream's enumeration markers.
class Colour : public orvik::enum_::Enum {
    ORVIK_CLASS(Colour)
public:
    Colour() = default;
    static const std::shared_ptr<Colour>& Red();
    static const std::shared_ptr<Colour>& Green();
    static const std::shared_ptr<Colour>& Blue();
};

}  // namespace streamtest
