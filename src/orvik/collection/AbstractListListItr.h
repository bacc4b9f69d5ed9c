#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/AbstractListItr.h"
#include "orvik/collection/iterator/ListIterator.h"

namespace orvik::collection {

// The default fail-fast list iterator of AbstractList, built on get, set,
// addAt and removeAt.
class AbstractListListItr : public AbstractListItr, public virtual iterator::ListIterator {
    ORVIK_CLASS(AbstractListListItr)
public:
    AbstractListListItr(std::shared_ptr<AbstractList> list, int32_t index = 0);

    bool hasPrevious() const override;
    runtime::Value previous() override;
    int32_t nextIndex() const override;
    int32_t previousIndex() const override;
    void set(const runtime::Value& value) override;
    void add(const runtime::Value& value) override;
};

}  // namespace orvik::collection
