#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tavimore::display::components::html {

// The one folder a web view reads from: its pages, style sheets and images
// (the application's "html" folder in the storage folder). Every address is
// resolved here and refused when it leaves the folder, so neither a page nor
// a caller can make the view read anything else:
// - a page's reference (a link, an image, a style sheet) is relative to the
//   page's own file, or a "file:" address; an absolute path, a "file:" path
//   outside the folder, any other scheme ("http:", "javascript:", "data:"),
//   a bad percent escape or a NUL byte is refused;
// - ".." may climb only within the folder, and the resolved path is followed
//   through symbolic links before it is checked, so a link that points out
//   of the folder is refused too;
// - the query ("?…") is dropped and the fragment ("#…") kept apart.
// Reading takes regular files only, up to a size limit, so a FIFO or a
// device never blocks the view and a huge file never fills the memory.
class HtmlFolder {
public:
    // A resolved reference: the file (absolute, symbolic links followed) and
    // the fragment after "#" (empty without one).
    struct Target {
        std::filesystem::path file;
        std::string fragment;
    };
    enum class Fault { None, Missing, NotAFile, TooLarge, Unreadable };

    // The folder need not exist yet.
    explicit HtmlFolder(std::filesystem::path root);

    // The folder, absolute, with symbolic links followed.
    const std::filesystem::path& root() const noexcept { return _root; }

    // An address as the viewer loads a page: "file://" followed directly by
    // the native path. None for another form or a file outside the folder.
    std::optional<Target> resolveAddress(std::string_view address) const;
    // A reference written in the page `page` (a file of the folder). An empty
    // reference or a bare fragment names the page itself.
    std::optional<Target> resolveReference(std::string_view reference, const std::filesystem::path& page) const;
    // Whether a path lies inside the folder once its links are followed.
    bool contains(const std::filesystem::path& path) const;
    // A file's name relative to the folder ("manual/ships.html"), for messages;
    // the path as it is when it lies outside.
    std::string displayName(const std::filesystem::path& file) const;

    // Reads a file of the folder whole into `out`; what went wrong otherwise.
    Fault read(const std::filesystem::path& file, std::size_t maxBytes, std::string& out) const;

private:
    std::optional<Target> checked(std::filesystem::path path, std::string fragment) const;
    std::filesystem::path _root;
};

}  // namespace tavimore::display::components::html
