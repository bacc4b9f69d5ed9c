/*
 * Pins the layout, tinting, texts and touch behaviour of the avatar cards and of the button that
 * frames one. Each test takes an asset store, pulls the shared textures from it, builds cards
 * directly and reads positions back from their child objects. Most tests use a store with fixed
 * texture sizes, so the numbers can be worked out by hand; one uses the game's art, because it
 * measures real glyphs. The last two tests also send touches through a scene, where stage
 * coordinates are card coordinates times the 0.4 scale.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/support/TouchTestSupport.h"
#include "engine/text/TextField.h"
#include "engine/ui/SliceImage.h"
#include "tavimore/display/components/GameFinishedLargeAvatarDisplay.h"
#include "tavimore/display/components/GameFinishedSmallAvatarDisplay.h"
#include "tavimore/display/components/GlowFrameAmbassadorButton.h"
#include "tavimore/display/components/NewRoundAvatarDisplay.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/components/PlayerAvatarDisplay.h"
#include "tavimore/display/components/SetupGameLargeAvatarDisplay.h"
#include "tavimore/display/components/SetupGameSmallAvatarDisplay.h"
#include "tavimore/display/support/CardAssets.h"
#include "tavimore/model/Species.h"

using engine::ui::Button;
using namespace tavimore::display::components;

namespace {

using Tex = engine::texture::TexturePtr;

// In the tests below the store is declared before these textures and the cards, so it is destroyed
// after them; keep that order, since the cards are handed a reference to the store.
struct CardTextures {
    explicit CardTextures(const engine::assets::AssetStore& s)
        : portrait(s.texture("ui/species/avatars/terran_republic")),
          big(s.texture("ui/popup/button_big_background")),
          normal(s.texture("ui/popup/button_normal_background")),
          symbolBackground(s.texture("ui/species/symbol_background_glow")),
          symbol(s.texture("ui/species/symbols/terran")),
          vpBackground(s.texture("ui/popup/new_round/vp_bg")),
          vp(s.texture("ui/vp")) {}
    Tex portrait, big, normal, symbolBackground, symbol, vpBackground, vp;
};

// The box in the parent's coordinates, so the object's own position and scale count. For a child
// of a card this gives card coordinates, whatever the card's own scale is.
runtime::geom::Rectangle box(const engine::displaylist::DisplayObject& o) {
    return o.getBounds(o.parent());
}

}  // namespace

// With the game's texture sizes (portrait 240 × 300, big band 70 × 72,
// normal band 70 × 56, badge 56 × 56, symbol 40 × 40, VP background 72 × 26,
// VP icon 26 × 26).
TEST(AvatarCards, LayoutTables) {
    auto store = displaytest::cardTestAssets();
    const CardTextures t(*store);
    // The rows are filled by position, so a field added or moved here shifts the numbers of all
    // six. Making the card through a function lets constructors with different parameters share
    // one loop.
    struct Row {
        const char* name;
        std::function<std::shared_ptr<AvatarDisplay>()> make;
        double w, h;
        double portraitX, portraitY, portraitW;  // the portrait's box
        double bandY;
        double nameY, nameHeight;
        double badgeX, badgeY, symbolX, symbolY;  // -1: no badge
    };
    // Two sums hold in all rows. The band ends at the card's bottom: 313 - 72 = 241 with the big
    // band, 160 - 56 = 104 with the normal one. The portrait is centred: (280 - 240) / 2 = 20, and
    // (130 - 120) / 2 = 5 where it is drawn at half size.
    const Row rows[] = {
        {"PlayerAvatarDisplay",
         [&] {
             return std::make_shared<PlayerAvatarDisplay>("Ann", "Terrans", 0xFF0000, t.portrait, t.big, t.symbol,
                                                          t.symbolBackground, *store);
         },
         280, 313, 20, -23, 240, 241, 243, 40, 11, 279, 27, 295},
        {"NewRoundAvatarDisplay",
         [&] {
             return std::make_shared<NewRoundAvatarDisplay>("Ann", 0xFF0000, "12", t.portrait, t.normal, t.symbol,
                                                            t.symbolBackground, t.vpBackground, t.vp, *store);
         },
         130, 160, 5, -28, 120, 104, 109, 30, 7, 131, 23, 147},
        {"GameFinishedSmallAvatarDisplay",
         [&] {
             return std::make_shared<GameFinishedSmallAvatarDisplay>("Ann", 0xFF0000, "12", t.portrait, t.normal,
                                                                     t.symbol, t.symbolBackground, t.vpBackground, t.vp,
                                                                     *store);
         },
         180, 220, 12, -13, 156, 164, 169, 30, 7, 191, 23, 207},
        {"GameFinishedLargeAvatarDisplay",
         [&] {
             return std::make_shared<GameFinishedLargeAvatarDisplay>("Ann", 0xFF0000, "12", t.portrait, t.normal,
                                                                     t.symbol, t.symbolBackground, t.vpBackground, t.vp,
                                                                     *store);
         },
         220, 300, 8, 7, 204, 244, 249, 30, 12, 271, 28, 287},
        {"SetupGameSmallAvatarDisplay",
         [&] {
             // The -1 values skip the badge checks for the two set-up cards. Their badge sits
             // inside the info button, so its coordinates count from there; SetupCardsInfoButton
             // checks them.
             return std::make_shared<SetupGameSmallAvatarDisplay>("Ann", 0xFF0000, "INFO", t.portrait, t.normal,
                                                                  t.symbol, t.symbolBackground, t.vpBackground, *store);
         },
         180, 220, 6, -28, 168, 164, 169, 30, -1, -1, -1, -1},
        {"SetupGameLargeAvatarDisplay",
         [&] {
             return std::make_shared<SetupGameLargeAvatarDisplay>("Ann", 0xFF0000, "INFO", t.portrait, t.big, t.symbol,
                                                                  t.symbolBackground, t.vpBackground, *store);
         },
         240, 380, 6, 49, 228, 308, 308, 60, -1, -1, -1, -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        auto card = r.make();
        // The nominal box, whatever hangs out of it, also when scaled.
        const runtime::geom::Rectangle own = card->getBounds(card.get());
        // The player card shows why this matters: its portrait starts at -23 and its badge ends at
        // 279 + 56 = 335, yet the box has to stay 0 to 313.
        EXPECT_EQ(displaytest::xywh(own), (std::array<double, 4>{0, 0, r.w, r.h}));
        auto parent = std::make_shared<engine::displaylist::Sprite>();
        parent->addChild(card);
        // For the player card the expected box is then (10, 20, 140, 156.5): position as set, size
        // halved, and still nothing added for the overhanging parts.
        card->setScale(0.5);
        card->setPosition(10, 20);
        EXPECT_EQ(displaytest::xywh(box(*card)), (std::array<double, 4>{10, 20, r.w / 2, r.h / 2}));
        card->setScale(1);
        card->setPosition(0, 0);

        const runtime::geom::Rectangle portrait = box(*card->characterImage());
        EXPECT_EQ(portrait.x, r.portraitX);
        EXPECT_EQ(portrait.y, r.portraitY);
        // The width comes from scaling the 240 wide texture, for example by 0.65 to 156, so it is
        // compared with a tolerance for rounding.
        EXPECT_DOUBLE_EQ(portrait.width, r.portraitW);
        // Portrait first, band second: the band has to cover the portrait's lower part. On the new
        // round card the portrait reaches -28 + 150 = 122, while the band starts at 104.
        EXPECT_EQ(card->getChildIndex(card->characterImage().get()), 0);
        EXPECT_EQ(card->getChildIndex(card->backgroundImage().get()), 1);
        EXPECT_EQ(card->backgroundImage()->y(), r.bandY);
        // The band texture is 70 wide, so it has to be stretched to the full card width, as does
        // the name's box, which has no side margin.
        EXPECT_EQ(card->backgroundImage()->layoutWidth(), r.w);
        EXPECT_EQ(card->nameField()->y(), r.nameY);
        EXPECT_EQ(card->nameField()->boxWidth(), r.w);
        EXPECT_EQ(card->nameField()->boxHeight(), r.nameHeight);
        EXPECT_EQ(card->nameField()->blendMode(), engine::render::BlendMode::Add);
        EXPECT_EQ(card->nameField()->color(), 0xFFFFFFu);
        if (r.badgeX >= 0) {
            // ASSERT, because the lines below go through this pointer; a card without its badge
            // ends the whole test and not just its row.
            ASSERT_TRUE(card->symbolBackgroundImage());
            EXPECT_EQ(card->symbolBackgroundImage()->x(), r.badgeX);
            EXPECT_EQ(card->symbolBackgroundImage()->y(), r.badgeY);
            // The badge takes the player's colour and the symbol on it is black. The symbol lies
            // 16 right of and below the badge's corner, for example 11 + 16 = 27 and 279 + 16 =
            // 295.
            EXPECT_EQ(card->symbolBackgroundImage()->color(), 0xFF0000u);
            EXPECT_EQ(card->symbolImage()->x(), r.symbolX);
            EXPECT_EQ(card->symbolImage()->y(), r.symbolY);
            EXPECT_EQ(card->symbolImage()->scale(), 0.65);
            EXPECT_EQ(card->symbolImage()->color(), 0x000000u);
        }
    }
}

TEST(AvatarCards, VictoryPointBadgeStraddlesTheBottomRight) {
    auto store = displaytest::cardTestAssets();
    const CardTextures t(*store);
    NewRoundAvatarDisplay card("Ann", 0x00FF00, "12-15", t.portrait, t.normal, t.symbol, t.symbolBackground,
                               t.vpBackground, t.vp, *store);
    // The plate is 72 × 26, so it runs from 54 to 126, 4 short of the card's right edge at 130,
    // and from 146 to 172, across the bottom edge at 160.
    EXPECT_EQ(card.vpBackgroundImage()->x(), 54);
    EXPECT_EQ(card.vpBackgroundImage()->y(), 146);
    EXPECT_EQ(card.vpImage()->x(), 66);
    EXPECT_EQ(card.vpImage()->y(), 149);
    EXPECT_DOUBLE_EQ(card.vpImage()->scale(), 0.7);
    EXPECT_EQ(card.vpField()->text(), "12-15");  // a range as passed
    // The number's box: from the icon's right edge (66 + 18.2) to the plate's (126).
    EXPECT_EQ(card.vpField()->x(), 84);
    // The number's box is as high as the plate and starts at the same height. Its width is what
    // the icon leaves over: 126 - 84 = 42.
    EXPECT_EQ(card.vpField()->y(), 146);
    EXPECT_EQ(card.vpField()->boxWidth(), 42);
    EXPECT_EQ(card.vpField()->boxHeight(), 26);
    // A wrapped range such as "12-15" would need a second line, which a box 26 high hardly has
    // room for.
    EXPECT_FALSE(card.vpField()->wordWrap());
    EXPECT_EQ(card.vpField()->blendMode(), engine::render::BlendMode::Normal);
    // Drawing order: portrait, band, badge, victory points, name.
    EXPECT_EQ(card.getChildIndex(card.vpField().get()), 6);
    EXPECT_EQ(card.getChildIndex(card.nameField().get()), 7);

    // vp null: no badge even with its textures.
    NewRoundAvatarDisplay none("Ann", 0x00FF00, std::nullopt, t.portrait, t.normal, t.symbol, t.symbolBackground,
                               t.vpBackground, t.vp, *store);
    EXPECT_FALSE(none.vpBackgroundImage());
    EXPECT_FALSE(none.vpField());
    // Of the eight children, the plate, the icon and the number are gone; the badge and its symbol
    // stay, as they don't depend on the points.
    EXPECT_EQ(none.numChildren(), 5);
}

TEST(AvatarCards, PlayerCardLinesAndBadge) {
    auto store = displaytest::cardTestAssets();
    const CardTextures t(*store);
    PlayerAvatarDisplay withSpecies("Ann", "Terran Républic", 0x123456, t.portrait, t.big, t.symbol, t.symbolBackground,
                                    *store);
    ASSERT_TRUE(withSpecies.speciesField());
    // Accents are folded in the species line too, while its capitals and small letters stay as
    // passed.
    EXPECT_EQ(withSpecies.speciesField()->text(), "Terran Republic");
    EXPECT_EQ(withSpecies.speciesField()->y(), 270);  // bandTop + 29
    EXPECT_EQ(withSpecies.speciesField()->boxWidth(), 280);
    EXPECT_EQ(withSpecies.speciesField()->boxHeight(), 26);

    // The ancients: no species line (the name lower), white given as 0xFFFFFFFF, no symbol textures.
    PlayerAvatarDisplay ancients("ANCIENTS", std::nullopt, 0xFFFFFFFF, t.portrait, t.big, nullptr, nullptr, *store);
    EXPECT_FALSE(ancients.speciesField());
    // That is 10 lower than the 243 of a card with a species line, so the name doesn't sit above
    // an empty second line.
    EXPECT_EQ(ancients.nameField()->y(), 253);
    EXPECT_FALSE(ancients.symbolBackgroundImage());
    // Portrait, band and name remain; neither the species line nor the badge leaves an empty child
    // behind.
    EXPECT_EQ(ancients.numChildren(), 3);
    // Only one of the two symbol textures: no badge.
    PlayerAvatarDisplay half("Ann", std::nullopt, 0xFF0000, t.portrait, t.big, t.symbol, nullptr, *store);
    EXPECT_FALSE(half.symbolImage());
    // A 32-bit white is tinted with its low 24 bits.
    PlayerAvatarDisplay white("Ann", std::nullopt, 0xFFFFFFFF, t.portrait, t.big, t.symbol, t.symbolBackground, *store);
    EXPECT_EQ(white.symbolBackgroundImage()->color(), 0xFFFFFFu);
}

TEST(AvatarCards, NamesFoldAccentsAndCapitalise) {
    auto store = displaytest::cardTestAssets();
    const CardTextures t(*store);
    // Holds a small and a capital accented letter, so folding is tested for both.
    const std::string name = "Zoé Öst";
    PlayerAvatarDisplay player(name, std::nullopt, 0, t.portrait, t.big, nullptr, nullptr, *store);
    NewRoundAvatarDisplay round(name, 0, std::nullopt, t.portrait, t.normal, t.symbol, t.symbolBackground, nullptr,
                                nullptr, *store);
    GameFinishedSmallAvatarDisplay finished(name, 0, "3", t.portrait, t.normal, t.symbol, t.symbolBackground,
                                            t.vpBackground, t.vp, *store);
    SetupGameLargeAvatarDisplay setup(name, 0, "INFO", t.portrait, t.big, t.symbol, t.symbolBackground, t.vpBackground,
                                      *store);
    // The player card keeps the case of the name, the other three put it in capitals. Code that
    // looks for a name on a card has to expect the folded form, not the one passed in.
    EXPECT_EQ(player.nameField()->text(), "Zoe Ost");
    EXPECT_EQ(round.nameField()->text(), "ZOE OST");
    EXPECT_EQ(finished.nameField()->text(), "ZOE OST");
    EXPECT_EQ(setup.nameField()->text(), "ZOE OST");
}

TEST(AvatarCards, SetupCardsInfoButton) {
    auto store = displaytest::cardTestAssets();
    const CardTextures t(*store);
    struct Row {
        std::shared_ptr<AvatarDisplay> card;
        std::shared_ptr<PanelButton> button;
        double buttonX, buttonY, symbolPos, symbolScale;
    };
    auto small = std::make_shared<SetupGameSmallAvatarDisplay>("Ann", 0x00FF00, "INFO", t.portrait, t.normal, t.symbol,
                                                               t.symbolBackground, t.vpBackground, *store);
    auto large = std::make_shared<SetupGameLargeAvatarDisplay>("Ann", 0x00FF00, "INFO", t.portrait, t.big, t.symbol,
                                                               t.symbolBackground, t.vpBackground, *store);
    // Both buttons start 29 above the card's bottom, 220 - 29 = 191 and 380 - 29 = 351. Being 56
    // high, they hang 27 below it.
    for (const Row& r :
         {Row{small, small->infoButton(), 6, 191, 15, 0.65}, Row{large, large->infoButton(), 6, 351, 13, 0.75}}) {
        ASSERT_TRUE(r.button);
        // The group: badge 56 × 56 at (0, 0), the info background 72 × 26 at
        // (32, 15) and its text over it: 104 × 56.
        EXPECT_EQ(r.button->buttonWidth(), 104);
        EXPECT_EQ(r.button->buttonHeight(), 56);
        EXPECT_EQ(r.button->x(), r.buttonX);
        EXPECT_EQ(r.button->y(), r.buttonY);
        // Above the portrait and the band, so neither is drawn over the button.
        EXPECT_EQ(r.card->getChildIndex(r.button.get()), 2);
        // The symbol is centred in the 56 wide badge: at scale 0.65 it measures 26 and starts at
        // (56 - 26) / 2 = 15, at 0.75 it measures 30 and starts at 13. Both images are square, so
        // one number serves x and y.
        EXPECT_EQ(r.card->symbolImage()->x(), r.symbolPos);
        EXPECT_EQ(r.card->symbolImage()->y(), r.symbolPos);
        EXPECT_DOUBLE_EQ(r.card->symbolImage()->scale(), r.symbolScale);
        EXPECT_EQ(r.card->symbolBackgroundImage()->color(), 0x00FF00u);
    }
    // An empty seat: no symbol, no button; portrait, band and an empty name remain.
    SetupGameLargeAvatarDisplay empty("", 0xFFFFFF, "INFO", store->texture("ui/species/avatars/outline"), t.big,
                                      nullptr, t.symbolBackground, t.vpBackground, *store);
    // The missing symbol alone decides this, since the textures for the badge and the plate are
    // passed. Callers have to expect a null infoButton on an empty seat.
    EXPECT_FALSE(empty.infoButton());
    EXPECT_EQ(empty.numChildren(), 3);
    EXPECT_EQ(empty.nameField()->text(), "");
    // The empty seat keeps its full box, so a layout that measures cards doesn't shift when a seat
    // is empty.
    EXPECT_EQ(displaytest::xywh(empty.getBounds(&empty)), (std::array<double, 4>{0, 0, 240, 380}));
}

// With the game's art and fonts, the INFO plate keeps the same clear gap
// under the name's glyphs on both set-up cards, straddles the card's bottom
// edge, and its word lies inside it.
TEST(AvatarCards, TheInfoPlateStandsClearUnderTheName) {
    auto store = displaytest::cardArtAssets();
    const CardTextures t(*store);
    auto small = std::make_shared<SetupGameSmallAvatarDisplay>("Bo", 0x00FF00, "INFO", t.portrait, t.normal, t.symbol,
                                                               t.symbolBackground, t.vpBackground, *store);
    auto large = std::make_shared<SetupGameLargeAvatarDisplay>("Zoe", 0x00FF00, "INFO", t.portrait, t.big, t.symbol,
                                                               t.symbolBackground, t.vpBackground, *store);
    std::vector<double> gaps;
    for (const std::shared_ptr<AvatarDisplay>& card : std::vector<std::shared_ptr<AvatarDisplay>>{small, large}) {
        SCOPED_TRACE(card->cardHeight());
        // The loop sees the cards through their base class, so the pointer comparison picks the
        // concrete card whose button is wanted.
        const auto& button = card == small ? small->infoButton() : large->infoButton();
        ASSERT_TRUE(button);
        // The parts are reached by position in the group: the plate is child 2, the word child 3.
        // A reordered group fails here or measures the wrong parts, as the plate isn't checked for
        // its type.
        auto& group = dynamic_cast<engine::displaylist::DisplayObjectContainer&>(*button->panelButtonSkin());
        const auto& plate = *group.getChildAt(2);
        auto* word = dynamic_cast<engine::text::TextField*>(group.getChildAt(3).get());
        ASSERT_TRUE(word);
        const runtime::geom::Rectangle plateBox = plate.getBounds(card.get());
        const runtime::geom::Rectangle name = card->nameField()->textBounds();
        // textBounds counts from the name field's own corner, so the field's y is added to bring
        // it into card coordinates, where plateBox already is.
        const double nameBottom = card->nameField()->y() + name.bottom();
        gaps.push_back(plateBox.y - nameBottom);
        EXPECT_GE(plateBox.y - nameBottom, 10);
        // Together with the next line this is the straddling: the plate starts above the card's
        // bottom edge and ends below it.
        EXPECT_LT(plateBox.y, card->cardHeight());
        EXPECT_GT(plateBox.bottom(), card->cardHeight());
        const runtime::geom::Rectangle glyphs = word->textBounds();
        // Here both sides are in the group's coordinates, as plate and word are children of the
        // same group. Mixing in plateBox, which is in card coordinates, would make the comparison
        // meaningless.
        EXPECT_GE(word->x() + glyphs.x, plate.x());
        EXPECT_LE(word->x() + glyphs.right(), plate.x() + plate.width());
        EXPECT_GE(word->y() + glyphs.y, plate.y());
        EXPECT_LE(word->y() + glyphs.bottom(), plate.y() + plate.height());
    }
    // Both gaps exist at this point, as a failed ASSERT in the loop would have left the test. The
    // two cards may differ by up to 4.
    EXPECT_NEAR(gaps[0], gaps[1], 4);
}

TEST(AvatarCards, TheInfoButtonKeepsItsTouchesFromAWrappingButton) {
    auto store = displaytest::cardTestAssets();
    const CardTextures t(*store);
    enginetest::TouchScene scene;
    auto card = std::make_shared<SetupGameSmallAvatarDisplay>("Ann", 0x00FF00, "INFO", t.portrait, t.normal, t.symbol,
                                                              t.symbolBackground, t.vpBackground, *store);
    // A button whose skin is a card that holds a button of its own: a touch on the inner one must
    // not count for both.
    auto wrapper = std::make_shared<PanelButton>(card, false);
    wrapper->setHitTestsSkin(true);
    wrapper->setScale(0.4);
    scene.root->addChild(wrapper);
    int info = 0, whole = 0;
    card->infoButton()->addNoticeListener(Button::TRIGGERED, [&](engine::notice::Notice&) { ++info; });
    wrapper->addNoticeListener(Button::TRIGGERED, [&](engine::notice::Notice&) { ++whole; });
    // The info button spans (6, 189) … (110, 248) in the card: (2.4, 75.6) … (44, 99.2) on the
    // stage; (20, 90) is on its badge.
    scene.tap(20, 90);
    EXPECT_EQ(info, 1);
    EXPECT_EQ(whole, 0);
    EXPECT_EQ(wrapper->state(), Button::State::Up);
    // On the card this is (100, 100), inside the portrait and far above the info button, so the
    // outer button alone answers.
    scene.tap(40, 40);  // the portrait
    EXPECT_EQ(info, 1);
    EXPECT_EQ(whole, 1);
}

TEST(GlowFrameAmbassadorButton, FramesANewRoundCardAndKeepsFullAlphaWhenDisabled) {
    auto store = displaytest::cardTestAssets();
    const auto& species = *tavimore::model::Species::TerranRepublic();
    GlowFrameAmbassadorButton button("Ann", species, *store);
    const auto& card = *button.avatar();
    // The card is 130 wide in a frame of 180, which leaves (180 - 130) / 2 = 25 on each side.
    // Vertically it isn't centred: 14 above and 200 - 14 - 160 = 26 below.
    EXPECT_EQ(card.x(), 25);
    EXPECT_EQ(card.y(), 14);
    EXPECT_EQ(button.glowFrame()->w(), 180);
    EXPECT_EQ(button.glowFrame()->h(), 200);
    EXPECT_EQ(card.symbolBackgroundImage()->color(), species.color);
    EXPECT_FALSE(card.vpField());
    EXPECT_EQ(card.nameField()->text(), "ANN");
    // Kept for comparison after disabling, which has to leave the same skin in place at full
    // alpha. The frame's dot image is what tells the two states apart.
    const auto skin = button.skin();
    EXPECT_TRUE(button.glowFrame()->dotImageVisible());
    button.setEnabled(false);
    EXPECT_EQ(button.skin(), skin);
    EXPECT_EQ(skin->alpha(), 1);
    EXPECT_FALSE(button.glowFrame()->dotImageVisible());
    button.setEnabled(true);
    EXPECT_TRUE(button.glowFrame()->dotImageVisible());

    enginetest::TouchScene scene;
    auto pressed = std::make_shared<GlowFrameAmbassadorButton>("Ann", species, *store);
    pressed->setScale(0.4);
    scene.root->addChild(pressed);
    scene.down(0, 30, 30);
    // The touch lies at (75, 75) on the unscaled button, well inside its frame. Pressing dims the
    // skin and leaves the dot image, disabling does the reverse, so the two states can't be
    // confused.
    EXPECT_EQ(pressed->skin()->alpha(), 0.5);
    EXPECT_TRUE(pressed->glowFrame()->dotImageVisible());
    scene.up(0, 30, 30);
    EXPECT_EQ(pressed->skin()->alpha(), 1);
}
