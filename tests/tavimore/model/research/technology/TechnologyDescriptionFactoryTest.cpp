/*
 * Checks the English names and descriptions that are put together for technologies. A description
 * comes from the locale texts; for a technology that unlocks a ship part, the part is first looked
 * up by name in the game model and its abilities supply further sentences. The model can be passed
 * as an object with a shipPartForName method or as a plain lookup function, and the tests use
 * both. One table of expected rows serves the test of the whole deck and the punctuation test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/GameType.h"
#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/research/technology/TechnologyDescriptionFactory.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"
#include "tavimore/model/ship/ShipPartFactory.h"
#include "tavimore/model/ship/shippartability/HullShipPartAbility.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"

using namespace tavimore::model;
using namespace tavimore::model::research::technology;
using tavimore::locale::LocaleService;
using tavimore::locale::LocaleServicePtr;
using tavimore::model::ship::ShipPart;
using tavimore::model::ship::ShipPartFactory;
using tavimore::model::ship::ShipPartPtr;
using orvik::collection::ArrayListPtr;

namespace {

LocaleServicePtr englishTexts() {
    auto texts = std::make_shared<LocaleService>(TAVIMORE_ASSETS_DIR);
    // EXPECT is used because the fatal ASSERT macros only work in functions returning void. If
    // loading fails, the service is still returned and the texts compared later will not match.
    EXPECT_TRUE(texts->loadBundles("en_US", {"tech_ui", "ship_ui"}));
    return texts;
}

// Stands in for the game model: its supply of parts, then the parts from discoveries.
class PartSupply {
public:
    // Both lists are built once, so repeated lookups through one supply return the same part
    // objects.
    PartSupply() {
        auto factory = quandrel::core::Node::create<ShipPartFactory>();
        _supply = factory->shipPartsForGameType(GameType::Standard(), false);
        _discoveries = factory->shipPartsFromDiscoveryForGameType(GameType::Standard());
    }
    // The descriptions find a part through this method, so its name and signature have to suit
    // what the factory calls on a model.
    ShipPartPtr shipPartForName(const std::string& name) const {
        // The supply is searched first and the discoveries only when it has no such part. The
        // result is null if neither list knows the name, which the factory turns into a TypeError.
        if (auto part = ShipPartFactory::shipPartWithName(name, *_supply)) return part;
        return ShipPartFactory::shipPartWithName(name, *_discoveries);
    }

private:
    orvik::collection::TypedListPtr<ShipPart> _supply;
    orvik::collection::TypedListPtr<ShipPart> _discoveries;
};

// Holds plain pointers, which is enough because the rows are filled from string literals that live
// as long as the program.
struct Row {
    const char* technology;
    const char* name;
    const char* description;
};

const std::vector<Row>& englishRows() {
    // The rows follow the order of the standard deck, since the test of the whole deck pairs them
    // by index. Part descriptions start with the upgrade sentence and put each further sentence on
    // its own line. A part without an energy cost has no such sentence: phase-shield consumes 1
    // energy, gauss-shield mentions none. The number of shots selects the wording, "1 shot" for
    // plasma-cannon and "2 shots" with "each" for plasma-missile. Quantum-grid and
    // advanced-robotics name each other and must agree on the total, 2 + 1 = 3.
    static const std::vector<Row> rows{
        {"neutron-bombs", "Neutron bombs",
         "Destroys all of the sector's population automatically after a won battle."},
        {"starbase", "Starbase", "Allows building starbases."},
        {"plasma-cannon", "Plasma cannon",
         "Allows upgrading ships with plasma-cannon ship parts.\n"
         "Fires 1 shot on each round of combat, worth 2 damage.\nConsumes 2 energy."},
        {"phase-shield", "Phase shield",
         "Allows upgrading ships with phase-shield ship parts.\n"
         "Every shot fired at this ship requires to roll 2 more to hit (roll of 6 is always a hit).\nConsumes 1 energy."},
        {"advanced-mining", "Advanced mining", "Allows building advanced colonies on Material planets."},
        {"tachyon-source", "Tachyon source",
         "Allows upgrading ships with tachyon-source ship parts.\nProduces 9 energy."},
        {"plasma-missile", "Plasma missile",
         "Allows upgrading ships with plasma-missile ship parts.\n"
         "Fires 2 shots before first round of combat, worth 2 damage each."},
        {"gluon-computer", "Gluon computer",
         "Allows upgrading ships with gluon-computer ship parts.\n"
         "Every weapon mounted on a ship with this part requires to roll 3 less to hit (roll of 1 is always a miss).\n"
         "Increases initiative by 2.\nConsumes 2 energy."},
        {"gauss-shield", "Gauss shield",
         "Allows upgrading ships with gauss-shield ship parts.\n"
         "Every shot fired at this ship requires to roll 1 more to hit (roll of 6 is always a hit)."},
        {"improved-hull", "Improved hull",
         "Allows upgrading ships with improved-hull ship parts.\nAbsorbs 2 points of damage."},
        {"fusion-source", "Fusion source", "Allows upgrading ships with fusion-source ship parts.\nProduces 6 energy."},
        {"positron-computer", "Positron computer",
         "Allows upgrading ships with positron-computer ship parts.\n"
         "Every weapon mounted on a ship with this part requires to roll 2 less to hit (roll of 1 is always a miss).\n"
         "Increases initiative by 1.\nConsumes 1 energy."},
        {"advanced-economy", "Advanced economy", "Allows building advanced colonies on Money planets."},
        {"tachyon-drive", "Tachyon drive",
         "Allows upgrading ships with tachyon-drive ship parts.\n"
         "Ship may move 3 sectors for each move point spent.\nIncreases initiative by 3.\nConsumes 3 energy."},
        {"antimatter-cannon", "Antimatter cannon",
         "Allows upgrading ships with antimatter-cannon ship parts.\n"
         "Fires 1 shot on each round of combat, worth 4 damage.\nConsumes 4 energy."},
        {"quantum-grid", "Quantum grid",
         "Reduces Influence level by 2. May be combined with advanced-robotics for total Influence level reduction "
         "of 3."},
        {"nanorobots", "Nanorobots", "Allows building 1 more ship or structure during the Build action."},
        {"fusion-drive", "Fusion drive",
         "Allows upgrading ships with fusion-drive ship parts.\n"
         "Ship may move 2 sectors for each move point spent.\nIncreases initiative by 2.\nConsumes 2 energy."},
        {"advanced-robotics", "Advanced robotics",
         "Reduces Influence level by 1. May be combined with quantum-grid for total Influence level reduction of 3."},
        {"orbital", "Orbital", "Allows building Orbitals, which act as a Planet and can produce Money or Science."},
        {"advanced-labs", "Advanced labs", "Allows building advanced colonies on Science planets."},
        {"monolith", "Monolith", "Allows building Monoliths, which are worth +3 VP at the end of the game."},
        {"artifact-key", "Artifact key",
         "When discovered, it gives 5 resources for each sector with an Artifact (star) symbol on it."},
        {"wormhole-generator", "Wormhole generator",
         "Allows moving, exploring and influencing through a sector edge with a Wormhole only on one side."},
    };
    return rows;
}

}  // namespace

TEST(TechnologyDescriptionFactory, EnglishNamesAndDescriptionsOfTheWholeDeck) {
    TechnologyDescriptionFactory texts(englishTexts());
    PartSupply model;
    // Every distinct technology of the deck, in deck order.
    auto deck = quandrel::core::Node::create<TechnologyFactory>()->createStandardTechnologies();
    std::vector<TechnologyPtr> distinct;
    for (int32_t i = 0; i < deck->size(); ++i) {
        const auto& technology = deck->at(i);
        // Only the previous name is compared, which relies on equal copies lying next to each
        // other in the deck. If a technology turned up in two places it would be listed twice, and
        // the size check below would fail.
        if (distinct.empty() || distinct.back()->name() != technology->name()) distinct.push_back(technology);
    }
    const auto& rows = englishRows();
    // Has to be fatal, because the loop uses the index of a row for the technologies as well.
    ASSERT_EQ(distinct.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        // Stops at the first row out of order; going on would only report wrong texts for each row
        // after it.
        ASSERT_EQ(distinct[i]->name(), rows[i].technology);
        EXPECT_EQ(texts.name(*distinct[i]), rows[i].name) << rows[i].technology;
        EXPECT_EQ(texts.description(*distinct[i], model), rows[i].description) << rows[i].technology;
    }
}

TEST(TechnologyDescriptionFactory, EveryDescriptionEndsInOneFullStop) {
    TechnologyDescriptionFactory texts(englishTexts());
    PartSupply model;
    for (const Row& row : englishRows()) {
        // A technology made from its name alone is enough, as the texts are chosen by name.
        std::string text = texts.description(Technology(row.technology), model);
        // Guards the access to the last character but one: with a shorter text the unsigned
        // subtraction would wrap around to a huge index.
        ASSERT_GE(text.size(), 2u);
        EXPECT_EQ(text.back(), '.') << row.technology;
        // Catches a doubled full stop, which could arise if a locale text ended in one and another
        // were appended.
        EXPECT_NE(text[text.size() - 2], '.') << row.technology;
    }
}

TEST(TechnologyDescriptionFactory, UnknownTechnologiesHaveNoTexts) {
    TechnologyDescriptionFactory texts(englishTexts());
    int lookups = 0;
    // Counts its calls so that the test can show that an unknown name is turned away before the
    // model is asked. Were it asked, the null result would lead to a TypeError in place of an
    // empty text.
    auto lookup = [&lookups](const std::string&) -> ShipPartPtr {
        ++lookups;
        return nullptr;
    };
    // The names include near misses: "Starbase" differs from a known name only in its capital
    // letter, and "wormhole-gener" is only the beginning of one. Names therefore have to match
    // exactly.
    for (const char* name : {"", "hull", "Starbase", "wormhole-gener", "ion-cannon"}) {
        EXPECT_EQ(texts.name(Technology(name)), "") << name;
        EXPECT_EQ(texts.description(Technology(name), lookup), "") << name;
    }
    EXPECT_EQ(lookups, 0);
}

TEST(TechnologyDescriptionFactory, ShipPartDescriptionUsesTheModelsPart) {
    TechnologyDescriptionFactory texts(englishTexts());
    PartSupply model;
    // Asked for directly, a part gives just the sentences of its abilities, without the upgrade
    // sentence in front, and it need not belong to a technology.
    EXPECT_EQ(texts.shipPartDescription("shard-hull", model), "Absorbs 3 points of damage.");
    // The lookup decides which part is meant; the description follows its abilities.
    auto list = orvik::collection::TypedList<tavimore::model::ship::shippartability::ShipPartAbility>::create();
    // The usual improved-hull absorbs 2 points of damage. With 5 here, a description taken from a
    // fixed table instead of the part handed over would be noticed.
    list->add(std::make_shared<tavimore::model::ship::shippartability::HullShipPartAbility>(5));
    auto special = std::make_shared<ShipPart>("improved-hull", list);
    std::vector<std::string> asked;
    auto lookup = [&](const std::string& name) -> ShipPartPtr {
        asked.push_back(name);
        return special;
    };
    EXPECT_EQ(texts.description(Technology("improved-hull"), lookup),
              "Allows upgrading ships with improved-hull ship parts.\nAbsorbs 5 points of damage.");
    // The model is asked exactly once, by the technology's own name.
    EXPECT_EQ(asked, std::vector<std::string>{"improved-hull"});
}

TEST(TechnologyDescriptionFactory, APartMissingFromTheModelIsATypeError) {
    TechnologyDescriptionFactory texts(englishTexts());
    // Stands for a model that has no parts at all.
    auto none = [](const std::string&) -> ShipPartPtr { return nullptr; };
    EXPECT_ERROR(texts.description(Technology("plasma-cannon"), none), runtime::error::TypeError,
                 "ship part 'plasma-cannon' not found in the game model");
    EXPECT_ERROR(texts.shipPartDescription("ion-missile", PartSupply()), runtime::error::TypeError,
                 "ship part 'ion-missile' not found in the game model");
    // A lookup that was never set counts as one that finds nothing, so the caller gets the same
    // TypeError.
    EXPECT_ERROR(texts.shipPartDescription("hull", TechnologyDescriptionFactory::ShipPartLookup()),
                 runtime::error::TypeError, "ship part 'hull' not found in the game model");
    // Technologies without a part never ask.
    EXPECT_EQ(texts.description(Technology("starbase"), none), "Allows building starbases.");
}

TEST(TechnologyDescriptionFactory, MissingKeysGiveEmptyTexts) {
    auto texts = std::make_shared<LocaleService>();
    // Only the upgrade sentence has a text. Its first placeholder takes the part's name and its
    // second the description of the part, and the brackets and bar make both visible in the
    // result.
    texts->addBundleText("en_US", "tech_ui", "ALLOWS_UPGRADE_DESC=[{0}|{1}]");
    TechnologyDescriptionFactory factory(texts);
    PartSupply model;
    EXPECT_EQ(factory.name(Technology("starbase")), "");
    EXPECT_EQ(factory.description(Technology("starbase"), model), "");
    // The part's sentences are missing too: only their full stops remain.
    EXPECT_EQ(factory.description(Technology("improved-hull"), model), "[improved-hull|.]");
}

TEST(TechnologyDescriptionFactory, SharesItsLocaleServiceWithItsPartTexts) {
    auto texts = std::make_shared<LocaleService>();
    // The service holds no texts at all, which is no obstacle to creating the factory.
    TechnologyDescriptionFactory factory(texts);
    EXPECT_EQ(factory.localeService(), texts);
    ASSERT_TRUE(factory.shipPartDescriptionFactory());
    // Both factories must use the same service object; otherwise texts added or loaded later could
    // reach the technology sentences but not those of the parts.
    EXPECT_EQ(factory.shipPartDescriptionFactory()->localeService(), texts);
    // A null service is refused on construction with an ArgumentError, not at the first request
    // for a text.
    EXPECT_ERROR(TechnologyDescriptionFactory(nullptr), runtime::error::ArgumentError,
                 "localeService must not be null");
}
