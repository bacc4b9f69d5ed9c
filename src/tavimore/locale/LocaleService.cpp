/*
 * Turns bundle files into nested maps and answers lookups from them. loadBundle builds the path,
 * reads the file and hands its text to addBundleText, which parses it and merges the entries under
 * locale and bundle. getString goes through find, which tries the locales of the chain in order,
 * and fills placeholders with substitute. Loading does not look at the chain, so a bundle of a
 * locale outside it is stored but not found by the lookups.
 */
#include "tavimore/locale/LocaleService.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/ClassBuilder.h"
#include "runtime/Trace.h"

namespace tavimore::locale {

ORVIK_DEFINE_CLASS(LocaleService, "com.veltrane.locale::LocaleService", runtime::Object)

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimBlanks(std::string_view s) {
    size_t begin = 0;
    size_t end = s.size();
    while (begin < end && isBlank(s[begin])) ++begin;
    while (end > begin && isBlank(s[end - 1])) --end;
    return s.substr(begin, end - begin);
}

// One pass, with no escape for the backslash: of two backslashes and an n, the first stays and the
// second makes the line break.
std::string convertBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// Reads a whole regular file; false when it is missing, not a file or unreadable.
bool readFile(const std::string& path, std::string& out) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec) || ec) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // An empty file sets only the failbit of buffer, which is not checked, so it counts as read
    // and gives an empty text.
    if (in.bad()) return false;
    out = std::move(buffer).str();
    return true;
}

}  // namespace

LocaleService::LocaleService(std::string assetFolder, std::vector<std::string> localeChain)
    : _assetFolder(std::move(assetFolder)), _localeChain(std::move(localeChain)) {}

std::string LocaleService::bundlePath(std::string_view locale, std::string_view bundle) const {
    std::string path = _assetFolder;
    if (!path.empty() && path.back() != '/') path.push_back('/');
    path.append("locale/").append(locale).append("/").append(bundle).append(".txt");
    return path;
}

bool LocaleService::loadBundle(const std::string& locale, const std::string& bundle, bool convertLineBreaks) {
    const std::string path = bundlePath(locale, bundle);
    std::string text;
    if (!readFile(path, text)) {
        runtime::Trace::line("locale bundle \"" + bundle + "\" of " + locale + " could not be read: " + path);
        return false;
    }
    // The count of skipped lines is dropped: a file with malformed lines still counts as loaded.
    addBundleText(locale, bundle, text, convertLineBreaks, path);
    return true;
}

bool LocaleService::loadBundles(const std::string& locale, const std::vector<std::string>& bundles,
                                bool convertLineBreaks) {
    bool all = true;
    for (const std::string& bundle : bundles) {
        if (!loadBundle(locale, bundle, convertLineBreaks)) all = false;
    }
    return all;
}

int LocaleService::addBundleText(const std::string& locale, const std::string& bundle, std::string_view text,
                                 bool convertLineBreaks, std::string_view sourceName) {
    // A byte-order mark is no part of the first key.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    const std::string source = sourceName.empty() ? locale + "/" + bundle : std::string(sourceName);

    // Gathered first, so a bundle is added whole.
    std::vector<std::pair<std::string, std::string>> entries;
    int skipped = 0;
    size_t lineNumber = 0;
    size_t pos = 0;
    // The last line needs no newline: for "A=1" end is 3 and pos becomes 4, which ends the loop.
    // After a final newline one more, empty line is read and passed over.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        std::string_view content = trimBlanks(line);
        if (content.empty() || content.front() == '#') continue;
        size_t equals = line.find('=');
        // A line without "=" and one with nothing before it both get an empty key, so one test
        // catches both; past it, equals is a real position.
        std::string_view key = equals == std::string_view::npos ? std::string_view{} : trimBlanks(line.substr(0, equals));
        if (key.empty()) {
            ++skipped;
            runtime::Trace::line(source + ":" + std::to_string(lineNumber) + ": locale line skipped, not KEY=text: " +
                                 std::string(line));
            continue;
        }
        std::string_view value = line.substr(equals + 1);
        entries.emplace_back(std::string(key), convertLineBreaks ? convertBreaks(value) : std::string(value));
    }

    // Found or created, so a second load merges into the bundle: new keys are added, known ones
    // take the new text and the rest stay.
    auto localeIt = _bundles.find(locale);
    if (localeIt == _bundles.end()) localeIt = _bundles.emplace(locale, std::map<std::string, Texts, std::less<>>{}).first;
    auto bundleIt = localeIt->second.find(bundle);
    if (bundleIt == localeIt->second.end()) bundleIt = localeIt->second.emplace(bundle, Texts{}).first;
    for (auto& [key, value] : entries) bundleIt->second.insert_or_assign(std::move(key), std::move(value));
    return skipped;
}

// An empty text still counts as found: with "KEY=" in the first locale, a later locale's text is
// not used. The pointer leads into the map, whose entries are not moved by later insertions.
const std::string* LocaleService::find(std::string_view bundle, std::string_view key) const {
    for (const std::string& locale : _localeChain) {
        auto localeIt = _bundles.find(locale);
        if (localeIt == _bundles.end()) continue;
        auto bundleIt = localeIt->second.find(bundle);
        if (bundleIt == localeIt->second.end()) continue;
        auto textIt = bundleIt->second.find(key);
        if (textIt != bundleIt->second.end()) return &textIt->second;
    }
    return nullptr;
}

bool LocaleService::hasString(std::string_view bundle, std::string_view key) const {
    return find(bundle, key) != nullptr;
}

std::string LocaleService::getString(std::string_view bundle, std::string_view key,
                                     const std::vector<runtime::Value>& parameters) const {
    const std::string* text = find(bundle, key);
    if (!text) return {};
    return parameters.empty() ? *text : substitute(*text, parameters);
}

std::string LocaleService::substitute(std::string_view text, const std::vector<runtime::Value>& values) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '{') {
            // "{" digits "}" without leading zeros, naming a given value.
            size_t j = i + 1;
            size_t index = 0;
            // A 0 may only stand alone: "{0}" passes, "{01}" does not.
            bool valid = j < text.size() && text[j] >= '0' && text[j] <= '9' && !(text[j] == '0' && j + 1 < text.size() && text[j + 1] != '}');
            while (valid && j < text.size() && text[j] >= '0' && text[j] <= '9') {
                index = index * 10 + static_cast<size_t>(text[j] - '0');
                // Checked at each digit, so the number stops growing before it can overflow: with
                // 3 values, "{12}" fails at its second digit, when index is 12.
                if (index >= values.size()) valid = false;
                ++j;
            }
            if (valid && j < text.size() && text[j] == '}') {
                out += values[index].toString();
                i = j + 1;
                continue;
            }
        }
        // Also reached by a "{" that names no value: only the brace is copied and the scan goes on
        // right behind it, so in "{{0}" the second brace still starts a placeholder.
        out.push_back(text[i]);
        ++i;
    }
    return out;
}

}  // namespace tavimore::locale
