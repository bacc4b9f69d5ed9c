#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/request/RequestRecord.h"
#include "tavimore/logic/request/action/DiplomacyRequest.h"

namespace tavimore::model {
class PlayerColor;
class ResourceType;
}

namespace tavimore::logic::request::action {

// The invited colour's reply to a proposal, built from the proposal's
// colours and resource: canceled means the alliance is refused; otherwise
// the invited player's track that gives its ambassador cube. Equals a
// DiplomacyRequest only from the base's side (see ExploreWithManySectorsRequest).
class DiplomacyReplyRequest : public tavimore::logic::request::RequestRecord<DiplomacyReplyRequest, DiplomacyRequest> {
    ORVIK_CLASS(DiplomacyReplyRequest)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<DiplomacyReplyRequest>& fields();

    explicit DiplomacyReplyRequest(std::shared_ptr<model::PlayerColor> fromPlayerColor = nullptr,
                                   std::shared_ptr<model::PlayerColor> toPlayerColor = nullptr,
                                   std::shared_ptr<model::ResourceType> fromResourceType = nullptr);
    ~DiplomacyReplyRequest() override;

    const std::shared_ptr<model::ResourceType>& toResourceType() const noexcept { return _toResourceType; }
    void setToResourceType(std::shared_ptr<model::ResourceType> toResourceType) noexcept {
        _toResourceType = std::move(toResourceType);
    }

private:
    std::shared_ptr<model::ResourceType> _toResourceType;
};

using DiplomacyReplyRequestPtr = std::shared_ptr<DiplomacyReplyRequest>;

}  // namespace tavimore::logic::request::action
