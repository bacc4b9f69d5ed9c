#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "orvik/collection/ArrayList.h"
#include "tavimore/model/Species.h"

namespace engine::assets {
class AssetStore;
}
namespace engine::audio {
class SoundManager;
}
namespace tavimore::locale {
class LocaleService;
}
namespace tavimore::display::game::ui {
class PopupDisplay;
}

namespace tavimore::display::navigation::popups {

// Makes the navigator's menu popups. The confirmation popup dispatches the
// notices "confirmConfirmationPopupDisplayEvent" and
// "cancelConfirmationPopupDisplayEvent" on every press; the species picker
// its SpeciesPopupNotice; the create-game popup, the friend picker, the
// seat-type picker and the tutorial popup implement their interfaces of
// this folder (ICreateOnlineGamePopup, ...).
//
// This base makes the input blocker (an empty 1024 × 768 popup without a
// frame) and refuses the others with the illegal-operation error "<popup>
// is not available in this build": the popup windows install a factory of
// their own (TavimoreScreenNavigatorNode::setPopupFactory).
class MenuPopupFactory {
public:
    using PopupPtr = std::shared_ptr<game::ui::PopupDisplay>;
    using AssetsPtr = std::shared_ptr<engine::assets::AssetStore>;
    using TextsPtr = std::shared_ptr<locale::LocaleService>;

    virtual ~MenuPopupFactory() = default;

    virtual PopupPtr confirmationPopup(const std::string& title, const std::string& text,
                                       const std::string& confirmText, const std::string& cancelText,
                                       const AssetsPtr& assets);
    virtual PopupPtr createOnlineGamePopup(const AssetsPtr& assets, const TextsPtr& texts, int32_t playerCount,
                                           bool publicAccess);
    virtual PopupPtr selectOnlineFriendsPopup(const AssetsPtr& assets, const TextsPtr& texts,
                                              const std::shared_ptr<engine::audio::SoundManager>& audio,
                                              const orvik::collection::ArrayListPtr& friends, int32_t requiredCount);
    virtual PopupPtr speciesSelectionPopup(bool showInfoButtons,
                                           const std::vector<std::shared_ptr<model::Species>>& availableSpecies,
                                           const AssetsPtr& assets, const TextsPtr& texts);
    virtual PopupPtr playerTypeSelectionPopup(int32_t playerIndex, const std::optional<std::string>& playerName,
                                              const AssetsPtr& assets, const TextsPtr& texts);
    virtual PopupPtr tutorialPopup(const AssetsPtr& assets, const TextsPtr& texts);
    virtual PopupPtr helpScreenPopup(const AssetsPtr& assets, const TextsPtr& texts);
    virtual PopupPtr blockScreenInteractionPopup();
};

}  // namespace tavimore::display::navigation::popups
