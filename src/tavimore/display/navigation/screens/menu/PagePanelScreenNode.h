#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/notice/NoticeDispatcher.h"
#include "tavimore/display/navigation/screens/menu/BaseMenuScreenNode.h"

namespace tavimore::display::navigation::screens::menu {

class PagePanelScreenSprite;

// A menu screen that shows one local HTML page in its panel (the credits,
// the manual): while active it listens to BACK, which plays the click and
// pops the screen with animation, and shows the page; deactivated, it stops
// listening and hides the page, before the wipe away starts. The pages are
// read from the "html" folder of the application's storage folder, which
// the shell hands in (the display code cannot reach the shell's own).
class PagePanelScreenNode : public BaseMenuScreenNode {
    ORVIK_CLASS(PagePanelScreenNode)
public:
    PagePanelScreenNode(double maxScale, double maxGameUIScale,
                        std::shared_ptr<engine::audio::SoundManager> audioManager,
                        std::filesystem::path storageFolder, std::string name);
    ~PagePanelScreenNode() override;

    const std::filesystem::path& storageFolder() const noexcept { return _storageFolder; }
    // The sprite made so far as a page sprite, or null.
    std::shared_ptr<PagePanelScreenSprite> pageSprite() const;

protected:
    void onActivated() override;
    void onDeactivated() override;

private:
    void unhookBack();

    std::filesystem::path _storageFolder;
    std::weak_ptr<PagePanelScreenSprite> _hooked;
    engine::notice::NoticeDispatcher::ListenerId _backListener = 0;
};

}  // namespace tavimore::display::navigation::screens::menu
