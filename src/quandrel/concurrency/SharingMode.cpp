#include "quandrel/concurrency/SharingMode.h"

#include "orvik/enum/EnumTable.h"
#include "runtime/ClassBuilder.h"

namespace quandrel::concurrency {

namespace {
const orvik::enum_::EnumTable<SharingMode>& table() {
    static const orvik::enum_::EnumTable<SharingMode> t{
        {"Copy", std::make_shared<SharingMode>()},
        {"Serialize", std::make_shared<SharingMode>()},
    };
    return t;
}
}  // namespace

ORVIK_DEFINE_CLASS(SharingMode, "quandrel.concurrency::SharingMode", orvik::enum_::Enum,
                   .tag("Order", {"Copy", "Serialize"}).staticInit([] { table(); }))

const std::shared_ptr<SharingMode>& SharingMode::Copy() {
    static const auto& c = table().byName("Copy");
    return c;
}
const std::shared_ptr<SharingMode>& SharingMode::Serialize() {
    static const auto& c = table().byName("Serialize");
    return c;
}

const std::vector<std::shared_ptr<SharingMode>>& SharingMode::all() { return table().all(); }

}  // namespace quandrel::concurrency
