/*
 * Keeps a counted multiset of technologies and a map from names in step. Adding writes a name only
 * when the count goes from 0 to 1, and removing erases it only when the count falls back to 0. A
 * null multiset pointer marks a disposed track; requireLive tests it before the containers are
 * used, while equals deals with that state itself.
 */
#include "tavimore/model/research/ResearchTrack.h"

#include "orvik/memory/MakeShared.h"
#include "orvik/object/CloningContext.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"

namespace tavimore::model::research {

using orvik::collection::HashMap;
using orvik::collection::HashMultiSet;
using runtime::Value;
using technology::Technology;
using technology::TechnologyPtr;

ORVIK_DEFINE_CLASS(ResearchTrack, "com.veltrane.model.research::ResearchTrack", runtime::Object,
                   .implements<orvik::object::Cloneable>()
                       .implements<orvik::object::Serializable>()
                       .implements<orvik::object::Equalable>())

namespace {
void requireTechnology(const TechnologyPtr& technology) {
    if (!technology) throw runtime::error::TypeError("a research track holds technologies, not null");
}
}  // namespace

ResearchTrack::ResearchTrack()
    : _technologies(HashMultiSet::create()),
      _nameToTechnology(orvik::collection::TypedMap<std::string, TechnologyPtr>::create()) {}

void ResearchTrack::requireLive() const {
    if (!_technologies) throw runtime::error::TypeError("the research track was disposed");
}

void ResearchTrack::initializeForClone(const orvik::collection::MultiSet& technologies,
                                       const orvik::collection::Map& nameToTechnology) {
    requireLive();
    _technologies->addAll(technologies);
    _nameToTechnology->putAll(nameToTechnology);
}

void ResearchTrack::addTechnology(const TechnologyPtr& technology) {
    requireLive();
    requireTechnology(technology);
    Value tile(technology);
    // Must run before the add below, since afterwards the multiset would contain the technology
    // every time and no name would be registered. A second equal copy raises the count to 2 and
    // leaves the name's object as it was.
    if (!_technologies->contains(tile)) _nameToTechnology->set(technology->name(), technology);
    // An equal technology already present stays the multiset's key.
    _technologies->add(tile);
}

void ResearchTrack::removeTechnology(const TechnologyPtr& technology) {
    requireLive();
    requireTechnology(technology);
    Value tile(technology);
    // False means there was no copy, so the name map is left alone. From a count of 2, the first
    // removal leaves 1 and keeps the name; the second leaves 0 and the next line drops it.
    if (!_technologies->remove(tile)) return;
    if (!_technologies->contains(tile)) _nameToTechnology->removeKey(Value(technology->name()));
}

int32_t ResearchTrack::technologyCount(const TechnologyPtr& technology) const {
    requireLive();
    return _technologies->elementCount(Value(technology));
}

TechnologyPtr ResearchTrack::technologyWithName(std::string_view name) const {
    requireLive();
    return _nameToTechnology->valueFor(std::string(name));
}

runtime::ObjectPtr ResearchTrack::clone(orvik::object::CloningContext* context) const {
    requireLive();
    auto copy = orvik::memory::makeShared<ResearchTrack>();
    // Recorded so that a track can also be copied through ObjectUtil::clone.
    if (context) context->registerClone(Value(self()), Value(copy));
    copy->initializeForClone(*_technologies, *_nameToTechnology);
    return copy;
}

// Only the multiset pointer becomes null, and that is what requireLive looks at. The map object
// stays, merely emptied, so a second call still has a map to clear.
void ResearchTrack::dispose() {
    _technologies.reset();
    _nameToTechnology->clear();
}

bool ResearchTrack::equals(const Value& other) const {
    auto track = other.as<ResearchTrack>();
    if (!track) return false;
    // Two disposed tracks are equal, and a disposed one never equals a live one. This also keeps
    // the null multiset from being dereferenced below.
    if (!_technologies || !track->_technologies) return !_technologies && !track->_technologies;
    return _technologies->equals(Value(track->_technologies)) &&
           _nameToTechnology->equals(Value(track->_nameToTechnology));
}

const orvik::record::FieldTable<ResearchTrack>& ResearchTrack::fields() {
    static const orvik::record::FieldTable<ResearchTrack> table =
        orvik::record::FieldTable<ResearchTrack>()
            .ownedObject("technologies", &ResearchTrack::_technologies)
            .ownedMap("nameToTechnology", &ResearchTrack::_nameToTechnology);
    return table;
}

void ResearchTrack::writeObject(orvik::object::ObjectOutputStream& output) const {
    // Fails before the first field is written, so a disposed track leaves nothing in the stream.
    requireLive();
    fields().write(*this, output);
}

}  // namespace tavimore::model::research
