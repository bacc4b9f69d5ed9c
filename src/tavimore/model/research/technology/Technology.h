#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "tavimore/model/research/technology/TechnologyCategory.h"
#include "orvik/object/Comparable.h"
#include "orvik/object/Equalable.h"
#include "orvik/object/Hashable.h"
#include "orvik/object/Serializable.h"
#include "runtime/Object.h"

namespace orvik::record {
template <class R>
class FieldTable;
}

namespace tavimore::model::research::technology {

// One research tile. Never changed after construction (the stream reader
// fills a default-made one once), so every copy of the model shares it.
// Compared by value: equal technologies from different decks are one
// technology for list searches, multiset counts and map keys.
class Technology : public runtime::Object,
                   public orvik::object::Equalable,
                   public orvik::object::Comparable,
                   public orvik::object::Hashable,
                   public orvik::object::Serializable {
    ORVIK_CLASS(Technology)
public:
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
    bool equals(const runtime::Value& other) const override;
    // Category index, then cost, then name by code units. A type error for
    // anything that is not a technology with a category.
    int32_t compareTo(const runtime::Value& other) const override;
    // "plasma-cannon(Military, 6/4)".
    std::string toString() const override;

    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;

protected:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<Technology>& fields();

private:
    std::string _name;
    TechnologyCategoryPtr _category;
    int32_t _cost;
    int32_t _minimalCost;
    int32_t _currentHashCode;
};

using TechnologyPtr = std::shared_ptr<Technology>;

}  // namespace tavimore::model::research::technology
