/*
 * Cleans and checks texts byte by byte, with ASCII ranges that do not depend on the locale.
 */
#include "tavimore/server/service/Text.h"

namespace tavimore::server::service {

std::string Text::clean(std::string_view text, size_t most) {
    std::string out;
    // Unsigned, so bytes of multi-byte characters stay above 0x20 and are kept.
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f) continue;
        out.push_back(static_cast<char>(c));
    }
    const size_t first = out.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    out = out.substr(first, out.find_last_not_of(' ') - first + 1);
    if (out.size() > most) {
        // With `most` 500 and a three-byte character at 499 to 501, byte 500 is a continuation
        // byte, so the cut moves back to 499 and the whole character goes.
        size_t cut = most;
        // Never cut inside a character: continuation bytes are 10xxxxxx.
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
        out.resize(cut);
    }
    return out;
}

bool Text::isUserName(std::string_view text) {
    if (text.size() < 3 || text.size() > 32) return false;
    for (char c : text) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

bool Text::isIdentifier(std::string_view text) {
    if (text.empty() || text.size() > 64) return false;
    for (char c : text) {
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    }
    return true;
}

}  // namespace tavimore::server::service
