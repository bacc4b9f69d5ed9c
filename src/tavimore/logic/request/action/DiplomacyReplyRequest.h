#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/request/action/DiplomacyRequest.h"

namespace orvik::record {
template <class R>
class FieldTable;
}
namespace tavimore::model {
class ResourceType;
}
namespace tavimore::model::player {
class PlayerColor;
}

namespace tavimore::logic::request::action {

// The invited colour's reply to a proposal, built from the proposal's
// colours and resource: canceled means the alliance is refused; otherwise
// the invited player's track that gives its ambassador cube. Equals a
// DiplomacyRequest only from the base's side (see ExploreWithManySectorsRequest).
class DiplomacyReplyRequest : public DiplomacyRequest {
    ORVIK_CLASS(DiplomacyReplyRequest)
public:
    explicit DiplomacyReplyRequest(std::shared_ptr<model::player::PlayerColor> fromPlayerColor = nullptr,
                                   std::shared_ptr<model::player::PlayerColor> toPlayerColor = nullptr,
                                   std::shared_ptr<model::ResourceType> fromResourceType = nullptr);
    ~DiplomacyReplyRequest() override;

    const std::shared_ptr<model::ResourceType>& toResourceType() const noexcept { return _toResourceType; }
    void setToResourceType(std::shared_ptr<model::ResourceType> toResourceType) noexcept {
        _toResourceType = std::move(toResourceType);
    }

    bool equals(const runtime::Value& other) const override;
    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;
    std::string toString() const override;

protected:
    static const orvik::record::FieldTable<DiplomacyReplyRequest>& fields();

private:
    std::shared_ptr<model::ResourceType> _toResourceType;
};

using DiplomacyReplyRequestPtr = std::shared_ptr<DiplomacyReplyRequest>;

}  // namespace tavimore::logic::request::action
