// The ship workshop: part comparison, missing parts of a level and the
// placement of new parts on a seat's blueprint.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/HashOrderedMultiSet.h"
#include "orvik/collection/TypedList.h"
#include "runtime/Value.h"
#include "tavimore/logic/ai/helper/ShipPartComparisonResult.h"
#include "tavimore/logic/ai/helper/ShipWorkshop.h"
#include "tavimore/logic/ai/helper/comparator/OptionalShipPartComparator.h"
#include "tavimore/logic/ai/helper/comparator/ShipPartComparator.h"
#include "tavimore/logic/request/action/upgrade/ShipUpgradeInfo.h"
#include "tavimore/logic/support/AIScenario.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/player/aiplayer/aidecision/AIUpgradeLevel.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"

using logic_test_support::AIScenario;
using orvik::collection::ArrayList;
using orvik::collection::ArrayListPtr;
using tavimore::logic::ai::helper::ShipPartComparisonResult;
using tavimore::logic::ai::helper::ShipPartComparisonResultPtr;
using tavimore::logic::ai::helper::ShipWorkshop;
using tavimore::logic::ai::helper::comparator::OptionalShipPartComparator;
using tavimore::logic::ai::helper::comparator::ShipPartComparator;
using tavimore::logic::request::action::upgrade::ShipUpgradeInfo;
using tavimore::model::PlayerColor;
using tavimore::model::player::aiplayer::aidecision::AIUpgradeLevel;
using tavimore::model::ship::ShipPartPtr;
using tavimore::model::ship::ShipPtr;
using tavimore::model::ship::ShipType;

namespace {

ArrayListPtr texts(const std::vector<std::string>& names) {
    auto list = ArrayList::create();
    for (const auto& name : names) list->add(name);
    return list;
}

ArrayListPtr slots(const std::vector<int32_t>& indexes) {
    auto list = ArrayList::create();
    for (int32_t index : indexes) list->add(index);
    return list;
}

std::vector<std::string> namesOf(const ArrayList& list) {
    std::vector<std::string> result;
    for (int32_t i = 0; i < list.size(); ++i) result.push_back(list.get(i).string());
    return result;
}

std::vector<int32_t> indexesOf(const ArrayList& list) {
    std::vector<int32_t> result;
    for (int32_t i = 0; i < list.size(); ++i) result.push_back(static_cast<int32_t>(list.get(i).number()));
    return result;
}

// One record as {part index, slot}.
std::vector<std::vector<int32_t>> recordsOf(const ShipWorkshop::ShipUpgradeInfos& records) {
    std::vector<std::vector<int32_t>> result;
    for (const auto& info : records) result.push_back({info->shipPartIndex(), info->shipPartIndexOnDesign()});
    return result;
}

// A seat (First, a common blueprint set) whose stock holds "fusion-source"
// then "plasma-cannon" (stock positions 0 and 1).
struct Workshop {
    AIScenario game;
    ShipWorkshop workshop;
    orvik::collection::TypedListPtr<ShipUpgradeInfo> ups = ShipWorkshop::ShipUpgradeInfos::create();
    orvik::collection::TypedListPtr<ShipUpgradeInfo> downs = ShipWorkshop::ShipUpgradeInfos::create();

    Workshop() {
        auto stock = orvik::collection::HashOrderedMultiSet::create();
        stock->add(part("fusion-source"));
        stock->add(part("plasma-cannon"));
        seat()->setShipParts(stock);
    }
    ShipPartPtr part(const std::string& name) const { return game.model()->shipPartForName(name); }
    tavimore::model::player::PlayerModelPtr seat() const { return game.player(PlayerColor::First()); }
    ShipPtr design(const std::shared_ptr<ShipType>& type) const {
        return seat()->species()->shipDesignForType(*type);
    }
    void fit(const std::shared_ptr<ShipType>& type, int32_t slot, const std::string& name) const {
        design(type)->setShipPart(part(name), slot);
    }
    void plan(const std::shared_ptr<ShipType>& type, const std::vector<std::string>& names, int32_t count,
              const ArrayListPtr& reserved = nullptr) {
        workshop.smartUpgradeForShipType(type, *texts(names), count, reserved, *ups, *downs, *seat(),
                                         game.config());
        EXPECT_TRUE(downs->isEmpty());
    }
    int32_t discoveryIndex(const std::string& name) const {
        return game.model()->shipPartsFromDiscoveries()->indexOf(runtime::Value(part(name)));
    }
};

}  // namespace

TEST(ShipWorkshop, ComparesPartsByTheAbilityTheyShare) {
    struct Case {
        std::string first;
        std::string second;
        ShipPartComparisonResultPtr result;
        int32_t order;  // of ShipPartComparator
    };
    const std::vector<Case> cases = {
        {"ion-cannon", "plasma-cannon", ShipPartComparisonResult::Descending(), -1},
        // The number of dice decides before their damage.
        {"ion-turret", "plasma-cannon", ShipPartComparisonResult::Ascending(), 1},
        // A cannon and a missile count dice of any weapon kind.
        {"plasma-cannon", "plasma-missile", ShipPartComparisonResult::Descending(), -1},
        {"hull", "nuclear-drive", ShipPartComparisonResult::Different(), 0},
        // Initiative and energy consumption play no part.
        {"positron-computer", "electron-computer", ShipPartComparisonResult::Ascending(), 1},
        {"plasma-cannon", "plasma-cannon", ShipPartComparisonResult::Same(), 0},
        {"improved-hull", "shard-hull", ShipPartComparisonResult::Descending(), -1},
        {"fusion-source", "nuclear-source", ShipPartComparisonResult::Ascending(), 1},
        {"gauss-shield", "phase-shield", ShipPartComparisonResult::Descending(), -1},
        {"fusion-drive", "nuclear-drive", ShipPartComparisonResult::Ascending(), 1},
        {"nuclear-source", "nuclear-drive", ShipPartComparisonResult::Different(), 0},
    };
    Workshop w;
    ShipPartComparator comparator(std::make_shared<ShipWorkshop>());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first + " against " + c.second);
        EXPECT_EQ(w.workshop.compareShipPart(w.part(c.first), w.part(c.second)), c.result);
        EXPECT_EQ(comparator.compare(runtime::Value(w.part(c.first)), runtime::Value(w.part(c.second))), c.order);
    }
    EXPECT_FALSE(comparator.equals(runtime::Value(std::make_shared<ShipPartComparator>())));
    EXPECT_EQ(comparator.hashCode(), 0);
}

TEST(ShipWorkshop, SimilarSlotsAndTheEnergyOrderOfSlots) {
    Workshop w;
    // Cruiser: ion-cannon, nuclear-source, nuclear-drive, hull, electron-computer, free.
    auto cruiser = w.design(ShipType::Cruiser());
    EXPECT_EQ(indexesOf(*w.workshop.indexesOfSimilarPartsInShip(cruiser, w.part("plasma-missile"))),
              std::vector<int32_t>{0});
    EXPECT_EQ(w.workshop.indexesOfSimilarPartsInShip(cruiser, w.part("gauss-shield")), nullptr);
    OptionalShipPartComparator byEnergy(cruiser);
    EXPECT_EQ(byEnergy.compare(runtime::Value(0), runtime::Value(1)), -1);  // cannon -1, source 3
    EXPECT_EQ(byEnergy.compare(runtime::Value(1), runtime::Value(3)), 1);
    EXPECT_EQ(byEnergy.compare(runtime::Value(0), runtime::Value(5)), 0);  // a free slot ties with anything
}

TEST(ShipWorkshop, MissingPartsOfALevel) {
    struct Case {
        std::string what;
        std::vector<std::string> level;
        std::vector<std::string> fitted;  // into cruiser slot 3 (a hull), when given
        std::vector<std::string> missing;
        std::vector<int32_t> found;
    };
    const std::vector<Case> cases = {
        // A weaker cannon does not cover a plasma cannon; one hull covers one name.
        {"weaker and equal parts", {"plasma-cannon", "hull", "hull", "electron-computer"}, {},
         {"plasma-cannon", "hull"}, {3, 4}},
        {"an improved hull covers the first name it beats", {"hull", "improved-hull"}, {"improved-hull"},
         {"improved-hull"}, {3}},
        {"a level the blueprint meets", {"ion-cannon", "nuclear-source"}, {}, {}, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Workshop w;
        if (!c.fitted.empty()) w.fit(ShipType::Cruiser(), 3, c.fitted[0]);
        auto level = std::make_shared<AIUpgradeLevel>(ShipType::Cruiser(), texts(c.level));
        auto found = ArrayList::create();
        auto missing = w.workshop.missingPartsFromAIUpgradeLevel(level, *found, *w.seat(), w.game.config());
        EXPECT_EQ(namesOf(*missing), c.missing);
        EXPECT_EQ(indexesOf(*found), c.found);
        EXPECT_EQ(level->shipParts()->size(), static_cast<int32_t>(c.level.size()));
    }
}

TEST(ShipWorkshop, FreeSlotsFirstInTheirOrder) {
    Workshop w;
    // Two free cruiser slots (4 and 5), one part, a count of 2: one record.
    w.design(ShipType::Cruiser())->basicShipParts()->set(4, ShipPartPtr());
    w.plan(ShipType::Cruiser(), {"plasma-cannon"}, 2);
    EXPECT_EQ(recordsOf(*w.ups), (std::vector<std::vector<int32_t>>{{1, 4}}));
    EXPECT_EQ(w.ups->at(0)->shipType(), ShipType::Cruiser());
    // A count of 0 plans nothing, and so does an empty list.
    w.ups->clear();
    w.plan(ShipType::Cruiser(), {"plasma-cannon"}, 0);
    w.plan(ShipType::Cruiser(), {}, 3);
    EXPECT_TRUE(w.ups->isEmpty());
}

TEST(ShipWorkshop, WithoutAFreeSlotTheHigherWeakerPartIsReplaced) {
    Workshop w;
    // Interceptor: ion-cannon, nuclear-source, nuclear-drive, and a second ion-cannon in the free slot.
    w.fit(ShipType::Interceptor(), 3, "ion-cannon");
    w.plan(ShipType::Interceptor(), {"plasma-cannon"}, 1);
    EXPECT_EQ(recordsOf(*w.ups), (std::vector<std::vector<int32_t>>{{1, 3}}));
    // With that slot reserved the other ion cannon goes.
    w.ups->clear();
    w.plan(ShipType::Interceptor(), {"plasma-cannon"}, 1, slots({3}));
    EXPECT_EQ(recordsOf(*w.ups), (std::vector<std::vector<int32_t>>{{1, 0}}));
}

TEST(ShipWorkshop, ADriveWhoseKindIsReservedTakesASpareSlot) {
    Workshop w;
    // No free slot; the only drive reserved; the computer is the one part
    // without a drive, energy source or weapon.
    w.fit(ShipType::Interceptor(), 3, "electron-computer");
    w.plan(ShipType::Interceptor(), {"fusion-drive"}, 1, slots({2}));
    ASSERT_EQ(w.ups->size(), 1);
    EXPECT_EQ(w.ups->at(0)->shipPartIndexOnDesign(), 3);
    EXPECT_EQ(w.ups->at(0)->shipPartIndex(), w.discoveryIndex("fusion-drive"));  // not in the seat's stock
    // With the computer slot reserved too, the only weapon and the only
    // source are never spare: nothing is planned.
    w.ups->clear();
    w.plan(ShipType::Interceptor(), {"fusion-drive"}, 1, slots({2, 3}));
    EXPECT_TRUE(w.ups->isEmpty());
}

TEST(ShipWorkshop, TheFreeSlotServesTheFirstReplacementAndEnergyComesFirst) {
    Workshop w;
    // Interceptor with one free slot (3); a cannon from the stock and an
    // energy source from the discoveries, each over a weaker part.
    w.plan(ShipType::Interceptor(), {"plasma-cannon", "hypergrid-source"}, 2);
    // The cannon took the free slot (the ion cannon stays), the source
    // replaces the nuclear source and is moved to the front: each record's
    // part is looked up where its own name belongs.
    EXPECT_EQ(recordsOf(*w.ups), (std::vector<std::vector<int32_t>>{{w.discoveryIndex("hypergrid-source"), 1},
                                                                    {1, 3}}));
    // A count of 1 considers the first part only.
    w.ups->clear();
    w.plan(ShipType::Interceptor(), {"plasma-cannon", "hypergrid-source"}, 1);
    EXPECT_EQ(recordsOf(*w.ups), (std::vector<std::vector<int32_t>>{{1, 3}}));
}

TEST(ShipWorkshop, AnEnergySourceListedLastIsMovedToTheFront) {
    Workshop w;
    w.design(ShipType::Cruiser())->basicShipParts()->set(4, ShipPartPtr());
    w.plan(ShipType::Cruiser(), {"plasma-cannon", "fusion-source"}, 2);
    EXPECT_EQ(recordsOf(*w.ups), (std::vector<std::vector<int32_t>>{{0, 5}, {1, 4}}));
}
