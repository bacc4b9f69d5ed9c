#pragma once

#include <memory>
#include <string>

#include "engine/notice/NoticeDispatcher.h"
#include "tavimore/display/navigation/screens/menu/BaseMenuScreenNode.h"

namespace tavimore::model {
class Species;
}

namespace tavimore::display::navigation::screens::menu {

class SpeciesViewerScreenSprite;

// The screen "SpeciesViewerScreen": the sheet of one species. While active,
// BACK plays the click and pops the screen; SWITCH plays the click and opens
// the navigator's species popup (all twelve species, no info buttons, not
// closed by a tap outside it); the species chosen there gets a new sheet in
// the old one's place.
class SpeciesViewerScreenNode : public BaseMenuScreenNode {
    ORVIK_CLASS(SpeciesViewerScreenNode)
public:
    static constexpr const char* NODE_NAME = "SpeciesViewerScreen";

    // An argument error for a null species.
    SpeciesViewerScreenNode(std::shared_ptr<model::Species> species, double maxScale, double maxGameUIScale,
                            std::shared_ptr<engine::audio::SoundManager> audioManager);
    ~SpeciesViewerScreenNode() override;

    const std::shared_ptr<model::Species>& species() const noexcept { return _species; }
    std::shared_ptr<SpeciesViewerScreenSprite> sheet() const;
    // The folder of the built battle skeletons the fleet cards draw; empty
    // (the default): "<asset folder>/skeletons". For the sheets built after.
    void setSkeletonFolder(std::string folder) { _skeletonFolder = std::move(folder); }

protected:
    std::shared_ptr<BaseScreenSprite> createSprite() override;
    void onActivated() override;
    void onDeactivated() override;

private:
    void hook(SpeciesViewerScreenSprite& sheet);
    void unhook();
    void onSpeciesSelected(const std::shared_ptr<model::Species>& species);

    std::shared_ptr<model::Species> _species;
    std::string _skeletonFolder;
    std::weak_ptr<SpeciesViewerScreenSprite> _hooked;
    engine::notice::NoticeDispatcher::ListenerId _backListener = 0;
    engine::notice::NoticeDispatcher::ListenerId _switchListener = 0;
    bool _listening = false;
};

}  // namespace tavimore::display::navigation::screens::menu
