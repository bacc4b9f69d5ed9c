/*
 * Implements the base exchange, which trades nothing, stores nothing and leaves the ratios to
 * subclasses.
 */
#include "tavimore/model/trade/TradeAttribute.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::model::trade {

ORVIK_DEFINE_CLASS(TradeAttribute, "com.veltrane.model.trade::TradeAttribute", runtime::Object,
                   .implements<orvik::object::Serializable>().implements<orvik::object::Equalable>())

void TradeAttribute::readObject(orvik::object::ObjectInputStream&) {}

// Writes no keys, and readObject() reads none; the two must stay matched, or a read would lose its
// place in the stream.
void TradeAttribute::writeObject(orvik::object::ObjectOutputStream&) const {}

bool TradeAttribute::equals(const runtime::Value& other) const { return other.is<TradeAttribute>(); }

int32_t TradeAttribute::tradeRatioFromTo(const ResourceType&,
                                         const ResourceType&) const {
    return 0;
}

int32_t TradeAttribute::tradeRatioToFrom(const ResourceType&,
                                         const ResourceType&) const {
    return 0;
}

}  // namespace tavimore::model::trade
