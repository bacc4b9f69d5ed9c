// Draws every battle skeleton with its art into one PNG, for review: each
// ship of each species with its engines running (the back row tinted and
// damaged as the fleet groups and the controller would show them), the
// ancients' cruiser and the galactic centre's defence, a fleet of eight in
// the placement formation, and the explosions at three moments.
//   tavimore_skeleton_sheet --atlas <Battle.atlas> --skeletons <dir> --out <png> [--time <s>] [--explosions]
// Uses SDL's offscreen video driver with Mesa's GL.
#include <dlfcn.h>
#include <link.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/displaylist/Quad.h"
#include "engine/displaylist/Sprite.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonDisplay.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/texture/Bitmap.h"
#include "engine/texture/PngCodec.h"
#include "engine/texture/TextureAtlas.h"
#include "runtime/error/Error.h"

namespace {

using engine::skeleton::SkeletonDisplay;
using engine::skeleton::SkeletonJson;

constexpr int32_t kWidth = 1280;
constexpr int32_t kHeight = 1000;

struct Sheet {
    std::string skeletons;
    const engine::texture::TextureAtlas* atlas = nullptr;
    engine::displaylist::Sprite* root = nullptr;

    std::shared_ptr<SkeletonDisplay> add(const std::string& name, double x, double y, double scale, bool mirrored,
                                         const char* animation, bool loop, double time) {
        auto display = std::make_shared<SkeletonDisplay>(
            SkeletonJson::readFile(skeletons + "/" + name + ".json", 0.5, atlas));
        display->setPosition(x, y);
        display->setScaleX(mirrored ? -scale : scale);
        display->setScaleY(scale);
        display->state().setAnimation(0, animation, loop);
        display->advanceTime(time);
        root->addChild(display);
        return display;
    }
};

// The GL driver keeps allocations in its own globals; once SDL unloads it
// the leak checker would report them. Keep every loaded library loaded.
void keepLoadedLibraries() {
    dl_iterate_phdr(
        [](struct dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && *info->dlpi_name) {
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
}

// The fleet group's tint of a ship of slot scale s (white at the front, dark blue-grey behind).
uint32_t depthTint(double s) {
    double t = s / 0.765;
    auto channel = [t](int low) { return static_cast<uint32_t>(low + (255 - low) * t); };
    return channel(2) << 16 | channel(29) << 8 | channel(48);
}

void tint(SkeletonDisplay& ship, uint32_t rgb) {
    auto* slot = ship.skeleton().findSlot("shipImage");
    slot->color.r = ((rgb >> 16) & 0xFF) / 255.0;
    slot->color.g = ((rgb >> 8) & 0xFF) / 255.0;
    slot->color.b = (rgb & 0xFF) / 255.0;
}

void damage(SkeletonDisplay& ship, int marks) {
    auto& skeleton = ship.skeleton();
    for (int i = 1; i <= 11; ++i) {
        char name[24];
        std::snprintf(name, sizeof name, "battle/damage/%02d", i);
        auto* slot = skeleton.findSlot(name);
        if (slot && i > marks) {
            slot->setAttachment(nullptr);
        }
    }
}

void drawShips(Sheet& sheet, double time) {
    const char* species[] = {"terran", "duduz", "vedeviz", "rerudo", "zidevarad", "zadur", "dazero"};
    // Ship art faces left; the defenders' side shows it mirrored. Column
    // centres of the four types.
    const double columns[] = {70, 200, 360, 520};
    for (int row = 0; row < 7; ++row) {
        double y = 50 + row * 110;
        for (int type = 0; type < 4; ++type) {
            std::string name = std::string(species[row]) + std::to_string(type + 1);
            // Front ship facing left; behind it, mirrored, a damaged ship at the back of a fleet.
            auto front = sheet.add(name, columns[type], y, 0.9, false, "engine", true, time + row * 0.13 + type * 0.29);
            damage(*front, 0);
            auto back = sheet.add(name, columns[type] + 640, y, 0.62, true, "engine", true, time + 0.5 + type * 0.17);
            tint(*back, depthTint(0.62 * 0.85));
            damage(*back, 4);
        }
    }
    auto ancient = sheet.add("ancient", 1040, 860, 0.9, true, "engine", true, time);
    damage(*ancient, 0);
    auto gcds = sheet.add("gcds", 1280, 820, 0.5, false, "engine", true, time);
    damage(*gcds, 3);

    // Eight interceptors in the placement formation, on a 512 × 240 group.
    auto placement = SkeletonJson::readFile(sheet.skeletons + "/fleetPlacement.json", 1);
    engine::skeleton::Skeleton formation(placement);
    const double gw = 512, gh = 200, gx = 0, gy = 800;
    formation.rootBone()->scaleX = gw / 200;
    formation.rootBone()->scaleY = gh / 100;
    formation.updateWorldTransform();
    for (int i = 8; i >= 1; --i) {
        auto* bone = formation.findBone("ship" + std::to_string(i));
        double s = bone->data().scaleX * 0.85;
        auto ship = sheet.add("zadur1", gx + gw / 2 + bone->worldX(), gy + gh / 2 + bone->worldY(), s, true, "engine",
                              true, time + i * 0.31);
        tint(*ship, depthTint(s));
        damage(*ship, 0);
    }

}

int run(int argc, char** argv) {
    std::string atlasPath, skeletons, out;
    double time = 0.6;
    bool explosionsOnly = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                throw runtime::error::Error("missing value after " + a);
            }
            return argv[++i];
        };
        if (a == "--atlas") {
            atlasPath = value();
        } else if (a == "--skeletons") {
            skeletons = value();
        } else if (a == "--out") {
            out = value();
        } else if (a == "--time") {
            time = std::stod(value());
        } else if (a == "--explosions") {
            explosionsOnly = true;
        } else {
            throw runtime::error::Error("unknown argument " + a);
        }
    }
    if (atlasPath.empty() || skeletons.empty() || out.empty()) {
        throw runtime::error::Error(
            "usage: tavimore_skeleton_sheet --atlas <Battle.atlas> --skeletons <dir> --out <png> [--time <s>] [--explosions]");
    }
    engine::platform::SdlPlatform::Options options;
    options.headless = true;
    options.width = kWidth;
    options.height = kHeight;
    options.frameRate = 0;
    auto platform = std::make_shared<engine::platform::SdlPlatform>(options);
    keepLoadedLibraries();
    auto root = std::make_shared<engine::displaylist::Sprite>();
    engine::core::Engine engine(platform, [root] { return root; });
    engine.stage()->setColor(0x060C1A);
    engine.start();
    platform->runOnce();
    auto atlas = engine::texture::TextureAtlas::loadFile(atlasPath);
    Sheet sheet{skeletons, atlas.get(), root.get()};

    const char* explosions[] = {"ion-cannon-explosion", "plasma-cannon-explosion", "antimatter-cannon-explosion",
                                "plasma-missiles-explosion", "explosion"};
    if (explosionsOnly) {
        // Each explosion at eight moments of its play, twice the size.
        for (int e = 0; e < 5; ++e) {
            for (int k = 0; k < 8; ++k) {
                sheet.add(explosions[e], 90 + k * 150, 100 + e * 190, 2, false, "animation", false, k * 0.12);
            }
        }
    } else {
        drawShips(sheet, time);
        for (int e = 0; e < 5; ++e) {
            for (int k = 0; k < 3; ++k) {
                sheet.add(explosions[e], 600 + k * 90, 800 + e * 40, 1, false, "animation", false, 0.05 + k * 0.15);
            }
        }
    }

    engine.render();
    engine::texture::Bitmap b;
    b.width = platform->drawableWidth();
    b.height = platform->drawableHeight();
    platform->renderer().readPixels(engine::render::PixelRect{0, 0, b.width, b.height}, b.rgba);
    for (size_t i = 3; i < b.rgba.size(); i += 4) {
        b.rgba[i] = 255;
    }
    engine::texture::PngCodec::writeFile(out, b);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const runtime::error::Error& e) {
        std::fprintf(stderr, "tavimore_skeleton_sheet: %s\n", e.message().c_str());
        return 1;
    }
}
