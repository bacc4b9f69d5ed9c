/*
 * Translates between the text documents devices send and the game's own objects, and runs a
 * challenge's game on them. The readers decode a document, check its type and contents, and hand
 * back plain strings, turning the game's errors into a reason text. The referee instead lets those
 * errors through to its caller. It holds a scene with one root node; start replays the stored log
 * into that root, and append then adds new batches and collects the answers the game produced
 * itself. Because the root keeps its state between calls, the order of calls decides the result.
 */
#include "tavimore/server/game/GameDocuments.h"

#include <utility>

#include "orvik/collection/HashSet.h"
#include "orvik/collection/iterator/Iterator.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "quandrel/arbiter/request/Request.h"
#include "quandrel/core/Node.h"
#include "quandrel/core/SceneNode.h"
#include "runtime/PlainObject.h"
#include "runtime/error/Error.h"
#include "tavimore/PlayerRow.h"
#include "tavimore/RefereeGameRootNode.h"
#include "tavimore/model/GameOption.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/player/AICharacter.h"

namespace tavimore::server::game {

using quandrel::arbiter::request::Request;
using quandrel::core::Node;

namespace {

// Throws both for text that does not decode and for an object under "data" that is not a request,
// so callers never get a null answer.
std::shared_ptr<Request> decodeAnswer(const std::string& document) {
    auto answer = orvik::object::ObjectInputStream::readFromJSONString(document)->readObject("data").as<Request>();
    if (!answer) throw runtime::error::Error("the document holds no answer under \"data\"");
    return answer;
}

// Null for a name that matches no colour; the comparison is exact, including case.
std::shared_ptr<model::PlayerColor> colorOf(const std::string& seat) {
    for (const auto& color : model::PlayerColor::all()) {
        if (color->toString() == seat) return color;
    }
    return nullptr;
}

}  // namespace

bool GameDocuments::isSeatName(const std::string& seat) {
    // "Ancient" is ruled out by name because it is not a seat a player can take, even if the
    // colour list holds it.
    return seat != "Ancient" && colorOf(seat) != nullptr;
}

std::optional<std::string> GameDocuments::seatOfSpecies(const std::string& species) {
    auto found = model::Species::getSpeciesByFullName(species);
    // A species can be known and still have no player colour; it then has no seat, and readProfile
    // refuses it as unknown.
    if (!found || !found->playerColor) return std::nullopt;
    return found->playerColor->toString();
}

std::optional<GameDocuments::Profile> GameDocuments::readProfile(const std::string& document, std::string& why) {
    try {
        auto data = orvik::object::ObjectInputStream::readFromJSONString(document)->readObject("playerData")
                        .as<runtime::PlainObject>();
        if (!data) {
            why = "no profile under \"playerData\"";
            return std::nullopt;
        }
        const runtime::Value name = data->get("name");
        const runtime::Value species = data->get("species");
        if (!name.isString() || !species.isString()) {
            why = "the profile needs a name and a species";
            return std::nullopt;
        }
        Profile profile{name.toString(), species.toString()};
        if (profile.name.empty() || profile.name.size() > 40) {
            why = "the name must have 1 to 40 characters";
            return std::nullopt;
        }
        // Checked through the seat lookup, so an accepted profile's species always leads to a
        // seat.
        if (!seatOfSpecies(profile.species)) {
            why = "unknown species";
            return std::nullopt;
        }
        return profile;
    } catch (const runtime::error::Error& error) {
        why = error.message();
        return std::nullopt;
    }
}

std::optional<std::vector<std::string>> GameDocuments::readFlags(const std::string& document, std::string& why) {
    try {
        auto set = orvik::object::ObjectInputStream::readFromJSONString(document)->readObject("flags")
                       .as<orvik::collection::HashSet>();
        if (!set) {
            why = "no set of game options under \"flags\"";
            return std::nullopt;
        }
        std::vector<std::string> names;
        // The first pass only checks types: a single foreign element refuses the whole set, rather
        // than being left out of the result.
        for (auto it = set->iterator(); it->hasNext();) {
            if (!it->next().as<model::GameOption>()) {
                why = "\"flags\" holds something other than game options";
                return std::nullopt;
            }
        }
        // Walks the game's own option list instead of the set, so equal sets give the same names
        // in the same order, whatever order the set iterates in.
        for (const auto& option : model::GameOption::all()) {
            if (set->contains(runtime::Value(option))) names.push_back(option->toString());
        }
        return names;
    } catch (const runtime::error::Error& error) {
        why = error.message();
        return std::nullopt;
    }
}

// Tells only whether the document decodes to a request. Whether the answer fits the game's current
// state is found out when it is played through append.
bool GameDocuments::readAnswer(const std::string& document, std::string& why) {
    try {
        decodeAnswer(document);
        return true;
    } catch (const runtime::error::Error& error) {
        why = error.message();
        return false;
    }
}

struct ChallengeReferee::Game {
    std::shared_ptr<quandrel::core::SceneNode> scene;
    std::shared_ptr<RefereeGameRootNode> root;
    ~Game() {
        // The root is still null when the referee's constructor throws before creating it; the
        // already built Game is destroyed then too, hence the test.
        if (root) root->removeFromParent();
    }
};

ChallengeReferee::ChallengeReferee(const std::vector<Seat>& seats, const std::vector<std::string>& flags, uint32_t seed)
    : _game(std::make_unique<Game>()) {
    std::vector<PlayerRow> rows;
    for (const Seat& seat : seats) {
        PlayerRow row;
        // A seat that was left is played by the game's medium AI; the others wait for answers from
        // outside.
        row.type = seat.left ? PlayerRow::AI : PlayerRow::REMOTE;
        row.name = seat.name;
        row.color = colorOf(seat.seat);
        row.species = seat.species;
        if (seat.left) row.aiDifficulty = model::player::AICharacter::Medium();
        rows.push_back(std::move(row));
    }
    RefereeGameRootNode::GameOptions options;
    // Options follow the game's order, not that of the flags, and a flag name that matches no
    // option is passed over.
    for (const auto& option : model::GameOption::all()) {
        for (const std::string& flag : flags) {
            if (flag == option->toString()) options.push_back(option);
        }
    }
    _game->scene = Node::create<quandrel::core::SceneNode>();
    _game->scene->start();
    _game->root = Node::create<RefereeGameRootNode>(rows, options, seed);
    _game->scene->addNode(_game->root);
}

// Defined here, where Game is a complete type, because unique_ptr needs that to delete it.
ChallengeReferee::~ChallengeReferee() = default;

void ChallengeReferee::start(const std::vector<Entry>& log) {
    std::vector<RefereeGameRootNode::Answer> answers;
    answers.reserve(log.size());
    // The whole log is decoded before the root sees any of it, so an unreadable document throws
    // before play begins.
    for (const Entry& entry : log) answers.push_back({entry.seat, entry.index, decodeAnswer(entry.document)});
    _game->root->start(answers);
    // The result is dropped on purpose: answers the game gives itself during the replay are not
    // reported as new ones by a later append.
    _game->root->takeOwnAnswers();
}

void ChallengeReferee::append(const std::string& seat, const std::vector<std::string>& documents,
                              std::vector<Entry>& own) {
    std::vector<std::shared_ptr<Request>> answers;
    // Decoding comes first here too, so one unreadable document stops the batch before any of its
    // answers is played.
    for (const std::string& document : documents) answers.push_back(decodeAnswer(document));
    _game->root->append(seat, answers);
    for (auto& answer : _game->root->takeOwnAnswers()) {
        orvik::object::ObjectOutputStream output;
        // Written under "data", the key decodeAnswer reads, so these entries can be stored and
        // later passed to start. They are added behind whatever `own` already holds.
        output.writeObject(runtime::Value(answer.request), "data");
        own.push_back({answer.seat, answer.index, output.saveToJSONString()});
    }
}

bool ChallengeReferee::sameAnswer(const std::string& a, const std::string& b) {
    // Identical texts count as equal without decoding, even if they hold no valid answer.
    // Differing texts are decoded and compared as objects, and if either does not read the result
    // is false.
    if (a == b) return true;
    try {
        return orvik::object::ObjectUtil::equals(runtime::Value(decodeAnswer(a)), runtime::Value(decodeAnswer(b)));
    } catch (const runtime::error::Error&) {
        return false;
    }
}

int32_t ChallengeReferee::requestCount() const {
    return _game->root->requestCount();
}

std::optional<std::string> ChallengeReferee::askedSeat() const {
    return _game->root->askedSeat();
}

bool ChallengeReferee::isOver() const {
    return _game->root->isOver();
}

std::optional<int32_t> ChallengeReferee::victoryPoints(const std::string& seat) const {
    return _game->root->victoryPoints(seat);
}

}  // namespace tavimore::server::game
