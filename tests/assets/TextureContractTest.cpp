// The texture-name contract between the views and the built atlases: every
// name and family of assets/art/textures.txt resolves in the atlases at both
// scales, with its size and count, and a family that views index by
// position gives the index in name order. The names the views build from the
// game's own data (species, ship types, parts, technologies, weapons,
// resources, sector groups) are formed here from the model, so a new
// species or part without its art fails here.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "tavimore/model/Catalogue.h"
#include "tavimore/model/GameType.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/board/sector/SectorFactory.h"
#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/research/technology/TechnologyCategory.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/ship/shippartability/InitiativeBonusShipPartAbility.h"

namespace {

using engine::assets::AssetStore;
using tavimore::model::ResourceType;
using tavimore::model::Species;
using tavimore::model::ship::ShipType;

// One parsed line of the texture table. `sizes` has three shapes: empty when the size column says
// "any", one entry shared by the whole row, or one entry per family member in name order. `count`
// and `first` matter only for families, and a `first` of -1 turns the index check off.
struct Row {
    std::string atlas;
    std::string name;  // a family's prefix
    bool family = false;
    int count = 0;
    int first = -1;  // indexed families: the number of member 0
    std::vector<std::pair<double, double>> sizes;
};

// Splits at the first 'x' and reads decimals, so "12x30.5" gives {12, 30.5}. Text without an 'x'
// is read twice, since npos + 1 wraps to 0: "64" gives {64, 64}. Text that doesn't start with a
// number makes std::stod throw.
std::pair<double, double> parseSize(const std::string& text) {
    const size_t x = text.find('x');
    return {std::stod(text.substr(0, x)), std::stod(text.substr(x + 1))};
}

// Reads the table in file order, one Row per line: atlas, pattern, size, then optional key=value
// words. A file that can't be opened yields an empty vector rather than an error; the row-count
// assertion in the first test catches that.
std::vector<Row> readTable() {
    std::ifstream in(std::string(TAVIMORE_ASSETS_DIR) + "/art/textures.txt");
    std::vector<Row> rows;
    std::string line;
    while (std::getline(in, line)) {
        // Cuts the line at '#'. Without one, find returns npos and substr keeps the whole line.
        std::istringstream words(line.substr(0, line.find('#')));
        Row row;
        std::string pattern, size, option;
        // Blank lines, pure comment lines and lines with fewer than three words end here and give
        // no row.
        if (!(words >> row.atlas >> pattern >> size)) {
            continue;
        }
        // A trailing '*' marks a family and is dropped from the stored name: "a/b*" becomes the
        // prefix "a/b", with no slash implied. The pattern can't be empty here because the
        // extraction above succeeded, so back() is valid.
        row.family = pattern.back() == '*';
        row.name = row.family ? pattern.substr(0, pattern.size() - 1) : pattern;
        if (size != "any") {
            row.sizes.push_back(parseSize(size));
        }
        // Options may come in any order, and a key not handled below is ignored without a message.
        while (words >> option) {
            const std::string key = option.substr(0, option.find('='));
            const std::string value = option.substr(option.find('=') + 1);
            if (key == "count") {
                row.count = std::stoi(value);
            } else if (key == "index") {
                row.first = std::stoi(value);
            } else if (key == "sizes") {
                // The per-member list replaces the size column instead of adding to it:
                // "sizes=10x12,14x12" leaves exactly two entries, for members 0 and 1.
                row.sizes.clear();
                std::istringstream list(value);
                for (std::string s; std::getline(list, s, ',');) {
                    row.sizes.push_back(parseSize(s));
                }
            }
        }
        rows.push_back(row);
    }
    return rows;
}

// Parsed once and shared by the tests. The vector never changes afterwards, so row addresses are
// stable, which the prefix test relies on when it compares &other with &family.
const std::vector<Row>& table() {
    static const std::vector<Row> rows = readTable();
    return rows;
}

// Loads a scale's atlases on first use and keeps them for the rest of the run, so the tests of one
// scale share a store. operator[] inserts a null pointer for a new scale, which is what the check
// below detects. Entries are never erased, so the returned reference stays valid.
AssetStore& built(const char* scale) {
    static std::map<std::string, std::unique_ptr<AssetStore>> stores;
    auto& store = stores[scale];
    if (!store) {
        store = std::make_unique<AssetStore>();
        store->loadScaleFolder(std::string(TAVIMORE_BUILT_ASSETS_DIR) + "/" + scale);
    }
    return *store;
}

// Pads but does not shorten: 3 gives "03", 12 gives "12", 100 gives "100". The last could never
// equal a two-character piece of a name, so an indexed family has to stay within 0 to 99.
std::string twoDigits(int n) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d", n);
    return buffer;
}

// The parameter is the scale, which is also the name of the folder that built() loads.
class TextureContract : public testing::TestWithParam<const char*> {};

TEST_P(TextureContract, EveryNameAndFamilyOfTheTableResolvesWithItsSizeAndCount) {
    AssetStore& store = built(GetParam());
    // Without this floor, a missing or truncated table would let the loops below pass with little
    // or nothing to check.
    ASSERT_GT(table().size(), 150u);
    for (const Row& row : table()) {
        const auto atlas = store.atlas(row.atlas);
        ASSERT_NE(atlas, nullptr) << row.atlas;
        if (!row.family) {
            const auto texture = store.texture(row.name);
            ASSERT_NE(texture, nullptr) << row.name;
            // Compares addresses, not contents: the texture and the atlas page must share the very
            // same root object.
            EXPECT_EQ(&texture->root(), &atlas->page()->root()) << row.name << " lies in another atlas than " << row.atlas;
            if (!row.sizes.empty()) {
                // The same table row is compared at 1x and 2x, so width() and height() must report
                // the same numbers at either scale. The match is exact, with no tolerance.
                EXPECT_EQ(texture->width(), row.sizes[0].first) << row.name;
                EXPECT_EQ(texture->height(), row.sizes[0].second) << row.name;
            }
            continue;
        }
        const auto names = store.textureNames(row.name);
        // Asserted, not merely expected, because the loop below indexes the textures and the sizes
        // by position in this list.
        ASSERT_EQ(static_cast<int>(names.size()), row.count) << "family " << row.name;
        const auto textures = store.textures(row.name);
        for (size_t i = 0; i < names.size(); ++i) {
            // A single size applies to every member; otherwise member i takes entry i. at() throws
            // when the list is shorter than the family, so a row needs either one size or one per
            // member.
            const auto& size = row.sizes.size() == 1 ? row.sizes[0] : row.sizes.at(i);
            EXPECT_EQ(textures[i]->width(), size.first) << names[i];
            EXPECT_EQ(textures[i]->height(), size.second) << names[i];
            if (row.first >= 0) {
                // Name order is index order: member i carries its number.
                std::string rest = names[i].substr(row.name.size());
                // The prefix may stop before the slash. With prefix "a/b", member "a/b/03_x"
                // leaves "/03_x", then "03_x", whose first two characters match twoDigits(1 + 2)
                // when `first` is 1 and i is 2.
                if (!rest.empty() && rest[0] == '/') rest = rest.substr(1);
                EXPECT_EQ(rest.substr(0, 2), twoDigits(row.first + static_cast<int>(i))) << names[i];
            }
        }
    }
}

// Guards prefix lookups, which match by leading characters alone: a texture added under a family's
// prefix would join the family and shift the positions of the members after it.
TEST_P(TextureContract, NoFamilyPrefixFindsTexturesOfAnotherRow) {
    AssetStore& store = built(GetParam());
    for (const Row& family : table()) {
        if (!family.family) continue;
        for (const Row& other : table()) {
            // rfind with position 0 can match only at the start, so it is a "starts with" test.
            // The row itself is skipped, since its name trivially starts with its own prefix.
            if (&other == &family || other.name.rfind(family.name, 0) != 0) continue;
            // Only the family's own named members may lie under its prefix.
            EXPECT_FALSE(other.family) << "family " << other.name << " lies under family " << family.name;
        }
        // `listed` means this texture has an exact row; `named` means some exact row lies under
        // the prefix. Once one member is listed by name, all must be; a family with no exact rows
        // under it passes.
        for (const auto& name : store.textureNames(family.name)) {
            bool listed = false;
            for (const Row& other : table()) listed |= !other.family && other.name == name;
            bool named = false;
            for (const Row& other : table()) named |= !other.family && other.name.rfind(family.name, 0) == 0;
            EXPECT_TRUE(listed || !named) << name << " is in family " << family.name << " but not among its rows";
        }
    }
}

// The names the views build from the game's data.
TEST_P(TextureContract, TheNamesViewsBuildFromTheGameDataResolve) {
    AssetStore& store = built(GetParam());
    // Uses EXPECT, so one run reports every missing name instead of stopping at the first.
    auto expectTexture = [&](const std::string& name) { EXPECT_NE(store.texture(name), nullptr) << name; };
    auto expectFamily = [&](const std::string& prefix, size_t atLeast) {
        EXPECT_GE(store.textures(prefix).size(), atLeast) << prefix;
    };
    for (const auto& species : Species::all()) {
        expectTexture("ui/species/symbols/" + species->name);
        expectTexture("ui/species/avatars/" + species->fullName);
        expectTexture("ui/species/ambassadors/" + species->fullName);
        expectTexture("board/influence/symbols/" + species->name);
        expectTexture("ui/menu/online/symbols/" + species->name);
        expectTexture("ui/popup/discovery/ships/" + species->name + "/02");
        // The fleet marker's icons, indexed by ship type.
        const auto icons = store.textureNames("board/fleet/" + species->name);
        // Equal counts are needed before the loop, which uses the icon's position as an index into
        // ShipType::all(). The loop then checks that name order and ship type order agree.
        ASSERT_EQ(icons.size(), ShipType::all().size()) << species->name;
        for (size_t i = 0; i < icons.size(); ++i) {
            const auto& type = ShipType::all()[i];
            EXPECT_EQ(icons[i], "board/fleet/" + species->name + "/" + type->name);
            expectTexture("ui/ships/flying/" + species->name + "/" + type->name);
            expectTexture("ui/ships/schemes/" + species->name + "/" + type->name);
            expectTexture("ui/popup/battle_result/fleet/" + species->name + "/" + type->name);
        }
    }
    for (const char* name : {"ui/ships/flying/ancient", "ui/ships/flying/GCDS", "ui/popup/battle/ancient_cruiser",
                             "ui/popup/battle/gcds", "ui/popup/battle_result/fleet/special/ancient_cruiser",
                             "ui/popup/battle_result/fleet/special/GCDS", "ui/species/avatars/outline"}) {
        expectTexture(name);
    }
    // The special fleet's icons: entry 0 the ancient cruiser, entry 1 the GCDS.
    EXPECT_EQ(store.textureNames("board/fleet/special/"),
              (std::vector<std::string>{"board/fleet/special/00_ancient_cruiser", "board/fleet/special/01_gcds"}));

    const auto catalogue = tavimore::model::Catalogue::create();
    const auto& standard = tavimore::model::GameType::Standard();
    const auto deck = catalogue->technologies().technologiesForGameType(standard);
    for (const auto& tech : *deck) {
        expectTexture("ui/technology/symbols/" + tech->category()->name + "/" + tech->name());
    }
    // One symbol per technology of each category, the research track's row length.
    for (const auto& category : tavimore::model::research::technology::TechnologyCategory::all()) {
        // A set, because the deck may hold several technologies with the same name, and those
        // share one symbol.
        std::set<std::string> names;
        for (const auto& tech : *deck) {
            if (tech->category() == category) names.insert(tech->name());
        }
        EXPECT_EQ(store.textures("ui/technology/symbols/" + category->name).size(), names.size()) << category->name;
    }
    const auto supply = catalogue->shipParts().shipPartsForGameType(standard, false);
    for (const auto& part : *supply) {
        expectTexture("ui/ships/parts/normal/" + part->name());
    }
    for (const auto& type : {standard, tavimore::model::GameType::Supernova()}) {
        const auto discovered = catalogue->shipParts().shipPartsFromDiscoveryForGameType(type);
        for (const auto& part : *discovered) {
            expectTexture("ui/ships/parts/normal/" + part->name());
            expectTexture("ui/popup/discovery/parts/" + part->name());
        }
    }
    // Fixed parts are shown as predefined parts unless an initiative bonus is all they give.
    const auto pool = catalogue->shipParts().immutableShipPartsForGameType(standard, true);
    const auto basics = catalogue->shipParts().shipPartsForGameType(standard, true);
    // Ships are looked up against the combined pool, so it must hold both the fixed and the basic
    // parts before the loops below.
    pool->addAll(*basics);
    for (const auto& species : Species::all()) {
        for (const auto& type : ShipType::all()) {
            const auto ship = catalogue->ships().ship(*type, species->fullName, *pool);
            // A species may have no ship of a given type; such pairs are skipped.
            if (!ship) continue;
            for (const auto& part : *ship->immutableShipParts()) {
                const auto& abilities = *part->shipPartAbilities();
                // The size test comes first, so at(0) is reached only when an ability exists. A
                // part with no abilities, or with a second one beside the bonus, still needs its
                // predefined texture.
                const bool initiativeOnly =
                    abilities.size() == 1 &&
                    dynamic_cast<const tavimore::model::ship::shippartability::InitiativeBonusShipPartAbility*>(
                        abilities.at(0).get()) != nullptr;
                if (!initiativeOnly) expectTexture("ui/ships/parts/predefined/" + part->name());
            }
        }
    }
    for (const char* weapon : {"ion-cannon", "plasma-cannon", "antimatter-cannon", "plasma-missiles"}) {
        expectTexture(std::string("ui/battle/shots/") + weapon);
        expectTexture(std::string("ui/battle/attacks/") + weapon);
    }
    for (const auto& resource : ResourceType::all()) {
        expectFamily("board/planet/" + resource->name, 2);
        expectTexture("ui/battle/planets/" + resource->name);
        expectTexture("ui/popup/planet_info/planets/" + resource->name);
    }
    for (const char* kind : {"universal", "orbital"}) {
        expectFamily(std::string("board/planet/") + kind, 2);
        expectTexture(std::string("ui/battle/planets/") + kind);
        expectTexture(std::string("ui/popup/planet_info/planets/") + kind);
    }
    for (const char* place : {"normal", "advanced"}) {
        for (const char* state : {"_empty", "_colonized"}) {
            expectTexture(std::string("board/planet/orbit/population/") + place + state);
            expectTexture(std::string("board/planet/small_orbit/population/") + place + state);
            // state + 1 steps past the leading underscore: "_empty" becomes "empty", giving
            // "normal_empty".
            expectTexture(std::string("ui/popup/planet_info/population/") + place + "_" + (state + 1));
        }
    }
    // One nebula group per hundred of the sector numbers, on both game types.
    tavimore::model::board::sector::SectorFactory sectors;
    for (const auto& type : {standard, tavimore::model::GameType::Supernova()}) {
        const auto tiles = sectors.sectorsForGameType(type);
        for (const auto& sector : *tiles) {
            // Integer division picks the group: sector numbers 200 to 299 all ask for the prefix
            // "board/nebula/2".
            expectFamily("board/nebula/" + std::to_string(sector->sectorNumber() / 100), 1);
        }
    }
    // The ring of a double planet per mark angle (45° to 165° by 15°, then 180°; 60°, 120°, 180° small).
    EXPECT_EQ(store.textures("board/planet/orbit/normal").size(), 10u);
    EXPECT_EQ(store.textures("board/planet/small_orbit/normal").size(), 3u);
    EXPECT_EQ(store.textures("board/vp_digits/").size(), 10u);
    EXPECT_EQ(store.textures("board/fleet/digits/").size(), 10u);
    EXPECT_GE(store.textures("background/stars/").size(), 4u);
    expectFamily("background/nebula/", 1);
    expectFamily("background/galaxy/", 1);
    expectFamily("board/move/flash/", 2);
    expectFamily("board/move/dot/", 2);
}

TEST_P(TextureContract, PagesThatViewsDrawInOneCallHoldTheirTexturesTogether) {
    AssetStore& store = built(GetParam());
    // A glow panel's fill samples the gradient and the pattern from one page, the "UI" atlas.
    const auto& ui = store.atlas("UI")->page()->root();
    EXPECT_EQ(&store.texture("ui/window_gradient")->root(), &ui);
    EXPECT_EQ(&store.texture("ui/window_pattern")->root(), &ui);
    // A hex display batches all its art: everything under "board/" is one page.
    const auto& game = store.atlas("Game")->page()->root();
    for (const auto& texture : store.textures("board/")) {
        EXPECT_EQ(&texture->root(), &game);
    }
    // The glyphs of the board's fonts lie in that page too.
    EXPECT_EQ(&store.font("board_hero_glow_18pt")->glyph('A')->texture->root(), &game);
}

// Runs every TEST_P above once per scale.
INSTANTIATE_TEST_SUITE_P(Scales, TextureContract, testing::Values("1x", "2x"));

}  // namespace
