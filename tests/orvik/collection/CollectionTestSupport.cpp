#include "CollectionTestSupport.h"

#include "orvik/object/CloningContext.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/RangeError.h"

namespace collection_test {

ORVIK_DEFINE_CLASS(Base, "orvik.collection.test::Base", runtime::Object)
ORVIK_DEFINE_CLASS(Derived, "orvik.collection.test::Derived", Base)
ORVIK_DEFINE_CLASS(VectorList, "orvik.collection.test::VectorList", orvik::collection::AbstractList)
ORVIK_DEFINE_CLASS(FixedList, "orvik.collection.test::FixedList", orvik::collection::AbstractList)
ORVIK_DEFINE_CLASS(BareCollection, "orvik.collection.test::BareCollection", orvik::collection::AbstractCollection)
ORVIK_DEFINE_CLASS(Holder, "orvik.collection.test::Holder", runtime::Object)
ORVIK_DEFINE_CLASS(LyingCollection, "orvik.collection.test::LyingCollection", orvik::collection::AbstractCollection)

void VectorList::check(int32_t index, int32_t last) {
    if (index < 0 || index > last) throw runtime::error::RangeError("bad index " + std::to_string(index));
}

Value FixedList::get(int32_t index) const {
    if (index < 0 || index >= n) throw runtime::error::RangeError("bad index " + std::to_string(index));
    return Value(index * 10);
}

runtime::ObjectPtr Holder::clone(orvik::object::CloningContext* context) const {
    Value me(self());
    if (context && context->isBeingCloned(me)) return context->fetchClone(me).object();
    auto copy = std::make_shared<Holder>();
    if (context) context->registerClone(me, Value(copy));
    copy->list = orvik::object::ObjectUtil::clone(Value(list), context).cast<orvik::collection::ArrayList>();
    return copy;
}

namespace {
class CountingIterator : public runtime::Object, public virtual orvik::collection::iterator::Iterator {
public:
    explicit CountingIterator(int32_t n) : n(n) {}
    bool hasNext() const override { return i < n; }
    Value next() override { return Value(i++); }
    void remove() override {}
    int32_t n;
    int32_t i = 0;
};
}  // namespace

orvik::collection::iterator::IteratorPtr LyingCollection::iterator() const {
    return std::make_shared<CountingIterator>(actual);
}

}  // namespace collection_test
