#pragma once

#include <string>
#include <vector>

namespace engine::render {

// A GPU program in GLSL ES 1.00. Its attributes are bound, in the order
// given, to the attributes of the vertex layout it is drawn with. Uniforms
// the engine fills when the program declares them: "uMvp" (mat4, the
// model-view-projection matrix), "uAlpha" (vec4, a colour factor, (a, a, a, a)
// for an alpha a) and "uTexture" (sampler2D, texture unit 0).
struct ProgramSource {
    std::string vertexShader;
    std::string fragmentShader;
    std::vector<std::string> attributes{"aPosition", "aColor", "aTexCoords"};

    // Two layers of one texture page in one pass, for VertexLayout::twoLayers
    // with the same attribute names: the upper layer "over" the lower one,
    // both premultiplied and each times its alpha, as drawing them in turn
    // with the normal blend would give but for one rounding instead of two.
    static ProgramSource twoLayers(const std::string& lowerCoords, const std::string& upperCoords);
};

}  // namespace engine::render
