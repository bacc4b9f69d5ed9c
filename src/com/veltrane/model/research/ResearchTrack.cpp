/*
 * Keeps two vectors in step, one counting copies of each technology and one mapping names to
 * technologies, both searched from front to back. addTechnology and removeTechnology are the
 * mutators that touch single entries, and they look up the count first, because only the first and
 * the last copy affect the name table. Technologies are matched by value through ObjectUtil, names
 * by plain string comparison. After dispose, adding, removing, lookups and cloning throw through
 * requireLive, while equals still answers.
 */
#include "com/veltrane/model/research/ResearchTrack.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/IllegalOperationError.h"
#include "runtime/error/TypeError.h"

namespace com::veltrane::model::research {

using runtime::Value;
using technology::TechnologyPtr;

ORVIK_DEFINE_CLASS(ResearchTrack, "com.veltrane.model.research::ResearchTrack", runtime::Object,
                   .implements<orvik::object::Cloneable>()
                       .implements<orvik::object::Serializable>()
                       .implements<orvik::object::Equalable>())

void ResearchTrack::requireLive() const {
    if (_disposed) throw runtime::error::TypeError("the research track was disposed");
}

// Equality by value decides, so a separate object equal to a held one finds the same entry.
// Entries stay distinct because addTechnology searches here before it appends.
int32_t ResearchTrack::countedIndex(const TechnologyPtr& technology) const {
    Value sought(technology);
    for (size_t i = 0; i < _technologies.size(); ++i) {
        if (orvik::object::ObjectUtil::equals(sought, Value(_technologies[i].technology))) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

int32_t ResearchTrack::namedIndex(std::string_view name) const {
    for (size_t i = 0; i < _nameToTechnology.size(); ++i) {
        if (_nameToTechnology[i].name == name) return static_cast<int32_t>(i);
    }
    return -1;
}

void ResearchTrack::addTechnology(const TechnologyPtr& technology) {
    requireLive();
    if (!technology) throw runtime::error::TypeError("a research track holds technologies, not null");
    // Adding three equal technologies appends one entry with count 1, then raises it to 2 and 3;
    // the name table is touched only by the first.
    int32_t at = countedIndex(technology);
    if (at < 0) {
        int32_t named = namedIndex(technology->name());
        if (named < 0) {
            _nameToTechnology.push_back(Named{technology->name(), technology});
        } else {
            // Overwriting keeps one entry per name, which namedIndex relies on when it returns the
            // first match.
            _nameToTechnology[static_cast<size_t>(named)].technology = technology;
        }
        // A new element enters the multiset as its own key.
        _technologies.push_back(Counted{technology, 1});
    } else {
        ++_technologies[static_cast<size_t>(at)].count;
    }
}

void ResearchTrack::removeTechnology(const TechnologyPtr& technology) {
    requireLive();
    if (!technology) throw runtime::error::TypeError("a research track holds technologies, not null");
    int32_t at = countedIndex(technology);
    if (at < 0) return;
    auto& entry = _technologies[static_cast<size_t>(at)];
    // A count of 2 drops to 1 and returns here; a count of 1 drops to 0 and falls through, so no
    // entry with a zero count stays behind.
    if (--entry.count > 0) return;
    _technologies.erase(_technologies.begin() + at);
    int32_t named = namedIndex(technology->name());
    if (named >= 0) _nameToTechnology.erase(_nameToTechnology.begin() + named);
}

int32_t ResearchTrack::technologyCount(const TechnologyPtr& technology) const {
    requireLive();
    int32_t at = countedIndex(technology);
    return at < 0 ? 0 : _technologies[static_cast<size_t>(at)].count;
}

TechnologyPtr ResearchTrack::technologyWithName(std::string_view name) const {
    requireLive();
    int32_t named = namedIndex(name);
    return named < 0 ? nullptr : _nameToTechnology[static_cast<size_t>(named)].technology;
}

runtime::ObjectPtr ResearchTrack::clone(orvik::object::CloningContext*) const {
    requireLive();
    auto copy = std::make_shared<ResearchTrack>();
    copy->_technologies = _technologies;
    copy->_nameToTechnology = _nameToTechnology;
    return copy;
}

// There is no live check here, so a second call does no harm.
void ResearchTrack::dispose() {
    _technologies.clear();
    _nameToTechnology.clear();
    _disposed = true;
}

void ResearchTrack::readObject(orvik::object::ObjectInputStream&) {
    throw runtime::error::IllegalOperationError("a research track cannot be read before the hash collections exist");
}

void ResearchTrack::writeObject(orvik::object::ObjectOutputStream&) const {
    throw runtime::error::IllegalOperationError("a research track cannot be written before the hash collections exist");
}

// Order does not matter: {A:2, B:1} equals {B:1, A:2}, but not {A:1, B:2}. With equal sizes and
// distinct keys on both sides, finding each entry of one in the other is enough, so no reverse
// pass is needed.
bool ResearchTrack::sameCounts(const std::vector<Counted>& a, const std::vector<Counted>& b) {
    if (a.size() != b.size()) return false;
    for (const Counted& mine : a) {
        bool found = false;
        for (const Counted& theirs : b) {
            if (orvik::object::ObjectUtil::equals(Value(mine.technology), Value(theirs.technology))) {
                found = mine.count == theirs.count;
                break;
            }
        }
        if (!found) return false;
    }
    return true;
}

// Works like sameCounts, but pairs entries by name and then compares the technologies by value.
bool ResearchTrack::sameNames(const std::vector<Named>& a, const std::vector<Named>& b) {
    if (a.size() != b.size()) return false;
    for (const Named& mine : a) {
        bool found = false;
        for (const Named& theirs : b) {
            if (mine.name == theirs.name) {
                found = orvik::object::ObjectUtil::equals(Value(mine.technology), Value(theirs.technology));
                break;
            }
        }
        if (!found) return false;
    }
    return true;
}

bool ResearchTrack::equals(const Value& other) const {
    auto track = other.as<ResearchTrack>();
    if (!track) return false;
    // Checked before the tables, which are empty after dispose: without it a disposed track would
    // equal a live empty one. Two disposed tracks are equal.
    if (_disposed || track->_disposed) return _disposed == track->_disposed;
    return sameCounts(_technologies, track->_technologies) && sameNames(_nameToTechnology, track->_nameToTechnology);
}

}  // namespace com::veltrane::model::research
