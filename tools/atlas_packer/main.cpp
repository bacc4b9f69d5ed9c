// tavimore_atlas_packer: packs PNG images into one atlas page with its descriptor.
//
//   tavimore_atlas_packer --name UI --scale 2 --out <dir> [--max-size 4096]
//                         [--sheets <dir>] [--list <file>] <input>...
//
// An input is a folder (every PNG below it, named by its path relative to
// the folder without ".png": "ui/dot") or a sheet descriptor (".atlas", whose
// regions are taken as images under their names); `--sheets` adds every
// sheet descriptor of a folder, `--list` the images a list file names, one
// "<name> <png file>" a line (the build's rendered art: exactly the images
// of the sources that exist, whatever else a work folder still holds).
// Writes <dir>/<name>.atlas and <dir>/<name>.png. With `--keep-if-current`
// a page newer than every input (and than this program) is kept and only
// touched, so that the build repacks an atlas only when one of its images
// changed.
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/AtlasPacker.h"
#include "engine/texture/PngCodec.h"
#include "engine/texture/TextureAtlas.h"
#include "runtime/error/Error.h"

namespace fs = std::filesystem;
using engine::assets::AtlasPacker;

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw runtime::error::Error("cannot read " + path);
    }
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void addFolder(const fs::path& folder, std::vector<AtlasPacker::Item>& items) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".png") {
            continue;
        }
        std::string name = fs::relative(entry.path(), folder).replace_extension().generic_string();
        items.push_back({name, engine::texture::PngCodec::readFile(entry.path().string())});
    }
}

void addList(const std::string& listFile, std::vector<AtlasPacker::Item>& items) {
    std::istringstream lines(readFile(listFile));
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (line.empty()) {
            continue;
        }
        const size_t blank = line.find(' ');
        if (blank == std::string::npos || blank == 0 || blank + 1 == line.size()) {
            throw runtime::error::Error(listFile + " line " + std::to_string(number) + ": expected <name> <png file>");
        }
        items.push_back({line.substr(0, blank), engine::texture::PngCodec::readFile(line.substr(blank + 1))});
    }
}

// The newest modification time among the packer's inputs and itself.
fs::file_time_type newestInput(const std::vector<std::string>& lists, const std::vector<std::string>& inputs) {
    auto newest = fs::last_write_time("/proc/self/exe");
    auto see = [&](const fs::path& p) { newest = std::max(newest, fs::last_write_time(p)); };
    for (const std::string& list : lists) {
        see(list);
        std::istringstream lines(readFile(list));
        for (std::string line; std::getline(lines, line);) {
            if (const size_t blank = line.find(' '); blank != std::string::npos) see(line.substr(blank + 1));
        }
    }
    for (const std::string& input : inputs) {
        if (fs::is_directory(input)) {
            for (const auto& entry : fs::recursive_directory_iterator(input)) see(entry.path());
        } else {
            see(input);
            see(fs::path(input).replace_extension(".png"));
        }
    }
    return newest;
}

void addSheet(const fs::path& descriptor, std::vector<AtlasPacker::Item>& items) {
    auto d = engine::texture::TextureAtlas::parseDescriptor(readFile(descriptor.string()), descriptor.string());
    auto page = engine::texture::PngCodec::readFile((descriptor.parent_path() / d.page).string());
    for (auto& item : AtlasPacker::itemsOfSheet(d, page)) {
        items.push_back(std::move(item));
    }
}

int run(int argc, char** argv) {
    std::string name, out;
    double scale = 1;
    AtlasPacker::Options options;
    std::vector<std::string> inputs;
    std::vector<std::string> lists;
    bool keepIfCurrent = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                throw runtime::error::Error("missing value after " + a);
            }
            return argv[++i];
        };
        if (a == "--name") {
            name = value();
        } else if (a == "--scale") {
            scale = std::stod(value());
        } else if (a == "--out") {
            out = value();
        } else if (a == "--max-size") {
            options.maxSize = std::stoi(value());
        } else if (a == "--keep-if-current") {
            keepIfCurrent = true;
        } else if (a == "--list") {
            lists.push_back(value());
        } else if (a == "--sheets") {
            std::string dir = value();
            std::vector<std::string> sheets;
            if (fs::is_directory(dir)) {
                for (const auto& entry : fs::directory_iterator(dir)) {
                    if (entry.path().extension() == ".atlas") {
                        sheets.push_back(entry.path().string());
                    }
                }
            }
            // Any order packs the same page; a fixed one keeps the errors the same.
            for (size_t x = 1; x < sheets.size(); ++x) {
                for (size_t y = x; y > 0 && sheets[y] < sheets[y - 1]; --y) {
                    std::swap(sheets[y], sheets[y - 1]);
                }
            }
            inputs.insert(inputs.end(), sheets.begin(), sheets.end());
        } else {
            inputs.push_back(a);
        }
    }
    if (name.empty() || out.empty() || (inputs.empty() && lists.empty())) {
        throw runtime::error::Error("usage: tavimore_atlas_packer --name <atlas> --scale <s> --out <dir> <input>...");
    }
    const fs::path pagePath = fs::path(out) / (name + ".png");
    const fs::path descriptorPath = fs::path(out) / (name + ".atlas");
    if (keepIfCurrent && fs::exists(pagePath) && fs::exists(descriptorPath) &&
        newestInput(lists, inputs) < std::min(fs::last_write_time(pagePath), fs::last_write_time(descriptorPath))) {
        const auto now = fs::file_time_type::clock::now();
        fs::last_write_time(pagePath, now);
        fs::last_write_time(descriptorPath, now);
        return 0;
    }
    std::vector<AtlasPacker::Item> items;
    for (const std::string& list : lists) {
        addList(list, items);
    }
    for (const std::string& input : inputs) {
        if (fs::is_directory(input)) {
            addFolder(input, items);
        } else if (fs::path(input).extension() == ".atlas") {
            addSheet(input, items);
        } else {
            throw runtime::error::Error("not a folder or a sheet descriptor: " + input);
        }
    }
    AtlasPacker::Result result = AtlasPacker::pack(std::move(items), options, name + ".png", scale);
    fs::create_directories(out);
    engine::texture::PngCodec::writeFile(pagePath.string(), result.page);
    std::ofstream(descriptorPath.string(), std::ios::binary) << engine::texture::TextureAtlas::writeDescriptor(result.descriptor);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tavimore_atlas_packer: %s\n", e.what());
        return 1;
    }
}
