#pragma once

#include <string>

namespace engine::skeleton {

// What a slot shows: a textured rectangle (region), a textured triangle mesh
// or an outline that is never drawn (bounding box). Attachments belong to the
// skeleton data and are shared, immutable, by every skeleton made from it.
class Attachment {
public:
    enum class Kind { Region, Mesh, BoundingBox };

    Attachment(std::string name, Kind kind) : _name(std::move(name)), _kind(kind) {}
    virtual ~Attachment() = default;
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

    const std::string& name() const noexcept { return _name; }
    Kind kind() const noexcept { return _kind; }

private:
    std::string _name;
    Kind _kind;
};

}  // namespace engine::skeleton
