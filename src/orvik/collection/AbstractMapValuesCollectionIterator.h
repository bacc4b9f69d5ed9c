#pragma once

#include "orvik/collection/iterator/Iterator.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace orvik::collection {

// Walks a map's entry iterator and gives each entry's value; hasNext and
// remove pass straight through.
class AbstractMapValuesCollectionIterator : public runtime::Object, public virtual iterator::Iterator {
    ORVIK_CLASS(AbstractMapValuesCollectionIterator)
public:
    explicit AbstractMapValuesCollectionIterator(iterator::IteratorPtr entries);

    bool hasNext() const override;
    runtime::Value next() override;
    void remove() override;

private:
    iterator::IteratorPtr entries;
};

}  // namespace orvik::collection
