#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/ListView.h"
#include "tavimore/display/components/GlowFrameTextButton.h"
#include "tavimore/display/game/ui/PopupDisplay.h"
#include "tavimore/display/game/ui/popups/OnlineFriendRow.h"

namespace engine::audio {
class Sound;
class SoundManager;
}  // namespace engine::audio
namespace tavimore::locale {
class LocaleService;
}

namespace tavimore::display::game::ui::popups {

// For a private online game, the player picks exactly as many friends as
// the game has other seats: a tap on a friend moves it into the picked list,
// a tap on a picked one takes it back. Confirm is enabled exactly when the
// picked count equals requiredCount; the friends list takes taps only while
// fewer are picked. Give friendData first, then requiredCount.
class SelectOnlineFriendsPopupDisplay : public PopupDisplay {
    ORVIK_CLASS(SelectOnlineFriendsPopupDisplay)
public:
    static constexpr double TOP_MARGIN = 30;
    static constexpr double EDGE_MARGIN = 30;
    static constexpr double CENTER_MARGIN = 20;
    static constexpr double LIST_WIDTH = 250;
    static constexpr double LIST_HEIGHT = 500;
    static constexpr double WIDTH = 580;
    static constexpr double HEIGHT = 690;
    static constexpr double CAPTION_HEIGHT = 40;
    static constexpr const char* CLICK_SOUND = "click";

    // Argument errors for a null store or locale service and missing art; a
    // null sound manager plays no click.
    SelectOnlineFriendsPopupDisplay(std::shared_ptr<engine::assets::AssetStore> assets,
                                    std::shared_ptr<const locale::LocaleService> texts,
                                    std::shared_ptr<engine::audio::SoundManager> audio);

    void setFriendData(const std::vector<OnlineFriend>& friends);
    int32_t requiredCount() const noexcept { return _requiredCount; }
    void setRequiredCount(int32_t count);
    // The picked players, in the picked list's order.
    std::vector<OnlineFriend> createSelected() const;

    // A tap on the friends list's or the picked list's row of that index,
    // as the rows report it.
    void pickAt(int32_t index);
    void unpickAt(int32_t index);

    bool friendsListEnabled() const noexcept { return _friendsEnabled; }
    const std::vector<OnlineFriendRowPtr>& friendRows() const noexcept { return _rows; }
    const std::vector<OnlineFriendRowPtr>& pickedRows() const noexcept { return _picked; }
    const std::shared_ptr<engine::ui::ListView>& friendsList() const noexcept { return _friendsList; }
    const std::shared_ptr<engine::ui::ListView>& pickedList() const noexcept { return _pickedList; }
    const std::shared_ptr<components::GlowFrameTextButton>& confirmButton() const noexcept { return _confirm; }
    const std::shared_ptr<components::GlowFrameTextButton>& cancelButton() const noexcept { return _cancel; }

private:
    std::shared_ptr<engine::ui::ListView> makeList(bool friends, double x);
    void showPicked();
    void refreshFriendRows();
    void applyEnablingRule();
    void click();

    std::shared_ptr<engine::audio::Sound> _click;
    int32_t _requiredCount = 0;
    bool _friendsEnabled = true;
    std::vector<OnlineFriendRowPtr> _rows;
    std::vector<OnlineFriendRowPtr> _picked;
    std::shared_ptr<engine::ui::ListView> _friendsList;
    std::shared_ptr<engine::ui::ListView> _pickedList;
    std::shared_ptr<components::GlowFrameTextButton> _confirm;
    std::shared_ptr<components::GlowFrameTextButton> _cancel;
};

}  // namespace tavimore::display::game::ui::popups
