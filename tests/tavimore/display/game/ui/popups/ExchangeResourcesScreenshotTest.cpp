#include <gtest/gtest.h>

#include <memory>

#include "engine/support/PixelTestSupport.h"
#include "engine/support/RenderTestSupport.h"
#include "tavimore/display/game/ui/popups/ExchangeResourcesPopupDisplay.h"
#include "tavimore/display/support/PopupAssets.h"
#include "tavimore/model/ResourceType.h"

using tavimore::display::game::ui::popups::ExchangeResourcesPopupDisplay;
using tavimore::model::ResourceType;

// Look at tests/tavimore/display/reference/exchange_resources_popup.png:
// a trade of 6 money for 2 materials at 3 for 1 (minus enabled, plus
// too), the money path and the lower output lit; below, the popup as the
// host opens it, science to science (no output lit) with the minus off.
TEST(ExchangeResourcesScreenshot, ATradeAndTheOpeningState) {
    enginetest::PixelScene scene(572, 650, 0x05070D);
    if (!scene.available()) GTEST_SKIP() << scene.why();
    displaytest::stillClocks();
    auto assets = displaytest::popupAssets();
    auto texts = displaytest::popupTexts();
    auto fill = [&](ExchangeResourcesPopupDisplay& p, const ResourceType& in, const ResourceType& out, int32_t amount,
                    bool minus) {
        p.setExchangeRatio(3, 1);
        p.setInputCount(*ResourceType::Money(), 14);
        p.setInputCount(*ResourceType::Science(), 5);
        p.setInputCount(*ResourceType::Materials(), 8);
        p.setExchangeResourceTypes(in, out);
        p.setCurrentCount(amount);
        p.setOutputCount(amount / 3);
        p.setPlusEnabled(true);
        p.setMinusEnabled(minus);
    };
    auto trade = std::make_shared<ExchangeResourcesPopupDisplay>(assets, texts);
    fill(*trade, *ResourceType::Money(), *ResourceType::Materials(), 6, true);
    trade->setPosition(10, 10);
    auto opening = std::make_shared<ExchangeResourcesPopupDisplay>(assets, texts);
    fill(*opening, *ResourceType::Science(), *ResourceType::Science(), 0, false);
    opening->setPosition(10, 330);
    scene.root->addChild(trade);
    scene.root->addChild(opening);
    EXPECT_TRUE(enginetest::matchesReference(scene.capture(), "exchange_resources_popup", 8, 60,
                                             "tavimore/display/reference"));
}
