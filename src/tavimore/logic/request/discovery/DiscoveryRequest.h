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

// Whether the player takes the reward of a discovery tile (true) or keeps
// the tile for its victory points; the tile is named by its index in the
// game model's `discoveries`.
class DiscoveryRequest : public quandrel::arbiter::request::Request {
    ORVIK_CLASS(DiscoveryRequest)
public:
    explicit DiscoveryRequest(int32_t discoveryIndex = -1);
    ~DiscoveryRequest() override;

    int32_t discoveryIndex() const noexcept { return _discoveryIndex; }
    bool getDiscovery() const noexcept { return _getDiscovery; }
    void setGetDiscovery(bool getDiscovery) noexcept { _getDiscovery = getDiscovery; }

    bool equals(const runtime::Value& other) const override;
    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;
    std::string toString() const override;

protected:
    static const orvik::record::FieldTable<DiscoveryRequest>& fields();

private:
    int32_t _discoveryIndex = 0;
    bool _getDiscovery = false;
};

using DiscoveryRequestPtr = std::shared_ptr<DiscoveryRequest>;

}  // namespace tavimore::logic::request::discovery
