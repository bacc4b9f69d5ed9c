#include "tavimore/model/Species.h"

#include "orvik/enum/EnumTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model {

using player::PlayerColor;

namespace {
const orvik::enum_::EnumTable<Species>& table() {
    static const orvik::enum_::EnumTable<Species> t{
        {"TerranRepublic",
         std::make_shared<Species>(0xFF7200, PlayerColor::First(), "terran", "republic", "Vorivo Rovadavo")},
        {"TerranDirectorate",
         std::make_shared<Species>(0xE60E0E, PlayerColor::Second(), "terran", "directorate", "Terran Directorate")},
        {"TerranFederation",
         std::make_shared<Species>(0x00A2FF, PlayerColor::Third(), "terran", "federation", "Darido Zuredereva")},
        {"TerranConglomerate",
         std::make_shared<Species>(0xEAEAEA, PlayerColor::Fourth(), "terran", "conglomerate", "Terran Conglomerate")},
        {"TerranAlliance",
         std::make_shared<Species>(0x6A1BBA, PlayerColor::Fifth(), "terran", "alliance", "Terran Alliance")},
        {"TerranUnion", std::make_shared<Species>(0x308601, PlayerColor::Sixth(), "terran", "union", "Terran Union")},
        {"Duduz", std::make_shared<Species>(0xFF7200, PlayerColor::First(), "duduz", "", "Duduz")},
        {"Vedeviz", std::make_shared<Species>(0xE60E0E, PlayerColor::Second(), "vedeviz", "", "Vedeviz")},
        {"Rerudo", std::make_shared<Species>(0x00A2FF, PlayerColor::Third(), "rerudo", "", "Rerudo")},
        {"Zidevarad", std::make_shared<Species>(0xEAEAEA, PlayerColor::Fourth(), "zidevarad", "", "Zidevarad")},
        {"Zadur", std::make_shared<Species>(0x6A1BBA, PlayerColor::Fifth(), "zadur", "", "Zadur")},
        {"Dazero", std::make_shared<Species>(0x308601, PlayerColor::Sixth(), "dazero", "", "Dazero")},
    };
    return t;
}
}  // namespace

ORVIK_DEFINE_CLASS(Species, "com.veltrane.model::Species", orvik::enum_::Enum,
                   .tag("Order", {"TerranRepublic", "TerranDirectorate", "TerranFederation", "TerranConglomerate",
                                  "TerranAlliance", "TerranUnion", "Duduz", "Vedeviz", "Rerudo", "Zidevarad", "Zadur",
                                  "Dazero"})
                       .staticInit([] { table(); }))

Species::Species(uint32_t color, std::shared_ptr<PlayerColor> playerColor, std::string name, std::string subName,
                 std::string displayName)
    : color(color),
      playerColor(std::move(playerColor)),
      name(std::move(name)),
      subName(std::move(subName)),
      fullName(this->subName.empty() ? this->name : this->name + "_" + this->subName),
      displayName(std::move(displayName)) {}

#define SPECIES(id)                                         \
    const std::shared_ptr<Species>& Species::id() {         \
        static const auto& c = table().byName(#id);         \
        return c;                                           \
    }
SPECIES(TerranRepublic)
SPECIES(TerranDirectorate)
SPECIES(TerranFederation)
SPECIES(TerranConglomerate)
SPECIES(TerranAlliance)
SPECIES(TerranUnion)
SPECIES(Duduz)
SPECIES(Vedeviz)
SPECIES(Rerudo)
SPECIES(Zidevarad)
SPECIES(Zadur)
SPECIES(Dazero)
#undef SPECIES

const std::vector<std::shared_ptr<Species>>& Species::all() { return table().all(); }

std::shared_ptr<Species> Species::getSpeciesByName(const std::string& name) {
    for (const auto& s : all()) {
        if (s->name == name) return s;
    }
    return nullptr;
}

std::shared_ptr<Species> Species::getSpeciesByFullName(const std::string& fullName) {
    for (const auto& s : all()) {
        if (s->fullName == fullName) return s;
    }
    return nullptr;
}

const std::shared_ptr<Species>& Species::correspondingSpecies() const {
    for (const auto& s : all()) {
        if (s->playerColor == playerColor) return s;
    }
    // Every constant finds at least itself; only an unregistered instance gets here.
    static const std::shared_ptr<Species> none;
    return none;
}

}  // namespace tavimore::model
