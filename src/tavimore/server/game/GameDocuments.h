#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quandrel::core {
class SceneNode;
}

namespace tavimore::server::game {

// The game server's one door to the game's own code: it reads the object
// stream documents that devices send inside messages (with the game's
// hardened reader, so only the game's registered classes are ever made)
// and judges challenges' answers with the game's referee root. Every reader
// answers none (with the reason in `why`) for a document it refuses.
class GameDocuments {
public:
    GameDocuments() = delete;

    struct Profile {
        std::string name;
        std::string species;
    };

    // Whether the text names one of the six seats, "First" to "Sixth".
    static bool isSeatName(const std::string& seat);
    // The seat (colour name) of a species' full name, or none.
    static std::optional<std::string> seatOfSpecies(const std::string& species);
    // A "playerData" document: {"name": 1 to 40 characters, "species": a
    // species' full name}.
    static std::optional<Profile> readProfile(const std::string& document, std::string& why);
    // A "flags" document: a set of game options, as their names in the
    // options' order.
    static std::optional<std::vector<std::string>> readFlags(const std::string& document, std::string& why);
    // A "data" document holding one answer (a request of the game).
    static bool readAnswer(const std::string& document, std::string& why);
};

// One challenge's game, judged on the server (see RefereeGameRootNode):
// built from the seats' rows, options and seed, fed the stored log, then
// each batch a seat sends. After a refused batch it is spoiled and must be
// built again from the stored log.
class ChallengeReferee {
public:
    struct Seat {
        std::string seat;
        std::string name;
        std::string species;
        bool left = false;
    };
    struct Entry {
        std::string seat;
        int32_t index = 0;
        std::string document;
    };

    // The argument error of the game for rows that make no game.
    ChallengeReferee(const std::vector<Seat>& seats, const std::vector<std::string>& flags, uint32_t seed);
    ~ChallengeReferee();
    ChallengeReferee(const ChallengeReferee&) = delete;
    ChallengeReferee& operator=(const ChallengeReferee&) = delete;

    // The game's error (an answer that does not fit, a document that does
    // not read) when the stored log does not play.
    void start(const std::vector<Entry>& log);
    // Plays the seat's answers (documents) from the log's next index; the
    // game's error text when one is refused. The answers the game's own
    // automatic-combat seats give meanwhile come back in `own`.
    void append(const std::string& seat, const std::vector<std::string>& documents, std::vector<Entry>& own);
    // Whether the answer document at `index` equals the stored document
    // (as answers, not as texts).
    static bool sameAnswer(const std::string& a, const std::string& b);

    int32_t requestCount() const;
    std::optional<std::string> askedSeat() const;
    // The game has reached its end.
    bool isOver() const;
    std::optional<int32_t> victoryPoints(const std::string& seat) const;

private:
    struct Game;
    std::unique_ptr<Game> _game;
};

}  // namespace tavimore::server::game
