#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace quandrel::event {
class Event;
}
namespace tavimore::model {
class ResourceType;
}
namespace tavimore::model::board {
class HexDirection;
}
namespace tavimore::model::player {
class PlayerColor;
}

namespace tavimore::logic::player::human::plugin {

// What the seat's plugins read from the controllers' payload events, in one
// place. A type error for an event of another class.
struct ControllerEventFields {
    struct Exchange {
        std::shared_ptr<model::ResourceType> inputType;
        int32_t inputCount = 0;
        std::shared_ptr<model::ResourceType> outputType;
        int32_t outputCount = 0;
    };

    // The action bar's triggered action.
    static std::string actionID(quandrel::event::Event& event);
    // The reply popup's choice (null: declined).
    static std::shared_ptr<model::ResourceType> replyResourceType(quandrel::event::Event& event);
    // The colonization popup's resource type.
    static std::shared_ptr<model::ResourceType> colonizationResourceType(quandrel::event::Event& event);
    // The exchange popup's trade.
    static Exchange exchange(quandrel::event::Event& event);

    struct Proposal {
        std::shared_ptr<model::player::PlayerColor> playerColor;
        std::shared_ptr<model::ResourceType> resourceType;
    };
    // The proposal popup's partner and cube.
    static Proposal proposal(quandrel::event::Event& event);
    // The explore popup's choice: the kept sector's index, -1 to reject.
    static int32_t explorationIndex(quandrel::event::Event& event);
    // The board's tapped hex.
    static int32_t selectedHexIdx(quandrel::event::Event& event);
    // The board's turn of the sector being placed, since its drag began.
    static std::shared_ptr<model::board::HexDirection> hexRotation(quandrel::event::Event& event);
};

}  // namespace tavimore::logic::player::human::plugin
