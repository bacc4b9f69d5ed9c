/*
 * Checks that the locale key tables in the UI constant classes agree with the en_US bundle files,
 * and that looked-up texts come out as expected. The fixture loads ten bundles into a service of
 * its own for each test, while a small reader lists the keys straight from the files, so tables
 * are compared with the raw files and not with what the service made of them. The tests go from
 * whole tables to single constants, then to keys put together from names, and end with finished
 * texts whose arguments are filled in.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "runtime/error/ArgumentError.h"
#include "support/ExpectError.h"
#include "tavimore/display/game/battle/BattleConsts.h"
#include "tavimore/display/game/ui/HelpConsts.h"
#include "tavimore/display/game/ui/ResourceConst.h"
#include "tavimore/display/game/ui/ShipConsts.h"
#include "tavimore/display/game/ui/SpeciesConsts.h"
#include "tavimore/display/game/ui/TechnologyConst.h"
#include "tavimore/display/game/ui/UIConst.h"
#include "tavimore/display/game/ui/actions/ActionBarConstants.h"
#include "tavimore/display/navigation/screens/menu/MenuConst.h"
#include "tavimore/locale/LocaleService.h"

using tavimore::display::game::battle::BattleConsts;
using tavimore::display::game::ui::HelpConsts;
using tavimore::display::game::ui::ResourceConst;
using tavimore::display::game::ui::ShipConsts;
using tavimore::display::game::ui::SpeciesConsts;
using tavimore::display::game::ui::TechnologyConst;
using tavimore::display::game::ui::UIConst;
using tavimore::display::game::ui::actions::ActionBarConstants;
using tavimore::display::navigation::screens::menu::MenuConst;
using tavimore::locale::LocaleService;

namespace {

// The list serves twice: SetUp loads each name, and the whole-bundle test rereads each file for
// duplicates and stray lines. A bundle added here gets both checks, but its keys are compared with
// a table only where a test names it.
const std::vector<std::string> kBundles = {"menu",    "game_ui",    "resource_ui", "action_bar_ui", "ship_ui",
                                           "species_ui", "battle_ui", "tech_ui",     "help",          "game_options"};

// The ten bundles as the application loads them.
class LocaleKeyTables : public ::testing::Test {
protected:
    void SetUp() override {
        for (const std::string& bundle : kBundles) {
            // A bundle that fails to load ends SetUp here, and googletest then skips the test
            // body, so one absent file doesn't show up as a flood of missing keys.
            ASSERT_TRUE(texts.loadBundle("en_US", bundle)) << bundle;
        }
    }

    // The keys of a bundle file in file order.
    static std::vector<std::string> fileKeys(const std::string& bundle) {
        // A file that can't be opened yields no lines and so an empty list, which differs from a
        // table that has entries.
        std::ifstream in(std::string(TAVIMORE_ASSETS_DIR) + "/locale/en_US/" + bundle + ".txt");
        std::vector<std::string> keys;
        std::string line;
        while (std::getline(in, line)) {
            // Blanks before a key are dropped, but blanks between the key and '=' stay part of it:
            // "  A =x" gives "A ", which doesn't equal a table entry "A".
            size_t start = line.find_first_not_of(" \t");
            if (start == std::string::npos || line[start] == '#') {
                continue;
            }
            size_t eq = line.find('=');
            // The key ends at the first '=', so a text may hold more of them. Without one, eq is
            // npos, the count is huge and substr stops at the line's end: the whole rest of the
            // line then counts as the key.
            keys.push_back(line.substr(start, eq - start));
        }
        return keys;
    }

    // N is deduced, so tables of different lengths share this check. EXPECT instead of ASSERT lets
    // one run list all the keys a table is missing, and a key whose text is empty fails as well.
    template <size_t N>
    void expectInBundle(std::string_view bundle, const std::array<std::string_view, N>& keys) {
        for (std::string_view key : keys) {
            EXPECT_TRUE(texts.hasString(bundle, key)) << bundle << " lacks " << key;
            EXPECT_FALSE(texts.getString(bundle, key).empty()) << bundle << " " << key;
        }
    }

    // Tables hold string_views while fileKeys returns strings. Vectors compare only when their
    // element types are the same, so the views are copied into strings first.
    template <size_t N>
    static std::vector<std::string> asStrings(const std::array<std::string_view, N>& keys) {
        return std::vector<std::string>(keys.begin(), keys.end());
    }

    LocaleService texts{TAVIMORE_ASSETS_DIR};
};

// This direction alone, from table to file, would let a key that no table names pass unseen. The
// next test closes that gap for the six tables it compares in full.
TEST_F(LocaleKeyTables, EveryKeyOfEveryTableIsInItsBundle) {
    expectInBundle(UIConst::GAME_UI_BUNDLE, UIConst::KEYS);
    // These keys share a file with UIConst::KEYS, and the next test wants KEYS to equal that file,
    // so a flavor text has to be listed in both tables.
    expectInBundle(UIConst::GAME_UI_BUNDLE, UIConst::TOTAL_BANKRUPTCY_FLAVOR_TEXTS);
    expectInBundle(HelpConsts::HELP_BUNDLE, HelpConsts::KEYS);
    expectInBundle(ShipConsts::SHIP_UI_BUNDLE, ShipConsts::KEYS);
    expectInBundle(SpeciesConsts::SPECIES_UI_BUNDLE, SpeciesConsts::KEYS);
    expectInBundle(ActionBarConstants::ACTION_BAR_UI_BUNDLE, ActionBarConstants::KEYS);
    expectInBundle(TechnologyConst::TECHNOLOGY_UI_BUNDLE, TechnologyConst::KEYS);
    expectInBundle(MenuConst::MENU_UI_BUNDLE, MenuConst::KEYS);
    expectInBundle(BattleConsts::BATTLE_UI_BUNDLE, BattleConsts::KEYS);
}

TEST_F(LocaleKeyTables, TablesThatNameAWholeBundleNameExactlyItsKeys) {
    // The comparisons below go element by element, so order counts: a key added to a bundle file
    // needs the same place in its table, and the pinned count has to rise with it.
    EXPECT_EQ(UIConst::KEYS.size(), 95u);
    EXPECT_EQ(asStrings(UIConst::KEYS), fileKeys("game_ui"));
    EXPECT_EQ(asStrings(HelpConsts::KEYS), fileKeys("help"));
    EXPECT_EQ(ActionBarConstants::KEYS.size(), 88u);
    EXPECT_EQ(asStrings(ActionBarConstants::KEYS), fileKeys("action_bar_ui"));
    EXPECT_EQ(TechnologyConst::KEYS.size(), 37u);
    EXPECT_EQ(asStrings(TechnologyConst::KEYS), fileKeys("tech_ui"));
    EXPECT_EQ(MenuConst::KEYS.size(), 115u);
    EXPECT_EQ(asStrings(MenuConst::KEYS), fileKeys("menu"));
    EXPECT_EQ(BattleConsts::KEYS.size(), 19u);
    EXPECT_EQ(asStrings(BattleConsts::KEYS), fileKeys("battle_ui"));
    // For ships and species just the count is pinned, so extra keys in their files are no failure
    // here.
    EXPECT_EQ(ShipConsts::KEYS.size(), 36u);
    EXPECT_EQ(SpeciesConsts::KEYS.size(), 18u);
    // No bundle names a key twice or holds a line that is neither text nor comment.
    for (const std::string& bundle : kBundles) {
        std::vector<std::string> keys = fileKeys(bundle);
        // A repeated key shrinks the set but not the vector: A, B, A gives 2 against 3.
        EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size()) << bundle;
        // The file is read again as a whole because fileKeys has already dropped the texts and
        // comments that the parser must see. The extra parentheses around the first iterator keep
        // the next statement from being parsed as a function declaration.
        std::ifstream in(std::string(TAVIMORE_ASSETS_DIR) + "/locale/en_US/" + bundle + ".txt");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A new service for each bundle, so the result can't depend on text added before.
        LocaleService scratch;
        EXPECT_EQ(scratch.addBundleText("en_US", bundle, text), 0) << bundle;
    }
}

TEST_F(LocaleKeyTables, ConstantsCarryTheirKeysAndTheThreeRenamedOnes) {
    // In these three the constant's name differs from its key, so the key can't be derived from
    // the name.
    EXPECT_EQ(UIConst::ROUND_TRAITOR_LABEL, "TRAITOR_LABEL");
    EXPECT_EQ(UIConst::ORBITAL_INFO_POPUP_POPULATED_LABEL, "ORBITAL_INFO_POPUP_POPULATED_COLONY_LABEL");
    EXPECT_EQ(UIConst::ORBITAL_INFO_POPUP_UNPOPULATED_LABEL, "ORBITAL_INFO_POPUP_UNPOPULATED_COLONY_LABEL");
    EXPECT_EQ(UIConst::INFLUENCE_LABEL, "INFLUENCE_LABEL");
    EXPECT_EQ(UIConst::STANDARD_UI_COLOR, 0x87D9F8u);
    EXPECT_EQ(UIConst::RED_UI_COLOR, 0xF42100u);
    EXPECT_EQ(UIConst::YELLOW_UI_COLOR, 0xF8F700u);
    EXPECT_EQ(ShipConsts::SPECIAL_FLEET_COLOR, 0xFFE900u);
    EXPECT_EQ(ActionBarConstants::EXPLORE_INFO_TEXT, "EXPLORE_INFO_TEXT");
    EXPECT_EQ(ActionBarConstants::INFLUENCE_INFO_REMOVE_ID, "influenceInfoRemove");
    EXPECT_EQ(ActionBarConstants::END_TURN_ID, "endTurn");
    EXPECT_EQ(MenuConst::BACK_TEXT, "BACK_TEXT");
    EXPECT_EQ(TechnologyConst::PLASMA_CANNON, "PLASMA_CANNON");
    EXPECT_EQ(ResourceConst::RESOURCE_UI_BUNDLE, "resource_ui");
    // Tables of constants are never made.
    EXPECT_FALSE(std::is_default_constructible_v<UIConst>);
    EXPECT_FALSE(std::is_default_constructible_v<ActionBarConstants>);
    EXPECT_FALSE(std::is_default_constructible_v<MenuConst>);
    EXPECT_FALSE(std::is_default_constructible_v<BattleConsts>);
    EXPECT_EQ(BattleConsts::BATTLE_UI_BUNDLE, "battle_ui");
    EXPECT_EQ(BattleConsts::MAP_BUTTON_LABEL, "MAP_BUTTON_LABEL");
}

TEST_F(LocaleKeyTables, StatLabels) {
    // The stat name goes into the key in capitals, but the text shown may be another word: source
    // leads to STAT_SOURCE_LABEL and from there to "Power".
    EXPECT_EQ(ShipConsts::getStatLabel("source"), "STAT_SOURCE_LABEL");
    EXPECT_EQ(texts.getString("ship_ui", ShipConsts::getStatLabel("source")), "Power");
    EXPECT_EQ(texts.getString("ship_ui", ShipConsts::getStatLabel("move")), "Drive");
    for (std::string_view stat : ShipConsts::STAT_NAMES) {
        EXPECT_TRUE(texts.hasString("ship_ui", ShipConsts::getStatLabel(stat))) << stat;
    }
    // It starts with the quote that closes the rejected name, so both messages below can be joined
    // from a prefix, the name and this tail.
    const char* valid = "', valid names: initiative,computer,shield,hull,move,source";
    // Matching is case-sensitive: "move" is accepted above, "Move" is an error.
    EXPECT_ERROR(ShipConsts::getStatLabel("Move"), runtime::error::ArgumentError,
                 std::string("invalid statName: 'Move") + valid);
    // An empty name gets the same message as any other unknown one, with nothing between the
    // quotes.
    EXPECT_ERROR(ShipConsts::getStatLabel(""), runtime::error::ArgumentError, std::string("invalid statName: '") + valid);
}

TEST_F(LocaleKeyTables, KeysTheScreensBuildFromNames) {
    // Each two-digit type has a second key with an "s" for the plural, as "02s" giving "cruisers"
    // shows.
    for (const char* type : {"01", "02", "03", "04", "01s", "02s", "03s", "04s"}) {
        EXPECT_TRUE(texts.hasString("ship_ui", type)) << type;
    }
    EXPECT_EQ(texts.getString("ship_ui", "02s"), "cruisers");
    // One name leads to two keys, itself and the name with "_description" added: terran and
    // terran_description.
    for (const char* name : {"terran", "duduz", "vedeviz", "rerudo", "zidevarad", "zadur", "dazero"}) {
        EXPECT_TRUE(texts.hasString("species_ui", name)) << name;
        EXPECT_TRUE(texts.hasString("species_ui", std::string(name) + "_description")) << name;
    }
    for (const char* fullName : {"terran_republic", "terran_directorate", "terran_federation", "terran_conglomerate",
                                 "terran_alliance", "terran_union", "ancients", "gcds"}) {
        EXPECT_TRUE(texts.hasString("species_ui", fullName)) << fullName;
    }
    EXPECT_EQ(texts.getString("species_ui", "terran_republic"), "Vorivo Rovadavo");
    for (const char* resource : {"money", "science", "materials", "universal"}) {
        EXPECT_TRUE(texts.hasString("resource_ui", resource)) << resource;
    }
    // The opposite case: hasString has to say no to a key that isn't there, or the checks above
    // would prove nothing.
    EXPECT_FALSE(texts.hasString("resource_ui", "null"));
}

TEST_F(LocaleKeyTables, TextsAsTheScreensShowThem) {
    EXPECT_EQ(texts.getString("game_ui", "BATTLE_RESULT_POPUP_BATTLE_BONUS_LABEL"), "+1 for\nBATTLE");
    // Arguments may be looked-up texts themselves: "standard" and "populated" are fetched first
    // and then placed in the template, which adds the space and the parentheses.
    EXPECT_EQ(texts.getString("game_ui", "PLANET_INFO_POPUP_TEMPLATE",
                               {texts.getString("game_ui", "PLANET_INFO_STANDARD_COLONY_LABEL"),
                                texts.getString("game_ui", "PLANET_INFO_POPULATED_COLONY_LABEL")}),
              "standard (populated)");
    EXPECT_EQ(texts.getString("menu", "SPECIES_COST_TEMPLATE", {3}), "Cost: 3");
    EXPECT_EQ(texts.getString("menu", "GAME_WAITING_PLURAL_TEXT", {2}), "Waiting for 2 more players...");
    for (const char* key : {"BACK_TEXT", "LOGOUT_TEXT", "SETUP_GAME_BACK_TEXT"}) {
        EXPECT_EQ(texts.getString("menu", key), "BACK") << key;
    }
    EXPECT_EQ(texts.getString("battle_ui", "ATTACK_INFO_TEMPLATE", {"Red", texts.getString("ship_ui", "02s")}),
              "Red: Attack or retreat with your cruisers.");
    // The 5 doesn't appear in the expected text, which says 2: an argument that the text has no
    // place for changes nothing.
    EXPECT_EQ(texts.getString("action_bar_ui", "RESEARCH_INFO_TEXT_PLURAL", {5}), "Research up to 2 technologies.");
    EXPECT_EQ(texts.getString("action_bar_ui", "END_TURN_LABEL"), "END\nTURN");
    // Two keys have to carry the same text. Comparing them with each other lets the wording change
    // as long as both change together.
    EXPECT_EQ(texts.getString("action_bar_ui", "COLONIZATION_WHITE_INFO_TEXT"),
              texts.getString("action_bar_ui", "COLONIZATION_ORBITAL_INFO_TEXT"));
    EXPECT_EQ(texts.getString("game_options", "LIST_SETTINGS_SEPARATOR_TEXT"), ",");
    EXPECT_EQ(texts.getString("menu", "SETUP_PLAYER_HUMAN_TEMPLATE", {2}), "Player 2");
}

}  // namespace
