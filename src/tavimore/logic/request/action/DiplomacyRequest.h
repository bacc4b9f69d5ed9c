#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/request/RequestRecord.h"

namespace tavimore::model {
class PlayerColor;
class ResourceType;
}

namespace tavimore::logic::request::action {

// The Diplomacy action, asked of the proposing colour: the colour
// invited to an alliance and the proposer's track that gives the ambassador
// cube, unless canceled.
class DiplomacyRequest : public tavimore::logic::request::RequestRecord<DiplomacyRequest> {
    ORVIK_CLASS(DiplomacyRequest)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<DiplomacyRequest>& fields();

    explicit DiplomacyRequest(std::shared_ptr<model::PlayerColor> fromPlayerColor = nullptr);
    ~DiplomacyRequest() override;

    const std::shared_ptr<model::PlayerColor>& fromPlayerColor() const noexcept { return _fromPlayerColor; }
    const std::shared_ptr<model::PlayerColor>& toPlayerColor() const noexcept { return _toPlayerColor; }
    void setToPlayerColor(std::shared_ptr<model::PlayerColor> toPlayerColor) noexcept {
        _toPlayerColor = std::move(toPlayerColor);
    }
    const std::shared_ptr<model::ResourceType>& fromResourceType() const noexcept { return _fromResourceType; }
    void setFromResourceType(std::shared_ptr<model::ResourceType> fromResourceType) noexcept {
        _fromResourceType = std::move(fromResourceType);
    }
    bool isCanceled() const noexcept { return _isCanceled; }
    void setIsCanceled(bool isCanceled) noexcept { _isCanceled = isCanceled; }

private:
    std::shared_ptr<model::PlayerColor> _fromPlayerColor;
    std::shared_ptr<model::PlayerColor> _toPlayerColor;
    std::shared_ptr<model::ResourceType> _fromResourceType;
    bool _isCanceled = false;
};

using DiplomacyRequestPtr = std::shared_ptr<DiplomacyRequest>;

}  // namespace tavimore::logic::request::action
