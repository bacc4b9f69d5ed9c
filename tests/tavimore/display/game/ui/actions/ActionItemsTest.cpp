/*
 * Checks what the bar's factories build: class, name, size, background, symbols, species discs and
 * texts, and the errors for counts or assets they can't use. Each test asks the bar of a fresh
 * ActionBarScene for items and reads them straight away, without adding them to the bar, so an
 * item has to be fully arranged when its factory returns. Textures are compared with what the
 * scene's asset store returns for a name. Most checks run over tables of cases, with a trace that
 * tells which case failed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/displaylist/Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/SliceImage.h"
#include "runtime/ClassInfo.h"
#include "runtime/error/ArgumentError.h"
#include "support/ExpectError.h"
#include "tavimore/display/game/ui/actions/ActionBarConstants.h"
#include "tavimore/display/game/ui/actions/ActionBarDisplay.h"
#include "tavimore/display/support/ActionBarScene.h"
#include "tavimore/model/Species.h"

using displaytest::ActionBarScene;
using runtime::error::ArgumentError;
using tavimore::display::game::ui::actions::ActionBarConstants;
using tavimore::display::game::ui::actions::ActionDisplay;
using tavimore::display::game::ui::actions::ActionDisplayPtr;
using tavimore::display::game::ui::actions::info::InfoActionDisplay;
using tavimore::model::Species;

namespace {

// The item's symbols as "<texture> x,y scale" (the texture's short name).
std::vector<std::string> symbolsOf(const ActionDisplay& item, const engine::assets::AssetStore& assets) {
    std::vector<std::string> out;
    for (const auto& image : item.symbolImages()) {
        // The question mark stays if the image's texture is none of the ten known ones, so a wrong
        // texture shows up as a readable mismatch in the compared strings.
        std::string name = "?";
        for (const char* n : {"exploreA", "exploreB", "influenceA", "influenceB", "researchA", "researchB", "upgrade",
                              "build", "moveA", "moveB"}) {
            if (assets.texture(std::string("ui/actions/symbols/") + n) == image->texture())
                name = n;
        }
        // %g drops trailing zeros and rounds to six significant digits, so 1.0 prints as 1 and a
        // computed 13.600000000000001 still equals the expected 13.6. Of the two scales only the
        // horizontal one is printed.
        char text[96];
        std::snprintf(text, sizeof text, "%s %g,%g %g", name.c_str(), image->x(), image->y(), image->scaleX());
        out.push_back(text);
    }
    return out;
}

using Strings = std::vector<std::string>;

}  // namespace

// Every factory's item: its class, width, name, tag and background.
TEST(ActionItems, TheFactoriesNameAndSizeTheirItems) {
    ActionBarScene s;
    auto& bar = *s.bar;
    // A null tag marks an item that has no tag text and skips the tag checks. The other fields are
    // compared for each case.
    struct Case {
        ActionDisplayPtr item;
        const char* className;
        double width;
        const char* name;
        const char* tag;
        const char* background;
    };
    // The order matters, as the checks after the loop pick cases by position: 0 is explore, 10 the
    // end-turn slider and 12 the basic info row. Upgrade appears twice because the class changes
    // between the counts 2 and 3 while the name stays the same, and its info row has an extra
    // class too.
    const std::vector<Case> cases{
        {bar.createExploreActionDisplay(1), "ExploreActionDisplay", 66, "explore", "EXP", "ui/actions/action"},
        {bar.createInfluenceActionDisplay(2), "InfluenceActionDisplay", 66, "influence", "INF", "ui/actions/action"},
        {bar.createResearchActionDisplay(1), "ResearchActionDisplay", 66, "research", "RES", "ui/actions/action"},
        {bar.createUpgradeActionDisplay(2), "UpgradeActionDisplay", 66, "upgrade", "UPG", "ui/actions/action"},
        {bar.createUpgradeActionDisplay(3), "ExtraUpgradeActionDisplay", 66, "upgrade", "UPG", "ui/actions/action"},
        {bar.createBuildActionDisplay(2), "BuildActionDisplay", 66, "build", "BLD", "ui/actions/action"},
        {bar.createMoveActionDisplay(1), "MoveActionDisplay", 66, "move", "MOV", "ui/actions/action"},
        {bar.createAcceptActionDisplay(), "ButtonActionDisplay", 52, "accept", nullptr, "ui/actions/action"},
        {bar.createCancelActionDisplay(), "ButtonActionDisplay", 52, "cancel", nullptr, "ui/actions/action"},
        {bar.createBackActionDisplay(), "ButtonActionDisplay", 52, "back", nullptr, "ui/actions/action"},
        {bar.createEndTurnSliderDisplay(), "SliderActionDisplay", 76, "endTurn", nullptr, "ui/actions/end_turn_empty"},
        {bar.createPassSliderDisplay(), "SliderActionDisplay", 76, "pass", nullptr, "ui/actions/end_turn_empty"},
        {bar.createBasicInfoDisplay("Hello"), "InfoActionDisplay", 500, "basicInfo", nullptr, "ui/actions/action"},
        {bar.createExploreInfoDisplay("E", 1), "ExploreInfoActionDisplay", 500, "exploreInfo", nullptr,
         "ui/actions/action"},
        {bar.createInfluenceInfoDisplay("influenceInfoAdd", "I", 2), "InfluenceInfoActionDisplay", 500,
         "influenceInfoAdd", nullptr, "ui/actions/action"},
        {bar.createResearchInfoDisplay("R", 1), "ResearchInfoActionDisplay", 500, "researchInfo", nullptr,
         "ui/actions/action"},
        {bar.createUpgradeInfoDisplay("U", 2), "UpgradeInfoActionDisplay", 500, "upgradeInfo", nullptr,
         "ui/actions/action"},
        {bar.createUpgradeInfoDisplay("U", 4), "ExtraUpgradeInfoActionDisplay", 500, "upgradeInfo", nullptr,
         "ui/actions/action"},
        {bar.createBuildInfoDisplay("B", 3), "BuildInfoActionDisplay", 500, "buildInfo", nullptr, "ui/actions/action"},
        {bar.createMoveInfoDisplay("M", 2), "MoveInfoActionDisplay", 500, "moveInfo", nullptr, "ui/actions/action"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cutting after the last colon leaves the bare class name. If there were no colon, rfind
        // would return npos, and npos + 1 wraps to 0, which keeps the whole string.
        const std::string qualified = c.item->getClass().qualifiedName();
        EXPECT_EQ(qualified.substr(qualified.rfind(':') + 1), c.className);
        EXPECT_DOUBLE_EQ(c.item->itemWidth(), c.width);
        EXPECT_EQ(c.item->name(), c.name);
        EXPECT_EQ(c.item->backgroundImage()->texture(), s.assets->texture(c.background));
        // The background starts 18 left of the box and 8 above it, whatever the item's width, so
        // its texture can reach past the area that counts as the item.
        EXPECT_DOUBLE_EQ(c.item->backgroundImage()->x(), -18);
        EXPECT_DOUBLE_EQ(c.item->backgroundImage()->y(), -8);
        if (c.tag) {
            auto* standard =
                dynamic_cast<tavimore::display::game::ui::actions::standard::StandardActionDisplay*>(c.item.get());
            ASSERT_NE(standard, nullptr);
            // The field may be placed by a pivot, so x minus pivotX gives its left edge and adding
            // the box width gives its right edge, which has to meet the item's at 66. The vertical
            // sum works the same way and ends at 32 + 3 = 35.
            const auto& tag = *standard->tagTextField();
            EXPECT_EQ(tag.text(), c.tag);
            // Its bottom right corner 3 below the box's.
            EXPECT_DOUBLE_EQ(tag.x() - tag.pivotX() + tag.boxWidth(), 66);
            EXPECT_DOUBLE_EQ(tag.y() - tag.pivotY() + tag.boxHeight(), 35);
        }
    }
    // The knob's background ends 10 beyond its box; the row takes no touches.
    EXPECT_DOUBLE_EQ(cases[10].item->backgroundImage()->layoutWidth(), 104);
    // The action's background reaches 18 past its box on both sides, 18 + 66 + 18 = 102, while the
    // knob's is 18 + 76 + 10 = 104.
    EXPECT_DOUBLE_EQ(cases[0].item->backgroundImage()->layoutWidth(), 102);
    EXPECT_FALSE(cases[12].item->touchable());
    // The cast is unchecked, so case 10 has to remain a slider. Its label is expected on two
    // lines.
    EXPECT_EQ(static_cast<tavimore::display::game::ui::actions::sliders::SliderActionDisplay&>(*cases[10].item)
                  .labelTextField()
                  ->text(),
              "END\nTURN");
}

// The action symbols by count, the same in an item and in its info row.
TEST(ActionItems, SymbolsAreArrangedByCount) {
    ActionBarScene s;
    auto& bar = *s.bar;
    // Each case holds a function rather than an item, so the item is built inside the loop, under
    // the trace of its own case. The functions capture the bar by reference and must not outlive
    // it.
    struct Case {
        std::function<ActionDisplayPtr()> make;
        Strings symbols;
    };
    // Build stacks use a step of 19 times the scale, 13.3 at 0.7 and 10.925 at 0.575, and move
    // right by 14 times (1 - scale), which gives 4.2 and 5.95. Three upgrades put the third midway
    // above the lower two, at 13.6 / 2 = 6.8. Some counts share a picture: influence 3 shows a
    // pair, and upgrade 5 shows the same four symbols as upgrade 4. For move, the count sets how
    // many moveB images follow the one moveA, packed closer as they grow.
    const std::vector<Case> cases{
        {[&] { return bar.createExploreActionDisplay(1); }, {"exploreA 0,2 1"}},
        {[&] { return bar.createExploreActionDisplay(2); }, {"exploreB 0,2 1", "exploreA 12,2 1"}},
        {[&] { return bar.createInfluenceInfoDisplay("influenceInfo", "", 3); },
         {"influenceB 0,2 1", "influenceA 12,2 1"}},
        {[&] { return bar.createResearchActionDisplay(2); }, {"researchB 0,2 1", "researchA 9,2 1"}},
        {[&] { return bar.createUpgradeActionDisplay(1); }, {"upgrade 0,2 1"}},
        {[&] { return bar.createUpgradeActionDisplay(2); }, {"upgrade 0,2 1", "upgrade 19,2 1"}},
        {[&] { return bar.createUpgradeActionDisplay(3); },
         {"upgrade 0,13 0.7", "upgrade 13.6,13 0.7", "upgrade 6.8,-0.6 0.7"}},
        {[&] { return bar.createUpgradeActionDisplay(4); },
         {"upgrade 0,13 0.7", "upgrade 13.6,13 0.7", "upgrade 0,-0.6 0.7", "upgrade 13.6,-0.6 0.7"}},
        {[&] { return bar.createUpgradeInfoDisplay("", 5); },
         {"upgrade 0,13 0.7", "upgrade 13.6,13 0.7", "upgrade 0,-0.6 0.7", "upgrade 13.6,-0.6 0.7"}},
        {[&] { return bar.createBuildActionDisplay(1); }, {"build 0,4 1"}},
        {[&] { return bar.createBuildActionDisplay(2); }, {"build 0,-7.5 1", "build 0,11.5 1"}},
        {[&] { return bar.createBuildInfoDisplay("", 3); },
         {"build 4.2,-7.1 0.7", "build 4.2,6.2 0.7", "build 4.2,19.5 0.7"}},
        {[&] { return bar.createBuildActionDisplay(4); },
         {"build 5.95,-8.4375 0.575", "build 5.95,2.4875 0.575", "build 5.95,13.4125 0.575",
          "build 5.95,24.3375 0.575"}},
        {[&] { return bar.createMoveActionDisplay(1); }, {"moveA 0,2 1", "moveB 27,8 1"}},
        {[&] { return bar.createMoveActionDisplay(3); },
         {"moveA 0,2 1", "moveB 27,1 1", "moveB 27,8 1", "moveB 27,15 1"}},
        {[&] { return bar.createMoveInfoDisplay("", 4); },
         {"moveA 0,2 1", "moveB 27,0 1", "moveB 27,5 1", "moveB 27,10 1", "moveB 27,15 1"}},
        {[&] { return bar.createMoveActionDisplay(5); },
         {"moveA 0,2 1", "moveB 27,2 1", "moveB 27,5 1", "moveB 27,8 1", "moveB 27,11 1", "moveB 27,14 1"}},
        {[&] { return bar.createAcceptActionDisplay(); }, {}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // The item returned by make() is a temporary, but it lives until the end of the full
        // expression, long enough for symbolsOf to read it and return plain strings.
        EXPECT_EQ(symbolsOf(*cases[i].make(), *s.assets), cases[i].symbols);
    }
    // The button's icon, centred in whole units: (52 − 28) / 2, (32 − 24) / 2.
    auto accept = bar.createAcceptActionDisplay();
    // The icon is not among the symbol images, which are expected to be empty for a button, so it
    // is checked on its own.
    EXPECT_DOUBLE_EQ(accept->iconImage()->x(), 12);
    EXPECT_DOUBLE_EQ(accept->iconImage()->y(), 4);
    EXPECT_EQ(accept->iconImage()->texture(), s.assets->texture("ui/actions/symbols/confirm"));
}

// The ranges differ by kind: build actions take 1 to 4, build info rows 2 to 4, and both move
// items 1 to 5. The message names the range, so a changed limit has to be changed here too.
TEST(ActionItems, CountsOutsideAKindsRangeAreRefused) {
    ActionBarScene s;
    auto& bar = *s.bar;
    EXPECT_ERROR(bar.createBuildActionDisplay(5), ArgumentError, "symbol count has to be between 1 and 4");
    EXPECT_ERROR(bar.createBuildActionDisplay(0), ArgumentError, "symbol count has to be between 1 and 4");
    // A count of 1 is valid for the build action but not for its info row, so the two can't share
    // one lower limit.
    EXPECT_ERROR(bar.createBuildInfoDisplay("", 1), ArgumentError, "symbol count has to be between 2 and 4");
    EXPECT_ERROR(bar.createBuildInfoDisplay("", 5), ArgumentError, "symbol count has to be between 2 and 4");
    EXPECT_ERROR(bar.createMoveActionDisplay(6), ArgumentError, "symbol count has to be between 1 and 5");
    EXPECT_ERROR(bar.createMoveInfoDisplay("", 0), ArgumentError, "symbol count has to be between 1 and 5");
    // A texture or font the store lacks is named: a store of the test
    // textures but the items' background and without fonts.
    auto lacking = std::make_shared<engine::assets::AssetStore>();
    for (const auto& t : displaytest::actionBarTextures()) {
        // Leaving out just this one texture makes the error point at it and not at some other
        // missing asset.
        if (std::string(t.name) != "ui/actions/action")
            lacking->addTexture(t.name, s.assets->texture(t.name));
    }
    // The bar is given this clock, so the clock is declared first and destroyed after it.
    engine::animation::AnimationClock clock;
    tavimore::display::game::ui::actions::ActionBarDisplay bare(*lacking, *s.texts, clock);
    EXPECT_ERROR(bare.createAcceptActionDisplay(), ArgumentError, "no texture named ui/actions/action");
    // The slider draws on end_turn_empty instead of the missing background, so what stops it is
    // the font.
    EXPECT_ERROR(bare.createPassSliderDisplay(), ArgumentError, "no bitmap font named hero_11pt");
}

// Species pairs: none without species, the left one for one species, both
// for two, each 3 clear of the laid-out text, discs tinted, symbols black.
TEST(ActionItems, InfoRowsCarryTheSpeciesSymbolsBesideTheirText) {
    ActionBarScene s;
    auto& bar = *s.bar;
    auto plain = std::static_pointer_cast<InfoActionDisplay>(bar.createBasicInfoDisplay("Nobody is named."));
    EXPECT_EQ(plain->leftSymbolBackground(), nullptr);
    EXPECT_EQ(plain->rightSymbol(), nullptr);
    // With no species given, the row gets no children for discs or symbols and stays at two.
    EXPECT_EQ(plain->numChildren(), 2);

    auto one = bar.createExploreInfoDisplay(bar.createExploreInfoText(), 1, Species::Vedeviz());
    ASSERT_NE(one->leftSymbol(), nullptr);
    EXPECT_EQ(one->rightSymbolBackground(), nullptr);
    EXPECT_EQ(one->leftSymbol()->texture(), s.assets->texture("ui/species/symbols/vedeviz"));
    // The species colour goes on the disc behind the symbol, so the symbol can stay black for any
    // species.
    EXPECT_EQ(one->leftSymbolBackground()->color(), Species::Vedeviz()->color);
    EXPECT_EQ(one->leftSymbol()->color(), 0x000000u);
    EXPECT_DOUBLE_EQ(one->leftSymbolBackground()->scaleX(), 0.75);

    // Both rows get the same species, so any difference in where the discs sit comes from the text
    // alone.
    auto pair = [&](const std::string& text) {
        return std::static_pointer_cast<InfoActionDisplay>(
            bar.createBasicInfoDisplay(text, Species::Duduz(), Species::TerranRepublic()));
    };
    auto longer = pair("Hydran Progress wants to form a diplomatic pact.");
    auto shorter = pair("Short.");
    for (const auto& row : {longer, shorter}) {
        // These are the bounds of the laid-out glyphs, not of the field's box, and they are in the
        // field's own coordinates. Adding 60 below turns them into the row's.
        const runtime::geom::Rectangle glyphs = row->textField()->textBounds();
        const auto& left = *row->leftSymbolBackground();
        const auto& right = *row->rightSymbolBackground();
        // The disc is 48 * 0.75 = 36 wide as drawn, and its right edge has to stop 3 before the
        // text. With glyphs starting at 100, the text begins at 160 in the row, the disc ends at
        // 157 and its x is 121.
        EXPECT_DOUBLE_EQ(left.x() + 48 * 0.75, 60 + glyphs.x - 3);
        // On the other side the disc's left edge is what counts: glyphs ending at 260 put it at
        // 323.
        EXPECT_DOUBLE_EQ(right.x(), 60 + glyphs.right() + 3);
        // Each symbol centred on its disc.
        EXPECT_DOUBLE_EQ(row->leftSymbol()->x(), left.x() + 18);
        // Half of the drawn 36 is 18, so the symbol's position is the centre of its disc.
        EXPECT_DOUBLE_EQ(row->leftSymbol()->y(), left.y() + 18);
        EXPECT_EQ(row->rightSymbol()->texture(), s.assets->texture("ui/species/symbols/terran"));
    }
    // A shorter text must pull the discs together; fixed positions would fail here even if one of
    // the rows happened to fit.
    EXPECT_LT(shorter->rightSymbolBackground()->x() - shorter->leftSymbolBackground()->x(),
              longer->rightSymbolBackground()->x() - longer->leftSymbolBackground()->x());

    // Accents and variants show as their base letters; "\n" breaks the line.
    auto accented = std::static_pointer_cast<InfoActionDisplay>(bar.createBasicInfoDisplay("Zäđür’s fleet"));
    // The three accented letters are replaced while the typographic apostrophe is kept. The đ
    // needs a mapping of its own, since Unicode defines no decomposition of it into d and an
    // accent.
    EXPECT_EQ(accented->textField()->text(), "Zadur’s fleet");
}

// Comparing whole sentences covers the bundle's wording, its line breaks and the places where the
// counts are filled in.
TEST(ActionItems, TheInfoTextsComeFromTheBundle) {
    ActionBarScene s;
    auto& bar = *s.bar;
    EXPECT_EQ(bar.createExploreInfoText(),
              "Select an empty sector you'd like to explore.\nThis action can't be undone.");
    // Two different numbers make a swap visible: the first is the sectors, the second the colony
    // ships.
    EXPECT_EQ(bar.createInfluenceInfoText(2, 3),
              "Change influence of up to 2 sectors.\nEnable 3 disabled colony ships.");
    EXPECT_EQ(bar.createInfluenceRemoveInfoText(4), "Uninfluence up to 4 sectors you control.");
    EXPECT_EQ(bar.createInfluenceAddInfoText(2, 2),
              "Influence to up to 2 uncontrolled sectors.\nYou'll get 2 additional Colony Ships to use after this "
              "action.");
    // A count of 1 selects a singular sentence that shows no number.
    EXPECT_EQ(bar.createResearchInfoText(1), "Research a technology.");
    EXPECT_EQ(bar.createResearchInfoText(3), "Research up to 2 technologies.");
    EXPECT_EQ(bar.createUpgradeInfoText(3), "Add up to 3 parts to your ships.\nRemove as many as you like.");
    // From here on the texts take no count, so each is a fixed sentence from the bundle.
    EXPECT_EQ(bar.createBuildInfoText(), "Select a sector to build in.");
    EXPECT_EQ(bar.createMoveInfoText(), "Select a ship to move.");
    EXPECT_EQ(bar.createTradeInfoText(), "Select resources to exchange.");
    EXPECT_EQ(bar.createUpkeepTradeInfoText(),
              "Trade resources to avoid bankruptcy and losing control over some sectors.");
    EXPECT_EQ(bar.createUpkeepTradeOrLoseInfoText(),
              "Trade resources to avoid bankruptcy (you'll lose the game, if you don't trade).");
}
