#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "support/ScratchFolder.h"
#include "engine/assets/AssetStore.h"

namespace displaytest {

// The sample pages (tests/tavimore/display/components/html/pages) copied
// into the "html" folder of a fresh storage folder of the running test,
// removed with the object.
class SamplePages {
public:
    SamplePages() {
        _base = tavimore::test::ScratchFolder::fresh("tavimore-pages");
        std::filesystem::create_directories(_base / "storage");
        std::filesystem::copy(std::string(TAVIMORE_TESTS_DIR) + "/tavimore/display/components/html/pages",
                              html(), std::filesystem::copy_options::recursive);
    }
    ~SamplePages() {
        std::error_code ec;
        std::filesystem::remove_all(_base, ec);
    }
    SamplePages(const SamplePages&) = delete;
    SamplePages& operator=(const SamplePages&) = delete;

    // Beside the storage folder (outside "html").
    const std::filesystem::path& base() const noexcept { return _base; }
    std::filesystem::path storage() const { return _base / "storage"; }
    std::filesystem::path html() const { return _base / "storage" / "html"; }
    void write(const std::filesystem::path& file, const std::string& text) const {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    std::filesystem::path _base;
};

// An asset store with the built page fonts of a scale (1 or 2).
inline std::shared_ptr<engine::assets::AssetStore> pageFontAssets(int scale = 1) {
    auto assets = std::make_shared<engine::assets::AssetStore>();
    assets->loadScaleFolder(std::string(TAVIMORE_BUILT_ASSETS_DIR) + "/pages/" + std::to_string(scale) + "x");
    return assets;
}

}  // namespace displaytest
