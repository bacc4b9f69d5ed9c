/*
 * Turns the addresses and references a page can hold into absolute paths inside one folder, and
 * reads files from disk. resolveAddress() and resolveReference() only parse their text; both end
 * in checked(), which normalises the path, tests it with contains() and hands back the followed
 * path. Both sides of that test go through followed(), so the stored root and a candidate path are
 * compared in the same form. Parsing failures and paths outside the folder come back as an empty
 * optional, while read() reports its own faults.
 */
#include "tavimore/display/components/html/HtmlFolder.h"

#include <cctype>
#include <fstream>
#include <system_error>

namespace tavimore::display::components::html {

namespace fs = std::filesystem;

namespace {

// Gives -1 for anything but a hex digit, which percentDecoded() takes as a broken escape.
int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// "%20" and the like decoded; none for a broken escape or a NUL byte.
std::optional<std::string> percentDecoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '%') {
            // A digit beyond the end of the text counts as a bad one, so "%4" at the very end is
            // refused. "%41" gives 4 * 16 + 1 = 65, the letter "A".
            int high = i + 1 < text.size() ? hexValue(text[i + 1]) : -1;
            int low = i + 2 < text.size() ? hexValue(text[i + 2]) : -1;
            if (high < 0 || low < 0) {
                return std::nullopt;
            }
            c = static_cast<char>(high * 16 + low);
            i += 2;
        }
        // Tested after decoding, so a raw NUL and "%00" are both caught.
        if (c == '\0') {
            return std::nullopt;
        }
        out.push_back(c);
    }
    return out;
}

// The length of a leading "scheme:" (letters, digits, + - . after a first letter), or 0.
size_t schemeLength(std::string_view text) {
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0]))) {
        return 0;
    }
    // The count includes the colon: "file:/x" gives 5. In "a/b:c" the slash ends the search with
    // 0, so a colon later in a relative path makes no scheme.
    for (size_t i = 1; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == ':') {
            return i + 1;
        }
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') {
            return 0;
        }
    }
    return 0;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

std::string_view trimmed(std::string_view text) {
    const char* blanks = " \t\r\n\f";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// weakly_canonical() follows links in the part of the path that exists and only normalises the
// rest, so a file that is not there yet still gets a comparable path. When it fails, the path is
// normalised as text alone.
fs::path followed(const fs::path& path) {
    std::error_code ec;
    fs::path out = fs::weakly_canonical(path, ec);
    return ec ? path.lexically_normal() : out;
}

}  // namespace

HtmlFolder::HtmlFolder(fs::path root) {
    std::error_code ec;
    fs::path absolute = fs::absolute(root, ec);
    // Kept in followed form because contains() compares it with followed paths, element by
    // element.
    _root = followed(ec ? root : absolute);
    // "a/b/" and "a/b" name the same folder.
    if (!_root.has_filename() && _root.has_parent_path() && _root != _root.root_path()) {
        _root = _root.parent_path();
    }
}

// Compares whole path elements rather than characters, so with the root "/a/html" the path
// "/a/html2/x" is outside although the text begins alike.
bool HtmlFolder::contains(const fs::path& path) const {
    fs::path real = followed(path);
    auto r = _root.begin();
    auto p = real.begin();
    for (; r != _root.end(); ++r, ++p) {
        // The end test must come first: a path shorter than the root has no element left to
        // compare.
        if (p == real.end() || *p != *r) {
            return false;
        }
    }
    // The folder itself is no file of it.
    return p != real.end() && !p->empty();
}

std::optional<HtmlFolder::Target> HtmlFolder::checked(fs::path path, std::string fragment) const {
    if (!path.is_absolute()) {
        return std::nullopt;
    }
    // ".." is taken out as text before links are followed, so "x/../y" means "y" even where "x" is
    // a link.
    path = path.lexically_normal();
    if (!contains(path)) {
        return std::nullopt;
    }
    // The caller gets the followed path, the form that contains() judged, and not the one that was
    // written.
    return Target{followed(path), std::move(fragment)};
}

std::optional<HtmlFolder::Target> HtmlFolder::resolveAddress(std::string_view address) const {
    constexpr std::string_view kFile = "file://";
    if (address.size() <= kFile.size() || !equalsIgnoringCase(address.substr(0, kFile.size()), kFile)) {
        return std::nullopt;
    }
    // The viewer writes the native path without escaping it: take it as it is.
    std::string_view path = address.substr(kFile.size());
    if (path.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    return checked(fs::path(std::string(path)), "");
}

std::optional<HtmlFolder::Target> HtmlFolder::resolveReference(std::string_view reference,
                                                               const fs::path& page) const {
    std::string_view ref = trimmed(reference);
    std::string fragment;
    // The fragment is cut before the query, so a "?" after the "#" stays in the fragment:
    // "a.html?x#y?z" leaves "a.html" and "y?z". Both cuts come before decoding, which lets "%23"
    // and "%3F" stand for those characters in a file name.
    if (size_t hash = ref.find('#'); hash != std::string_view::npos) {
        fragment = std::string(ref.substr(hash + 1));
        ref = ref.substr(0, hash);
    }
    if (size_t query = ref.find('?'); query != std::string_view::npos) {
        ref = ref.substr(0, query);
    }
    if (ref.empty()) {
        return checked(page, std::move(fragment));
    }
    if (size_t scheme = schemeLength(ref); scheme > 0) {
        if (!equalsIgnoringCase(ref.substr(0, scheme), "file:")) {
            return std::nullopt;
        }
        ref = ref.substr(scheme);
        // "file:///x" and "file:/x" alike; a host other than the empty one is refused.
        if (ref.substr(0, 2) == "//") {
            ref = ref.substr(2);
            if (ref.empty() || ref[0] != '/') {
                return std::nullopt;
            }
        }
        if (ref.empty() || ref[0] != '/') {
            return std::nullopt;
        }
        std::optional<std::string> decoded = percentDecoded(ref);
        if (!decoded) {
            return std::nullopt;
        }
        return checked(fs::path(*decoded), std::move(fragment));
    }
    std::optional<std::string> decoded = percentDecoded(ref);
    // The slash is looked for after decoding, so a reference beginning with "%2F" is refused as
    // absolute as well.
    if (!decoded || decoded->empty() || (*decoded)[0] == '/') {
        return std::nullopt;
    }
    // Any ".." is still in the joined path here; checked() resolves it and then decides whether
    // the result is inside.
    return checked(page.parent_path() / fs::path(*decoded), std::move(fragment));
}

std::string HtmlFolder::displayName(const fs::path& file) const {
    // Past this test the followed file is below the root, so the relative name cannot begin with
    // "..".
    if (!contains(file)) {
        return file.generic_string();
    }
    return followed(file).lexically_relative(_root).generic_string();
}

// Works on the path as given and does not call contains(); a Target from the resolve methods has
// already passed that test.
HtmlFolder::Fault HtmlFolder::read(const fs::path& file, std::size_t maxBytes, std::string& out) const {
    // Cleared first, so `out` is empty after every fault.
    out.clear();
    std::error_code ec;
    fs::file_status status = fs::status(file, ec);
    if (ec || !fs::exists(status)) {
        return Fault::Missing;
    }
    // The type is tested before the file is opened, since opening a FIFO can block. status()
    // follows links, so a link to a regular file passes.
    if (!fs::is_regular_file(status)) {
        return Fault::NotAFile;
    }
    std::uintmax_t size = fs::file_size(file, ec);
    if (ec) {
        return Fault::Unreadable;
    }
    // Compared before any memory is taken; a file of exactly maxBytes is still read.
    if (size > maxBytes) {
        return Fault::TooLarge;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return Fault::Unreadable;
    }
    out.resize(static_cast<size_t>(size));
    in.read(out.data(), static_cast<std::streamsize>(size));
    // A file that shrank after its size was taken comes up short and counts as unreadable. An
    // empty file reads 0 of 0 bytes and is no fault.
    if (in.gcount() != static_cast<std::streamsize>(size)) {
        out.clear();
        return Fault::Unreadable;
    }
    return Fault::None;
}

}  // namespace tavimore::display::components::html
