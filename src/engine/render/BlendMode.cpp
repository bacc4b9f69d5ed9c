/*
 * Keeps one constant table that ties each blend mode to its text name and to two pairs of GPU
 * factors, one for premultiplied and one for straight alpha. Lookups by mode, by name and by
 * factors walk it from the top, so a single new row makes a mode known to all of them.
 */
#include "engine/render/BlendMode.h"

#include <string>

#include "runtime/error/ArgumentError.h"

namespace engine::render {

namespace {

struct Row {
    BlendMode mode;
    const char* name;
    BlendFactors premultiplied;
    BlendFactors straight;
};

using F = BlendFactor;

// Row positions matter: the fallback for an unknown mode takes index 2 as Normal, and the search
// by factors skips index 0. A row added near the top must keep both true.
constexpr Row kRows[] = {
    {BlendMode::Auto, "auto", {F::One, F::OneMinusSourceAlpha}, {F::SourceAlpha, F::OneMinusSourceAlpha}},
    {BlendMode::None, "none", {F::One, F::Zero}, {F::One, F::Zero}},
    {BlendMode::Normal, "normal", {F::One, F::OneMinusSourceAlpha}, {F::SourceAlpha, F::OneMinusSourceAlpha}},
    {BlendMode::Add, "add", {F::One, F::One}, {F::SourceAlpha, F::One}},
    {BlendMode::Multiply, "multiply", {F::DestinationColor, F::OneMinusSourceAlpha},
     {F::DestinationColor, F::OneMinusSourceAlpha}},
    {BlendMode::Screen, "screen", {F::One, F::OneMinusSourceColor}, {F::SourceAlpha, F::One}},
    {BlendMode::Erase, "erase", {F::Zero, F::OneMinusSourceAlpha}, {F::Zero, F::OneMinusSourceAlpha}},
};

const Row& row(BlendMode mode) noexcept {
    for (const Row& r : kRows) {
        if (r.mode == mode) {
            return r;
        }
    }
    return kRows[2];
}

}  // namespace

const char* blendModeName(BlendMode mode) noexcept {
    return row(mode).name;
}

// The match is exact and case-sensitive, so "Add" throws.
BlendMode blendModeFromName(std::string_view name) {
    for (const Row& r : kRows) {
        if (name == r.name) {
            return r.mode;
        }
    }
    throw runtime::error::ArgumentError("invalid blend mode: " + std::string(name));
}

// Add, for example, gives One and One for premultiplied colours but SourceAlpha and One for
// straight ones, whose colour has yet to be scaled by its alpha.
BlendFactors blendFactors(BlendMode mode, bool premultipliedAlpha) noexcept {
    const Row& r = row(mode);
    return premultipliedAlpha ? r.premultiplied : r.straight;
}

// `mode` is left untouched when no row matches.
bool blendModeOfFactors(const BlendFactors& factors, BlendMode& mode) noexcept {
    // From "none" on: "auto" shares the factors of "normal".
    for (size_t i = 1; i < std::size(kRows); ++i) {
        if (kRows[i].premultiplied == factors) {
            mode = kRows[i].mode;
            return true;
        }
    }
    return false;
}

const char* blendFactorName(BlendFactor factor) noexcept {
    switch (factor) {
        case F::Zero: return "zero";
        case F::One: return "one";
        case F::SourceColor: return "sourceColor";
        case F::OneMinusSourceColor: return "oneMinusSourceColor";
        case F::SourceAlpha: return "sourceAlpha";
        case F::OneMinusSourceAlpha: return "oneMinusSourceAlpha";
        case F::DestinationColor: return "destinationColor";
        case F::OneMinusDestinationColor: return "oneMinusDestinationColor";
        case F::DestinationAlpha: return "destinationAlpha";
        case F::OneMinusDestinationAlpha: return "oneMinusDestinationAlpha";
    }
    return "?";
}

}  // namespace engine::render
