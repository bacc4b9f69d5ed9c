#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "orvik/record/Record.h"
#include "tavimore/model/research/technology/Technology.h"
#include "orvik/collection/HashMap.h"
#include "orvik/collection/TypedMap.h"
#include "orvik/collection/HashMultiSet.h"
#include "orvik/collection/Map.h"
#include "orvik/collection/MultiSet.h"
#include "orvik/object/Cloneable.h"
#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "runtime/Object.h"

namespace tavimore::model::research {

// The technology tiles on offer to all players: a multiset of technologies
// (the count of one is the number of its copies on offer, keyed by value)
// and, for each identifier with at least one copy, the technology object
// registered under it (the one that brought the first copy).
//
// The multiset's order is a function of the technologies' hashes and the
// history of additions and removals; the rules and the computer players walk
// it, so it survives copies through the object stream.
//
// Stored form: "technologies" (the HashMultiSet), "nameToTechnology" (the
// HashMap from identifier to technology).
class ResearchTrack : public orvik::record::Record<ResearchTrack,
                                                   runtime::Object,
                                                   orvik::object::Cloneable,
                                                   orvik::object::Serializable,
                                                   orvik::object::Equalable> {
    ORVIK_CLASS(ResearchTrack)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    // "technologies" must hold a HashMultiSet and "nameToTechnology" a
    // HashMap (type errors otherwise, and the track stays as it was); both
    // are taken as read.
    static const orvik::record::FieldTable<ResearchTrack>& fields();

    ResearchTrack();

    // Nothing to do: the containers exist from construction on.
    void initialize() {}
    // Adds every technology of the multiset with its count and every entry
    // of the map to this track's own containers. Both must be owned by a
    // shared_ptr (they are walked).
    void initializeForClone(const orvik::collection::MultiSet& technologies,
                            const orvik::collection::Map& nameToTechnology);

    // Registers the name when this is the technology's first copy, then adds a copy.
    void addTechnology(const technology::TechnologyPtr& technology);
    // Takes one copy off (nothing when there is none) and forgets the name
    // with the last copy.
    void removeTechnology(const technology::TechnologyPtr& technology);
    // Copies on offer of a technology equal to the given one.
    int32_t technologyCount(const technology::TechnologyPtr& technology) const;
    // The technology registered under the identifier, or null when no copy is on offer.
    technology::TechnologyPtr technologyWithName(std::string_view name) const;

    // The live multiset; callers walk it and must not change it. Null once
    // the track is disposed.
    const orvik::collection::HashMultiSetPtr& technologies() const noexcept { return _technologies; }

    // A new track filled through initializeForClone: new containers holding
    // the same technology objects. The copy is recorded with the context
    // when one is given; nothing is read from it.
    runtime::ObjectPtr clone(orvik::object::CloningContext* context = nullptr) const override;
    // Drops the tiles; every later use of the track is a type error.
    void dispose();

    void writeObject(orvik::object::ObjectOutputStream& output) const override;

    // The same technologies with the same counts, and equal name maps.
    bool equals(const runtime::Value& other) const override;

private:
    void requireLive() const;

    orvik::collection::HashMultiSetPtr _technologies;
    orvik::collection::TypedMapPtr<std::string, technology::TechnologyPtr> _nameToTechnology;
};

using ResearchTrackPtr = std::shared_ptr<ResearchTrack>;

}  // namespace tavimore::model::research
