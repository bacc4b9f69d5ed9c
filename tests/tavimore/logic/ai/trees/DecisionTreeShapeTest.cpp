// The shape of the action-phase graphs, read by walking them with scripted
// answers (no condition is evaluated): the stage order of each species and
// character, the paths through the branches, and what no route can hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tavimore/logic/ai/graph/GraphShape.h"
#include "tavimore/logic/ai/graph/SeatTree.h"
#include "tavimore/logic/ai/conditions/ContactWithPureAncientAICondition.h"
#include "tavimore/model/player/aiplayer/aidecision/AIVerdictType.h"

using namespace seat_tree;
using graph_shape::Answers;
using graph_shape::reaches;
using graph_shape::Route;
using graph_shape::walk;
using tavimore::logic::ai::conditions::ContactWithPureAncientAICondition;
using tavimore::model::player::aiplayer::aidecision::AIVerdictType;

namespace {

// Eleven characters shared by the condition class names; shortNames() takes them off and full()
// puts them back.
const std::string kSuffix = "AICondition";

// Class names without the common suffix, to keep the tables short.
std::vector<std::string> shortNames(const Route& route) {
    std::vector<std::string> names;
    // Takes each name by value, since it is cut below and the route must stay as it was walked.
    for (std::string name : route.conditions) {
        // The size test comes first so that the subtraction cannot wrap around on a short name. It
        // asks for strictly more than the suffix, so no name is cut down to nothing, and a name
        // with another ending is kept whole.
        if (name.size() > kSuffix.size() && name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0) {
            // For example, "CanFightAICondition" has 19 characters, and 19 - 11 leaves the 8 of
            // "CanFight".
            name.resize(name.size() - kSuffix.size());
        }
        names.push_back(name);
    }
    return names;
}

// Needed wherever an answer is scripted, because Answers is keyed by the full class name while the
// tables use the short one.
std::string full(const std::string& shortName) { return shortName + kSuffix; }

// Gives each name the one-entry list {true}. The last entry of a list goes on answering later
// visits, so this means yes each time the condition comes up. A condition that is not listed is
// answered no.
Answers yes(const std::vector<std::string>& shortNames) {
    Answers answers;
    for (const auto& name : shortNames) answers[full(name)] = {true};
    return answers;
}

// The names must follow one another without a gap: {"CanBuild", "CanInfluence"} is not held by a
// route that asks another condition between the two. This is what lets a row prove that a stage
// was left at once.
bool holdsSegment(const std::vector<std::string>& route, const std::vector<std::string>& segment) {
    return std::search(route.begin(), route.end(), segment.begin(), segment.end()) != route.end();
}

// Text for failure messages only, so the trailing space does no harm.
std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names) text += name + " ";
    return text;
}

// The answers that lead a walk along the main chain: each branch is entered
// where it has a cheap first test and left at its second.
Answers spine() {
    // Both upkeep names are listed because a graph asks only one of them, and the unused answer
    // has no effect. CanBuild is left out, so the building stages show up in the tables as a lone
    // CanBuild. IsMainAction is answered yes because a no would end the walk at a separate pass
    // before the colonizing and alliance stages.
    return yes({"IsActionPhase", "IsUpkeepToAccept", "VedevizIsUpkeepToAccept", "IsMainAction", "CanFight",
                "IsPlayerReadyForAttackEnemyPlayer", "CanInfluence", "CanResearch"});
}

// Serves Medium and Hard seats alike. CanFight comes up five times, once each for the defence, the
// first pure ancient stage, the centre, the enemy hexes and the second pure ancient stage. The
// scripted answer lists further down depend on this order, so moving a stage here shifts their
// entries too.
const std::vector<std::string> kCommonMedium = {
    "IsActionPhase", "IsPlayerConquered", "IsUpkeepToAccept", "NotFullyColonizedSystemAfterInfluenceAction",
    "AvailableMustHaveTechnologies",  // must-have research
    "CanInfluence", "AvailableMustHaveHexesToInfluence",
    "CanFight", "IsPlayerAttacked",  // defence
    "IsAnyShipToMove",
    "CanBuild",  // space structures
    "CanFight", "ContactWithPureAncient", "CanFight", "ContactWithGDCS",
    "IsPlayerReadyForAttackEnemyPlayer", "CanFight", "AvailableEnemyPlayersHexes",
    "CanFight", "ContactWithPureAncient",
    "IsMovePrepared", "CanResearch", "AvailableTechnologies", "CanExploreMustHaveSectors",
    "IsPlayerReadyForStartUpgrade", "CanBuild", "CanInfluence", "AvailableHexesToInfluence", "CanExplore",
    "IsMainAction", "NotFullyColonizedSystem", "ContactWithAnyPlayer"};

// Four names shorter than kCommonMedium, 28 against 32: the must-have research is gone, and so are
// the three conditions of the enemy hexes stage. The rest keeps its order, which brings the second
// pure ancient stage directly after the centre.
const std::vector<std::string> kCommonBeginner = {
    "IsActionPhase", "IsPlayerConquered", "IsUpkeepToAccept", "NotFullyColonizedSystemAfterInfluenceAction",
    "CanInfluence", "AvailableMustHaveHexesToInfluence",
    "CanFight", "IsPlayerAttacked",
    "IsAnyShipToMove",
    "CanBuild",
    "CanFight", "ContactWithPureAncient", "CanFight", "ContactWithGDCS",
    "CanFight", "ContactWithPureAncient",
    "IsMovePrepared", "CanResearch", "AvailableTechnologies", "CanExploreMustHaveSectors",
    "IsPlayerReadyForStartUpgrade", "CanBuild", "CanInfluence", "AvailableHexesToInfluence", "CanExplore",
    "IsMainAction", "NotFullyColonizedSystem", "ContactWithAnyPlayer"};

// The same order as kCommonMedium with three conditions swapped for Vedeviz ones: the upkeep test,
// the must-have research and the must-have hexes. The later research and influence stages use the
// common conditions.
const std::vector<std::string> kVedevizMedium = {
    "IsActionPhase", "IsPlayerConquered", "VedevizIsUpkeepToAccept", "NotFullyColonizedSystemAfterInfluenceAction",
    "VedevizAvailableMustHaveTechnologies",
    "CanInfluence", "VedevizAvailableMustHaveHexesToInfluence",
    "CanFight", "IsPlayerAttacked",
    "IsAnyShipToMove",
    "CanBuild",
    "CanFight", "ContactWithPureAncient", "CanFight", "ContactWithGDCS",
    "IsPlayerReadyForAttackEnemyPlayer", "CanFight", "AvailableEnemyPlayersHexes",
    "CanFight", "ContactWithPureAncient",
    "IsMovePrepared", "CanResearch", "AvailableTechnologies", "CanExploreMustHaveSectors",
    "IsPlayerReadyForStartUpgrade", "CanBuild", "CanInfluence", "AvailableHexesToInfluence", "CanExplore",
    "IsMainAction", "NotFullyColonizedSystem", "ContactWithAnyPlayer"};

// Against kCommonMedium both pure ancient stages are missing and the must-have hexes have a
// condition of their own. CanFight therefore comes up three times instead of five, and its second
// visit already belongs to the centre.
const std::vector<std::string> kDuduzMedium = {
    "IsActionPhase", "IsPlayerConquered", "IsUpkeepToAccept", "NotFullyColonizedSystemAfterInfluenceAction",
    "AvailableMustHaveTechnologies",
    "CanInfluence", "DuduzAvailableMustHaveHexesToInfluence",
    "CanFight", "IsPlayerAttacked",
    "IsAnyShipToMove",
    "CanBuild",
    "CanFight", "ContactWithGDCS",
    "IsPlayerReadyForAttackEnemyPlayer", "CanFight", "AvailableEnemyPlayersHexes",
    "IsMovePrepared", "CanResearch", "AvailableTechnologies", "CanExploreMustHaveSectors",
    "IsPlayerReadyForStartUpgrade", "CanBuild", "CanInfluence", "AvailableHexesToInfluence", "CanExplore",
    "IsMainAction", "NotFullyColonizedSystem", "ContactWithAnyPlayer"};

// Drops the must-have research and the enemy hexes from kDuduzMedium, just as the common Beginner
// table does from its Medium one. That leaves two visits to CanFight, for the defence and the
// centre.
const std::vector<std::string> kDuduzBeginner = {
    "IsActionPhase", "IsPlayerConquered", "IsUpkeepToAccept", "NotFullyColonizedSystemAfterInfluenceAction",
    "CanInfluence", "DuduzAvailableMustHaveHexesToInfluence",
    "CanFight", "IsPlayerAttacked",
    "IsAnyShipToMove",
    "CanBuild",
    "CanFight", "ContactWithGDCS",
    "IsMovePrepared", "CanResearch", "AvailableTechnologies", "CanExploreMustHaveSectors",
    "IsPlayerReadyForStartUpgrade", "CanBuild", "CanInfluence", "AvailableHexesToInfluence", "CanExplore",
    "IsMainAction", "NotFullyColonizedSystem", "ContactWithAnyPlayer"};

// Has no must-have research even above Beginner, and its only research stage stands before the
// structures rather than after IsMovePrepared. The must-have sectors use a Rerudo condition and
// follow IsMovePrepared directly.
const std::vector<std::string> kRerudoMedium = {
    "IsActionPhase", "IsPlayerConquered", "IsUpkeepToAccept", "NotFullyColonizedSystemAfterInfluenceAction",
    "CanInfluence", "AvailableMustHaveHexesToInfluence",
    "CanFight", "IsPlayerAttacked",
    "IsAnyShipToMove",
    "CanResearch", "RerudoAvailableTechnologies",  // research before the structures
    "CanBuild",
    "CanFight", "ContactWithPureAncient", "CanFight", "ContactWithGDCS",
    "IsPlayerReadyForAttackEnemyPlayer", "CanFight", "AvailableEnemyPlayersHexes",
    "CanFight", "ContactWithPureAncient",
    "IsMovePrepared", "RerudoCanExploreMustHaveSectors",
    "IsPlayerReadyForStartUpgrade", "CanBuild", "CanInfluence", "AvailableHexesToInfluence", "CanExplore",
    "IsMainAction", "NotFullyColonizedSystem", "ContactWithAnyPlayer"};

// Only the three conditions of the enemy hexes stage separate this from kRerudoMedium, since there
// is no must-have research to drop.
const std::vector<std::string> kRerudoBeginner = {
    "IsActionPhase", "IsPlayerConquered", "IsUpkeepToAccept", "NotFullyColonizedSystemAfterInfluenceAction",
    "CanInfluence", "AvailableMustHaveHexesToInfluence",
    "CanFight", "IsPlayerAttacked",
    "IsAnyShipToMove",
    "CanResearch", "RerudoAvailableTechnologies",
    "CanBuild",
    "CanFight", "ContactWithPureAncient", "CanFight", "ContactWithGDCS",
    "CanFight", "ContactWithPureAncient",
    "IsMovePrepared", "RerudoCanExploreMustHaveSectors",
    "IsPlayerReadyForStartUpgrade", "CanBuild", "CanInfluence", "AvailableHexesToInfluence", "CanExplore",
    "IsMainAction", "NotFullyColonizedSystem", "ContactWithAnyPlayer"};

}  // namespace

// Compares whole routes, so a stage that is added, lost or moved fails here even when the verdicts
// stay the same. Each stage is entered and left again without acting, which is how one walk can
// pass through all of them.
TEST(DecisionTreeShape, TheMainChainRunsInStageOrderForEachSpeciesAndCharacter) {
    struct Row {
        std::string species;
        std::shared_ptr<AICharacter> character;
        // A pointer, so that rows which share a table do not copy it; the tables have static
        // storage and outlive the rows.
        const std::vector<std::string>* stages;
    };
    // Each of the seven tables is used at least once. Hard seats are checked against the Medium
    // tables, because only Beginner has a shorter chain.
    const std::vector<Row> rows = {
        {SpeciesFactory::terranRepublicSpecies(), AICharacter::Medium(), &kCommonMedium},
        {SpeciesFactory::terranUnionSpecies(), AICharacter::Hard(), &kCommonMedium},
        {SpeciesFactory::terranConglomerateSpecies(), AICharacter::Beginner(), &kCommonBeginner},
        {SpeciesFactory::zadurSpecies(), AICharacter::Hard(), &kCommonMedium},
        {SpeciesFactory::zidevaradSpecies(), AICharacter::Medium(), &kCommonMedium},
        {SpeciesFactory::dazeroSpecies(), AICharacter::Beginner(), &kCommonBeginner},
        {SpeciesFactory::vedevizSpecies(), AICharacter::Medium(), &kVedevizMedium},
        {SpeciesFactory::duduzSpecies(), AICharacter::Medium(), &kDuduzMedium},
        {SpeciesFactory::duduzSpecies(), AICharacter::Beginner(), &kDuduzBeginner},
        {SpeciesFactory::rerudoSpecies(), AICharacter::Hard(), &kRerudoMedium},
        {SpeciesFactory::rerudoSpecies(), AICharacter::Beginner(), &kRerudoBeginner},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.species + " " + row.character->toString());
        // The seat is a temporary that ends with this statement. The walk needs just the nodes, as
        // the answers come from the script and not from the seat's model.
        auto tree = SeatTree(row.species, row.character).tree();
        Route route = walk(tree->rootNode(), spine());
        EXPECT_EQ(shortNames(route), *row.stages);
        // The alliance stage leads back to the root's own pass.
        EXPECT_EQ(route.verdict, tree->rootNode()->childNodes()->at(0));
        // The two pure ancient stages have the same name in the tables, so swapping them would not
        // show in the comparison above. Their thresholds tell them apart: the first asks for at
        // least 2 points, the later one for 1.
        std::vector<int32_t> minimalVictoryPoints;
        for (const auto& node : route.nodes) {
            // The cast gives null for the other conditions, so the list holds the pure ancient
            // nodes alone, in the order they were walked.
            if (auto ancient = std::dynamic_pointer_cast<ContactWithPureAncientAICondition>(node)) {
                minimalVictoryPoints.push_back(ancient->minimalVictoryPoints());
            }
        }
        // Duduz graphs have no such node, so their list is empty and cannot match.
        if (row.species != SpeciesFactory::duduzSpecies()) {
            EXPECT_EQ(minimalVictoryPoints, (std::vector<int32_t>{2, 1}));
        }
    }
}

// Each row scripts the answers for one route, then checks the kind of verdict it ends at and one
// unbroken stretch of conditions on the way. The stretch matters because many routes share a
// verdict: Pass alone would not show which stages were skipped.
TEST(DecisionTreeShape, ThePathsThroughTheStagesEndAtTheirVerdicts) {
    struct Row {
        std::string label;
        std::string species;
        Answers answers;
        std::shared_ptr<AIVerdictType> verdict;
        std::vector<std::string> segment;  // consecutive conditions the route holds
        // Conditions the whole route must not ask, not just the segment. The default lets most
        // rows leave it out.
        std::vector<std::string> absent = {};
    };
    const std::string terran = SpeciesFactory::terranRepublicSpecies();
    // Lays the second set over the first. The first is taken by value, so `open` stays unchanged
    // for the next row. A name in both sets gets its list replaced, not extended: with {false} for
    // IsUpkeepToAccept, the {true} from `open` is gone.
    auto with = [](Answers answers, const Answers& more) {
        for (const auto& [name, list] : more) answers[name] = list;
        return answers;
    };
    // The least that gets a walk past the action-phase and upkeep tests. It names the common
    // upkeep condition only, so a Vedeviz row would need its own answer added.
    const Answers open = yes({"IsActionPhase", "IsUpkeepToAccept"});
    // List entries answer successive visits to a condition. With {false, false, true, false}, a
    // Terran walk says no to CanFight at the defence and the first pure ancient stage, yes at the
    // centre and no from then on. For IsAnyShipToMove, {false, true} means no move yet inside the
    // defence and a planned one right after it, so the structures are skipped. Adding a visit
    // earlier in the graph shifts the later entries, so these lists must be recounted whenever a
    // stage moves.
    const std::vector<Row> rows = {
        {"a passed seat", terran, {}, AIVerdictType::Pass(), {"IsActionPhase"}},
        {"a conquered seat trades for science in the last round", terran,
         with(open, yes({"IsPlayerConquered"})), AIVerdictType::Trade(),
         {"IsActionPhase", "IsPlayerConquered", "IsConqueredPlayerTurnWithoutTrade"}},
        {"an unpayable upkeep skips to colonizing", terran, with(open, {{full("IsUpkeepToAccept"), {false}}}),
         AIVerdictType::Pass(), {"IsUpkeepToAccept", "NotFullyColonizedSystem", "ContactWithAnyPlayer"}},
        {"an unpayable upkeep still colonizes", terran,
         with(open, {{full("IsUpkeepToAccept"), {false}}, {full("NotFullyColonizedSystem"), {true}},
                     {full("CanColonize"), {true}}}),
         AIVerdictType::Manage(), {"IsUpkeepToAccept", "NotFullyColonizedSystem", "CanColonize"}},
        {"colonizing after an influence", terran,
         with(open, yes({"NotFullyColonizedSystemAfterInfluenceAction", "CanColonize"})), AIVerdictType::Manage(),
         {"IsUpkeepToAccept", "NotFullyColonizedSystemAfterInfluenceAction", "CanColonize"}},
        {"a must-have technology", terran,
         with(open, yes({"AvailableMustHaveTechnologies", "CanResearch", "AvailableTechnologies",
                         "CanResearchTechnologyWithoutTrade"})),
         AIVerdictType::RD(), {"AvailableMustHaveTechnologies", "CanResearch", "AvailableTechnologies",
                               "CanResearchTechnologyWithoutTrade"}},
        {"a must-have hex", terran, with(open, yes({"CanInfluence", "AvailableMustHaveHexesToInfluence"})),
         AIVerdictType::Influence(), {"CanInfluence", "AvailableMustHaveHexesToInfluence"}},
        {"no attacked hex: the defence passes on after two conditions", terran,
         with(open, {{full("CanFight"), {true, false}}}), AIVerdictType::Pass(),
         {"CanFight", "IsPlayerAttacked", "IsAnyShipToMove", "CanBuild"}},
        {"defenders built", terran,
         with(open, yes({"CanFight", "IsPlayerAttacked", "AvailablePlayerHexesToDefend", "CanBuild",
                         "EnoughBuildForDefence", "CanBuildShipsWithoutTrade"})),
         AIVerdictType::Mobilize(), {"AvailablePlayerHexesToDefend", "IsAnyShipToMove", "CanBuild",
                                     "EnoughBuildForDefence", "CanBuildShipsWithoutTrade"}},
        {"defenders short of materials", terran,
         with(open, yes({"CanFight", "IsPlayerAttacked", "AvailablePlayerHexesToDefend", "CanBuild",
                         "EnoughBuildForDefence"})),
         AIVerdictType::Trade(), {"EnoughBuildForDefence", "CanBuildShipsWithoutTrade"}},
        {"a defending move skips the structures and makes war", terran,
         with(open, {{full("CanFight"), {true, false}}, {full("IsPlayerAttacked"), {true}},
                     {full("AvailablePlayerHexesToDefend"), {true}}, {full("IsAnyShipToMove"), {false, true}},
                     {full("CanBuild"), {true, false}}, {full("CanMove"), {true}},
                     {full("EnoughFleetForFight"), {true}}, {full("CanMoveFleetToTarget"), {true}},
                     {full("IsMovePrepared"), {true}}}),
         AIVerdictType::MakeWar(),
         {"IsAnyShipToMove", "CanBuild", "EnoughBuildForDefence", "CanMove", "EnoughFleetForFight",
          "CanMoveFleetToTarget", "IsAnyShipToMove", "CanFight", "CanFight", "IsPlayerReadyForAttackEnemyPlayer",
          "CanFight", "IsMovePrepared"},
         {"ShouldBuildMonoliths", "CanResearch"}},
        {"monoliths in the last round", terran,
         with(open, yes({"CanBuild", "ShouldBuildMonoliths", "CanBuildSpaceStructure",
                         "EnoughBuildForSpaceStructures", "IsAnyStructuresToBuild",
                         "CanBuildSpaceStructuresWithoutTrade"})),
         AIVerdictType::Mobilize(),
         {"IsAnyShipToMove", "CanBuild", "ShouldBuildMonoliths", "CanBuildSpaceStructure",
          "EnoughBuildForSpaceStructures", "ShouldBuildOrbitals", "IsAnyStructuresToBuild",
          "CanBuildSpaceStructuresWithoutTrade"}},
        {"an orbital short of materials", terran,
         with(open, yes({"CanBuild", "ShouldBuildOrbitals", "CanBuildSpaceStructure",
                         "EnoughBuildForSpaceStructures", "IsAnyStructuresToBuild"})),
         AIVerdictType::Trade(),
         {"CanBuild", "ShouldBuildMonoliths", "ShouldBuildOrbitals", "CanBuildSpaceStructure",
          "EnoughBuildForSpaceStructures", "IsAnyStructuresToBuild", "CanBuildSpaceStructuresWithoutTrade"}},
        {"a winning fleet at the centre hands the walk on", terran,
         with(open, {{full("CanFight"), {false, false, true, false}}, {full("ContactWithGDCS"), {true}},
                     {full("EnoughFleetForFight"), {true}}, {full("CanMove"), {true}},
                     {full("CanMoveFleetToTarget"), {true}}, {full("IsMovePrepared"), {true}}}),
         AIVerdictType::MakeWar(),
         {"CanFight", "ContactWithGDCS", "EnoughFleetForFight", "CanMove", "CanMoveFleetToTarget",
          "IsPlayerReadyForAttackEnemyPlayer"}},
        {"no winning fleet but a move planned: nothing built there", terran,
         with(open, {{full("CanFight"), {false, false, true, false}}, {full("ContactWithGDCS"), {true}},
                     {full("IsAnyShipToMove"), {false, true}}}),
         AIVerdictType::Pass(),
         {"ContactWithGDCS", "EnoughFleetForFight", "IsAnyShipToMove", "IsPlayerReadyForAttackEnemyPlayer"}},
        {"no winning fleet: attack ships built", terran,
         with(open, {{full("CanFight"), {false, false, true, false}}, {full("ContactWithGDCS"), {true}},
                     {full("CanBuild"), {false, true}}, {full("EnoughBuildForFight"), {true}},
                     {full("CanBuildShipsWithoutTrade"), {true}}}),
         AIVerdictType::Mobilize(),
         {"ContactWithGDCS", "EnoughFleetForFight", "IsAnyShipToMove", "CanBuild", "EnoughBuildForFight",
          "CanBuildShipsWithoutTrade"}},
        {"no winning fleet nor build: blueprints upgraded", terran,
         with(open, {{full("CanFight"), {false, false, true, false}}, {full("ContactWithGDCS"), {true}},
                     {full("CanUpgradeForAdvance"), {true}}, {full("CanUpgrade"), {true}}}),
         AIVerdictType::Upgrade(),
         {"ContactWithGDCS", "EnoughFleetForFight", "IsAnyShipToMove", "CanBuild", "EnoughDesignFleet",
          "CanUpgradeForAdvance", "CanUpgrade"}},
        {"no winning fleet, no build and no upgrade due: on", terran,
         with(open, {{full("CanFight"), {false, false, true, false}}, {full("ContactWithGDCS"), {true}},
                     {full("EnoughDesignFleet"), {true}}}),
         AIVerdictType::Pass(), {"CanBuild", "EnoughDesignFleet", "IsPlayerReadyForAttackEnemyPlayer"}},
        {"enemy hexes from round 3", terran,
         with(open, {{full("IsPlayerReadyForAttackEnemyPlayer"), {true}}, {full("CanFight"), {false, false, false, true}},
                     {full("AvailableEnemyPlayersHexes"), {true}},
                     {full("EnoughFleetForFightWithEnemyPlayers"), {true}}, {full("CanMove"), {true}},
                     {full("CanMoveFleetToTarget"), {true}}, {full("IsMovePrepared"), {true}}}),
         AIVerdictType::MakeWar(),
         {"IsPlayerReadyForAttackEnemyPlayer", "CanFight", "AvailableEnemyPlayersHexes",
          "EnoughFleetForFightWithEnemyPlayers", "CanMove", "CanMoveFleetToTarget", "CanFight",
          "ContactWithPureAncient", "IsMovePrepared"}},
        {"blueprints upgraded in the upgrade stage", terran,
         with(open, yes({"IsPlayerReadyForStartUpgrade", "CanUpgradeForAdvance", "CanUpgrade"})),
         AIVerdictType::Upgrade(),
         {"CanExploreMustHaveSectors", "IsPlayerReadyForStartUpgrade", "IsAnyUpgradeDoneInRound",
          "EnoughDesignFleet", "CanUpgradeForAdvance", "CanUpgrade"}},
        {"upgraded this round: the build-ships stage trades for its ships", terran,
         with(open, {{full("IsPlayerReadyForStartUpgrade"), {true}}, {full("IsAnyUpgradeDoneInRound"), {true}},
                     {full("CanBuild"), {false, true}}, {full("EnoughBuildForFight"), {true}}}),
         AIVerdictType::Trade(),
         {"IsPlayerReadyForStartUpgrade", "IsAnyUpgradeDoneInRound", "CanBuild", "EnoughBuildForFight",
          "CanBuildShipsWithoutTrade"}},
        {"a hex to influence", terran,
         with(open, {{full("CanInfluence"), {false, true}}, {full("AvailableHexesToInfluence"), {true}}}),
         AIVerdictType::Influence(), {"CanBuild", "CanInfluence", "AvailableHexesToInfluence"}},
        {"a hex to explore", terran, with(open, yes({"CanExplore"})), AIVerdictType::Expand(),
         {"CanInfluence", "CanExplore"}},
        {"a must-have sector to explore", terran, with(open, yes({"CanExploreMustHaveSectors"})),
         AIVerdictType::Expand(), {"IsMovePrepared", "CanResearch", "CanExploreMustHaveSectors"}},
        {"no main action left: a pass of its own", terran, open, AIVerdictType::Pass(),
         {"CanExplore", "IsMainAction"}, {"NotFullyColonizedSystem"}},
        {"an alliance", terran, with(open, yes({"IsMainAction", "ContactWithAnyPlayer", "CanAlliance"})),
         AIVerdictType::Alliance(), {"IsMainAction", "NotFullyColonizedSystem", "ContactWithAnyPlayer", "CanAlliance"}},
        {"Duduz: a planned move leads to the centre", SpeciesFactory::duduzSpecies(),
         with(open, {{full("IsAnyShipToMove"), {true}}, {full("CanFight"), {false, true}}}), AIVerdictType::Pass(),
         {"IsAnyShipToMove", "CanFight", "ContactWithGDCS", "IsPlayerReadyForAttackEnemyPlayer"}},
        {"Rerudo: a defending move means no research on the walk", SpeciesFactory::rerudoSpecies(),
         with(open, {{full("IsAnyShipToMove"), {false, true}}, {full("CanResearch"), {true}},
                     {full("CanFight"), {true, false}}, {full("IsPlayerAttacked"), {true}},
                     {full("AvailablePlayerHexesToDefend"), {true}}, {full("CanMove"), {true}},
                     {full("EnoughFleetForFight"), {true}}}),
         AIVerdictType::Pass(), {"CanMoveFleetToTarget", "IsAnyShipToMove", "CanFight"}, {"CanResearch"}},
        {"Rerudo: research before the structures", SpeciesFactory::rerudoSpecies(),
         with(open, yes({"CanResearch", "RerudoAvailableTechnologies", "CanResearchTechnologyWithoutTrade"})),
         AIVerdictType::RD(), {"IsAnyShipToMove", "CanResearch", "RerudoAvailableTechnologies",
                               "CanResearchTechnologyWithoutTrade"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        // Takes the seat's default character, whose graph includes the must-have research and
        // enemy hexes stages that several rows walk through.
        auto tree = SeatTree(row.species).tree();
        Route route = walk(tree->rootNode(), row.answers);
        auto names = shortNames(route);
        // Stops the test before the verdict is dereferenced, in case a route ends without one.
        ASSERT_TRUE(route.verdict);
        // Shared pointers compare by address, so this relies on AIVerdictType handing out the same
        // object for a kind at each call. It checks the kind only; which of several pass nodes was
        // reached is left to the next test. The joined names print the route on failure.
        EXPECT_EQ(route.verdict->aiVerdictType(), row.verdict) << joined(names);
        EXPECT_TRUE(holdsSegment(names, row.segment)) << joined(names);
        // Counts over the full route, so a condition that turns up outside the segment is caught
        // as well.
        for (const auto& name : row.absent) EXPECT_EQ(std::count(names.begin(), names.end(), name), 0) << name;
    }
}

// Two pass verdicts exist as separate nodes. Since the row check above compares kinds, it would
// not notice if they were merged or if a branch led to the wrong one.
TEST(DecisionTreeShape, APassWithoutMainActionIsNotTheRootsPass) {
    auto tree = SeatTree(SpeciesFactory::terranRepublicSpecies()).tree();
    // IsMainAction has no answer here and so counts as no, which ends the walk before the
    // colonizing and alliance stages.
    Route noMainAction = walk(tree->rootNode(), yes({"IsActionPhase", "IsUpkeepToAccept"}));
    // With no answers at all the root itself says no, so exactly one condition is asked.
    Route passed = walk(tree->rootNode(), {});
    EXPECT_EQ(passed.conditions.size(), 1u);
    EXPECT_EQ(noMainAction.verdict->aiVerdictType(), AIVerdictType::Pass());
    // Same kind but another node. The main chain, which answers yes to IsMainAction, ends at the
    // root's pass instead.
    EXPECT_NE(noMainAction.verdict, passed.verdict);
}

// Uses reaches() rather than a walk: a walk follows one set of answers, while this has to hold
// whatever the answers are.
TEST(DecisionTreeShape, NoBeginnerRouteHoldsMustHaveTechnologiesOrEnemyHexes) {
    for (const auto& species : seatSpecies()) {
        SCOPED_TRACE(species);
        auto beginner = SeatTree(species, AICharacter::Beginner()).tree()->rootNode();
        EXPECT_FALSE(reaches(beginner, "AvailableMustHaveTechnologiesAICondition"));
        // The Vedeviz graphs use their own class for must-have research, so looking for the common
        // name alone would pass there without proving anything.
        EXPECT_FALSE(reaches(beginner, "VedevizAvailableMustHaveTechnologiesAICondition"));
        EXPECT_FALSE(reaches(beginner, "AvailableEnemyPlayersHexesAICondition"));
        EXPECT_FALSE(reaches(beginner, "EnoughFleetForFightWithEnemyPlayersAICondition"));

        // The counterpart on a Medium seat: finding the same names here shows that the checks
        // above do not pass merely because a name is misspelt.
        auto medium = SeatTree(species, AICharacter::Medium()).tree()->rootNode();
        EXPECT_TRUE(reaches(medium, "AvailableEnemyPlayersHexesAICondition"));
        // Rerudo is the exception, with no must-have research for any character tested here; its
        // research is a stage of its own.
        bool mustHaveResearch = species != SpeciesFactory::rerudoSpecies();
        // Either name will do, the common one or the Vedeviz one, so a single comparison covers
        // all species in both directions.
        EXPECT_EQ(reaches(medium, "AvailableMustHaveTechnologiesAICondition") ||
                      reaches(medium, "VedevizAvailableMustHaveTechnologiesAICondition"),
                  mustHaveResearch);
    }
}

// Goes through all characters, because the Beginner graph is put together from fewer stages than
// the others and could differ here.
TEST(DecisionTreeShape, NoDuduzRouteHoldsThePureAncientContact) {
    for (const auto& character : AICharacter::all()) {
        SCOPED_TRACE(character->toString());
        auto duduz = SeatTree(SpeciesFactory::duduzSpecies(), character).tree()->rootNode();
        EXPECT_FALSE(reaches(duduz, "ContactWithPureAncientAICondition"));
        EXPECT_FALSE(reaches(duduz, "EnoughFleetForFightWithAncientsAICondition"));
        // The centre stage must survive: only the pure ancient stages are left out for Duduz, not
        // fighting as a whole.
        EXPECT_TRUE(reaches(duduz, "ContactWithGDCSAICondition"));
        // A Terran seat of the same character does reach the condition, so its absence above comes
        // from the species.
        auto terran = SeatTree(SpeciesFactory::terranRepublicSpecies(), character).tree()->rootNode();
        EXPECT_TRUE(reaches(terran, "ContactWithPureAncientAICondition"));
    }
}
