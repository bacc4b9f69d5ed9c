#pragma once

namespace tavimore::menus {

// The names under which the navigator makes the screens the menus open but
// do not make themselves (TavimoreScreenNavigatorNode::setScreenFactory):
// the game screens, and the screens of other parts of the program. A menu
// button whose screen nobody registered is shown disabled.
struct ScreenNames {
    ScreenNames() = delete;
    static constexpr const char* GAME_SCREEN = "GameScreen";
    static constexpr const char* TUTORIAL_GAME_SCREEN = "TutorialGameScreen";
    static constexpr const char* GAME_FINISHED_SCREEN = "GameFinishedScreen";
    static constexpr const char* RULES_MENU_SCREEN = "RulesMenuScreen";
    static constexpr const char* CREDITS_SCREEN = "CreditsScreen";
    static constexpr const char* ONLINE_MENU_SCREEN = "OnlineMenuScreen";
    static constexpr const char* SOCIAL_MEDIA_SCREEN = "SocialMediaScreen";
    // Made with the species (a model::Species) as its argument.
    static constexpr const char* SPECIES_VIEWER_SCREEN = "SpeciesViewerScreen";
    static constexpr const char* SETUP_ONLINE_GAME_SCREEN = "SetupOnlineGameScreen";
};

}  // namespace tavimore::menus
