/*
 * Checks how planets get their names and what the planet, orbital and colonization popups show and
 * send. The naming tests call the static createName and judge it by pinned names, by splitting
 * names back into syllables and by replaying random draws. The popup tests build displays from the
 * test assets and texts and read their fields, slots and buttons; one of them also taps buttons in
 * a touch scene and collects the notices. Slot checks for the different popups go through one
 * helper. The last test looks at constructors that must fail.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "orvik/random/Random.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/Error.h"
#include "support/ExpectError.h"
#include "tavimore/display/game/ui/popups/ColonizeOrbitalPopupDisplay.h"
#include "tavimore/display/game/ui/popups/ColonizeWhitePlanetPopupDisplay.h"
#include "tavimore/display/game/ui/popups/OrbitalInfoPopupDisplay.h"
#include "tavimore/display/game/ui/popups/PlanetInfoPopupDisplay.h"
#include "tavimore/display/game/ui/popups/PopupNotice.h"
#include "tavimore/display/support/PopupAssets.h"
#include "tavimore/model/ResourceType.h"

using runtime::error::ArgumentError;
using tavimore::display::game::ui::popups::BaseColonizePopupDisplay;
using tavimore::display::game::ui::popups::ColonizeOrbitalPopupDisplay;
using tavimore::display::game::ui::popups::ColonizeWhitePlanetPopupDisplay;
using tavimore::display::game::ui::popups::ColonySlots;
using tavimore::display::game::ui::popups::OrbitalInfoPopupDisplay;
using tavimore::display::game::ui::popups::PlanetInfoPopupDisplay;
using tavimore::display::game::ui::popups::PopupNotice;
using tavimore::model::ResourceType;
using TypePtr = std::shared_ptr<ResourceType>;

namespace {

// Every way to split a name into syllables of the table (some splits are
// ambiguous: "an" + "da" and "and" + "a").
void splits(const std::string& name, size_t at, std::vector<size_t>& parts, std::vector<std::vector<size_t>>& out) {
    // The whole name is used up, so the path in parts is one complete split. A path that gets
    // stuck earlier runs out of candidates and records nothing. The recursion ends because each
    // step moves at forward, which relies on the table holding no empty syllable.
    if (at == name.size()) {
        out.push_back(parts);
        return;
    }
    for (size_t i = 0; i < PlanetInfoPopupDisplay::SYLLABLES.size(); ++i) {
        const auto& s = PlanetInfoPopupDisplay::SYLLABLES[i];
        // compare clamps its length to what is left of the name, so a syllable longer than the
        // remainder just does not match.
        if (name.compare(at, s.size(), s) == 0) {
            parts.push_back(i);
            splits(name, at + s.size(), parts, out);
            // Taking the syllable off again lets the next candidate continue from the same prefix.
            // The splits in out are copies and keep their contents.
            parts.pop_back();
        }
    }
}

// The syllable count of a name made by the generator's rule for that sector:
// the first syllable the sector's, the next two unlike the earlier ones, and
// three or four in all; 0 when no split fits.
size_t ruleSyllables(const std::string& name, int32_t sector) {
    std::vector<size_t> parts;
    std::vector<std::vector<size_t>> all;
    splits(name, 0, parts, all);
    size_t best = 0;
    for (const auto& p : all) {
        // The parts are table indices, so a name of sector 101 must begin with entry 101 % 32 = 5.
        // A fourth syllable is under no condition and may repeat an earlier one.
        const bool fits = (p.size() == 3 || p.size() == 4) && p[0] == static_cast<size_t>(sector % 32) &&
                          p[1] != p[0] && p[2] != p[0] && p[2] != p[1];
        // An ambiguous name can fit with three parts and with four; the smaller count wins, so
        // such a name goes to the three-syllable share. A best of 0 means that nothing has fitted
        // yet.
        if (fits && (best == 0 || p.size() < best)) best = p.size();
    }
    return best;
}

// An ASSERT macro returns from the function it stands in, which therefore has to return void. A
// hidden slot ends this helper alone and the calling test goes on. The trace adds the expected
// picture to each failure, since several calls in one test would otherwise look alike.
void expectSlot(const ColonySlots::Images& images, const ColonySlots::Texts& texts, size_t i,
                const std::string& picture, const std::string& text) {
    SCOPED_TRACE(picture);
    auto assets = displaytest::popupAssets();
    ASSERT_TRUE(images[i]->visible());
    ASSERT_TRUE(texts[i]->visible());
    EXPECT_EQ(images[i]->texture(), assets->texture("ui/popup/planet_info/population/" + picture));
    EXPECT_EQ(texts[i]->text(), text);
}

}  // namespace

// Names pinned once from the generator: a change here renames every planet
// of every saved game.
TEST(PlanetNames, TheNameIsAPureFunctionOfTheSectorAndTheType) {
    struct Case {
        int32_t sector;
        TypePtr type;
        const char* name;
    };
    const std::vector<Case> cases{
        {1, nullptr, "ladaar"},
        {1, ResourceType::Money(), "laphihobe"},
        {101, ResourceType::Science(), "phisobe"},
        {229, ResourceType::Materials(), "phiiocanar"},
        {318, nullptr, "ackfada"},
    };
    for (const Case& c : cases) {
        const std::string name = PlanetInfoPopupDisplay::createName(c.sector, c.type);
        EXPECT_EQ(name, c.name);
        // The second call must repeat the first, which would fail if the result depended on state
        // kept between calls.
        EXPECT_EQ(PlanetInfoPopupDisplay::createName(c.sector, c.type), name);
    }
}

// The first syllable is the table entry at the sector modulo 32. 101 = 3 × 32 + 5 and 229 = 7 × 32
// + 5 both land on entry 5, so two sectors far apart open with the same syllable, whatever their
// type.
TEST(PlanetNames, TheFirstSyllableFollowsFromTheSectorAlone) {
    for (const TypePtr& type : {TypePtr(), ResourceType::Money(), ResourceType::Science(), ResourceType::Materials()}) {
        EXPECT_EQ(PlanetInfoPopupDisplay::createName(1, type).rfind("la", 0), 0u);
        EXPECT_EQ(PlanetInfoPopupDisplay::createName(101, type).rfind("phi", 0), 0u);
        EXPECT_EQ(PlanetInfoPopupDisplay::createName(229, type).rfind("phi", 0), 0u);
    }
}

// Over every sector and type: about 35 % have four syllables, three
// syllables never repeat, and the types of one sector are told apart.
TEST(PlanetNames, ThreeSyllablesNeverRepeatAndAboutAThirdHaveFour) {
    int32_t names = 0;
    int32_t four = 0;
    int32_t sectorsWithOneName = 0;
    for (int32_t sector = 1; sector <= 318; ++sector) {
        std::set<std::string> ofSector;
        for (const TypePtr& type :
             {TypePtr(), ResourceType::Money(), ResourceType::Science(), ResourceType::Materials()}) {
            const std::string name = PlanetInfoPopupDisplay::createName(sector, type);
            const size_t syllables = ruleSyllables(name, sector);
            // 0 means that no split obeys the rule. Stopping here prints the first such name
            // instead of letting it distort the counts.
            ASSERT_NE(syllables, 0u) << name;
            four += syllables == 4 ? 1 : 0;
            ++names;
            ofSector.insert(name);
        }
        // The set has size 1 only when all four types got the same name; two or three equal names
        // within a sector are not counted.
        sectorsWithOneName += ofSector.size() == 1 ? 1 : 0;
    }
    // 318 sectors with four types give 1272 names. In integer arithmetic the limits are 318 and
    // 572, so between 319 and 571 names must have four syllables.
    EXPECT_GT(four, names * 25 / 100);
    EXPECT_LT(four, names * 45 / 100);
    EXPECT_EQ(sectorsWithOneName, 0);
}

// The generator's right shift keeps the sign, so some seeds fall into a
// cycle that never leaves the taken syllables; those step to a free one
// after MAX_DRAWS draws. Every other seed finds its syllables in far fewer
// draws, so the cap renames nothing that drawing names.
TEST(PlanetNames, OnlySeedsThatCycleForEverAreSteppedToAFreeSyllable) {
    int32_t cycling = 0;
    int32_t mostDraws = 0;
    for (int32_t sector = 1; sector <= 318; ++sector) {
        for (uint32_t kind = 1; kind <= 4; ++kind) {
            // Ten times the sector plus a kind from 1 to 4 gives each pair a seed of its own:
            // sector 1 uses 11 to 14, sector 318 uses 3181 to 3184.
            orvik::random::Random random(10.0 * sector + kind);
            const uint32_t first = static_cast<uint32_t>(sector) % 32;
            // Both entries start as the first syllable, so one loop condition serves both picks:
            // the first pick has a single index to avoid, the second has two once taken[1] is
            // replaced.
            uint32_t taken[2] = {first, first};
            for (int pick = 0; pick < 2; ++pick) {
                int32_t draws = 0;
                uint32_t index = 0;
                do {
                    index = random.nextUnsignedInteger() % 32;
                    ++draws;
                } while ((index == taken[0] || index == taken[1]) && draws < 100000);
                // Reaching the limit counts as a cycle. Leaving the pick loop keeps these draws
                // out of mostDraws and tries no further pick on a generator that is stuck; an
                // earlier pick of the same seed may already have been counted.
                if (draws == 100000) {
                    ++cycling;
                    break;
                }
                mostDraws = std::max(mostDraws, draws);
                taken[1] = index;
            }
        }
    }
    // The slowest seed that does finish must stay below a tenth of the cap. Without that margin, a
    // cap that cuts in early would change names that ordinary drawing produces.
    EXPECT_LT(mostDraws, PlanetInfoPopupDisplay::MAX_DRAWS / 10);
    // At least one seed has to cycle, or the fallback to a free syllable would have no real case
    // behind it.
    EXPECT_GT(cycling, 0);
    std::printf("cycling seeds: %d, most draws otherwise: %d\n", cycling, mostDraws);
}

// The sector stays at 57 while the type changes, so differences in name, type text, colour and
// planet picture come from the type alone.
TEST(PlanetInfoPopup, ShowsTheNameUpperCasedTheTypeInItsColourAndHiddenSlots) {
    struct Case {
        TypePtr type;
        const char* typeText;
        uint32_t colour;
    };
    const std::vector<Case> cases{{ResourceType::Money(), "Money", 0xFF4200},
                                  {ResourceType::Science(), "Science", 0xD46192},
                                  {ResourceType::Materials(), "Materials", 0x00C603},
                                  {nullptr, "Universal", 0xFFFFFF}};
    auto assets = displaytest::popupAssets();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeText);
        auto popup = std::make_shared<PlanetInfoPopupDisplay>(c.type, 57, assets, displaytest::popupTexts());
        EXPECT_DOUBLE_EQ(popup->w(), 487);
        EXPECT_DOUBLE_EQ(popup->h(), 327);
        std::string upper = PlanetInfoPopupDisplay::createName(57, c.type);
        // toupper takes values in the range of unsigned char; a plain char can be negative, hence
        // the cast before the call.
        for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        EXPECT_EQ(popup->nameText()->text(), upper);
        EXPECT_EQ(popup->nameText()->color(), 0x87D9F8u);
        EXPECT_EQ(popup->nameText()->hAlign(), engine::text::HAlign::Right);
        EXPECT_DOUBLE_EQ(popup->nameText()->x(), 460);
        EXPECT_DOUBLE_EQ(popup->nameText()->y(), 15);
        // x places the pivot, so a pivot at 445 lets the name's box begin at 460 - 445 = 15.
        EXPECT_DOUBLE_EQ(popup->nameText()->pivotX(), 445);
        EXPECT_EQ(popup->typeText()->text(), c.typeText);
        EXPECT_EQ(popup->typeText()->color(), c.colour);
        EXPECT_DOUBLE_EQ(popup->typeText()->x(), 458);
        EXPECT_DOUBLE_EQ(popup->typeText()->y(), 43);
        // A null type has no name to read and stands for the universal planet, which has its own
        // picture.
        const std::string picture = c.type ? c.type->name : "universal";
        bool found = false;
        for (int32_t i = 0; i < popup->numChildren(); ++i) {
            // The cast gives null for children that are not images, and the texture picks out the
            // planet among the rest. The found flag proves that the position checks below ran at
            // least once.
            auto* image = dynamic_cast<engine::displaylist::Image*>(popup->getChildAt(i).get());
            if (image && image->texture() == assets->texture("ui/popup/planet_info/planets/" + picture)) {
                found = true;
                // Its bottom-left corner 25 from the left and bottom.
                EXPECT_DOUBLE_EQ(image->x(), 25);
                EXPECT_DOUBLE_EQ(image->y() + image->height(), 290);
            }
        }
        EXPECT_TRUE(found);
        for (size_t i = 0; i < 2; ++i) {
            // No setPopulationAt call has been made yet, and a slot stays hidden until it gets
            // one.
            EXPECT_FALSE(popup->slotImages()[i]->visible());
            EXPECT_FALSE(popup->slotTexts()[i]->visible());
        }
    }
}

// The first flag chooses between standard and advanced, the second between populated and
// unpopulated. Picture names use other words than the texts: normal for standard, colonized for
// populated. Setting a slot again replaces what it showed.
TEST(PlanetInfoPopup, SlotsShowThePlacesWordingAndOnlyTwoExist) {
    auto popup = std::make_shared<PlanetInfoPopupDisplay>(ResourceType::Money(), 12, displaytest::popupAssets(),
                                                          displaytest::popupTexts());
    popup->setPopulationAt(0, true, true);
    expectSlot(popup->slotImages(), popup->slotTexts(), 0, "normal_colonized", "standard (populated)");
    // One place: the second slot stays hidden.
    EXPECT_FALSE(popup->slotImages()[1]->visible());
    popup->setPopulationAt(1, false, false);
    expectSlot(popup->slotImages(), popup->slotTexts(), 1, "advanced_empty", "advanced (unpopulated)");
    popup->setPopulationAt(0, true, false);
    expectSlot(popup->slotImages(), popup->slotTexts(), 0, "normal_empty", "standard (unpopulated)");
    EXPECT_EQ(popup->slotTexts()[0]->color(), 0x87D9F8u);
    EXPECT_DOUBLE_EQ(popup->slotTexts()[0]->boxWidth(), 160);
    EXPECT_DOUBLE_EQ(popup->slotTexts()[0]->boxHeight(), 30);
    EXPECT_GT(popup->slotImages()[1]->y(), popup->slotImages()[0]->y());
    // The valid indices are 0 and 1, and a value on either side of them raises the same error. The
    // check after the two calls shows that a rejected index leaves slot 0 as it was.
    EXPECT_ERROR(popup->setPopulationAt(2, true, true), ArgumentError, "only two populations available");
    EXPECT_ERROR(popup->setPopulationAt(-1, true, true), ArgumentError, "only two populations available");
    expectSlot(popup->slotImages(), popup->slotTexts(), 0, "normal_empty", "standard (unpopulated)");
}

TEST(OrbitalInfoPopup, ReadsMoneySlashScienceAndShowsItsOnePlaceFromTheStart) {
    for (bool populated : {true, false}) {
        SCOPED_TRACE(populated);
        // The one place is described by the constructor argument, so the slot is checked with no
        // setPopulationAt call before it.
        auto popup =
            std::make_shared<OrbitalInfoPopupDisplay>(populated, displaytest::popupAssets(), displaytest::popupTexts());
        EXPECT_DOUBLE_EQ(popup->w(), 487);
        EXPECT_EQ(popup->titleText()->text(), "ORBITAL");
        const auto& line = popup->typeTexts();
        EXPECT_EQ(line[0]->text(), "Money");
        EXPECT_EQ(line[1]->text(), "/");
        EXPECT_EQ(line[2]->text(), "Science");
        EXPECT_EQ(line[0]->color(), 0xFF4200u);
        EXPECT_EQ(line[1]->color(), 0x87D9F8u);
        EXPECT_EQ(line[2]->color(), 0xD46192u);
        // Right to left, each sized to its text, ending where a subtitle ends.
        EXPECT_DOUBLE_EQ(line[2]->x() + line[2]->boxWidth(), 458);
        EXPECT_DOUBLE_EQ(line[1]->x() + line[1]->boxWidth(), line[2]->x());
        EXPECT_DOUBLE_EQ(line[0]->x() + line[0]->boxWidth(), line[1]->x());
        // expectSlot takes the arrays of two that planet popups have. The orbital has a single
        // slot, so the second entry is null, which works as long as index 0 is the one asked for.
        ColonySlots::Images images{popup->slotImage(), nullptr};
        ColonySlots::Texts texts{popup->slotText(), nullptr};
        expectSlot(images, texts, 0, populated ? "normal_colonized" : "normal_empty",
                   populated ? "populated" : "unpopulated");
        std::vector<std::string> labels;
        // The caption is looked up by its text among the children that are text fields, so its
        // place in the child order does not matter.
        for (int32_t i = 0; i < popup->numChildren(); ++i) {
            if (auto* t = dynamic_cast<engine::text::TextField*>(popup->getChildAt(i).get()))
                labels.push_back(t->text());
        }
        EXPECT_NE(std::find(labels.begin(), labels.end(), "POPULATION"), labels.end());
    }
}

TEST(ColonizePopups, ButtonsFollowTheFlagsAndTheOrbitalNeverOffersMaterials) {
    auto assets = displaytest::popupAssets();
    auto texts = displaytest::popupTexts();
    struct Case {
        std::shared_ptr<BaseColonizePopupDisplay> popup;
        std::vector<bool> enabled;
    };
    // The flags come in button order: money, science, materials. The orbital's constructor takes
    // two of them, so its third button is expected to be disabled in both cases.
    const std::vector<Case> cases{
        {std::make_shared<ColonizeOrbitalPopupDisplay>(44, true, true, assets, texts), {true, true, false}},
        {std::make_shared<ColonizeOrbitalPopupDisplay>(44, false, true, assets, texts), {false, true, false}},
        {std::make_shared<ColonizeWhitePlanetPopupDisplay>(44, true, false, true, assets, texts), {true, false, true}},
        {std::make_shared<ColonizeWhitePlanetPopupDisplay>(44, false, false, false, assets, texts),
         {false, false, false}},
    };
    for (size_t c = 0; c < cases.size(); ++c) {
        SCOPED_TRACE(c);
        const auto& popup = *cases[c].popup;
        EXPECT_DOUBLE_EQ(popup.w(), 487);
        EXPECT_DOUBLE_EQ(popup.h(), 427);
        for (size_t j = 0; j < 3; ++j) {
            const auto& button = *popup.resourceButtons()[j];
            EXPECT_EQ(button.isEnabled(), cases[c].enabled[j]);
            // The buttons step by 125, which puts them at 70, 195 and 320.
            EXPECT_DOUBLE_EQ(button.x(), 70 + 125 * static_cast<double>(j));
            EXPECT_DOUBLE_EQ(button.y(), 305);
            auto* icon = dynamic_cast<engine::displaylist::Image*>(button.icon().get());
            ASSERT_NE(icon, nullptr);
            // Buttons and ResourceType::all() must keep the same order, as index j pairs a button
            // with the type whose colour tints its icon.
            EXPECT_EQ(icon->color(), ResourceType::all()[j]->color);
            EXPECT_EQ(icon->blendMode(), engine::render::BlendMode::Add);
        }
        EXPECT_EQ(popup.descriptionText()->text(), "choose a resource type");
        EXPECT_EQ(popup.coloniesLabel()->text(), "COLONIES");
    }
}

TEST(ColonizePopups, TheWhitePlanetIsNamedAsItsInformationPopupAndTheOrbitalIsAlwaysOrbital) {
    auto assets = displaytest::popupAssets();
    auto texts = displaytest::popupTexts();
    for (int32_t sector : {1, 101, 318}) {
        SCOPED_TRACE(sector);
        ColonizeWhitePlanetPopupDisplay white(sector, true, true, true, assets, texts);
        // The null type is what makes the names agree. For sector 1 both popups read LADAAR, while
        // a money planet there would be called laphihobe.
        PlanetInfoPopupDisplay info(nullptr, sector, assets, texts);
        EXPECT_EQ(white.nameText()->text(), info.nameText()->text());
        ColonizeOrbitalPopupDisplay orbital(sector, true, true, assets, texts);
        EXPECT_EQ(orbital.nameText()->text(), "ORBITAL");
    }
}

TEST(ColonizePopups, BothSendTheirTypeUnderOneEventAndSlotsUseThePlanetWording) {
    displaytest::PopupTouchScene scene;
    auto orbital = std::make_shared<ColonizeOrbitalPopupDisplay>(44, true, false, displaytest::popupAssets(),
                                                                 displaytest::popupTexts());
    auto white = std::make_shared<ColonizeWhitePlanetPopupDisplay>(44, true, true, true, displaytest::popupAssets(),
                                                                   displaytest::popupTexts());
    // Both popup classes send the same notice type, so the source is kept beside the data to tell
    // them apart.
    std::vector<std::pair<const void*, runtime::Value>> heard;
    for (const auto& popup : {std::static_pointer_cast<BaseColonizePopupDisplay>(orbital),
                              std::static_pointer_cast<BaseColonizePopupDisplay>(white)}) {
        const void* source = popup.get();
        // The listener copies source, which is local to one pass of the loop, but refers to heard,
        // which outlives all the taps. The pointer serves for comparing identity and is not
        // dereferenced.
        popup->addNoticeListener("resourceSelectedColonizeWhitePlanetPopupDisplayEvent",
                                 [&heard, source](engine::notice::Notice& n) {
                                     auto* notice = dynamic_cast<PopupNotice*>(&n);
                                     ASSERT_NE(notice, nullptr);
                                     // A notice that does not bubble reaches listeners on the
                                     // popup itself, so a listener on a parent would not hear it.
                                     EXPECT_FALSE(notice->bubbles());
                                     heard.emplace_back(source, notice->data());
                                 });
    }
    scene.root->addChild(orbital);
    scene.tapOn(*orbital->resourceButtons()[0]);
    scene.tapOn(*orbital->resourceButtons()[1]);  // disabled
    scene.tapOn(*orbital->resourceButtons()[2]);  // never offered
    scene.tapOn(*orbital->resourceButtons()[0]);
    // One popup is on the stage at a time, so a tap meant for one cannot land on the other.
    scene.root->removeChild(orbital);
    scene.root->addChild(white);
    scene.tapOn(*white->resourceButtons()[2]);
    // Five taps give three notices: money twice from the orbital and materials once from the white
    // planet. The checks below rely on that order.
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].first, orbital.get());
    // Comparing the pointers shows that the notice carries the shared type object itself and not
    // an equal copy.
    EXPECT_EQ(heard[0].second.get(), ResourceType::Money().get());
    EXPECT_EQ(heard[1].second.get(), ResourceType::Money().get());
    EXPECT_EQ(heard[2].first, white.get());
    EXPECT_EQ(heard[2].second.get(), ResourceType::Materials().get());

    // The orbital has left the stage by now; its slots can be set all the same.
    orbital->setPopulationAt(0, true, false);
    expectSlot(orbital->slotImages(), orbital->slotTexts(), 0, "normal_empty", "standard (unpopulated)");
    EXPECT_FALSE(orbital->slotImages()[1]->visible());
    white->setPopulationAt(1, false, true);
    expectSlot(white->slotImages(), white->slotTexts(), 1, "advanced_colonized", "advanced (populated)");
    EXPECT_ERROR(white->setPopulationAt(2, true, true), ArgumentError, "only two populations available");
}

namespace {

// A colonization popup that supplies only some of its hooks.
class HalfColonizePopup : public BaseColonizePopupDisplay {
public:
    HalfColonizePopup(std::shared_ptr<engine::assets::AssetStore> assets,
                      std::shared_ptr<const tavimore::locale::LocaleService> texts)
        : BaseColonizePopupDisplay(std::move(assets), std::move(texts)) {
        // build is called in this constructor's body because virtual calls made while the base
        // class is being constructed do not reach overrides of a derived class. From here
        // createPlanetImage resolves to the one below, while a hook without an override falls to
        // the base version.
        build(3);
    }

protected:
    engine::displaylist::DisplayObjectPtr createPlanetImage() override {
        // An empty sprite satisfies this one hook, so the failure must come from a hook that is
        // left out.
        return std::make_shared<engine::displaylist::Sprite>();
    }
};

}  // namespace

// Both errors leave the constructor, so the caller never gets a partly built popup. A missing hook
// gives a plain Error, a null text service an ArgumentError.
TEST(ColonizePopups, AHookLeftOutFailsWhileThePopupIsBuilt) {
    EXPECT_ERROR(HalfColonizePopup(displaytest::popupAssets(), displaytest::popupTexts()), runtime::error::Error,
                 "abstract method");
    EXPECT_ERROR(ColonizeOrbitalPopupDisplay(3, true, true, displaytest::popupAssets(), nullptr), ArgumentError,
                 "localeService must not be null");
}
