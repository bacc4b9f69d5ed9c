/*
 * Builds two scenes of finished cards from the game's art and compares one capture of each scene
 * with a stored reference image. Both tests follow the same path: open a pixel scene, skip when it
 * is unavailable, load the textures, configure the components, add them to the scene root, then
 * capture. The component constructors receive the asset store by reference, so it is held in a
 * local for the whole test. Positions, order of adding and texts all end up in the picture, so
 * changing one of them calls for a new reference image.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/support/PixelTestSupport.h"
#include "tavimore/display/components/GameFinishedLargeAvatarDisplay.h"
#include "tavimore/display/components/GameFinishedSmallAvatarDisplay.h"
#include "tavimore/display/components/GenericDataDisplay.h"
#include "tavimore/display/components/GlowFrameAmbassadorButton.h"
#include "tavimore/display/components/NewRoundAvatarDisplay.h"
#include "tavimore/display/components/PlayerAvatarDisplay.h"
#include "tavimore/display/components/SetupGameLargeAvatarDisplay.h"
#include "tavimore/display/components/SetupGameSmallAvatarDisplay.h"
#include "tavimore/display/components/ShipDataDisplay.h"
#include "tavimore/display/game/ui/ShipConsts.h"
#include "tavimore/display/support/CardAssets.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/ship/ShipType.h"

using namespace tavimore::display::components;
using tavimore::model::Species;

namespace {

// Positions the object and hands the same pointer back, so a card can be constructed, placed and
// added in one expression. The concrete type is kept, which lets a caller still use the
// component's own methods on the result. The pointer must not be null, as it is dereferenced at
// once.
template <class T>
std::shared_ptr<T> at(std::shared_ptr<T> o, double x, double y) {
    o->setPosition(x, y);
    return o;
}

}  // namespace

// Every seat card and the ambassador button on the game's art: look at
// tests/tavimore/display/reference/seat_cards.png.
TEST(CardsScreenshot, SeatCards) {
    enginetest::PixelScene scene(1000, 640, 0x0B1021);
    // The skip leaves the test body right here, so nothing below runs without a usable scene and
    // the report carries the reason.
    if (!scene.available()) GTEST_SKIP() << scene.why();
    auto store = displaytest::cardArtAssets();
    // Captures the local store by reference; the lambda, and the two built on it below, must not
    // outlive this test body.
    auto tex = [&](const std::string& name) { return store->texture(name); };
    const Species& zadur = *Species::Zadur();
    const Species& terran = *Species::TerranRepublic();
    const Species& duduz = *Species::Duduz();
    // Portraits are filed under the species' full name, whereas the symbols on the next line go by
    // the short name. Swapping the two fields would ask the store for other texture names.
    auto portrait = [&](const Species& s) { return tex("ui/species/avatars/" + s.fullName); };
    auto symbol = [&](const Species& s) { return tex("ui/species/symbols/" + s.name); };
    // These textures are looked up once and shared by the cards below.
    const auto big = tex("ui/popup/button_big_background");
    const auto normal = tex("ui/popup/button_normal_background");
    const auto glow = tex("ui/species/symbol_background_glow");
    const auto vpBg = tex("ui/popup/new_round/vp_bg");
    const auto vp = tex("ui/vp");
    auto& root = *scene.root;

    root.addChild(at(std::make_shared<PlayerAvatarDisplay>("Ingrid", "ZADUR", zadur.color, portrait(zadur), big,
                                                           symbol(zadur), glow, *store),
                     10, 40));
    root.addChild(at(std::make_shared<SetupGameLargeAvatarDisplay>("Zoé", terran.color, "INFO", portrait(terran), big,
                                                                   symbol(terran), glow, vpBg, *store),
                     300, 20));
    root.addChild(at(std::make_shared<GameFinishedLargeAvatarDisplay>("Ingrid", zadur.color, "41", portrait(zadur),
                                                                      normal, symbol(zadur), glow, vpBg, vp, *store),
                     555, 60));
    root.addChild(at(std::make_shared<GameFinishedSmallAvatarDisplay>("Bo", duduz.color, "27", portrait(duduz), normal,
                                                                      symbol(duduz), glow, vpBg, vp, *store),
                     795, 140));
    root.addChild(at(std::make_shared<NewRoundAvatarDisplay>("Bo", duduz.color, "12-15", portrait(duduz), normal,
                                                             symbol(duduz), glow, vpBg, vp, *store),
                     20, 440));
    root.addChild(at(std::make_shared<GlowFrameAmbassadorButton>("Zoé", terran, *store), 170, 420));
    // Kept in a variable because it has to be disabled before it joins the scene, so the picture
    // shows an enabled and a disabled button side by side.
    auto disabled = at(std::make_shared<GlowFrameAmbassadorButton>("Ingrid", zadur, *store), 370, 420);
    disabled->setEnabled(false);
    root.addChild(disabled);
    root.addChild(at(std::make_shared<SetupGameSmallAvatarDisplay>("Bo", duduz.color, "INFO", portrait(duduz), normal,
                                                                   symbol(duduz), glow, vpBg, *store),
                     580, 400));
    // A seat without a species: no second text, no symbol and no glow. The component has to accept
    // the empty optional and both null textures and still draw the portrait and background.
    root.addChild(
        at(std::make_shared<PlayerAvatarDisplay>("ANCIENTS", std::nullopt, 0xFFFFFFFF,
                                                 tex("ui/popup/battle/ancient_cruiser"), big, nullptr, nullptr, *store),
           790, 400));
    // Scales whatever was added last, so this must directly follow the card it is meant for.
    // Adding another child in between would shrink that one instead.
    root.getChildAt(root.numChildren() - 1)->setScale(0.65);

    // The capture comes after the last change to the scene, including the scaling just above.
    EXPECT_TRUE(enginetest::matchesReference(scene.capture(), "seat_cards", 8, 40, "tavimore/display/reference"));
}

// The build popup's cards on the game's art, facing each other in two columns:
// look at tests/tavimore/display/reference/data_displays.png.
TEST(CardsScreenshot, DataDisplays) {
    enginetest::PixelScene scene(840, 590, 0x0B1021);
    if (!scene.available()) GTEST_SKIP() << scene.why();
    auto store = displaytest::cardArtAssets();
    auto texts = std::make_shared<tavimore::locale::LocaleService>(TAVIMORE_ASSETS_DIR);
    // The bundle is loaded before the first ship card is constructed, so its texts are available
    // from the start.
    texts->loadBundle("en_US", "ship_ui");
    auto& root = *scene.root;
    const Species& species = *Species::Zadur();
    // One row of card data. The type field is an index into ShipType::all(), and the two part
    // lists go to different card methods.
    struct Ship {
        const char* align;
        const char* name;
        int type;
        std::vector<const char*> parts;
        std::vector<const char*> fixed;
        int initiative;
        // Texts in the order of ShipConsts::STAT_NAMES. The first one repeats the initiative
        // number given above it, so edit both together.
        const char* stats[6];
    };
    // The rows cover four to eight tiles, eight being the most a card takes. "[dummy]" stands for
    // a tile with a bare background, and the last ship alone has a fixed part.
    const Ship ships[] = {
        {"right",
         "Interceptor",
         0,
         {"ion-cannon", "nuclear-drive", "nuclear-source", "[dummy]"},
         {},
         2,
         {"2", "0", "0", "0", "1", "1/3"}},
        {"left",
         "Cruiser",
         1,
         {"ion-cannon", "hull", "[dummy]", "electron-computer", "nuclear-drive", "nuclear-source"},
         {},
         1,
         {"1", "1", "0", "1", "1", "2/3"}},
        {"right",
         "Dreadnought",
         2,
         {"ion-cannon", "ion-cannon", "hull", "hull", "[dummy]", "electron-computer", "nuclear-drive",
          "nuclear-source"},
         {},
         0,
         {"0", "1", "0", "2", "1", "3/3"}},
        {"left",
         "Starbase",
         3,
         {"ion-cannon", "hull", "[dummy]", "electron-computer", "[dummy]"},
         {"3-source"},
         4,
         {"4", "1", "0", "1", "0", "1/3"}},
    };
    for (int i = 0; i < 4; ++i) {
        const Ship& s = ships[i];
        auto card = std::make_shared<ShipDataDisplay>(s.align, s.name, "x1/4", *store, *texts);
        card->setShipIcon(*tavimore::model::ship::ShipType::all()[s.type], species);
        // The flag is true for the first tile alone; an index of type size_t matches the vector's
        // size.
        for (size_t k = 0; k < s.parts.size(); ++k) card->addShipPart(s.parts[k], k == 0);
        for (const char* f : s.fixed) card->addPredefinedShipPart(f);
        for (int r = 0; r < 6; ++r) {
            const auto& stat = tavimore::display::game::ui::ShipConsts::STAT_NAMES[r];
            // The flag decides whether the row is shown at full strength or dimmed, so a plain "0"
            // comes out faint while the last row stays bright. The text is wrapped in a string
            // because comparing a char pointer with a literal would compare addresses, not
            // characters.
            card->setStat(stat, s.stats[r], r == 5 || std::string(s.stats[r]) != "0");
        }
        card->setDefaultInitaitive(s.initiative);
        // Even indexes go to the left column and odd ones to the right. The integer division gives
        // both cards of a pair the same row: index 3 lands at x 430 and y 30 + 1 × 190 = 220.
        root.addChild(at(card, i % 2 == 0 ? 10 : 430, 30 + (i / 2) * 190));
    }
    // The two generic cards form the third row, at y 30 + 2 × 190 = 410. The "right" card stands
    // in the left column and the "left" card in the right one, so their texts meet in the middle,
    // like those of the ships above.
    auto orbital = std::make_shared<GenericDataDisplay>("right", *store);
    orbital->setName("Orbital");
    orbital->setCount("x1/4");
    orbital->setImage(store->texture("ui/popup/build/orbital"));
    root.addChild(at(orbital, 10, 410));
    auto monolith = std::make_shared<GenericDataDisplay>("left", *store);
    monolith->setName("Monolith");
    monolith->setCount("x0/4");
    monolith->setImage(store->texture("ui/popup/build/monolith"));
    root.addChild(at(monolith, 430, 410));
    EXPECT_TRUE(enginetest::matchesReference(scene.capture(), "data_displays", 8, 40, "tavimore/display/reference"));
}
