/*
 * Gives the popup tests a four-seat game under a popup controller and turns what happens there
 * into text and counts that are easy to compare. A derived fixture calls listen in its
 * constructor; a test then shows a popup, fetches it with shown, sends taps to it, and reads heard
 * and clicks. Both results add up over the whole test.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/audio/Sound.h"
#include "quandrel/event/Event.h"
#include "quandrel/event/Listener.h"
#include "runtime/Value.h"
#include "tavimore/display/game/ui/PopupDisplay.h"
#include "tavimore/display/game/ui/popups/PopupNotice.h"
#include "tavimore/display/support/PopupControllerScene.h"
#include "tavimore/model/GameModelTestSupport.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/player/PlayerModel.h"

namespace popupchoice {

// The static builds the factories once, at the first call, and keeps them for later tests.
inline tavimore::model::GameModelNodePtr fourSeatGame() {
    static game_model_test_support::Factories factories;
    return factories.standard(game_model_test_support::firstSeats(4));
}

// A four-seat game under the popup controller, with a "click" sound to count.
class PopupChoiceTest : public ::testing::Test {
protected:
    PopupChoiceTest() : s(fourSeatGame()) {
        s.audio->addSound("click", click);
        s.completeAll();
        s.model->setCurrentPlayerColor(seat(0)->color());
    }

    template <class T>
    std::shared_ptr<T> shown() {
        // The cast gives null when no popup is up or it is of another class, and the test then
        // fails.
        auto popup = std::dynamic_pointer_cast<T>(s.ui().popupDisplay());
        EXPECT_NE(popup, nullptr);
        return popup;
    }
    const std::shared_ptr<tavimore::model::player::PlayerModel>& seat(int i) const {
        return s.model->playerModels()->at(i);
    }
    // The first hex of the board holding a sector.
    std::pair<int32_t, std::shared_ptr<tavimore::model::board::sector::Sector>> someSector() const {
        for (const auto& hex : *s.model->boardModel()->hexModels()) {
            if (hex->sector()) return {hex->idx(), hex->sector()};
        }
        // The null sector, not the index 0, tells the caller that none was found.
        return {0, nullptr};
    }
    // A tap on the popup as the display reports it.
    static void tap(tavimore::display::game::ui::PopupDisplay& popup, const char* type,
                    runtime::Value data = runtime::Value()) {
        tavimore::display::game::ui::popups::PopupNotice notice(type, std::move(data));
        popup.dispatchNotice(notice);
    }
    // Every controller event of the type, as `record` renders it, one per line.
    template <class E, class F>
    void listen(const char* type, F record) {
        // Every call takes a new slot number, so several listeners of one fixture have different
        // keys. The cast below is unchecked: E must be the class the controller sends for this
        // type.
        s.controller->addEventListener(type, quandrel::event::Listener::keyed(this, ++_slot, [this, record](quandrel::event::Event& base) {
                                           auto& e = static_cast<E&>(base);
                                           EXPECT_EQ(e.controller(), s.controller.get());
                                           EXPECT_FALSE(e.bubbles());
                                           heard += record(e) + "\n";
                                       }));
    }
    int clicks() const {
        int n = 0;
        // The space after the number keeps sound 1 from also matching "play 12 ".
        const std::string prefix = "play " + std::to_string(click->deviceSound()) + " ";
        for (const std::string& line : s.device->log()) n += line.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    // An enumeration constant's identifier, or "null".
    template <class T>
    static std::string str(const std::shared_ptr<T>& constant) {
        return constant ? constant->value() : "null";
    }

    // Must stay declared before click, whose initializer already uses s.device.
    displaytest::PopupControllerScene s;
    engine::audio::SoundPtr click =
        std::make_shared<engine::audio::Sound>(s.device, "click.wav", engine::audio::SoundKind::Effect);
    std::string heard;

private:
    std::intptr_t _slot = 0;
};

}  // namespace popupchoice
