#pragma once

#include <memory>
#include <string>
#include <vector>

#include "orvik/enum/Enum.h"

namespace tavimore::model::population {

// The two kinds of population place as the display distinguishes them.
class PopulationType : public orvik::enum_::Enum {
    ORVIK_CLASS(PopulationType)
public:
    PopulationType() = default;
    explicit PopulationType(std::string name) : name(std::move(name)) {}

    static const std::shared_ptr<PopulationType>& Normal();
    static const std::shared_ptr<PopulationType>& Advanced();
    static const std::vector<std::shared_ptr<PopulationType>>& all();

    // Start of the picture names of population squares.
    const std::string name;
};

}  // namespace tavimore::model::population
