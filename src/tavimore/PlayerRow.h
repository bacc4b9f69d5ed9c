#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/PlainObject.h"
#include "runtime/Value.h"

namespace tavimore::model {
class PlayerColor;
}
namespace tavimore::model::player {
class AICharacter;
}  // namespace tavimore::model::player

namespace tavimore {

// One seat of a local game, as the set-up screens give it and the players
// save file keeps it: a plain keyed object of "type" ("ai" for a computer
// seat; "human", and "remote" for the online game's seats, make a person's
// seat), "name" (the person's name; ai rows may carry one, which is not
// used), "color" (the seat's PlayerColor), "species" (the species' full
// name, "terran_federation") and, on ai rows, "aiDifficulty" (the
// AICharacter).
struct PlayerRow {
    static constexpr const char* AI = "ai";
    static constexpr const char* HUMAN = "human";
    static constexpr const char* REMOTE = "remote";

    std::string type;
    std::optional<std::string> name;
    std::shared_ptr<model::PlayerColor> color;
    std::string species;
    std::shared_ptr<model::player::AICharacter> aiDifficulty;

    bool isAI() const { return type == AI; }

    // The stored form: the keys above in that order, "name" and
    // "aiDifficulty" only when set.
    runtime::PlainObjectPtr toPlainObject() const;
    // A stored row read back; the argument error "player row <index>: ..."
    // naming what is missing or of the wrong kind.
    static PlayerRow fromValue(const runtime::Value& value, size_t index);

    // The rows of one game: 2 to 6, each of a known type ("ai", "human",
    // "remote") and species (a species' full name), with a seat colour
    // ("First" to "Sixth") no other row has, and an AI level on ai rows.
    // The argument error "player rows: ..." or "player row <index>: ..."
    // tells the first fault.
    static void checkRows(const std::vector<PlayerRow>& rows);
};

}  // namespace tavimore
