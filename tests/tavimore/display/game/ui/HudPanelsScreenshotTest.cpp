#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/support/PixelTestSupport.h"
#include "tavimore/display/game/tween/PulseTween.h"
#include "tavimore/display/game/ui/diplomacy/components/DiplomacyDisplay.h"
#include "tavimore/display/game/ui/ships/ShipsPanelDisplay.h"
#include "tavimore/display/game/ui/ships/components/ShipPartDisplay.h"
#include "tavimore/display/game/ui/technology/ResearchTrackDisplay.h"
#include "tavimore/display/game/ui/technology/TechnologyTrackDisplay.h"
#include "tavimore/display/game/ui/technology/components/ResearchedTechnologyDisplay.h"
#include "tavimore/display/game/ui/technology/components/UnresearchedTechnologyDisplay.h"
#include "tavimore/display/support/HudArt.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/research/technology/TechnologyCategory.h"
#include "tavimore/model/ship/ShipType.h"

using tavimore::display::game::ui::diplomacy::components::DiplomacyDisplay;
using tavimore::display::game::ui::ships::ShipsPanelDisplay;
using tavimore::display::game::ui::ships::components::ShipPartDisplay;
using tavimore::display::game::ui::technology::ResearchTrackDisplay;
using tavimore::display::game::ui::technology::TechnologyTrackDisplay;
using tavimore::display::game::ui::technology::components::ResearchedTechnologyDisplay;
using tavimore::display::game::ui::technology::components::UnresearchedTechnologyDisplay;
using tavimore::model::Species;
using tavimore::model::research::technology::TechnologyCategory;
using tavimore::model::ship::ShipType;

namespace {

constexpr uint32_t kClear = 0x060A18;
constexpr const char* kReferences = "tavimore/display/reference";

struct Tech {
    const char* name;
    int category;
    int cost;
    int minimalCost;
};

// The standard deck in its order.
const std::vector<Tech>& deck() {
    static const std::vector<Tech> techs{
        {"neutron-bombs", 0, 2, 2},     {"starbase", 0, 4, 3},          {"plasma-cannon", 0, 6, 4},
        {"phase-shield", 0, 8, 5},      {"advanced-mining", 0, 10, 6},  {"tachyon-source", 0, 12, 6},
        {"plasma-missile", 0, 14, 7},   {"gluon-computer", 0, 16, 8},   {"gauss-shield", 1, 2, 2},
        {"improved-hull", 1, 4, 3},     {"fusion-source", 1, 6, 4},     {"positron-computer", 1, 8, 5},
        {"advanced-economy", 1, 10, 6}, {"tachyon-drive", 1, 12, 6},    {"antimatter-cannon", 1, 14, 7},
        {"quantum-grid", 1, 16, 8},     {"nanorobots", 2, 2, 2},        {"fusion-drive", 2, 4, 3},
        {"advanced-robotics", 2, 6, 4}, {"orbital", 2, 8, 5},           {"advanced-labs", 2, 10, 6},
        {"monolith", 2, 12, 6},         {"artifact-key", 2, 14, 7},     {"wormhole-generator", 2, 16, 8},
    };
    return techs;
}

const TechnologyCategory& category(int index) {
    return *TechnologyCategory::all()[static_cast<size_t>(index)];
}

// Round four of a game: the player holds two military, one grid and two
// nano technologies and is picking a technology to buy.
void fillResearch(ResearchTrackDisplay& track) {
    int next[3] = {0, 0, 0};
    const int discounts[3] = {2, 1, 2};
    const int copies[] = {1, 0, 2, 1, 1, 0, 1, 2, 2, 1, 0, 1, 1, 2, 0, 1, 0, 2, 1, 1, 2, 1, 0, 1};
    for (size_t i = 0; i < deck().size(); ++i) {
        const Tech& t = deck()[i];
        track.setupTechnologyAt(t.name, next[t.category]++, category(t.category));
        const int discount = discounts[t.category];
        const int cost = std::max(t.minimalCost, t.cost - discount);
        const bool buyable = copies[i] > 0 && cost <= 8;
        track.setTechnologyStats(copies[i] > 0, cost, t.minimalCost, t.cost - cost, copies[i], t.name,
                                 category(t.category));
        track.setGlowVisible(buyable, t.name, category(t.category));
    }
}

void fillTechnologies(TechnologyTrackDisplay& track) {
    const int dots[] = {1, 2, 3, 4, 6, 8, 0};
    const int vps[] = {0, 0, 0, 1, 2, 3, 5};
    const std::vector<std::vector<const char*>> held{
        {"neutron-bombs", "plasma-cannon"}, {"gauss-shield"}, {"nanorobots", "advanced-robotics"}};
    for (int c = 0; c < 3; ++c) {
        for (int i = 0; i < 7; ++i) {
            std::optional<std::string_view> name;
            if (static_cast<size_t>(i) < held[static_cast<size_t>(c)].size()) name = held[static_cast<size_t>(c)][static_cast<size_t>(i)];
            track.setTechnologyAt(i, vps[i], dots[i], name, category(c));
        }
    }
}

struct Blueprint {
    std::shared_ptr<ShipType> type;
    std::vector<std::pair<const char*, bool>> parts;  // name, basic part
    std::vector<const char*> predefined;
    int initiative, cost, built, limit;
    int stats[7];
};

void fillShips(ShipsPanelDisplay& panel) {
    const std::vector<const char*> spare{"ion-cannon",     "electron-computer", "gauss-shield", "hull",
                                         "nuclear-drive",  "nuclear-source",    "plasma-cannon", "positron-computer",
                                         "improved-hull",  "fusion-source",     "fusion-drive", "ion-missile"};
    for (int i = 0; i < panel.unusedPartCount(); ++i) {
        if (static_cast<size_t>(i) < spare.size()) {
            panel.setupUnusedPartAt(i, spare[static_cast<size_t>(i)]);
            panel.setupUnusedPartStatsAt(i, i < 6 || i == 6 || i == 8);
            panel.setupUnusedPartGlowAt(i, i == 6 || i == 8);
        } else {
            panel.setupUnusedPartAt(i, std::nullopt);
            panel.setupUnusedPartStatsAt(i, false);
            panel.setupUnusedPartGlowAt(i, false);
        }
    }
    const std::vector<Blueprint> blueprints{
        {ShipType::Interceptor(), {{"ion-cannon", true}, {"nuclear-source", true}, {"nuclear-drive", true}, {"[dummy]", false}}, {}, 2, 3, 3, 8, {3, 0, 0, 0, 1, 2, 3}},
        {ShipType::Cruiser(), {{"plasma-cannon", false}, {"hull", true}, {"nuclear-source", true}, {"electron-computer", true}, {"nuclear-drive", true}, {"hull", true}}, {}, 1, 5, 2, 4, {2, 1, 0, 2, 1, 3, 3}},
        {ShipType::Dreadnought(), {{"ion-cannon", true}, {"ion-cannon", true}, {"hull", true}, {"hull", true}, {"nuclear-source", true}, {"electron-computer", true}, {"nuclear-drive", true}, {"[dummy]", false}}, {}, 0, 8, 1, 2, {0, 1, 0, 2, 1, 3, 3}},
        {ShipType::Starbase(), {{"ion-cannon", true}, {"hull", true}, {"hull", true}, {"electron-computer", true}, {"[dummy]", false}}, {"3-source"}, 4, 3, 0, 4, {4, 1, 0, 2, 0, 1, 3}},
    };
    for (const Blueprint& b : blueprints) {
        auto& card = *panel.getScheme(*b.type);
        const char* names[] = {"INTERCEPTOR", "CRUISER", "DREADNOUGHT", "STARBASE"};
        card.setShipName(names[b.type->index()]);
        card.setCost(b.cost);
        card.setScheme(*Species::TerranRepublic(), *b.type, b.built, b.limit);
        card.setDefaultInitiative(b.initiative);
        card.setStats(b.stats[0], b.stats[1], b.stats[2], b.stats[3], b.stats[4], b.stats[5], b.stats[6]);
        for (int i = 0; i < card.partCount(); ++i) {
            if (static_cast<size_t>(i) < b.parts.size()) {
                card.setPartAt(i, b.parts[static_cast<size_t>(i)].first, b.parts[static_cast<size_t>(i)].second);
            } else {
                card.setPartAt(i, std::nullopt);
            }
        }
        for (int k = 0; k < card.predefinedPartCount(); ++k) {
            card.setPredefinedPartAt(k, static_cast<size_t>(k) < b.predefined.size()
                                            ? std::optional<std::string_view>(b.predefined[static_cast<size_t>(k)])
                                            : std::nullopt);
        }
    }
    // Dragging plasma cannons: the slots that may take one glow.
    panel.getScheme(*ShipType::Cruiser())->setPartGlowAt(1, true);
    panel.getScheme(*ShipType::Dreadnought())->setPartGlowAt(7, true);
    panel.getScheme(*ShipType::Dreadnought())->setPartEnabledAt(0, false);
    panel.setMonolithCost("10");
    panel.setMonolithAvailable(false);
    panel.setOrbitalCost("5");
    panel.setOrbitalAvailable(true);
}

}  // namespace

// The side panels of a player in the middle of a game: the research track
// while a technology is being picked (glowing tiles, dimmed tiles without
// copies), the player's technology track, and the ships panel with its
// spare parts and four blueprints while a part is dragged.
TEST(HudPanelsScreenshot, TheShipsPanelAndTheTracksOfAMidGamePlayer) {
    enginetest::PixelScene scene(970, 540, kClear);
    if (!scene.available())
        GTEST_SKIP() << scene.why();
    tavimore::display::game::tween::PulseTween::instance().advanceTime(2.5 - tavimore::display::game::tween::PulseTween::instance().time());
    auto art = displaytest::hudArt();
    auto texts = displaytest::hudTexts();
    auto research = std::make_shared<ResearchTrackDisplay>(*art, *texts);
    research->setPosition(10, 14);
    fillResearch(*research);
    scene.root->addChild(research);
    auto technologies = std::make_shared<TechnologyTrackDisplay>(*art, *texts);
    technologies->setPosition(10, 290);
    fillTechnologies(*technologies);
    scene.root->addChild(technologies);
    auto ships = std::make_shared<ShipsPanelDisplay>(*art, *texts);
    ships->setPosition(536, 12);
    fillShips(*ships);
    scene.root->addChild(ships);

    engine::texture::Bitmap drawn = scene.capture();
    EXPECT_TRUE(enginetest::matchesReference(drawn, "hud_panels", 8, 60, kReferences));
    scene.root->removeChildren();
}

// The tiles on their own: research tiles (buyable, without copies,
// disabled), technology track slots (with and without badge, empty), part
// tiles (basic, custom, dimmed, empty) and relation slots in each state.
TEST(HudPanelsScreenshot, TilesAndRelationSlots) {
    enginetest::PixelScene scene(560, 220, kClear);
    if (!scene.available())
        GTEST_SKIP() << scene.why();
    auto art = displaytest::hudArt();
    auto tex = [&](const std::string& name) { return art->texture(name); };
    auto research = [&](const char* icon, int count, bool enabled, int dots) {
        auto tile = std::make_shared<UnresearchedTechnologyDisplay>(
            tex("ui/technology/frame"), tex(std::string("ui/technology/symbols/") + icon), tex("ui/technology/glow"),
            tex("ui/technology/dot"), tex("ui/technology/number_background"), art->font("hero_digits_11pt"),
            art->font("hero_glow_digits_11pt"));
        tile->setCount(count);
        tile->setEnabled(enabled);
        tile->setDotCount(dots);
        tile->setResearchCost(8, 4);
        return tile;
    };
    auto researched = [&](const char* icon, bool vp, int value, int dots) {
        auto tile = std::make_shared<ResearchedTechnologyDisplay>(
            tex("ui/technology/frame"), icon ? tex(std::string("ui/technology/symbols/") + icon) : nullptr,
            tex("ui/technology/dot"), vp ? tex("ui/technology/vp") : nullptr, 0, value, art->font("tavimore_18pt"));
        tile->setDotCount(dots);
        tile->setEnabled(icon != nullptr);
        return tile;
    };
    std::vector<std::shared_ptr<engine::displaylist::DisplayObject>> row1{
        research("military/plasma-cannon", 3, true, 2), research("grid/quantum-grid", 0, false, 0),
        research("nano/orbital", 1, false, 5),          researched("grid/fusion-source", false, 0, 2),
        researched("nano/monolith", true, 3, 8),        researched(nullptr, true, 5, 0),
    };
    for (size_t i = 0; i < row1.size(); ++i) {
        row1[i]->setPosition(12 + 70 * static_cast<double>(i), 10);
        scene.root->addChild(row1[i]);
    }
    auto part = [&](const char* background, const char* symbol, double alpha) {
        auto tile = std::make_shared<ShipPartDisplay>(
            tex(std::string("ui/ships/") + background),
            symbol ? tex(std::string("ui/ships/parts/normal/") + symbol) : nullptr, tex("ui/ships/background_glow"));
        tile->setGlowVisible(false);
        tile->setAlpha(alpha);
        return tile;
    };
    std::vector<std::shared_ptr<engine::displaylist::DisplayObject>> parts{
        part("background_default_part", "ion-cannon", 1), part("background_custom_part", "plasma-missile", 1),
        part("background_custom_part", "axion-computer", 0.4), part("background_custom_part", nullptr, 1),
    };
    for (size_t i = 0; i < parts.size(); ++i) {
        parts[i]->setPosition(440 + 45 * static_cast<double>(i % 2), 14 + 45 * static_cast<double>(i / 2));
        scene.root->addChild(parts[i]);
    }
    auto slot = [&](bool ambassador, bool vp) {
        return std::make_shared<DiplomacyDisplay>(
            tex("ui/thin_edge"), ambassador ? tex("ui/diplomacy/outline/ambassador") : nullptr,
            vp ? tex("ui/diplomacy/outline/vp") : nullptr, art->font("tavimore_23pt"), art->font("tavimore_18pt"));
    };
    auto empty = slot(true, true);
    auto hidden = slot(true, true);
    hidden->setVpImage(tex("ui/diplomacy/vp"));
    auto shown = slot(false, true);
    shown->setVpImage(tex("ui/diplomacy/vp"));
    shown->setVP(3);
    auto ambassador = slot(true, false);
    ambassador->setAmbassadorImage(tex("ui/species/ambassadors/vedeviz"), tex("ui/vp"));
    auto taken = slot(true, true);
    taken->setAmbassadorImage(tex("ui/species/ambassadors/terran_federation"), tex("ui/vp"));
    std::vector<std::shared_ptr<DiplomacyDisplay>> slots{empty, hidden, shown, ambassador, taken};
    for (size_t i = 0; i < slots.size(); ++i) {
        slots[i]->setPosition(20 + 80 * static_cast<double>(i), 140);
        scene.root->addChild(slots[i]);
    }

    engine::texture::Bitmap drawn = scene.capture();
    EXPECT_TRUE(enginetest::matchesReference(drawn, "hud_tiles", 8, 40, kReferences));
    scene.root->removeChildren();
}
