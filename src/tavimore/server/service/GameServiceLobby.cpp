/*
 * Tracks who is in the lobby and relays lobby chat. Entering or leaving updates the client's flag
 * and the shared `_lobby` map under `_clientsMutex`, queues a push to the lobby target, then
 * writes the player's presence and publishes the push in one database write call. The player list
 * sent to devices is read from stored presence, while `_lobby` holds just the connections of this
 * process.
 */
#include "orvik/object/RapidJson.h"
#include "tavimore/backend/protocol/Wire.h"
#include "tavimore/server/service/GameService.h"
#include "tavimore/server/service/GameServiceClient.h"
#include "tavimore/server/service/Text.h"
#include "tavimore/server/store/SqlDatabase.h"

namespace tavimore::server::service {

namespace wire = backend::protocol::wire;
using store::GameStore;
using store::SqlConnection;

namespace {

// The target of pushes to everyone in the lobby, on every server.
constexpr const char* kLobby = "@lobby";
constexpr int32_t kMostLobbyPlayers = 500;

}  // namespace

void GameService::setLobby(Client& client, bool inLobby, Reply& reply) {
    // Without a change there is no push, so entering twice announces the player once.
    if (client.inLobby == inLobby) return;
    client.inLobby = inLobby;
    {
        std::lock_guard<std::mutex> lock(_clientsMutex);
        if (inLobby) {
            // Keyed by connection, not by player: someone in the lobby on two connections has two
            // entries, and leaving on one keeps the other.
            _lobby[client.connection->id()] = client.playerId;
        } else {
            _lobby.erase(client.connection->id());
        }
    }
    WireMessage data;
    data.set("playerId", client.playerId).set("displayName", client.displayName).set("isInLobby", inLobby);
    reply.pushes.push_back({{kLobby}, scriptMessage("lobbyPlayerChanged", data), 0});
}

void GameService::lobbyEvent(Client& client, const rapidjson::Value& attributes, Reply& reply) {
    const std::string action = backend::protocol::stringMember(attributes, "action").value_or("");
    if (action != "enter" && action != "leave") return fail(reply, "action", "INVALID");
    setLobby(client, action == "enter", reply);
    // This runs even when setLobby changed nothing, so a repeated "enter" still writes the
    // presence again.
    _database.write([&](SqlConnection& c) {
        GameStore::setPresence(c, client.playerId, _options.serverId, client.inLobby, client.displayName);
        publishAll(c, reply.pushes);
    });
}

void GameService::lobbyPlayers(Client&, Reply& reply) {
    std::vector<store::PlayerName> players;
    _database.read([&](SqlConnection& c) {
        players = GameStore::lobbyPlayers(c, now(), _options.presenceFreshMs, kMostLobbyPlayers);
    });
    // Strings are copied with the response's own allocator, because the reply is used after
    // `players` is gone.
    auto& a = reply.response.allocator();
    rapidjson::Value list(rapidjson::kArrayType);
    for (const auto& player : players) {
        rapidjson::Value entry(rapidjson::kObjectType);
        entry.AddMember("playerId", rapidjson::Value(player.id.c_str(), a), a);
        entry.AddMember("displayName", rapidjson::Value(player.displayName.c_str(), a), a);
        entry.AddMember("isInLobby", rapidjson::Value(true), a);
        list.PushBack(entry, a);
    }
    rapidjson::Value script(rapidjson::kObjectType);
    script.AddMember("playerData", list, a);
    reply.response.adopt(wire::SCRIPT_DATA, script);
}

void GameService::lobbyChat(Client& client, const rapidjson::Value& attributes, Reply& reply) {
    const auto given = backend::protocol::stringMember(attributes, "message");
    if (!given) return fail(reply, "message", "INVALID");
    WireMessage data;
    data.set("playerId", client.playerId).set("message", Text::clean(*given, 500)).set("time", now());
    reply.pushes.push_back({{kLobby}, scriptMessage("lobbyChatMessage", data), 0});
    // A database that is not shared costs chat no write: the push in the reply is then all there
    // is.
    if (_database.shared()) _database.write([&](SqlConnection& c) { publishAll(c, reply.pushes); });
}

std::vector<std::string> GameService::localLobbyPlayers() {
    std::vector<std::string> list;
    // The list is a copy made under the lock, so the caller can use it without holding
    // `_clientsMutex`. A player with two lobby connections appears twice.
    std::lock_guard<std::mutex> lock(_clientsMutex);
    for (const auto& [id, player] : _lobby) list.push_back(player);
    return list;
}

}  // namespace tavimore::server::service
