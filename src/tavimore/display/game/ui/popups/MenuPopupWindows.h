#pragma once

#include <filesystem>

#include "tavimore/display/navigation/popups/MenuPopupFactory.h"

namespace tavimore::display::game::ui::popups {

// The navigator's menu popups as the game's popup windows: the
// confirmation, the species picker, the seat-type picker, the tutorial
// popup, the help screen (the desktop one) and the input blocker. The
// seat-type picker and the tutorial popup come with the navigator's faces
// (IPlayerTypeSelectionPopup, ITutorialPopup). The online game's two
// pickers stay the base's until the online screens use them.
class MenuPopupWindows : public navigation::popups::MenuPopupFactory {
public:
    // The tutorial pages are read from the storage folder's "html" copy.
    explicit MenuPopupWindows(std::filesystem::path storageFolder);

    PopupPtr confirmationPopup(const std::string& title, const std::string& text, const std::string& confirmText,
                               const std::string& cancelText, const AssetsPtr& assets) override;
    PopupPtr speciesSelectionPopup(bool showInfoButtons,
                                   const std::vector<std::shared_ptr<model::Species>>& availableSpecies,
                                   const AssetsPtr& assets, const TextsPtr& texts) override;
    PopupPtr playerTypeSelectionPopup(int32_t playerIndex, const std::optional<std::string>& playerName,
                                      const AssetsPtr& assets, const TextsPtr& texts) override;
    PopupPtr tutorialPopup(const AssetsPtr& assets, const TextsPtr& texts) override;
    PopupPtr helpScreenPopup(const AssetsPtr& assets, const TextsPtr& texts) override;
    PopupPtr blockScreenInteractionPopup() override;
    PopupPtr createOnlineGamePopup(const AssetsPtr& assets, const TextsPtr& texts, int32_t playerCount,
                                   bool publicAccess) override;
    // The friends are plain objects with "id" and "displayName", and so are the picked ones.
    PopupPtr selectOnlineFriendsPopup(const AssetsPtr& assets, const TextsPtr& texts,
                                      const std::shared_ptr<engine::audio::SoundManager>& audio,
                                      const orvik::collection::ArrayListPtr& friends, int32_t requiredCount) override;

private:
    std::filesystem::path _storageFolder;
};

}  // namespace tavimore::display::game::ui::popups
