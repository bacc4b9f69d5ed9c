#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavimore::menus {

// One row of the game options list: which option (optionID), its title and
// explanation, the texts of its values in value order and the one in effect.
struct OptionSettings {
    OptionSettings() = default;
    OptionSettings(int32_t optionID, std::optional<std::string> name, std::optional<std::string> description,
                   std::vector<std::string> availableValues, int32_t currentValueIndex)
        : optionID(optionID),
          name(std::move(name)),
          description(std::move(description)),
          currentValueIndex(currentValueIndex),
          availableValues(std::move(availableValues)) {}

    int32_t optionID = -1;
    std::optional<std::string> name;
    std::optional<std::string> description;
    int32_t currentValueIndex = 0;
    std::vector<std::string> availableValues;
};

}  // namespace tavimore::menus
