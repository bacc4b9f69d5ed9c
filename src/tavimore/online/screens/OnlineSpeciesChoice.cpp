/*
 * Works out which species an online player may still pick and whose seat such a pick takes over.
 * The record's rows are first reduced to Taken entries, and that one list then feeds the offer,
 * the displacement check and the choice of a substitute, so the three agree only when given the
 * same list. Nothing is kept between calls.
 */
#include "tavimore/online/screens/OnlineSpeciesChoice.h"

#include <algorithm>

#include "runtime/PlainObject.h"
#include "tavimore/backend/BackendNode.h"
#include "tavimore/model/Species.h"

namespace tavimore::online::screens {

using model::Species;

// A missing row is skipped, but a row without a known species stays in the list with a null
// species, so it closes nothing.
std::vector<OnlineSpeciesChoice::Taken> OnlineSpeciesChoice::othersOf(const backend::BackendNode& backend,
                                                                      const runtime::Value& challenge) {
    std::vector<Taken> others;
    for (const auto& color : backend.parseSetUpPlayerColors(challenge)) {
        runtime::PlainObjectPtr row = backend.parsePlayerData(color, challenge);
        if (!row) continue;
        const runtime::Value type = row->get("type");
        if (type.isString() && type.string() == "human") continue;
        const runtime::Value species = row->get("species");
        const runtime::Value name = row->get("name");
        Taken taken;
        if (species.isString()) taken.species = Species::getSpeciesByFullName(species.string());
        // Only the twelve of a seat, never the ancients.
        if (taken.species && std::find(Species::all().begin(), Species::all().end(), taken.species) ==
                                 Species::all().end()) {
            taken.species = nullptr;
        }
        if (name.isString()) taken.name = name.string();
        others.push_back(std::move(taken));
    }
    return others;
}

std::vector<OnlineSpeciesChoice::SpeciesPtr> OnlineSpeciesChoice::available(const std::vector<Taken>& others) {
    std::vector<SpeciesPtr> offered;
    for (const SpeciesPtr& species : Species::all()) {
        const bool closed = std::any_of(others.begin(), others.end(), [&](const Taken& taken) {
            if (!taken.species) return false;
            // A held alien closes two entries, itself and its correspondingSpecies; a held Terran
            // closes just itself. The comparison is by pointer, not by name.
            return taken.species == species || (!taken.species->terran() && taken.species->correspondingSpecies() == species);
        });
        if (!closed) offered.push_back(species);
    }
    return offered;
}

// The result points into `others`, so it is valid only while that vector lives unchanged.
const OnlineSpeciesChoice::Taken* OnlineSpeciesChoice::displaced(const SpeciesPtr& picked,
                                                                 const std::vector<Taken>& others) {
    if (!picked || picked->terran()) return nullptr;
    for (const Taken& taken : others) {
        if (taken.species && taken.species->playerColor == picked->playerColor) return &taken;
    }
    return nullptr;
}

OnlineSpeciesChoice::SpeciesPtr OnlineSpeciesChoice::substitute(const SpeciesPtr& picked,
                                                                const std::vector<Taken>& others,
                                                                const std::vector<SpeciesPtr>& available) {
    if (!displaced(picked, others)) return nullptr;
    // With `available` made from the same `others`, the displaced Terran is already missing here
    // and cannot be handed back to its holder.
    for (const SpeciesPtr& species : available) {
        if (species->terran()) return species;
    }
    return nullptr;
}

}  // namespace tavimore::online::screens
