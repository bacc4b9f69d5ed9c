#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace tavimore::model {
class GameModelNode;
class PlayerColor;
}
namespace tavimore::model::player {
class PlayerModel;
}  // namespace tavimore::model::player

namespace tavimore::logic::player::human::plugin {

struct ReturnedPopulationData;

// The steps of giving sectors up and taking them back on the UI clone that
// the influence and bankruptcy plugins share.
struct SectorPreview {
    using ColorPtr = std::shared_ptr<model::PlayerColor>;
    using ModelPtr = std::shared_ptr<model::GameModelNode>;

    // The hexes of the sectors that colour owns, in board order.
    static std::vector<int32_t> ownedHexIdxes(const model::GameModelNode& gameModel, const ColorPtr& color);
    // The colour owns the sector, with one more disc in use.
    static void influenceSector(int32_t hexIndex, const ColorPtr& playerColor, const ModelPtr& gameModel);
    // The player's money, science and materials income indices.
    static std::array<int32_t, 3> incomeIndices(const model::player::PlayerModel& player);
    // One more (or fewer) cube off that track: its income index moves by delta.
    static void changeIncome(model::player::PlayerModel& player, int32_t typeIndex, int32_t delta);
    // A sector taken back: every place occupied in the live sector is
    // occupied again on the clone, each with a cube taken off the track the
    // record names.
    static void restoreOccupiedPlaces(int32_t hexIndex, const model::GameModelNode& live, const model::GameModelNode& clone,
                                      model::player::PlayerModel& clonePlayer, ReturnedPopulationData& record);
    // Whether the hex or one of its six neighbours is in the list.
    static bool nextToOrIn(const model::GameModelNode& gameModel, int32_t hexIndex, const std::vector<int32_t>& idxes);
    static bool contains(const std::vector<int32_t>& idxes, int32_t idx);
};

}  // namespace tavimore::logic::player::human::plugin
