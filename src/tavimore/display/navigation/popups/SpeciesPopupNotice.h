#pragma once

#include <memory>
#include <string>

#include "engine/notice/Notice.h"
#include "tavimore/model/Species.h"

namespace tavimore::display::navigation::popups {

// The species picker's notices, dispatched on the popup: a species button
// (SELECTED) or its info button (INFO) was pressed, with that species.
class SpeciesPopupNotice : public engine::notice::Notice {
public:
    static constexpr const char* SELECTED = "speciesSelectedSpeciesSelectionPopupDisplayEvent";
    static constexpr const char* INFO = "speciesInfoSpeciesSelectionPopupDisplayEvent";

    SpeciesPopupNotice(std::string type, std::shared_ptr<model::Species> species)
        : Notice(std::move(type)), _species(std::move(species)) {}

    const std::shared_ptr<model::Species>& species() const noexcept { return _species; }

private:
    std::shared_ptr<model::Species> _species;
};

}  // namespace tavimore::display::navigation::popups
