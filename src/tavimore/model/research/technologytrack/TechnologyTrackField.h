#pragma once

#include <cstdint>
#include <memory>

#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "orvik/record/Record.h"
#include "runtime/Object.h"

namespace tavimore::model::research::technologytrack {

// One position of a technology row: the science discount on the category's
// next technology and the row's end-game points while the row stands here.
class TechnologyTrackField : public orvik::record::Record<TechnologyTrackField,
                                                          runtime::Object,
                                                          orvik::object::Serializable,
                                                          orvik::object::Equalable> {
    ORVIK_CLASS(TechnologyTrackField)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<TechnologyTrackField>& fields();

    explicit TechnologyTrackField(int32_t discount = -1, int32_t victoryPoints = -1)
        : _discount(discount), _victoryPoints(victoryPoints) {}

    int32_t discount() const noexcept { return _discount; }
    int32_t victoryPoints() const noexcept { return _victoryPoints; }

private:
    int32_t _discount;
    int32_t _victoryPoints;
};

using TechnologyTrackFieldPtr = std::shared_ptr<TechnologyTrackField>;

}  // namespace tavimore::model::research::technologytrack
