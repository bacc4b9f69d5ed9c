#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "com/veltrane/model/research/technology/Technology.h"
#include "orvik/object/Cloneable.h"
#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "runtime/Object.h"

namespace com::veltrane::model::research {

// The technology tiles on offer to all players: how many copies of each
// technology lie on the track, and for each identifier with at least one copy
// the technology object registered under it (the first one added).
//
// The tiles are held in a multiset keyed by technology value and the names in
// a map from identifier to technology. Until the library's hash multiset and
// hash map exist, both are small private tables with the same operations;
// the live multiset property, initializeForClone and the stored form come
// with the hash collections (the stored keys will be "technologies" and
// "nameToTechnology").
class ResearchTrack : public runtime::Object,
                      public orvik::object::Cloneable,
                      public orvik::object::Serializable,
                      public orvik::object::Equalable {
    ORVIK_CLASS(ResearchTrack)
public:
    ResearchTrack() = default;

    // Nothing to do: the containers exist from construction on.
    void initialize() {}

    // Registers the name when this is the technology's first copy, then adds a copy.
    void addTechnology(const technology::TechnologyPtr& technology);
    // Takes one copy off (nothing when there is none) and forgets the name
    // with the last copy.
    void removeTechnology(const technology::TechnologyPtr& technology);
    // Copies on offer of a technology equal to the given one.
    int32_t technologyCount(const technology::TechnologyPtr& technology) const;
    // The technology registered under the identifier, or null when no copy is on offer.
    technology::TechnologyPtr technologyWithName(std::string_view name) const;

    // A new track with new containers holding the same technology objects;
    // the context is not used.
    runtime::ObjectPtr clone(orvik::object::CloningContext* context) const override;
    // Drops the tiles; every later use of the track is a type error.
    void dispose();

    // Waiting for the hash collections: an illegal-operation error until then.
    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;

    // The same technologies with the same counts, and equal name maps.
    bool equals(const runtime::Value& other) const override;

private:
    struct Counted {
        technology::TechnologyPtr technology;
        int32_t count;
    };
    struct Named {
        std::string name;
        technology::TechnologyPtr technology;
    };

    void requireLive() const;
    // Position of the entry equal to the technology, or -1.
    int32_t countedIndex(const technology::TechnologyPtr& technology) const;
    int32_t namedIndex(std::string_view name) const;
    static bool sameCounts(const std::vector<Counted>& a, const std::vector<Counted>& b);
    static bool sameNames(const std::vector<Named>& a, const std::vector<Named>& b);

    // Distinct technologies in order of first arrival, each with its count (>= 1).
    std::vector<Counted> _technologies;
    // One entry per registered identifier, in order of registration.
    std::vector<Named> _nameToTechnology;
    bool _disposed = false;
};

using ResearchTrackPtr = std::shared_ptr<ResearchTrack>;

}  // namespace com::veltrane::model::research
