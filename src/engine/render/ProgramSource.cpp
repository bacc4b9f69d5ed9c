/*
 * Builds the GLSL that draws two layers of one texture in a single pass, with the caller's two
 * coordinate names pasted in as vertex attributes.
 */
#include "engine/render/ProgramSource.h"

namespace engine::render {

ProgramSource ProgramSource::twoLayers(const std::string& lowerCoords, const std::string& upperCoords) {
    ProgramSource s;
    s.vertexShader = "attribute vec2 aPosition;\nattribute vec2 aAlphas;\nattribute vec2 " + lowerCoords +
                     ";\nattribute vec2 " + upperCoords +
                     ";\n"
                     "uniform mat4 uMvp;\nvarying vec2 vAlphas;\n"
                     "varying vec2 vLowerCoords;\nvarying vec2 vUpperCoords;\n"
                     "void main() {\n  gl_Position = uMvp * vec4(aPosition, 0.0, 1.0);\n"
                     "  vAlphas = aAlphas;\n  vLowerCoords = " +
                     lowerCoords + ";\n  vUpperCoords = " + upperCoords + ";\n}\n";
    // Each alpha scales all four channels, so the colours stay premultiplied. An upper pixel whose
    // alpha ends up 0.25 lets 0.75 of the lower one through.
    s.fragmentShader =
        "#ifdef GL_FRAGMENT_PRECISION_HIGH\nprecision highp float;\n#else\nprecision mediump float;\n#endif\n"
        "varying vec2 vAlphas;\nvarying vec2 vLowerCoords;\nvarying vec2 vUpperCoords;\n"
        "uniform sampler2D uTexture;\n"
        "void main() {\n  vec4 lower = texture2D(uTexture, vLowerCoords) * vAlphas.x;\n"
        "  vec4 upper = texture2D(uTexture, vUpperCoords) * vAlphas.y;\n"
        "  gl_FragColor = upper + lower * (1.0 - upper.a);\n}\n";
    // Same order as the vertex layout's attributes, because binding goes by position in this list.
    s.attributes = {"aPosition", "aAlphas", lowerCoords, upperCoords};
    return s;
}

}  // namespace engine::render
