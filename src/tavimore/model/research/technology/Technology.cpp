#include "tavimore/model/research/technology/Technology.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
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

bool Technology::equals(const Value& other) const {
    auto t = other.as<Technology>();
    if (!t) return false;
    return _name == t->_name && _category == t->_category && _cost == t->_cost && _minimalCost == t->_minimalCost;
}

int32_t Technology::compareTo(const Value& other) const {
    auto t = other.cast<Technology>();
    if (!t) throw runtime::error::TypeError("a technology can only be compared with a technology, not with null");
    if (!_category || !t->_category) {
        throw runtime::error::TypeError("a technology without a category has no order: " + toString() + ", " +
                                        t->toString());
    }
    // Differences are formed as reals and cut, as the stored integers are.
    int32_t byCategory = runtime::Number::toInt32(double(_category->index()) - double(t->_category->index()));
    if (byCategory != 0) return byCategory;
    int32_t byCost = runtime::Number::toInt32(double(_cost) - double(t->_cost));
    if (byCost != 0) return byCost;
    return runtime::String::compare(_name, t->_name);
}

std::string Technology::toString() const {
    return _name + "(" + (_category ? _category->toString() : std::string("null")) + ", " + std::to_string(_cost) +
           "/" + std::to_string(_minimalCost) + ")";
}

void Technology::readObject(orvik::object::ObjectInputStream& input) {
    std::string name = input.readString("name");
    auto category = input.readObjectAs<TechnologyCategory>("category");
    int32_t cost = input.readInt("cost");
    int32_t minimalCost = input.readInt("minimalCost");
    _name = std::move(name);
    _category = std::move(category);
    _cost = cost;
    _minimalCost = minimalCost;
    _currentHashCode = runtime::String::hashCode(_name);
}

void Technology::writeObject(orvik::object::ObjectOutputStream& output) const {
    output.writeString(Value(_name), "name");
    output.writeObject(Value(_category), "category");
    output.writeInt(_cost, "cost");
    output.writeInt(_minimalCost, "minimalCost");
}

}  // namespace tavimore::model::research::technology
