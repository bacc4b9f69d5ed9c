#pragma once

#include <string>
#include <vector>

#include "engine/skeleton/Attachment.h"
#include "runtime/geom/Matrix.h"

namespace engine::skeleton {

// A closed outline in the bone's space, never drawn: hit areas and layout
// boxes (the fleet placement's "bounds").
class BoundingBoxAttachment : public Attachment {
public:
    // x0, y0, x1, y1, … (at least three points).
    BoundingBoxAttachment(std::string name, std::vector<double> vertices)
        : Attachment(std::move(name), Kind::BoundingBox), _vertices(std::move(vertices)) {}

    const std::vector<double>& vertices() const noexcept { return _vertices; }

    // Appends the points through a bone's world transformation: x0, y0, …
    void computeWorldVertices(const runtime::geom::Matrix& w, std::vector<double>& out) const {
        for (size_t i = 0; i + 1 < _vertices.size(); i += 2) {
            out.push_back(w.transformX(_vertices[i], _vertices[i + 1]));
            out.push_back(w.transformY(_vertices[i], _vertices[i + 1]));
        }
    }

private:
    std::vector<double> _vertices;
};

}  // namespace engine::skeleton
