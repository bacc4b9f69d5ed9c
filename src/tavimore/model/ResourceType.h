#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/ArrayList.h"
#include "orvik/enum/Enum.h"

namespace tavimore::model {

// The three resources. The index selects the resource's entry in every
// per-resource array of the model.
class ResourceType : public orvik::enum_::Enum {
    ORVIK_CLASS(ResourceType)
public:
    ResourceType() = default;
    ResourceType(std::string name, uint32_t color) : name(std::move(name)), color(color) {}

    static const std::shared_ptr<ResourceType>& Money();
    static const std::shared_ptr<ResourceType>& Science();
    static const std::shared_ptr<ResourceType>& Materials();
    static const std::vector<std::shared_ptr<ResourceType>>& all();
    // The three constants in index order as one list, built on the first
    // call; every call gives that same list. It is shared by every caller on
    // both threads, so it is read-only: copy it to change it.
    static const std::shared_ptr<const orvik::collection::ArrayList>& allResourceTypes();

    // The lower-case word: the key of the resource's text and part of its picture names.
    const std::string name;
    // 24-bit RGB colour of the resource's texts.
    const uint32_t color = 0;
};

}  // namespace tavimore::model
