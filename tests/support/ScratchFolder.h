#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace tavimore::test {

// A fresh folder of the test's own, made for this run under the system's
// temporary folder (TMPDIR) with a name no other run can take (mkdtemp), and
// removed with everything in it when the test is done. A test that writes
// files writes them here, never under a fixed path: a fixed name collides
// between two users, two checkouts or parallel runs (process ids repeat
// across containers that share /tmp).
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& prefix = "tavimore-test",
                           const std::filesystem::path& base = std::filesystem::temp_directory_path())
        : _path(fresh(prefix, base)) {}
    // A fresh folder that the caller removes.
    static std::filesystem::path fresh(const std::string& prefix = "tavimore-test",
                                       const std::filesystem::path& base = std::filesystem::temp_directory_path()) {
        std::string pattern = (base / (prefix + "-XXXXXX")).string();
        if (!::mkdtemp(pattern.data())) {
            throw std::runtime_error("cannot make a scratch folder " + pattern);
        }
        return pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!_path.empty()) std::filesystem::remove_all(_path, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const noexcept { return _path; }
    std::string string() const { return _path.string(); }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

}  // namespace tavimore::test
