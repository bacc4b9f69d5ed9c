#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace quandrel::event {
class Event;
}
namespace tavimore::model {
class PlayerColor;
class ResourceType;
}
namespace tavimore::model::ship {
class ShipType;
}
namespace tavimore::model::structure {
class SpaceStructureType;
}
namespace tavimore::model::board {
class HexDirection;
}
namespace tavimore::model {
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

    struct PartDrop {
        std::string partName;
        std::shared_ptr<model::ship::ShipType> shipType;
        int32_t slotIndex = 0;
    };
    // The tapped hex of the board.
    static int32_t selectedHexIdx(quandrel::event::Event& event);
    // The move popup's ship type.
    static std::shared_ptr<model::ship::ShipType> moveShipType(quandrel::event::Event& event);
    // The build popup's ship type or structure (the other is null).
    static std::shared_ptr<model::ship::ShipType> buildShipType(quandrel::event::Event& event);
    static std::shared_ptr<model::structure::SpaceStructureType> buildStructureType(quandrel::event::Event& event);
    // The technology dropped on the technology track.
    static std::string researchTechnologyName(quandrel::event::Event& event);
    // A part dragged onto a slot (an upgrade event), or off one (a downgrade
    // event: no part name).
    static PartDrop upgradeDrop(quandrel::event::Event& event);
    static PartDrop downgradeDrop(quandrel::event::Event& event);
    // The round-order peek's player (null: the peek has ended).
    static std::shared_ptr<model::PlayerColor> peekedPlayerColor(quandrel::event::Event& event);
    struct ResourceChange {
        std::shared_ptr<model::ResourceType> resourceType;
        int32_t amount = 0;
        bool done = false;
    };
    // A clean-up popup's change (amount: minus the cubes on that track).
    static ResourceChange cleanup(quandrel::event::Event& event);
    // The artifact popup's change (amount: the packets on that type).
    static ResourceChange artifact(quandrel::event::Event& event);
    struct Proposal {
        std::shared_ptr<model::PlayerColor> playerColor;
        std::shared_ptr<model::ResourceType> resourceType;
    };
    // The proposal popup's partner and cube.
    static Proposal proposal(quandrel::event::Event& event);
    // The explore popup's choice: the kept sector's index, -1 to reject.
    static int32_t explorationIndex(quandrel::event::Event& event);
    // The board's turn of the sector being placed, since its drag began.
    static std::shared_ptr<model::board::HexDirection> hexRotation(quandrel::event::Event& event);
};

}  // namespace tavimore::logic::player::human::plugin
