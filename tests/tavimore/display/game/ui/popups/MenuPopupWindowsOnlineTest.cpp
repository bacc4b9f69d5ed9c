// The program's popup windows make the online set-up popups with the faces
// the navigator reads: the create-game popup's values, and the friend
// picker's players in and out as plain records.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "orvik/collection/ArrayList.h"
#include "runtime/PlainObject.h"
#include "tavimore/display/game/ui/popups/CreateOnlineGamePopupDisplay.h"
#include "tavimore/display/game/ui/popups/MenuPopupWindows.h"
#include "tavimore/display/game/ui/popups/SelectOnlineFriendsPopupDisplay.h"
#include "tavimore/display/navigation/popups/ICreateOnlineGamePopup.h"
#include "tavimore/display/navigation/popups/ISelectOnlineFriendsPopup.h"
#include "tavimore/display/support/MenuPopupTexts.h"
#include "tavimore/display/support/PopupAssets.h"

using namespace tavimore::display::game::ui::popups;
namespace nav = tavimore::display::navigation::popups;

namespace {

// Both fields go in as strings under the keys that text() reads back, "id" and "displayName".
runtime::Value player(const std::string& id, const std::string& name) {
    auto record = std::make_shared<runtime::PlainObject>();
    record->set("id", runtime::Value(id));
    record->set("displayName", runtime::Value(name));
    return runtime::Value(record);
}

// The value must hold a PlainObject, because the result of the cast is used at once.
std::string text(const runtime::Value& record, const char* key) {
    return record.as<runtime::PlainObject>()->get(key).toString();
}

}  // namespace

TEST(MenuPopupWindowsOnline, TheCreateGamePopupReportsItsCountAndAccess) {
    MenuPopupWindows windows("");
    auto popup = windows.createOnlineGamePopup(displaytest::popupAssets(), displaytest::menuPopupTexts(), 3, false);
    // The window maker returns a general popup pointer, so the concrete class is checked first and
    // the navigator's interface is then reached by a cast across.
    ASSERT_NE(std::dynamic_pointer_cast<CreateOnlineGamePopupDisplay>(popup), nullptr);
    auto* face = dynamic_cast<nav::ICreateOnlineGamePopup*>(popup.get());
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->selectedCount(), 3);
    EXPECT_FALSE(face->publicAccess());
    // The trigger is sent to the buttons directly, with no touch scene, so this covers the popup's
    // reaction and not the tap. One press takes the count from 3 to 4 and turns private access
    // into public.
    engine::notice::Notice trigger(engine::ui::Button::TRIGGERED);
    face->playerCountButton().dispatchNotice(trigger);
    face->accessButton().dispatchNotice(trigger);
    EXPECT_EQ(face->selectedCount(), 4);
    EXPECT_TRUE(face->publicAccess());
}

TEST(MenuPopupWindowsOnline, TheFriendPickerTakesAndGivesPlainRecords) {
    MenuPopupWindows windows("");
    auto friends = orvik::collection::ArrayList::create();
    friends->add(player("p-1", "Anna"));
    friends->add(player("p-2", "Bobby"));
    friends->add(runtime::Value(7.0));  // not a record: left out
    auto popup = windows.selectOnlineFriendsPopup(displaytest::popupAssets(), displaytest::menuPopupTexts(), nullptr,
                                                  friends, 1);
    auto display = std::dynamic_pointer_cast<SelectOnlineFriendsPopupDisplay>(popup);
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->requiredCount(), 1);
    // Three entries went in and two rows come out. The size is asserted first because row 1 is
    // read next.
    ASSERT_EQ(display->friendRows().size(), 2u);
    EXPECT_EQ(display->friendRows()[1]->player.displayName, "Bobby");
    // The pick is made on the concrete display, but the result is read through the interface,
    // which proves that both look at the same selection. Row 1 is Bobby, so the record must carry
    // "p-2".
    display->pickAt(1);
    auto* face = dynamic_cast<nav::ISelectOnlineFriendsPopup*>(popup.get());
    ASSERT_NE(face, nullptr);
    auto picked = face->createSelected();
    ASSERT_EQ(picked->size(), 1);
    EXPECT_EQ(text(picked->get(0), "id"), "p-2");
    EXPECT_EQ(text(picked->get(0), "displayName"), "Bobby");
}
