/*
 * Checks the English names and descriptions that ShipPartDescriptionFactory builds from a
 * LocaleService. Real catalogue parts come from ShipPartFactory and are compared position by
 * position with a table of expected texts, while hand-made parts cover mixes of abilities that the
 * catalogue does not have. A single ability gives a bare sentence; a whole part gives such
 * sentences closed with full stops and joined by line breaks. The later tests swap the loaded
 * bundles for an empty or tiny LocaleService, to show what is left of a text when its words are
 * missing.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/GameType.h"
#include "tavimore/model/ship/ShipPartDescriptionFactory.h"
#include "tavimore/model/ship/ShipPartFactory.h"
#include "tavimore/model/ship/shippartability/CannonShipPartAbility.h"
#include "tavimore/model/ship/shippartability/ComputerShipPartAbility.h"
#include "tavimore/model/ship/shippartability/DriveShipPartAbility.h"
#include "tavimore/model/ship/shippartability/EnergyConsumptionShipPartAbility.h"
#include "tavimore/model/ship/shippartability/EnergySourceShipPartAbility.h"
#include "tavimore/model/ship/shippartability/HullShipPartAbility.h"
#include "tavimore/model/ship/shippartability/InitiativeBonusShipPartAbility.h"
#include "tavimore/model/ship/shippartability/MissileShipPartAbility.h"
#include "tavimore/model/ship/shippartability/ShieldShipPartAbility.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"

using namespace tavimore::model;
using namespace tavimore::model::ship;
using namespace tavimore::model::ship::shippartability;
using tavimore::locale::LocaleService;
using tavimore::locale::LocaleServicePtr;
using orvik::collection::ArrayList;
using orvik::collection::ArrayListPtr;

namespace {

// Our English bundles, read from the source tree.
LocaleServicePtr englishTexts() {
    auto texts = std::make_shared<LocaleService>(TAVIMORE_ASSETS_DIR);
    // A failed load is reported here but does not stop the caller: the ASSERT macros need a void
    // function, and this one returns a value. The text comparisons that follow would then fail as
    // well.
    EXPECT_TRUE(texts->loadBundles("en_US", {"tech_ui", "ship_ui"}));
    return texts;
}

// Every part the catalogue makes: fixed, supply, discovery and supernova parts.
std::vector<ShipPartPtr> allParts() {
    auto factory = quandrel::core::Node::create<ShipPartFactory>();
    std::vector<ShipPartPtr> parts;
    // The order of the four requests fixes the order of the result, and englishRows() has to
    // follow it.
    const orvik::collection::TypedListPtr<ShipPart> lists[] = {
        factory->immutableShipPartsForGameType(GameType::Standard(), true),
        factory->shipPartsForGameType(GameType::Standard(), false),
        factory->shipPartsFromDiscoveryForGameType(GameType::Standard()),
        factory->shipPartsFromDiscoveryForGameType(GameType::Supernova())};
    // There is no null check, so each request above must be one that has a list. The supply
    // request for Supernova, for instance, gives null and could not be added here.
    for (const auto& list : lists) {
        for (const auto& part : *list) parts.push_back(part);
    }
    return parts;
}

// Builds a part whose abilities stand in the given order, duplicates included. With {} the part
// gets an empty list rather than no list, and the two differ: an empty list is described as "", a
// part without a list raises an error.
ShipPart partOf(std::initializer_list<ShipPartAbilityPtr> abilities, const std::string& name = "custom") {
    auto list = orvik::collection::TypedList<ShipPartAbility>::create();
    for (const auto& a : abilities) list->add(a);
    return ShipPart(name, list);
}

// One expected catalogue entry. The pointers refer to string literals, which live as long as the
// program, so rows can be copied freely.
struct Row {
    // The catalogue name, used to check that row and part belong together.
    const char* part;
    const char* name;
    // The sentences of the part, each ending in a full stop, with "\n" between them and none after
    // the last.
    const char* description;
};

// Expected texts in the order of allParts(): 10 fixed parts, 17 supply parts, 6 from discovery and
// 1 from the Supernova discovery, 34 in all. A part added to or moved in the catalogue needs its
// row at the same position here. The table is built on the first call and then shared by
// reference.
const std::vector<Row>& englishRows() {
    // The lines do not simply follow the ability list. The positron computer lists computer 2,
    // energy use 1, initiative 1, yet its initiative line stands before its energy line. The ion
    // turret has two cannons of 1, which merge into "Fires 2 shots ... worth 1 damage each".
    static const std::vector<Row> rows{
        {"1-initiative", "1 I", "Increases initiative by 1."},
        {"2-initiative", "2 I", "Increases initiative by 2."},
        {"3-initiative", "3 I", "Increases initiative by 3."},
        {"4-initiative", "4 I", "Increases initiative by 4."},
        {"5-initiative", "5 I", "Increases initiative by 5."},
        {"1-source", "1 S", "Produces 1 energy."},
        {"2-source", "2 S", "Produces 2 energy."},
        {"3-source", "3 S", "Produces 3 energy."},
        {"5-source", "5 S", "Produces 5 energy."},
        {"1-computer", "1 C",
         "Every weapon mounted on a ship with this part requires to roll 1 less to hit (roll of 1 is always a miss)."},
        {"ion-cannon", "Ion cannon", "Fires 1 shot on each round of combat, worth 1 damage.\nConsumes 1 energy."},
        {"electron-computer", "Electron computer",
         "Every weapon mounted on a ship with this part requires to roll 1 less to hit (roll of 1 is always a miss)."},
        {"nuclear-drive", "Nuclear drive",
         "Ship may move 1 sector for each move point spent.\nIncreases initiative by 1.\nConsumes 1 energy."},
        {"nuclear-source", "Nuclear source", "Produces 3 energy."},
        {"hull", "Hull", "Absorbs 1 point of damage."},
        {"plasma-cannon", "Plasma cannon", "Fires 1 shot on each round of combat, worth 2 damage.\nConsumes 2 energy."},
        {"plasma-missile", "Plasma missile", "Fires 2 shots before first round of combat, worth 2 damage each."},
        {"positron-computer", "Positron computer",
         "Every weapon mounted on a ship with this part requires to roll 2 less to hit (roll of 1 is always a miss).\n"
         "Increases initiative by 1.\nConsumes 1 energy."},
        {"gluon-computer", "Gluon computer",
         "Every weapon mounted on a ship with this part requires to roll 3 less to hit (roll of 1 is always a miss).\n"
         "Increases initiative by 2.\nConsumes 2 energy."},
        {"antimatter-cannon", "Antimatter cannon",
         "Fires 1 shot on each round of combat, worth 4 damage.\nConsumes 4 energy."},
        {"improved-hull", "Improved hull", "Absorbs 2 points of damage."},
        {"gauss-shield", "Gauss shield",
         "Every shot fired at this ship requires to roll 1 more to hit (roll of 6 is always a hit)."},
        {"phase-shield", "Phase shield",
         "Every shot fired at this ship requires to roll 2 more to hit (roll of 6 is always a hit).\nConsumes 1 energy."},
        {"fusion-drive", "Fusion drive",
         "Ship may move 2 sectors for each move point spent.\nIncreases initiative by 2.\nConsumes 2 energy."},
        {"tachyon-drive", "Tachyon drive",
         "Ship may move 3 sectors for each move point spent.\nIncreases initiative by 3.\nConsumes 3 energy."},
        {"fusion-source", "Fusion source", "Produces 6 energy."},
        {"tachyon-source", "Tachyon source", "Produces 9 energy."},
        {"axion-computer", "Axion computer",
         "Every weapon mounted on a ship with this part requires to roll 3 less to hit (roll of 1 is always a miss)."},
        {"hypergrid-source", "Hypergrid source", "Produces 11 energy."},
        {"shard-hull", "Shard hull", "Absorbs 3 points of damage."},
        {"ion-turret", "Ion turret", "Fires 2 shots on each round of combat, worth 1 damage each.\nConsumes 1 energy."},
        {"conformal-drive", "Conformal drive",
         "Ship may move 4 sectors for each move point spent.\nIncreases initiative by 2.\nConsumes 2 energy."},
        {"flux-shield", "Flux shield",
         "Every shot fired at this ship requires to roll 3 more to hit (roll of 6 is always a hit).\nConsumes 2 energy."},
        {"ion-missile", "Ion missile", "Fires 3 shots before first round of combat, worth 1 damage each."},
    };
    return rows;
}

}  // namespace

TEST(ShipPartDescriptionFactory, EnglishNamesAndDescriptionsOfEveryCataloguePart) {
    ShipPartDescriptionFactory texts(englishTexts());
    std::vector<ShipPartPtr> parts = allParts();
    const auto& rows = englishRows();
    // The loop indexes parts by the row count, so a shorter catalogue would be read past its end
    // if the test went on.
    ASSERT_EQ(parts.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        // Stops at the first part out of place, because after one shift the later rows would
        // mostly fail too and hide the cause.
        ASSERT_EQ(parts[i]->name(), rows[i].part);
        EXPECT_EQ(texts.name(*parts[i]), rows[i].name) << rows[i].part;
        EXPECT_EQ(texts.descriptionShipPart(*parts[i]), rows[i].description) << rows[i].part;
    }
}

// A name outside the catalogue gives an empty text, not an error and not the raw name.
TEST(ShipPartDescriptionFactory, UnknownPartsHaveNoName) {
    ShipPartDescriptionFactory texts(englishTexts());
    // Near misses: the fixed sources are 1, 2, 3 and 5, and the only fixed computer is 1, so a
    // digit and a known word are not enough. "Hull" fails on its capital, and "ion cannon" on the
    // blank in place of the hyphen.
    for (const char* name : {"4-source", "2-computer", "", "Hull", "ion cannon"}) {
        EXPECT_EQ(texts.name(partOf({}, name)), "") << name;
    }
}

// Covers the wording of single sentences. For weapons the count decides between "shot" and "shots"
// and adds "each", while the ability's value is the damage. For drives and hulls the value itself
// decides between singular and plural, and 0 takes the plural, as in "0 points".
TEST(ShipPartDescriptionFactory, AbilitySentencesFollowTheirValueAndCount) {
    ShipPartDescriptionFactory texts(englishTexts());
    struct Case {
        ShipPartAbilityPtr ability;
        // How many abilities of this kind the part is taken to have; for cannons and missiles it
        // becomes the number of shots.
        int32_t count;
        // Without a full stop, since that is added only when the sentences of a whole part are put
        // together.
        const char* sentence;
    };
    // Naming the vector type lets each inner brace list build a Case, and the temporary vector
    // lives until the loop ends.
    for (const Case& c : std::vector<Case>{
             {std::make_shared<CannonShipPartAbility>(4), 1, "Fires 1 shot on each round of combat, worth 4 damage"},
             {std::make_shared<CannonShipPartAbility>(2), 3, "Fires 3 shots on each round of combat, worth 2 damage each"},
             {std::make_shared<MissileShipPartAbility>(2), 1, "Fires 1 shot before first round of combat, worth 2 damage"},
             {std::make_shared<MissileShipPartAbility>(1), 2,
              "Fires 2 shots before first round of combat, worth 1 damage each"},
             // Drives, hulls and the others ignore the count.
             {std::make_shared<DriveShipPartAbility>(1), 2, "Ship may move 1 sector for each move point spent"},
             {std::make_shared<DriveShipPartAbility>(2), 1, "Ship may move 2 sectors for each move point spent"},
             {std::make_shared<HullShipPartAbility>(1), 3, "Absorbs 1 point of damage"},
             {std::make_shared<HullShipPartAbility>(0), 1, "Absorbs 0 points of damage"},
             {std::make_shared<InitiativeBonusShipPartAbility>(3), 2, "Increases initiative by 3"},
             {std::make_shared<EnergySourceShipPartAbility>(2), 2, "Produces 2 energy"},
             {std::make_shared<EnergyConsumptionShipPartAbility>(3), 2, "Consumes 3 energy"},
             {std::make_shared<ComputerShipPartAbility>(2), 2,
              "Every weapon mounted on a ship with this part requires to roll 2 less to hit (roll of 1 is always a miss)"},
             {std::make_shared<ShieldShipPartAbility>(1), 2,
              "Every shot fired at this ship requires to roll 1 more to hit (roll of 6 is always a hit)"},
             // Other kinds have no sentence: the weapon marker, the bare base.
             {std::make_shared<WeaponShipPartAbility>(0), 1, ""},
             {std::make_shared<ShipPartAbility>(), 1, ""},
         }) {
        // The ability is passed through its base type, so the sentence has to be chosen by the
        // object's actual class.
        EXPECT_EQ(texts.descriptionShipPartAbility(*c.ability, c.count), c.sentence) << c.sentence;
    }
}

TEST(ShipPartDescriptionFactory, ComposesOneSentencePerKindInListOrder) {
    ShipPartDescriptionFactory texts(englishTexts());
    // Cannons and missiles count apart; each kind's value is read from its first ability.
    ShipPart weapons = partOf({std::make_shared<EnergyConsumptionShipPartAbility>(3),
                               std::make_shared<MissileShipPartAbility>(2), std::make_shared<CannonShipPartAbility>(1),
                               std::make_shared<InitiativeBonusShipPartAbility>(2),
                               std::make_shared<CannonShipPartAbility>(3),
                               std::make_shared<EnergyConsumptionShipPartAbility>(9)});
    // Of the six abilities the lone missile gives 1 shot worth 2. The cannons of 1 and 3 give 2
    // shots worth 1, since only the first one's damage is read. Energy use 3 and 9 reads as 3, not
    // 12. Initiative and energy close the text although an energy use opens the list.
    EXPECT_EQ(texts.descriptionShipPart(weapons),
              "Fires 1 shot before first round of combat, worth 2 damage.\n"
              "Fires 2 shots on each round of combat, worth 1 damage each.\n"
              "Increases initiative by 2.\n"
              "Consumes 3 energy.");
    // Two drives of 1 read as one drive of 1.
    EXPECT_EQ(texts.descriptionShipPart(
                  partOf({std::make_shared<DriveShipPartAbility>(1), std::make_shared<DriveShipPartAbility>(1)})),
              "Ship may move 1 sector for each move point spent.");
    // A value of 0 still counts as an ability, so its sentence is not dropped.
    EXPECT_EQ(texts.descriptionShipPart(partOf({std::make_shared<HullShipPartAbility>(0)})),
              "Absorbs 0 points of damage.");
    // Initiative and energy lines alone start without a line break.
    EXPECT_EQ(texts.descriptionShipPart(partOf({std::make_shared<EnergyConsumptionShipPartAbility>(1),
                                                std::make_shared<InitiativeBonusShipPartAbility>(1)})),
              "Increases initiative by 1.\nConsumes 1 energy.");
    EXPECT_EQ(texts.descriptionShipPart(partOf({})), "");
}

// Both failures are TypeErrors raised when the part is described; building the part succeeds.
TEST(ShipPartDescriptionFactory, RefusesAPartWithoutAbilitiesOrWithAForeignListElement) {
    ShipPartDescriptionFactory texts(englishTexts());
    // The constructor with only a name leaves the ability list unset, and the message names the
    // part.
    EXPECT_ERROR(texts.descriptionShipPart(ShipPart("bare")), runtime::error::TypeError,
                 "ship part 'bare' has no ability list");
    auto list = orvik::collection::TypedList<ShipPartAbility>::create();
    // A valid element goes first, so the reported index 1 shows that the check runs along the list
    // and counts from 0.
    list->add(std::make_shared<HullShipPartAbility>(1));
    // The list accepts the null pointer; it is refused only when the description reads it.
    list->add(ShipPartAbilityPtr());
    EXPECT_ERROR(texts.descriptionShipPart(ShipPart("odd", list)), runtime::error::TypeError,
                 "list element 1 is not a ShipPartAbility");
}

// With no bundles loaded, a missing key gives an empty text instead of an error or the key itself.
TEST(ShipPartDescriptionFactory, MissingKeysGiveEmptyTexts) {
    auto empty = std::make_shared<LocaleService>();
    ShipPartDescriptionFactory texts(empty);
    EXPECT_EQ(texts.name(partOf({}, "hull")), "");
    EXPECT_EQ(texts.name(partOf({}, "plasma-cannon")), "");
    // A fixed part keeps its digit and the blank.
    EXPECT_EQ(texts.name(partOf({}, "3-initiative")), "3 ");
    // The value 2 vanishes too, because it appears only inside the sentence that the bundle would
    // supply.
    EXPECT_EQ(texts.descriptionShipPartAbility(HullShipPartAbility(2), 1), "");
    // Initiative and energy lines are left out when they are empty.
    EXPECT_EQ(texts.descriptionShipPart(partOf({std::make_shared<InitiativeBonusShipPartAbility>(1),
                                                std::make_shared<EnergyConsumptionShipPartAbility>(1)})),
              "");
}

// A fixed part's name is its digit, a blank and the first letter of the translated word in upper
// case.
TEST(ShipPartDescriptionFactory, FixedPartNamesTakeTheCapitalInitialOfTheirWord) {
    auto texts = std::make_shared<LocaleService>();
    // One key=value pair per line. The lower-case words show that the capital is made by the
    // factory, "source bonus" that only the first letter counts, and "computer=" stands for a key
    // whose text is empty.
    texts->addBundleText("en_US", "ship_ui", "initiative=initiative\nsource=source bonus\ncomputer=");
    ShipPartDescriptionFactory factory(texts);
    EXPECT_EQ(factory.name(partOf({}, "5-initiative")), "5 I");
    EXPECT_EQ(factory.name(partOf({}, "2-source")), "2 S");
    // An empty word has no initial, so the digit and the blank remain, just as with a missing key.
    EXPECT_EQ(factory.name(partOf({}, "1-computer")), "1 ");
}

TEST(ShipPartDescriptionFactory, KeepsItsLocaleService) {
    auto texts = std::make_shared<LocaleService>();
    // Compares pointers: the factory must hand back the very service it was given, not a copy.
    EXPECT_EQ(ShipPartDescriptionFactory(texts).localeService(), texts);
    // Null is refused on construction, before any text is asked for.
    EXPECT_ERROR(ShipPartDescriptionFactory(nullptr), runtime::error::ArgumentError,
                 "localeService must not be null");
}
