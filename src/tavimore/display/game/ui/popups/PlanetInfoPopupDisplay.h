#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "tavimore/display/game/ui/PopupDisplay.h"
#include "tavimore/display/game/ui/popups/ColonySlots.h"

namespace tavimore::locale {
class LocaleService;
}
namespace tavimore::model {
class ResourceType;
}

namespace tavimore::display::game::ui::popups {

// What a tapped planet is: its picture, its generated name, the resource it
// produces ("universal" for a planet whose places take every type) and its
// colony slots. Information only: no controls, no events.
//
// The planet name generator lives here: planets have no names in the game
// model, so every popup that names one asks createName, and a planet keeps
// its name for the whole game and in every game.
class PlanetInfoPopupDisplay : public PopupDisplay {
    ORVIK_CLASS(PlanetInfoPopupDisplay)
public:
    static constexpr double WIDTH = 475;
    static constexpr double HEIGHT = 315;
    static constexpr const char* UNIVERSAL = "universal";
    // The name parts, by index.
    static constexpr std::array<std::string_view, 32> SYLLABLES = {
        "en", "la", "can", "be", "and", "phi", "eth", "ol", "ve", "ho", "a",  "lia", "an", "ar", "ur",  "mi",
        "in", "ti", "qu",  "so", "ed",  "ess", "ex",  "io", "ce", "ze", "fa", "ay",  "wa", "da", "ack", "gre"};
    // Above this draw a name has three syllables, else four.
    static constexpr double THREE_SYLLABLE_THRESHOLD = 0.35;
    // Draws for a syllable unlike the earlier ones before it is stepped to instead.
    static constexpr int32_t MAX_DRAWS = 1000;

    // type null: a universal planet. Argument errors for a null store or
    // locale service and for missing art.
    PlanetInfoPopupDisplay(const std::shared_ptr<model::ResourceType>& type, int32_t sectorNumber,
                           std::shared_ptr<engine::assets::AssetStore> assets,
                           std::shared_ptr<const locale::LocaleService> texts);

    // Fills and shows one colony slot; an index outside 0 and 1 is the
    // argument error "only two populations available".
    void setPopulationAt(int32_t index, bool normal, bool colonized);

    // The generated name, lower case, a pure function of the sector number
    // and the type (null for universal): a generator seeded with
    // 10 × sector + (type index + 2, or 1 without a type) picks the second
    // and third syllables unlike the earlier ones, always draws a fourth,
    // and keeps it when its last draw is at most 0.35. The first syllable
    // follows from the sector number alone. The game's generator is never
    // touched. A seed whose draws cycle among taken syllables ends too: see
    // the .cpp.
    static std::string createName(int32_t sectorNumber, const std::shared_ptr<model::ResourceType>& type);

    const engine::text::TextFieldPtr& nameText() const noexcept { return _name; }
    const engine::text::TextFieldPtr& typeText() const noexcept { return _type; }
    const ColonySlots::Images& slotImages() const noexcept { return _slotImages; }
    const ColonySlots::Texts& slotTexts() const noexcept { return _slotTexts; }

private:
    std::shared_ptr<const locale::LocaleService> _texts;
    engine::text::TextFieldPtr _name;
    engine::text::TextFieldPtr _type;
    ColonySlots::Images _slotImages;
    ColonySlots::Texts _slotTexts;
};

}  // namespace tavimore::display::game::ui::popups
