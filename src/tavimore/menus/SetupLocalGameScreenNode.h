#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tavimore/PlayerRow.h"
#include "tavimore/display/navigation/screens/menu/BaseMenuScreenNode.h"

namespace orvik::collection {
class HashSet;
}
namespace quandrel::event {
class Event;
}
namespace tavimore::model {
class Species;
}
namespace tavimore::model::player {
class AICharacter;
}

namespace tavimore::menus {

class SetupLocalGameScreenSprite;

// The set-up of a game at this device: six seat slots, each a person or a
// computer of one of three levels with a species (which fixes the seat's
// colour), and the game options. The arrangement is kept in
// "local_game_settings.json" of the storage folder, so the next visit starts
// from it; START builds the local game root with the occupied slots' rows,
// writes its players save (which drops an older requests save) and shows the
// game screen (by name, ScreenNames::GAME_SCREEN).
//
// A set-up file that cannot be read (not a document, a row that is no seat,
// a species no species has) is set aside as "local_game_settings.json.bad"
// with a trace line, and the visit starts from six empty slots.
class SetupLocalGameScreenNode : public display::navigation::screens::menu::BaseMenuScreenNode {
    ORVIK_CLASS(SetupLocalGameScreenNode)
public:
    static constexpr const char* NODE_NAME = "SetupLocalGameScreen";
    static constexpr const char* FILE_NAME = "local_game_settings.json";
    static constexpr const char* GAME_OPTIONS_KEY = "gameOptions";
    static constexpr int32_t SLOTS = 6;

    SetupLocalGameScreenNode(double maxScale, double maxGameUIScale,
                             std::shared_ptr<engine::audio::SoundManager> audioManager);
    ~SetupLocalGameScreenNode() override;

    const std::array<std::optional<PlayerRow>, SLOTS>& playerData() const noexcept { return _playerData; }
    const std::shared_ptr<orvik::collection::HashSet>& gameOptions() const noexcept { return _gameOptions; }
    int32_t selectedIndex() const noexcept { return _selectedIndex; }

    // The species a seat may take, in the enumeration's order: all but
    // those the other occupied slots hold (with, for a non-human species,
    // its colour's human variant); `kept` (the edited seat's own) stays.
    std::vector<std::shared_ptr<model::Species>> createAvailableSpecies(
        const std::shared_ptr<model::Species>& kept) const;
    // The free human variants, in order.
    std::vector<std::shared_ptr<model::Species>> createAvailableTerranSpecies() const;

    // The handlers (public for the tests that drive them).
    void onPlayerTriggered(int32_t index);
    void onInfoTriggered(const std::shared_ptr<model::Species>& species);
    void onPlayerTypeSelected(const std::optional<std::string>& playerName,
                              const std::optional<std::string>& playerType,
                              const std::shared_ptr<model::player::AICharacter>& aiDifficulty);
    void onSpeciesSelected(const std::shared_ptr<model::Species>& species);
    void onSpeciesInfo(const std::shared_ptr<model::Species>& species);
    void onSettings();
    void onStart();
    void onBack();

protected:
    std::shared_ptr<display::navigation::screens::BaseScreenSprite> createSprite() override;
    void onActivated() override;
    void onDeactivated() override;

private:
    void loadPlayerData();
    void savePlayerData() const;
    void updateSprite(SetupLocalGameScreenSprite& sprite);
    void updateSprite();
    void displace(int32_t keptSlot);
    // Pushes the species viewer (by name) when one is registered.
    void showSpeciesViewer(const std::shared_ptr<model::Species>& species);
    void resetSelection();
    void onPlayerTypeEvent(quandrel::event::Event& event);
    void onSpeciesEvent(quandrel::event::Event& event);
    void onSpeciesInfoEvent(quandrel::event::Event& event);

    std::array<std::optional<PlayerRow>, SLOTS> _playerData;
    std::shared_ptr<orvik::collection::HashSet> _gameOptions;
    int32_t _selectedIndex = -1;
    std::string _selectedName;
    std::shared_ptr<model::player::AICharacter> _selectedDifficulty;
    std::vector<engine::notice::NoticeDispatcher::ListenerId> _spriteListeners;
    bool _listening = false;
};

}  // namespace tavimore::menus
