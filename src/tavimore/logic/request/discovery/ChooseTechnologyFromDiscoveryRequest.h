#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/request/RequestRecord.h"

namespace tavimore::logic::request::discovery {

// The ancient technology researched free of cost: its index in the game
// model's `technologies`.
class ChooseTechnologyFromDiscoveryRequest : public tavimore::logic::request::RequestRecord<ChooseTechnologyFromDiscoveryRequest> {
    ORVIK_CLASS(ChooseTechnologyFromDiscoveryRequest)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<ChooseTechnologyFromDiscoveryRequest>& fields();

    ChooseTechnologyFromDiscoveryRequest();
    ~ChooseTechnologyFromDiscoveryRequest() override;

    int32_t choseIndex() const noexcept { return _choseIndex; }
    void setChoseIndex(int32_t choseIndex) noexcept { _choseIndex = choseIndex; }

private:
    int32_t _choseIndex = 0;
};

using ChooseTechnologyFromDiscoveryRequestPtr = std::shared_ptr<ChooseTechnologyFromDiscoveryRequest>;

}  // namespace tavimore::logic::request::discovery
