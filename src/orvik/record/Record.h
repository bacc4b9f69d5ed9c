#pragma once

#include <type_traits>

#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "orvik/record/FieldTable.h"
#include "runtime/Value.h"

namespace orvik::record {

// The stored form of a record class R from its field table alone: R
// derives from Stored<R, Base, Interfaces...> (or Record<...>, which also
// compares) instead of Base and Interfaces, declares its table as a public
// `static const FieldTable<R>& fields()` and writes no forwarders:
//
//     class Hit : public orvik::record::Record<Hit, runtime::Object,
//                                              orvik::object::Serializable,
//                                              orvik::object::Equalable> { ... };
//
// A subclass of a stored record names the record as Base; its table takes
// the base's fields first (`inherit`), so reading and writing go through the
// subclass's table alone, and equality asks the base's own rule first. A
// class that needs more than its table (a back link set after reading, a
// cached hash) still overrides the operation and calls the table itself.
template <class R, class Base, class... Interfaces>
class Stored : public Base, public Interfaces... {
public:
    using Base::Base;

    void readObject(object::ObjectInputStream& input) override {
        R::fields().read(static_cast<R&>(*this), input);
    }
    void writeObject(object::ObjectOutputStream& output) const override {
        R::fields().write(static_cast<const R&>(*this), output);
    }
};

template <class R, class Base, class... Interfaces>
class Record : public Stored<R, Base, Interfaces...> {
public:
    using Stored<R, Base, Interfaces...>::Stored;

    bool equals(const runtime::Value& other) const override {
        if constexpr (std::is_base_of_v<object::Equalable, Base>) {
            if (!Base::equals(other)) return false;
        }
        auto record = other.as<R>();
        return record && R::fields().equals(static_cast<const R&>(*this), *record);
    }
};

}  // namespace orvik::record
