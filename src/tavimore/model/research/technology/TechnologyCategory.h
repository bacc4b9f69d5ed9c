#pragma once

#include <memory>
#include <string>
#include <vector>

#include "orvik/enum/Enum.h"

namespace tavimore::model::research::technology {

// The three categories of technologies; the index selects the category's row
// of a technology track.
class TechnologyCategory : public orvik::enum_::Enum {
    ORVIK_CLASS(TechnologyCategory)
public:
    TechnologyCategory() = default;
    explicit TechnologyCategory(std::string name) : name(std::move(name)) {}

    static const std::shared_ptr<TechnologyCategory>& Military();
    static const std::shared_ptr<TechnologyCategory>& Grid();
    static const std::shared_ptr<TechnologyCategory>& Nano();
    static const std::vector<std::shared_ptr<TechnologyCategory>>& all();

    // The lower-case word; part of the technology pictures' paths.
    const std::string name;
};

using TechnologyCategoryPtr = std::shared_ptr<TechnologyCategory>;

}  // namespace tavimore::model::research::technology
