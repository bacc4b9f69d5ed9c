/*
 * Plays a game locally to obtain the answers for a server challenge with the same seats and seed,
 * and builds the documents and seat rows that go with it. Answers, profiles and options all pass
 * through ObjectOutputStream, each under its own root name.
 */
#include "tavimore/server/support/RecordedGame.h"

#include "orvik/collection/HashSet.h"
#include "orvik/object/ObjectOutputStream.h"
#include "quandrel/arbiter/request/Request.h"
#include "quandrel/core/Node.h"
#include "runtime/PlainObject.h"
#include "tavimore/logic/player/TavimoreRequestRecorderNode.h"
#include "tavimore/logic/support/LocalGame.h"
#include "tavimore/model/GameOption.h"
#include "tavimore/model/Species.h"

namespace server_test_support {

using quandrel::arbiter::request::Request;

std::vector<RecordedAnswer> recordGame(const std::vector<tavimore::PlayerRow>& rows, uint32_t seed, int32_t answers,
                                       bool autoCombat) {
    logic_test_support::LocalGameScene game;
    tavimore::UIGameRootNode::GameOptions options;
    if (autoCombat) options.push_back(tavimore::model::GameOption::AutoCombat());
    auto root = quandrel::core::Node::create<logic_test_support::RandomSeatRoot>(game.storage(), options);
    root->setSeed(seed);
    // Seed and rows are set and saved before the root joins the scene, so play starts from them.
    root->playerData() = rows;
    root->savePlayerData();
    game.add(root);
    auto recorder = root->recorder();
    *root->halt = [recorder, answers](const Request&) { return recorder->requestCount() >= answers; };
    game.play(*root);
    // The log is sized by what was recorded, not by `answers`: a game that ends early gives a
    // shorter one, so callers should go by its size.
    std::vector<RecordedAnswer> log(static_cast<size_t>(recorder->requestCount()));
    for (const auto& player : recorder->requests().players()) {
        for (const auto& entry : player.entries) {
            orvik::object::ObjectOutputStream output;
            output.writeObject(runtime::Value(entry.request), "data");
            // The recorder groups entries by player, so the index puts them back into game order:
            // one player's 0 and 2 and the other's 1 fill slots 0, 1 and 2. Indices therefore have
            // to run from 0 across all players.
            log[static_cast<size_t>(entry.index)] = RecordedAnswer{player.playerName, entry.index, output.saveToJSONString()};
        }
    }
    root->removeFromParent();
    return log;
}

std::string profileDocument(const std::string& name, const std::string& species) {
    auto profile = std::make_shared<runtime::PlainObject>();
    profile->set("name", runtime::Value(name));
    profile->set("species", runtime::Value(species));
    orvik::object::ObjectOutputStream output;
    output.writeObject(runtime::Value(profile), "playerData");
    return output.saveToJSONString();
}

std::string flagsDocument(bool autoCombat) {
    auto flags = orvik::collection::HashSet::create();
    // Without the option the set is still written, as an empty one.
    if (autoCombat) flags->add(runtime::Value(tavimore::model::GameOption::AutoCombat()));
    orvik::object::ObjectOutputStream output;
    output.writeObject(runtime::Value(flags), "flags");
    return output.saveToJSONString();
}

// The species must be a full name that the lookup knows, since the row's color is read straight
// from its result.
tavimore::PlayerRow seatRow(const std::string& name, const std::string& species) {
    tavimore::PlayerRow row;
    row.type = tavimore::PlayerRow::REMOTE;
    row.name = name;
    row.species = species;
    row.color = tavimore::model::Species::getSpeciesByFullName(species)->playerColor;
    return row;
}

}  // namespace server_test_support
