#pragma once

#include <cstdint>
#include <memory>

#include "tavimore/model/ResourceType.h"
#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace tavimore::model::trade {

// The ratio at which a species exchanges one resource for another. Each
// subclass is one fixed ratio, so the class alone is the content: the stored
// form has no keys. The base allows no trade (a given-away ratio of 0, which
// the rules test before they divide by it).
class TradeAttribute : public runtime::Object,
                       public orvik::object::Serializable,
                       public orvik::object::Equalable {
    ORVIK_CLASS(TradeAttribute)
public:
    TradeAttribute() = default;

    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;
    // True for any TradeAttribute; each subclass also requires its own class.
    bool equals(const runtime::Value& other) const override;
    // Units given away for one trade step; the same for every pair of types.
    virtual int32_t tradeRatioFromTo(const ResourceType& from,
                                     const ResourceType& to) const;
    // Units received for one trade step; the same for every pair of types.
    virtual int32_t tradeRatioToFrom(const ResourceType& to,
                                     const ResourceType& from) const;
};

using TradeAttributePtr = std::shared_ptr<TradeAttribute>;

}  // namespace tavimore::model::trade
