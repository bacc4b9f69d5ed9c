/*
 * Builds a one-line text form of a stencil state. Two overloads of one helper turn the comparison
 * and the action enums into fixed words, and toString joins these with the numbers. A disabled
 * state gives "off" whatever its other fields hold.
 */
#include "engine/render/StencilState.h"

namespace engine::render {

namespace {

const char* name(StencilFunction f) {
    switch (f) {
        case StencilFunction::Always: return "always";
        case StencilFunction::Never: return "never";
        case StencilFunction::Equal: return "equal";
        case StencilFunction::NotEqual: return "notEqual";
        case StencilFunction::Less: return "less";
        case StencilFunction::LessEqual: return "lessEqual";
        case StencilFunction::Greater: return "greater";
        case StencilFunction::GreaterEqual: return "greaterEqual";
    }
    // Reached only by a value that matches no enumerator, for instance one cast from an integer.
    return "?";
}

const char* name(StencilAction a) {
    switch (a) {
        case StencilAction::Keep: return "keep";
        case StencilAction::Zero: return "zero";
        case StencilAction::Replace: return "replace";
        case StencilAction::IncrementSaturate: return "incrementSaturate";
        case StencilAction::DecrementSaturate: return "decrementSaturate";
        case StencilAction::Invert: return "invert";
        case StencilAction::IncrementWrap: return "incrementWrap";
        case StencilAction::DecrementWrap: return "decrementWrap";
    }
    return "?";
}

}  // namespace

std::string StencilState::toString() const {
    if (!enabled) {
        return "off";
    }
    // to_string promotes the uint8_t to int, so a reference of 65 prints as "65" and not as a
    // letter.
    std::string s = std::string(name(function)) + " ref=" + std::to_string(reference) +
                    " pass=" + name(pass) + " fail=" + name(fail);
    // Both masks appear as soon as one differs from 0xFF, in decimal: a readMask of 0x0F alone
    // adds " masks=15/255".
    if (readMask != 0xFF || writeMask != 0xFF) {
        s += " masks=" + std::to_string(readMask) + "/" + std::to_string(writeMask);
    }
    return s;
}

}  // namespace engine::render
