/*
 * Implements a technology as a value with a cached hash, a total text form and a three-level
 * order. The hash depends on the name alone, so it has to be set wherever the name is: in the
 * constructor and after a stream read.
 */
#include "tavimore/model/research/technology/Technology.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Number.h"
#include "runtime/String.h"
#include "runtime/error/TypeError.h"

namespace tavimore::model::research::technology {

using runtime::Value;

ORVIK_DEFINE_CLASS(Technology, "com.veltrane.model.research.technology::Technology", runtime::Object,
                   .implements<orvik::object::Equalable>()
                       .implements<orvik::object::Comparable>()
                       .implements<orvik::object::Hashable>()
                       .implements<orvik::object::Serializable>())

Technology::Technology(std::string name, TechnologyCategoryPtr category, int32_t cost, int32_t minimalCost)
    : _name(std::move(name)),
      _category(std::move(category)),
      _cost(cost),
      _minimalCost(minimalCost),
      _currentHashCode(runtime::String::hashCode(_name)) {}

int32_t Technology::compareTo(const Value& other) const {
    auto t = other.cast<Technology>();
    if (!t) throw runtime::error::TypeError("a technology can only be compared with a technology, not with null");
    // The order starts from the category's index, so both sides need a category before it can be
    // read.
    if (!_category || !t->_category) {
        throw runtime::error::TypeError("a technology without a category has no order: " + toString() + ", " +
                                        t->toString());
    }
    // Differences are formed as reals and cut, as the stored integers are.
    int32_t byCategory = runtime::Number::toInt32(double(_category->index()) - double(t->_category->index()));
    if (byCategory != 0) return byCategory;
    // With equal categories, costs 6 and 4 give 2, so the dearer one sorts later. The minimal cost
    // takes no part: technologies differing only in that compare as 0.
    int32_t byCost = runtime::Number::toInt32(double(_cost) - double(t->_cost));
    if (byCost != 0) return byCost;
    return runtime::String::compare(_name, t->_name);
}

std::string Technology::toString() const {
    // A missing category is written as "null", which lets compareTo name such a technology in its
    // error.
    return _name + "(" + (_category ? _category->toString() : std::string("null")) + ", " + std::to_string(_cost) +
           "/" + std::to_string(_minimalCost) + ")";
}

const orvik::record::FieldTable<Technology>& Technology::fields() {
    // The hash is not listed because it is derived from the name.
    static const orvik::record::FieldTable<Technology> table =
        orvik::record::FieldTable<Technology>()
        .text("name", &Technology::_name)
        .object("category", &Technology::_category)
        .intField("cost", &Technology::_cost)
        .intField("minimalCost", &Technology::_minimalCost);
    return table;
}

void Technology::readObject(orvik::object::ObjectInputStream& input) {
    fields().read(*this, input);
    // The table fills the name without going through the constructor. Without this line the hash
    // would still belong to the name given at construction, and hash lookups could miss the
    // technology.
    _currentHashCode = runtime::String::hashCode(_name);
}

}  // namespace tavimore::model::research::technology
