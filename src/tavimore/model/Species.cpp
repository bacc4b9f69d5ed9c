/*
 * Defines the species constants and finds them by word, by full name or by seat colour. The
 * constructor derives fullName from the members name and subName, not from the moved-from
 * parameters, so both must stay declared before fullName in the class. The lookups scan the
 * constants in declared order and stop at the first match.
 */
#include "tavimore/model/Species.h"

#include "orvik/enum/DefineEnum.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model {


ORVIK_DEFINE_ENUM(Species, "com.veltrane.model::Species",
                  (TerranRepublic, 0xFF7200, PlayerColor::First(), "terran", "republic", "Vorivo Rovadavo"),
                  (TerranDirectorate, 0xE60E0E, PlayerColor::Second(), "terran", "directorate", "Terran Directorate"),
                  (TerranFederation, 0x00A2FF, PlayerColor::Third(), "terran", "federation", "Darido Zuredereva"),
                  (TerranConglomerate, 0xEAEAEA, PlayerColor::Fourth(), "terran", "conglomerate", "Terran Conglomerate"),
                  (TerranAlliance, 0x6A1BBA, PlayerColor::Fifth(), "terran", "alliance", "Terran Alliance"),
                  (TerranUnion, 0x308601, PlayerColor::Sixth(), "terran", "union", "Terran Union"),
                  (Duduz, 0xFF7200, PlayerColor::First(), "duduz", "", "Duduz"),
                  (Vedeviz, 0xE60E0E, PlayerColor::Second(), "vedeviz", "", "Vedeviz"),
                  (Rerudo, 0x00A2FF, PlayerColor::Third(), "rerudo", "", "Rerudo"),
                  (Zidevarad, 0xEAEAEA, PlayerColor::Fourth(), "zidevarad", "", "Zidevarad"),
                  (Zadur, 0x6A1BBA, PlayerColor::Fifth(), "zadur", "", "Zadur"),
                  (Dazero, 0x308601, PlayerColor::Sixth(), "dazero", "", "Dazero"))

Species::Species(uint32_t color, std::shared_ptr<PlayerColor> playerColor, std::string name, std::string subName,
                 std::string displayName)
    : color(color),
      playerColor(std::move(playerColor)),
      name(std::move(name)),
      subName(std::move(subName)),
      fullName(this->subName.empty() ? this->name : this->name + "_" + this->subName),
      displayName(std::move(displayName)) {}

// Six constants share the word "terran", so this can't tell the human variants apart; use the full
// name for that.
std::shared_ptr<Species> Species::getSpeciesByName(const std::string& name) {
    for (const auto& s : all()) {
        if (s->name == name) return s;
    }
    return nullptr;
}

// "terran_republic" finds TerranRepublic, while "terran" alone finds nothing, because each human
// variant has a subName.
std::shared_ptr<Species> Species::getSpeciesByFullName(const std::string& fullName) {
    for (const auto& s : all()) {
        if (s->fullName == fullName) return s;
    }
    return nullptr;
}

// Colours are compared by pointer, which works because each colour is one shared constant. Zadur
// holds Fifth, and the scan meets TerranAlliance first. Moving the human variants behind the
// others would change this result.
const std::shared_ptr<Species>& Species::correspondingSpecies() const {
    for (const auto& s : all()) {
        if (s->playerColor == playerColor) return s;
    }
    // Every constant finds at least itself; only an unregistered instance gets here.
    static const std::shared_ptr<Species> none;
    return none;
}

}  // namespace tavimore::model
