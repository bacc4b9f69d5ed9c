/*
 * Turns the seats of a game into keyed objects and back, and checks a complete set of them.
 * fromValue tests only that each field is there and of the right kind, so a row it returns may
 * still have an unknown type or species, or be an ai seat without a level. checkRows has to run on
 * the full list to find those and clashing colours. Faults of a single row are reported through
 * rowError with the row's zero-based index.
 */
#include "tavimore/PlayerRow.h"

#include "runtime/error/ArgumentError.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/player/AICharacter.h"

namespace tavimore {

using model::player::AICharacter;
using model::PlayerColor;
using runtime::error::ArgumentError;

namespace {

constexpr const char* TYPE = "type";
constexpr const char* NAME = "name";
constexpr const char* COLOR = "color";
constexpr const char* SPECIES = "species";
constexpr const char* AI_DIFFICULTY = "aiDifficulty";

ArgumentError rowError(size_t index, const std::string& what) {
    return ArgumentError("player row " + std::to_string(index) + ": " + what);
}

// For the keys a row must have: a number is refused, not converted, while an empty string passes.
std::string text(const runtime::PlainObject& row, const char* key, size_t index) {
    runtime::Value value = row.get(key);
    if (!value.isString()) throw rowError(index, "\"" + std::string(key) + "\" is not a text");
    return value.toString();
}

}  // namespace

// Colour and level are stored as objects, not as text; fromValue casts them back to the same
// classes.
runtime::PlainObjectPtr PlayerRow::toPlainObject() const {
    auto row = std::make_shared<runtime::PlainObject>();
    row->set(TYPE, runtime::Value(type));
    if (name) row->set(NAME, runtime::Value(*name));
    row->set(COLOR, runtime::Value(color));
    row->set(SPECIES, runtime::Value(species));
    if (aiDifficulty) row->set(AI_DIFFICULTY, runtime::Value(aiDifficulty));
    return row;
}

PlayerRow PlayerRow::fromValue(const runtime::Value& value, size_t index) {
    auto plain = value.as<runtime::PlainObject>();
    if (!plain) throw rowError(index, "not a keyed row");
    PlayerRow row;
    row.type = text(*plain, TYPE, index);
    runtime::Value name = plain->get(NAME);
    // A string is kept and a null or undefined name leaves the field unset, but a number such as 7
    // throws, so a damaged row is not read as a nameless one.
    if (name.isString()) {
        row.name = name.toString();
    } else if (!name.isNullish()) {
        throw rowError(index, "\"name\" is not a text");
    }
    runtime::Value color = plain->get(COLOR);
    row.color = color.as<PlayerColor>();
    if (!row.color) throw rowError(index, "\"color\" is not a PlayerColor");
    row.species = text(*plain, SPECIES, index);
    runtime::Value level = plain->get(AI_DIFFICULTY);
    row.aiDifficulty = level.as<AICharacter>();
    // The cast gives null both for an absent level and for a value of another class; only the
    // second is an error here. An ai row without a level is left to checkRows.
    if (!row.aiDifficulty && !level.isNullish()) throw rowError(index, "\"aiDifficulty\" is not an AICharacter");
    return row;
}

void PlayerRow::checkRows(const std::vector<PlayerRow>& rows) {
    if (rows.size() < 2 || rows.size() > 6) {
        throw ArgumentError("player rows: " + std::to_string(rows.size()) + " rows, a game takes 2 to 6");
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        const PlayerRow& row = rows[i];
        if (row.type != AI && row.type != HUMAN && row.type != REMOTE) {
            throw rowError(i, "unknown type \"" + row.type + "\"");
        }
        // Ancient is a PlayerColor and so gets through fromValue, but it is no player's seat.
        if (!row.color || row.color == PlayerColor::Ancient()) throw rowError(i, "no seat colour");
        // Each row is compared with the rows before it, so the later of two equal colours is
        // blamed: if rows 0 and 2 match, the error is for row 2 and names row 0. Shared pointers
        // compare by address, so this relies on one instance per colour.
        for (size_t j = 0; j < i; ++j) {
            if (rows[j].color == row.color) throw rowError(i, "colour " + row.color->toString() + " taken by row " +
                                                                  std::to_string(j));
        }
        if (!model::Species::getSpeciesByFullName(row.species)) {
            throw rowError(i, "unknown species \"" + row.species + "\"");
        }
        // Only the missing level is an error; a level on a human or remote row is let through.
        if (row.isAI() && !row.aiDifficulty) throw rowError(i, "an ai row without \"aiDifficulty\"");
    }
}

}  // namespace tavimore
