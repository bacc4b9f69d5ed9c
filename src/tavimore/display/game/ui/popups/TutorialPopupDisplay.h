#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "tavimore/display/components/NativeHTMLViewer.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/game/ui/PopupDisplay.h"

namespace tavimore::locale {
class LocaleService;
}

namespace tavimore::display::game::ui::popups {

// A panel along the bottom of the screen with the guide's portrait, a
// continue button (the host listens to it) and one local tutorial page shown
// by a native web view over the panel's text area. The page shows only
// between showTutorial and hideTutorial; the host calls showTutorial once
// the reveal is over and hideTutorial before it hides the popup, and
// onResize after each placement so the page follows the panel.
class TutorialPopupDisplay : public PopupDisplay {
    ORVIK_CLASS(TutorialPopupDisplay)
public:
    static constexpr double WIDTH = 960;
    static constexpr double HEIGHT = 280;
    static constexpr double BUTTON_WIDTH = 200;
    // The rectangle the page covers, left of the portrait.
    static constexpr double TEXT_X = 20;
    static constexpr double TEXT_Y = 30;
    static constexpr double TEXT_WIDTH = 700;
    static constexpr double TEXT_HEIGHT = HEIGHT - 60;
    static constexpr double PORTRAIT_X = 940;
    static constexpr double PORTRAIT_Y = 220;
    static constexpr double PORTRAIT_SCALE = 0.8;
    static constexpr double BUTTON_Y = HEIGHT - 80;
    static constexpr double CAPTION_INSET = 10;
    static constexpr const char* PAGE_FOLDER = "html/";

    static constexpr const char* TUTORIAL_BANKRUPTCY = "tutorial_bankruptcy.html";
    static constexpr const char* TUTORIAL_BATTLE_RESULT = "tutorial_battle_result.html";
    static constexpr const char* TUTORIAL_BUILD = "tutorial_build.html";
    static constexpr const char* TUTORIAL_BUILD_ACTION = "tutorial_build_action.html";
    static constexpr const char* TUTORIAL_BUILD_ACTION_POPUP = "tutorial_build_action_popup.html";
    static constexpr const char* TUTORIAL_COMBAT = "tutorial_combat.html";
    static constexpr const char* TUTORIAL_COMBAT_ASSIGN = "tutorial_combat_assign.html";
    static constexpr const char* TUTORIAL_COMBAT_ASSIGN_2 = "tutorial_combat_assign_2.html";
    static constexpr const char* TUTORIAL_COMBAT_COLONIZATION = "tutorial_combat_colonization.html";
    static constexpr const char* TUTORIAL_COMBAT_DISCOVERY = "tutorial_combat_discovery.html";
    static constexpr const char* TUTORIAL_COMBAT_DISCOVERY_PART = "tutorial_combat_discovery_part.html";
    static constexpr const char* TUTORIAL_FIRST_EXPLORE = "tutorial_first_explore.html";
    static constexpr const char* TUTORIAL_FIRST_EXPLORE_ACTION = "tutorial_first_explore_action.html";
    static constexpr const char* TUTORIAL_FIRST_EXPLORE_COLONIZATION = "tutorial_first_explore_colonization.html";
    static constexpr const char* TUTORIAL_FIRST_EXPLORE_INFLUENCE = "tutorial_first_explore_influence.html";
    static constexpr const char* TUTORIAL_FIRST_EXPLORE_PASS = "tutorial_first_explore_pass.html";
    static constexpr const char* TUTORIAL_FIRST_EXPLORE_ROTATE = "tutorial_first_explore_rotate.html";
    static constexpr const char* TUTORIAL_FIRST_EXPLORE_SECTOR = "tutorial_first_explore_sector.html";
    static constexpr const char* TUTORIAL_MOVE = "tutorial_move.html";
    static constexpr const char* TUTORIAL_MOVE_ACTION = "tutorial_move_action.html";
    static constexpr const char* TUTORIAL_MOVE_ACTION_2 = "tutorial_move_action_2.html";
    static constexpr const char* TUTORIAL_MOVE_ACTION_DESTINATION = "tutorial_move_action_destination.html";
    static constexpr const char* TUTORIAL_RESEARCH = "tutorial_research.html";
    static constexpr const char* TUTORIAL_RESEARCH_ACTION = "tutorial_research_action.html";
    static constexpr const char* TUTORIAL_ROUND_ONE_FIRST_PASS = "tutorial_round_one_first_pass.html";
    static constexpr const char* TUTORIAL_ROUND_ONE_SECOND_PASS = "tutorial_round_one_second_pass.html";
    static constexpr const char* TUTORIAL_ROUND_THREE_FINAL_MESSAGE = "tutorial_round_three_final_message.html";
    static constexpr const char* TUTORIAL_ROUND_TWO_PASS = "tutorial_round_two_pass.html";
    static constexpr const char* TUTORIAL_SECOND_EXPLORE = "tutorial_second_explore.html";
    static constexpr const char* TUTORIAL_SECOND_EXPLORE_DISCOVERY = "tutorial_second_explore_discovery.html";
    static constexpr const char* TUTORIAL_SECOND_EXPLORE_PASS = "tutorial_second_explore_pass.html";
    static constexpr const char* TUTORIAL_SECOND_EXPLORE_SECTOR = "tutorial_second_explore_sector.html";
    static constexpr const char* TUTORIAL_TAKE_CONTROL = "tutorial_take_control.html";
    static constexpr const char* TUTORIAL_THIRD_EXPLORE = "tutorial_third_explore.html";
    static constexpr const char* TUTORIAL_THIRD_EXPLORE_ACTION = "tutorial_third_explore_action.html";
    static constexpr const char* TUTORIAL_THIRD_EXPLORE_SECTOR = "tutorial_third_explore_sector.html";
    static constexpr const char* TUTORIAL_UPGRADE = "tutorial_upgrade.html";
    static constexpr const char* TUTORIAL_UPGRADE_ACTION = "tutorial_upgrade_action.html";
    static constexpr const char* TUTORIAL_UPGRADE_PASS = "tutorial_upgrade_pass.html";

    static constexpr std::array<const char*, 39> TUTORIAL_PAGES = {
        TUTORIAL_BANKRUPTCY,
        TUTORIAL_BATTLE_RESULT,
        TUTORIAL_BUILD,
        TUTORIAL_BUILD_ACTION,
        TUTORIAL_BUILD_ACTION_POPUP,
        TUTORIAL_COMBAT,
        TUTORIAL_COMBAT_ASSIGN,
        TUTORIAL_COMBAT_ASSIGN_2,
        TUTORIAL_COMBAT_COLONIZATION,
        TUTORIAL_COMBAT_DISCOVERY,
        TUTORIAL_COMBAT_DISCOVERY_PART,
        TUTORIAL_FIRST_EXPLORE,
        TUTORIAL_FIRST_EXPLORE_ACTION,
        TUTORIAL_FIRST_EXPLORE_COLONIZATION,
        TUTORIAL_FIRST_EXPLORE_INFLUENCE,
        TUTORIAL_FIRST_EXPLORE_PASS,
        TUTORIAL_FIRST_EXPLORE_ROTATE,
        TUTORIAL_FIRST_EXPLORE_SECTOR,
        TUTORIAL_MOVE,
        TUTORIAL_MOVE_ACTION,
        TUTORIAL_MOVE_ACTION_2,
        TUTORIAL_MOVE_ACTION_DESTINATION,
        TUTORIAL_RESEARCH,
        TUTORIAL_RESEARCH_ACTION,
        TUTORIAL_ROUND_ONE_FIRST_PASS,
        TUTORIAL_ROUND_ONE_SECOND_PASS,
        TUTORIAL_ROUND_THREE_FINAL_MESSAGE,
        TUTORIAL_ROUND_TWO_PASS,
        TUTORIAL_SECOND_EXPLORE,
        TUTORIAL_SECOND_EXPLORE_DISCOVERY,
        TUTORIAL_SECOND_EXPLORE_PASS,
        TUTORIAL_SECOND_EXPLORE_SECTOR,
        TUTORIAL_TAKE_CONTROL,
        TUTORIAL_THIRD_EXPLORE,
        TUTORIAL_THIRD_EXPLORE_ACTION,
        TUTORIAL_THIRD_EXPLORE_SECTOR,
        TUTORIAL_UPGRADE,
        TUTORIAL_UPGRADE_ACTION,
        TUTORIAL_UPGRADE_PASS};

    // The pages are read from the "html" folder of `storageFolder`, drawn
    // in the store's page fonts. Argument errors for a null store or locale
    // service, missing art and a store without page fonts.
    TutorialPopupDisplay(std::shared_ptr<engine::assets::AssetStore> assets,
                         std::shared_ptr<const locale::LocaleService> texts, std::filesystem::path storageFolder);
    ~TutorialPopupDisplay() override;

    const std::shared_ptr<components::PanelButton>& continueButton() const noexcept { return _continue; }
    const engine::displaylist::ImagePtr& portrait() const noexcept { return _portrait; }
    const std::shared_ptr<components::NativeHTMLViewer>& pageView() const noexcept { return _page; }
    // True between showTutorial and hideTutorial.
    bool tutorialShown() const noexcept { return _shown; }

    // Puts the page view over the display (on the popup's stage, or with the
    // popup when it reaches one), places it and loads "html/" + the page id.
    void showTutorial(const std::string& tutorialPartID);
    // Takes the page view off the display; the page is gone at once.
    void hideTutorial();
    // The text area in the display root's space, whole numbers, as the page
    // view's view port.
    void onResize() override;
    void dispose() override;

private:
    std::shared_ptr<components::PanelButton> _continue;
    engine::displaylist::ImagePtr _portrait;
    std::shared_ptr<components::NativeHTMLViewer> _page;
    bool _shown = false;
};

}  // namespace tavimore::display::game::ui::popups
