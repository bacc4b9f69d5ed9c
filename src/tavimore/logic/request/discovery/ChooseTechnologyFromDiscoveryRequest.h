#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassDecl.h"

namespace orvik::record {
template <class R>
class FieldTable;
}

namespace tavimore::logic::request::discovery {

// The ancient technology researched free of cost: its index in the game
// model's `technologies`.
class ChooseTechnologyFromDiscoveryRequest : public quandrel::arbiter::request::Request {
    ORVIK_CLASS(ChooseTechnologyFromDiscoveryRequest)
public:
    ChooseTechnologyFromDiscoveryRequest();
    ~ChooseTechnologyFromDiscoveryRequest() override;

    int32_t choseIndex() const noexcept { return _choseIndex; }
    void setChoseIndex(int32_t choseIndex) noexcept { _choseIndex = choseIndex; }

    bool equals(const runtime::Value& other) const override;
    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;
    std::string toString() const override;

protected:
    static const orvik::record::FieldTable<ChooseTechnologyFromDiscoveryRequest>& fields();

private:
    int32_t _choseIndex = 0;
};

using ChooseTechnologyFromDiscoveryRequestPtr = std::shared_ptr<ChooseTechnologyFromDiscoveryRequest>;

}  // namespace tavimore::logic::request::discovery
