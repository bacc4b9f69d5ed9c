/*
 * Fills three side panels straight from fixed tables, with no running game behind them. The fill
 * functions each take a panel the caller has built and can run in any order, since they share no
 * changing state. Their tables have to agree by hand, though: the discounts in fillResearch equal
 * the number of technologies fillTechnologies places per category. Categories are plain indices 0
 * to 2 here and become model objects through category().
 */
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tavimore/display/game/ui/ships/ShipsPanelDisplay.h"
#include "tavimore/display/game/ui/technology/ResearchTrackDisplay.h"
#include "tavimore/display/game/ui/technology/TechnologyTrackDisplay.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/research/technology/TechnologyCategory.h"
#include "tavimore/model/ship/ShipType.h"

namespace displaytest {

using tavimore::display::game::ui::ships::ShipsPanelDisplay;
using tavimore::display::game::ui::technology::ResearchTrackDisplay;
using tavimore::display::game::ui::technology::TechnologyTrackDisplay;

// The side panels of a player in round four, filled as the UI controller
// would: the deck on the research track while a technology is picked, the
// player's technology track, and the ships panel while a part is dragged.
struct Tech {
    const char* name;
    // Index from 0 to 2, used for category() and for the per-category arrays in fillResearch.
    int category;
    int cost;
    // Floor for the price: a discount can't take the cost below it.
    int minimalCost;
};

// The standard deck in its order.
inline const std::vector<Tech>& deck() {
    // Built at the first call and shared afterwards. The order carries meaning: fillResearch pairs
    // its copies with these entries by position, so an entry added or moved here needs the same
    // change there.
    static const std::vector<Tech> techs{
        {"neutron-bombs", 0, 2, 2},     {"starbase", 0, 4, 3},         {"plasma-cannon", 0, 6, 4},
        {"phase-shield", 0, 8, 5},      {"advanced-mining", 0, 10, 6}, {"tachyon-source", 0, 12, 6},
        {"plasma-missile", 0, 14, 7},   {"gluon-computer", 0, 16, 8},  {"gauss-shield", 1, 2, 2},
        {"improved-hull", 1, 4, 3},     {"fusion-source", 1, 6, 4},    {"positron-computer", 1, 8, 5},
        {"advanced-economy", 1, 10, 6}, {"tachyon-drive", 1, 12, 6},   {"antimatter-cannon", 1, 14, 7},
        {"quantum-grid", 1, 16, 8},     {"nanorobots", 2, 2, 2},       {"fusion-drive", 2, 4, 3},
        {"advanced-robotics", 2, 6, 4}, {"orbital", 2, 8, 5},          {"advanced-labs", 2, 10, 6},
        {"monolith", 2, 12, 6},         {"artifact-key", 2, 14, 7},    {"wormhole-generator", 2, 16, 8},
    };
    return techs;
}

// The index isn't checked here; the callers pass 0 to 2. The result is a reference, so the
// category object has to outlive the call.
inline const tavimore::model::research::technology::TechnologyCategory& category(int index) {
    return *tavimore::model::research::technology::TechnologyCategory::all()[static_cast<size_t>(index)];
}

// Round four of a game: the player holds two military, one grid and two
// nano technologies and is picking a technology to buy.
inline void fillResearch(ResearchTrackDisplay& track) {
    // Next free slot, counted separately per category: "gauss-shield" is ninth in the deck but
    // still lands in slot 0 of category 1.
    int next[3] = {0, 0, 0};
    const int discounts[3] = {2, 1, 2};
    // One number for each of the 24 deck entries; a shorter list would be read past its end.
    const int copies[] = {1, 0, 2, 1, 1, 0, 1, 2, 2, 1, 0, 1, 1, 2, 0, 1, 0, 2, 1, 1, 2, 1, 0, 1};
    for (size_t i = 0; i < deck().size(); ++i) {
        const Tech& t = deck()[i];
        track.setupTechnologyAt(t.name, next[t.category]++, category(t.category));
        const int discount = discounts[t.category];
        // "starbase" at 4 less 2 would cost 2, but its minimum keeps it at 3. "plasma-cannon" gets
        // the full discount, from 6 to 4.
        const int cost = std::max(t.minimalCost, t.cost - discount);
        // A price of exactly 8 still counts: "advanced-mining" at 10 less 2 glows,
        // "plasma-missile" at 12 doesn't. "starbase" costs only 3 but has no copies, so it stays
        // dark too.
        const bool buyable = copies[i] > 0 && cost <= 8;
        // The fourth argument is the saving really made, not the category's discount: 1 for
        // "starbase", 0 for "neutron-bombs", which already costs its minimum.
        track.setTechnologyStats(copies[i] > 0, cost, t.minimalCost, t.cost - cost, copies[i], t.name,
                                 category(t.category));
        track.setGlowVisible(buyable, t.name, category(t.category));
    }
}

inline void fillTechnologies(TechnologyTrackDisplay& track) {
    const int dots[] = {1, 2, 3, 4, 6, 8, 0};
    const int vps[] = {0, 0, 0, 1, 2, 3, 5};
    // One row per category, filled from slot 0. Row 1 has a single name, so slots 1 to 6 of that
    // category are passed an empty one.
    const std::vector<std::vector<const char*>> held{
        {"neutron-bombs", "plasma-cannon"}, {"gauss-shield"}, {"nanorobots", "advanced-robotics"}};
    for (int c = 0; c < 3; ++c) {
        for (int i = 0; i < 7; ++i) {
            std::optional<std::string_view> name;
            if (static_cast<size_t>(i) < held[static_cast<size_t>(c)].size())
                name = held[static_cast<size_t>(c)][static_cast<size_t>(i)];
            track.setTechnologyAt(i, vps[i], dots[i], name, category(c));
        }
    }
}

// One ship's card as fillShips writes it. The part lists may be shorter than the card's slots; the
// remaining slots are emptied.
struct Blueprint {
    std::shared_ptr<tavimore::model::ship::ShipType> type;
    std::vector<std::pair<const char*, bool>> parts;  // name, basic part
    std::vector<const char*> predefined;
    int initiative, cost, built, limit;
    int stats[7];
};

inline void fillShips(ShipsPanelDisplay& panel) {
    const std::vector<const char*> spare{"ion-cannon",    "electron-computer", "gauss-shield",  "hull",
                                         "nuclear-drive", "nuclear-source",    "plasma-cannon", "positron-computer",
                                         "improved-hull", "fusion-source",     "fusion-drive",  "ion-missile"};
    for (int i = 0; i < panel.unusedPartCount(); ++i) {
        if (static_cast<size_t>(i) < spare.size()) {
            panel.setupUnusedPartAt(i, spare[static_cast<size_t>(i)]);
            // True for slots 0 to 6 and 8, so "positron-computer" in slot 7 and the last three
            // spare parts get false.
            panel.setupUnusedPartStatsAt(i, i < 6 || i == 6 || i == 8);
            panel.setupUnusedPartGlowAt(i, i == 6 || i == 8);
        } else {
            panel.setupUnusedPartAt(i, std::nullopt);
            panel.setupUnusedPartStatsAt(i, false);
            panel.setupUnusedPartGlowAt(i, false);
        }
    }
    const std::vector<Blueprint> blueprints{
        {tavimore::model::ship::ShipType::Interceptor(),
         {{"ion-cannon", true}, {"nuclear-source", true}, {"nuclear-drive", true}, {"[dummy]", false}},
         {},
         2,
         3,
         3,
         8,
         {3, 0, 0, 0, 1, 2, 3}},
        {tavimore::model::ship::ShipType::Cruiser(),
         {{"plasma-cannon", false},
          {"hull", true},
          {"nuclear-source", true},
          {"electron-computer", true},
          {"nuclear-drive", true},
          {"hull", true}},
         {},
         1,
         5,
         2,
         4,
         {2, 1, 0, 2, 1, 3, 3}},
        {tavimore::model::ship::ShipType::Dreadnought(),
         {{"ion-cannon", true},
          {"ion-cannon", true},
          {"hull", true},
          {"hull", true},
          {"nuclear-source", true},
          {"electron-computer", true},
          {"nuclear-drive", true},
          {"[dummy]", false}},
         {},
         0,
         8,
         1,
         2,
         {0, 1, 0, 2, 1, 3, 3}},
        {tavimore::model::ship::ShipType::Starbase(),
         {{"ion-cannon", true}, {"hull", true}, {"hull", true}, {"electron-computer", true}, {"[dummy]", false}},
         {"3-source"},
         4,
         3,
         0,
         4,
         {4, 1, 0, 2, 0, 1, 3}},
    };
    for (const Blueprint& b : blueprints) {
        auto& card = *panel.getScheme(*b.type);
        // Looked up by the type's own index, not by loop position, so this order must follow
        // ShipType::index().
        const char* names[] = {"INTERCEPTOR", "CRUISER", "DREADNOUGHT", "STARBASE"};
        card.setShipName(names[b.type->index()]);
        card.setCost(b.cost);
        card.setScheme(*tavimore::model::Species::TerranRepublic(), *b.type, b.built, b.limit);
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
            // Only the starbase lists a predefined part. The explicit optional is needed because a
            // const char* and nullopt have no common type in a conditional.
            card.setPredefinedPartAt(k, static_cast<size_t>(k) < b.predefined.size()
                                            ? std::optional<std::string_view>(b.predefined[static_cast<size_t>(k)])
                                            : std::nullopt);
        }
    }
    // Dragging plasma cannons: the slots that may take one glow.
    panel.getScheme(*tavimore::model::ship::ShipType::Cruiser())->setPartGlowAt(1, true);
    // Slot numbers refer to the parts lists above: 7 is the dreadnought's last entry, "[dummy]",
    // and 0 on the next line its first "ion-cannon". Reordering a list moves these marks to
    // another part.
    panel.getScheme(*tavimore::model::ship::ShipType::Dreadnought())->setPartGlowAt(7, true);
    panel.getScheme(*tavimore::model::ship::ShipType::Dreadnought())->setPartEnabledAt(0, false);
    panel.setMonolithCost("10");
    panel.setMonolithAvailable(false);
    panel.setOrbitalCost("5");
    panel.setOrbitalAvailable(true);
}

}  // namespace displaytest
