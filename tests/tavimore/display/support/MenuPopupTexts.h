#pragma once

#include <memory>

#include "tavimore/locale/LocaleService.h"

namespace displaytest {

// The en_US bundles of the menu popups and of the help and tutorial pages.
inline std::shared_ptr<tavimore::locale::LocaleService> menuPopupTexts() {
    static const std::shared_ptr<tavimore::locale::LocaleService> texts = [] {
        auto t = std::make_shared<tavimore::locale::LocaleService>(TAVIMORE_ASSETS_DIR);
        t->loadBundles("en_US", {"menu", "game_ui", "help", "species_ui", "ship_ui", "tech_ui", "resource_ui"});
        return t;
    }();
    return texts;
}

}  // namespace displaytest
