#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orvik/record/Record.h"
#include "tavimore/model/research/technology/TechnologyCategory.h"
#include "orvik/object/Comparable.h"
#include "orvik/object/Equalable.h"
#include "orvik/object/Hashable.h"
#include "orvik/object/Serializable.h"
#include "runtime/Object.h"

namespace tavimore::model::research::technology {

// One research tile. Never changed after construction (the stream reader
// fills a default-made one once), so every copy of the model shares it.
// Compared by value: equal technologies from different decks are one
// technology for list searches, multiset counts and map keys.
class Technology : public orvik::record::Record<Technology,
                                                runtime::Object,
                                                orvik::object::Equalable,
                                                orvik::object::Comparable,
                                                orvik::object::Hashable,
                                                orvik::object::Serializable> {
    ORVIK_CLASS(Technology)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<Technology>& fields();

    explicit Technology(std::string name = "", TechnologyCategoryPtr category = nullptr, int32_t cost = -1,
                        int32_t minimalCost = -1);

    // The identifier, e.g. "plasma-cannon".
    const std::string& name() const noexcept { return _name; }
    const TechnologyCategoryPtr& category() const noexcept { return _category; }
    // Full science cost.
    int32_t cost() const noexcept { return _cost; }
    // Lowest science cost that track discounts can reach.
    int32_t minimalCost() const noexcept { return _minimalCost; }

    // The text hash of the name, computed once.
    int32_t hashCode() const override { return _currentHashCode; }
    // Category index, then cost, then name by code units. A type error for
    // anything that is not a technology with a category.
    int32_t compareTo(const runtime::Value& other) const override;
    // "plasma-cannon(Military, 6/4)".
    std::string toString() const override;

    void readObject(orvik::object::ObjectInputStream& input) override;

private:
    std::string _name;
    TechnologyCategoryPtr _category;
    int32_t _cost;
    int32_t _minimalCost;
    int32_t _currentHashCode;
};

using TechnologyPtr = std::shared_ptr<Technology>;

}  // namespace tavimore::model::research::technology
