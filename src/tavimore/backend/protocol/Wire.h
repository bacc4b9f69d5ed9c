#pragma once

#include <cstddef>

namespace tavimore::backend::protocol {

// The names of the back-end protocol spoken by the client library and the
// game server: one JSON object per WebSocket text frame, its kind in "type".
//
// The connection opens with the server's "nonce" message; the client
// answers "handshake" with "hmac", the base64 HMAC-SHA256 of the nonce under
// the API secret, and the server confirms with "ready" (or closes). Then the
// client sends "request"s ("id", a number of its own, and "kind"), each
// answered by exactly one "response" with the same "id" and "kind" and, when
// it failed, "errors" (an object of texts); the server pushes "message"s at
// any time.
namespace wire {

inline constexpr const char* TYPE = "type";
inline constexpr const char* NONCE = "nonce";
inline constexpr const char* HANDSHAKE = "handshake";
inline constexpr const char* HMAC = "hmac";
inline constexpr const char* READY = "ready";
inline constexpr const char* REQUEST = "request";
inline constexpr const char* RESPONSE = "response";
inline constexpr const char* MESSAGE = "message";

inline constexpr const char* ID = "id";
inline constexpr const char* KIND = "kind";
inline constexpr const char* ERRORS = "errors";
inline constexpr const char* SCRIPT_DATA = "scriptData";

// Request and response kinds.
inline constexpr const char* AUTHENTICATION = "authentication";
inline constexpr const char* REGISTRATION = "registration";
inline constexpr const char* ACCOUNT_DETAILS = "accountDetails";
inline constexpr const char* FRIENDS_LIST = "friendsList";
inline constexpr const char* SOCIAL_DISCONNECT = "socialDisconnect";
inline constexpr const char* PUSH_REGISTRATION = "pushRegistration";
inline constexpr const char* LOG_EVENT = "logEvent";
inline constexpr const char* CHALLENGE_EVENT = "challengeEvent";
inline constexpr const char* CREATE_CHALLENGE = "createChallenge";
inline constexpr const char* FIND_CHALLENGE = "findChallenge";
inline constexpr const char* LIST_CHALLENGE = "listChallenge";
inline constexpr const char* JOIN_CHALLENGE = "joinChallenge";
inline constexpr const char* GET_CHALLENGE = "getChallenge";

// Message kinds.
inline constexpr const char* SCRIPT_MESSAGE = "scriptMessage";
inline constexpr const char* CHALLENGE_STARTED = "challengeStarted";
inline constexpr const char* EXT_CODE = "extCode";
inline constexpr const char* DATA = "data";
inline constexpr const char* CHALLENGE = "challenge";

// Fields of the authentication request.
inline constexpr const char* SOCIAL = "social";
inline constexpr const char* LOGIN = "login";
inline constexpr const char* USER_NAME = "userName";
inline constexpr const char* PASSWORD = "password";
inline constexpr const char* ACCESS_TOKEN = "accessToken";
inline constexpr const char* ACCESS_SECRET = "accessSecret";
inline constexpr const char* CODE = "code";
inline constexpr const char* DISPLAY_NAME = "displayName";
inline constexpr const char* EXTERNAL_PLAYER_ID = "externalPlayerId";
inline constexpr const char* PUBLIC_KEY_URL = "publicKeyUrl";
inline constexpr const char* SALT = "salt";
inline constexpr const char* SIGNATURE = "signature";
inline constexpr const char* TIMESTAMP = "timestamp";
inline constexpr const char* SESSION_TICKET = "sessionTicket";
inline constexpr const char* SYNC_DISPLAY_NAME = "syncDisplayName";
inline constexpr const char* ERROR_ON_SWITCH = "errorOnSwitch";

// Fields of the answers about the account.
inline constexpr const char* USER_ID = "userId";
inline constexpr const char* NEW_PLAYER = "newPlayer";
inline constexpr const char* EXTERNAL_IDS = "externalIds";
inline constexpr const char* ACHIEVEMENTS = "achievements";
inline constexpr const char* FRIENDS = "friends";
inline constexpr const char* ONLINE = "online";
inline constexpr const char* PUSH_ID = "pushId";
inline constexpr const char* DEVICE_OS = "deviceOS";

// Events and challenges.
inline constexpr const char* EVENT_KEY = "eventKey";
inline constexpr const char* ATTRIBUTES = "attributes";
inline constexpr const char* CHALLENGE_INSTANCE_ID = "challengeInstanceId";
inline constexpr const char* CHALLENGE_INSTANCES = "challengeInstances";
inline constexpr const char* SHORT_CODE = "shortCode";
inline constexpr const char* ACCESS_TYPE = "accessType";
inline constexpr const char* AUTO_START = "autoStartJoinedChallengeOnMaxPlayers";
inline constexpr const char* END_TIME = "endTime";
inline constexpr const char* MIN_PLAYERS = "minPlayers";
inline constexpr const char* MAX_PLAYERS = "maxPlayers";
inline constexpr const char* ELIGIBILITY = "eligibility";
inline constexpr const char* SEGMENTS = "segments";
inline constexpr const char* PLAYER_ID = "playerId";
inline constexpr const char* OFFSET = "offset";
inline constexpr const char* COUNT = "count";
inline constexpr const char* ENTRY_COUNT = "entryCount";
inline constexpr const char* STATES = "states";
inline constexpr const char* STATE = "state";
inline constexpr const char* ACCEPTED = "accepted";
inline constexpr const char* NAME = "name";
inline constexpr const char* CHALLENGER = "challenger";

// Limits every peer keeps: a client's message to the server, and one
// answer's text inside "requestsData".
inline constexpr size_t MAX_CLIENT_MESSAGE_BYTES = 1 << 20;
inline constexpr size_t MAX_SERVER_MESSAGE_BYTES = 64u << 20;

}  // namespace wire

}  // namespace tavimore::backend::protocol
