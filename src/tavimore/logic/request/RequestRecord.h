#pragma once

#include <string>

#include "orvik/record/FieldTable.h"
#include "orvik/record/Record.h"
#include "quandrel/arbiter/request/Request.h"
#include "runtime/Object.h"
#include "tavimore/logic/request/RecordSupport.h"

namespace tavimore::logic::request {

// A request whose stored fields follow the arbiter's own request keys: R
// derives from RequestRecord<R, Base> (Base a request class, Request or one
// of ours) and declares its table as a public static fields(). The
// request's keys come first, then R's table (which takes Base's fields
// first when Base is one of ours); equality is the request's and then the
// table's; the text form is the trace line's (RecordSupport::text).
template <class R, class Base = quandrel::arbiter::request::Request>
class RequestRecord : public Base {
public:
    using Base::Base;

    bool equals(const runtime::Value& other) const override {
        auto request = other.as<R>();
        return request && quandrel::arbiter::request::Request::equals(other) &&
               R::fields().equals(static_cast<const R&>(*this), *request);
    }
    void readObject(orvik::object::ObjectInputStream& input) override {
        quandrel::arbiter::request::Request::readObject(input);
        R::fields().read(static_cast<R&>(*this), input);
    }
    void writeObject(orvik::object::ObjectOutputStream& output) const override {
        quandrel::arbiter::request::Request::writeObject(output);
        R::fields().write(static_cast<const R&>(*this), output);
    }
    std::string toString() const override {
        return RecordSupport::text(static_cast<const R&>(*this), static_cast<const R&>(*this), R::fields().keys());
    }
};

// A record inside a request (a placement, a move, a build): stored and
// compared by its table, shown as the trace line shows it.
template <class R, class... Interfaces>
class EntryRecord : public orvik::record::Record<R, runtime::Object, Interfaces...> {
public:
    using orvik::record::Record<R, runtime::Object, Interfaces...>::Record;

    std::string toString() const override {
        return RecordSupport::text(static_cast<const R&>(*this), static_cast<const R&>(*this), R::fields().keys());
    }
};

}  // namespace tavimore::logic::request
