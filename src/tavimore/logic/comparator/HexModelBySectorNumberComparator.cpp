/*
 * Orders hexes by descending sector number. The overload for values checks that both are hexes and
 * hands them to the static overload, which needs no comparator instance and can be called
 * directly. Both sector numbers are read before any comparison, so a missing tile on either side
 * stops the sort with an error.
 */
#include "tavimore/logic/comparator/HexModelBySectorNumberComparator.h"

#include <string>

#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"

namespace tavimore::logic::comparator {

using model::board::HexModel;
using runtime::Value;

ORVIK_DEFINE_CLASS(HexModelBySectorNumberComparator, "com.veltrane.logic.comparator::HexModelBySectorNumberComparator",
                   runtime::Object, .implements<orvik::object::Comparator>())

namespace {

const HexModel& hexOf(const Value& v) {
    // A failed cast yields null instead of throwing, which lets the error below quote the
    // offending value.
    auto* hex = dynamic_cast<const HexModel*>(v.get());
    if (!hex) throw runtime::error::TypeError("not a hex model: " + v.toString());
    return *hex;
}

int32_t sectorNumberOf(const HexModel& hex) {
    // Checked before the sector is dereferenced; the index in the message tells which hex lacks
    // its tile.
    if (!hex.sector()) throw runtime::error::TypeError("hex model " + std::to_string(hex.idx()) + " has no sector tile");
    return hex.sector()->sectorNumber();
}

}  // namespace

int32_t HexModelBySectorNumberComparator::compare(const Value& a, const Value& b) const {
    // The values keep both hexes alive for the comparison.
    return compare(hexOf(a), hexOf(b));
}

int32_t HexModelBySectorNumberComparator::compare(const HexModel& a, const HexModel& b) {
    int32_t first = sectorNumberOf(a);
    int32_t second = sectorNumberOf(b);
    // The signs are swapped for descending order: sector 20 against sector 5 returns -1, so 20
    // goes first.
    if (first > second) return -1;
    return first < second ? 1 : 0;
}

bool HexModelBySectorNumberComparator::equals(const Value&) const {
    return false;
}

int32_t HexModelBySectorNumberComparator::hashCode() const {
    return 0;
}

}  // namespace tavimore::logic::comparator
