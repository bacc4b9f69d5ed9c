/*
 * Checks the resource exchange popup and the two colonization popups through the controller: a
 * test shows a popup, taps it by notice, and compares the events heard with the expected text.
 * Each fixture registers a formatter that turns an event into words, and the shared base collects
 * the results in one string, one line per event. A single comparison therefore covers the content,
 * the number and the order of the events. For exchanges the amounts are written in terms of the
 * seat's trade ratio, so the stocks have to be set before the popup is shown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/TypedList.h"
#include "runtime/error/Error.h"
#include "tavimore/display/components/GlowFrameIconButton.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/game/ui/PopupModalityMode.h"
#include "tavimore/display/game/ui/popups/ColonizeOrbitalPopupDisplay.h"
#include "tavimore/display/game/ui/popups/ColonizeWhitePlanetPopupDisplay.h"
#include "tavimore/display/game/ui/popups/ExchangeResourcesPopupDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerColonizationEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerResourceExchangeEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/PopupChoiceFixture.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/sector/Orbital.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/trade/TradeAttribute.h"

namespace {

using namespace tavimore::display::navigation::screens::game::controllers;
namespace popups = tavimore::display::game::ui::popups;
namespace model = tavimore::model;
using model::ResourceType;
using Exchange = popups::ExchangeResourcesPopupDisplay;
using ExchangeEvent = event::PopupControllerResourceExchangeEvent;
using ColonizationEvent = event::PopupControllerColonizationEvent;

// Builds a place that accepts every resource type, so differences in what a popup offers come from
// the flags given to the show call and not from the place.
std::shared_ptr<model::board::sector::PopulationPlace> place(bool advanced, bool occupied) {
    auto types = orvik::collection::TypedList<ResourceType>::create();
    for (const auto& t : ResourceType::all()) types->add(t);
    auto p = std::make_shared<model::board::sector::PopulationPlace>();
    p->initialize(*types, advanced);
    p->setIsOccupied(occupied);
    return p;
}

std::shared_ptr<model::board::sector::Planet> planetWith(std::vector<std::shared_ptr<model::board::sector::PopulationPlace>> places) {
    auto list = orvik::collection::TypedList<model::board::sector::PopulationPlace>::create();
    for (const auto& p : places) list->add(p);
    return std::make_shared<model::board::sector::Planet>(list);
}

class PopupExchangeTest : public popupchoice::PopupChoiceTest {
protected:
    PopupExchangeTest() {
        // Read once for Money to Materials and then used for the other pairs too, so the tests
        // rest on the species trading each pair at the same ratio.
        ratio = seat(0)->species()->tradeAttribute()->tradeRatioFromTo(*ResourceType::Money(),
                                                                        *ResourceType::Materials());
        // The formatter leaves out the line break, which the base adds; line() below includes it
        // so that its results can be joined and compared directly.
        listen<ExchangeEvent>(ExchangeEvent::CHANGED, [](ExchangeEvent& e) {
            return str(e.inputType()) + " " + std::to_string(e.inputCount()) + " " + str(e.outputType()) + " " +
                   std::to_string(e.outputCount());
        });
    }
    void stocks(int32_t money, int32_t science, int32_t materials) {
        seat(0)->setResources(money, *ResourceType::Money());
        seat(0)->setResources(science, *ResourceType::Science());
        seat(0)->setResources(materials, *ResourceType::Materials());
    }
    // The expected text for one trade. Dividing by the ratio gives the output: at a ratio of 2,
    // four Money for Science reads "Money 4 Science 2".
    std::string line(const char* in, int32_t count, const char* out) const {
        return std::string(in) + " " + std::to_string(count) + " " + out + " " + std::to_string(count / ratio) + "\n";
    }
    int32_t ratio = 0;
};

}  // namespace

TEST_F(PopupExchangeTest, ShowsTheCurrentSeatsStocksAndRatioAndSendsNothingAtFirst) {
    // With a ratio of 1 the single Science would already be enough for a trade, and the stocks
    // chosen below would no longer mean what the tests need.
    ASSERT_GE(ratio, 2);
    stocks(2 * ratio + 1, 1, 0);
    s.controller->showExchangeResourcesPopup(false);
    auto popup = shown<Exchange>();
    EXPECT_EQ(s.ui().popupModality(), tavimore::display::game::ui::PopupModalityMode::ActionBarTouchesEnabled());
    EXPECT_EQ(popup->subtitleText()->text(),
              "exchange " + std::to_string(ratio) + " units of one resource for 1 unit of another");
    EXPECT_TRUE(popup->plusButton()->isEnabled());
    EXPECT_FALSE(popup->minusButton()->isEnabled());
    EXPECT_EQ(heard, "");
    EXPECT_EQ(clicks(), 0);
}

TEST_F(PopupExchangeTest, PlusMinusAndTheTilesReportTheTradeEachTap) {
    // Enough Money for two trades but not for three. At a ratio of 2 that is 5 Money: the second
    // plus reaches 4, and a third would need 6.
    stocks(2 * ratio + 1, 1, 0);
    s.controller->showExchangeResourcesPopup(false);
    auto popup = shown<Exchange>();
    tap(*popup, Exchange::PLUS_TRIGGERED_EVENT);
    EXPECT_TRUE(popup->plusButton()->isEnabled());
    EXPECT_TRUE(popup->minusButton()->isEnabled());
    tap(*popup, Exchange::PLUS_TRIGGERED_EVENT);
    EXPECT_FALSE(popup->plusButton()->isEnabled());
    tap(*popup, Exchange::MINUS_TRIGGERED_EVENT);
    // Changing the output keeps the input count, so the trade is reported again with the new
    // output at the same amount.
    tap(*popup, Exchange::OUTPUT_RESOURCE_TRIGGERED_EVENT, ResourceType::Materials());
    // Science holds 1: the count drops to nothing.
    tap(*popup, Exchange::INPUT_RESOURCE_TRIGGERED_EVENT, ResourceType::Science());
    EXPECT_FALSE(popup->plusButton()->isEnabled());
    EXPECT_FALSE(popup->minusButton()->isEnabled());
    EXPECT_EQ(heard, line("Money", ratio, "Science") + line("Money", 2 * ratio, "Science") +
                         line("Money", ratio, "Science") + line("Money", ratio, "Materials") +
                         line("Science", 0, "Materials"));
    // Five taps, five events, five clicks: the resource tiles click just as plus and minus do.
    EXPECT_EQ(clicks(), 5);
}

// Input and output may never be the same resource. When the input lands on the output, the output
// moves to the next one in the order Money, Science, Materials and wraps round: Science pushes it
// to Materials, then Materials pushes it to Money.
TEST_F(PopupExchangeTest, AnInputOntoTheOutputMovesTheOutputOn) {
    stocks(9, 9, 9);
    s.controller->showExchangeResourcesPopup(false);
    auto popup = shown<Exchange>();
    tap(*popup, Exchange::INPUT_RESOURCE_TRIGGERED_EVENT, ResourceType::Science());
    tap(*popup, Exchange::INPUT_RESOURCE_TRIGGERED_EVENT, ResourceType::Materials());
    EXPECT_EQ(heard, line("Science", 0, "Materials") + line("Materials", 0, "Money"));
}

TEST_F(PopupExchangeTest, ANewShowingStartsAtNothingFromTheNewStocks) {
    // Science alone can pay for a trade, so the popup opens with it as the input and Money as the
    // output, although Money comes first in the order.
    stocks(0, 3 * ratio, 0);
    s.controller->showExchangeResourcesPopup(false);
    auto popup = shown<Exchange>();
    tap(*popup, Exchange::PLUS_TRIGGERED_EVENT);
    s.controller->hideExchangeResourcesPopup(false);
    // One short of the ratio on each resource, so no trade is possible whichever input is chosen.
    stocks(ratio - 1, ratio - 1, ratio - 1);
    s.controller->showExchangeResourcesPopup(false);
    popup = shown<Exchange>();
    // No stock reaches the ratio: the input stays Science, nothing to give.
    EXPECT_FALSE(popup->plusButton()->isEnabled());
    EXPECT_FALSE(popup->minusButton()->isEnabled());
    // Plus and minus are both off, so an output tap is used to make the popup report its state:
    // the count is 0, not the amount left from the first showing.
    tap(*popup, Exchange::OUTPUT_RESOURCE_TRIGGERED_EVENT, ResourceType::Materials());
    EXPECT_EQ(heard, line("Science", ratio, "Money") + line("Science", 0, "Materials"));
}

// The test's own pointer keeps the popup alive after it is hidden and the screen is removed, so a
// late tap can still reach it; by then it must no longer lead to an event.
TEST_F(PopupExchangeTest, APopupLeftBehindAtTeardownSendsNothing) {
    stocks(9, 9, 9);
    s.controller->showExchangeResourcesPopup(false);
    auto popup = shown<Exchange>();
    s.controller->hideExchangeResourcesPopup(false);
    s.removeScreen();
    tap(*popup, Exchange::PLUS_TRIGGERED_EVENT);
    EXPECT_EQ(heard, "");
}

namespace {

class PopupColonizationTest : public popupchoice::PopupChoiceTest {
protected:
    PopupColonizationTest() {
        listen<ColonizationEvent>(ColonizationEvent::RESOURCE_SELECTED,
                                  [](ColonizationEvent& e) { return str(e.resourceType()); });
    }
    // One digit per slot image, "1" when it is visible. A slot without an image counts as "0", so
    // null entries are allowed.
    static std::string rows(const popups::BaseColonizePopupDisplay& popup) {
        std::string out;
        for (const auto& image : popup.slotImages()) out += image && image->visible() ? "1" : "0";
        return out;
    }
    // One digit per resource button in the order Money, Science, Materials, so "101" means that
    // Science is off.
    static std::string offered(const popups::BaseColonizePopupDisplay& popup) {
        std::string out;
        for (const auto& button : popup.resourceButtons()) out += button->isEnabled() ? "1" : "0";
        return out;
    }
};

}  // namespace

// Rows follow the number of places and buttons follow the three flags. Every place here accepts
// all types, yet the last case offers "000" because its flags are all false.
TEST_F(PopupColonizationTest, AWhitePlanetOffersTheTypesItIsToldAndOneRowPerPlace) {
    struct Case {
        std::vector<std::shared_ptr<model::board::sector::PopulationPlace>> places;
        bool money, science, materials;
        const char* rows;
        const char* offered;
    };
    const Case cases[] = {
        {{place(false, false)}, true, true, true, "10", "111"},
        {{place(false, true), place(true, false)}, true, false, true, "11", "101"},
        {{place(true, false)}, false, false, false, "10", "000"},
    };
    for (const Case& c : cases) {
        auto planet = planetWith(c.places);
        s.controller->showPlanetColonizationPopup(false, 201, planet, c.money, c.science, c.materials);
        auto popup = shown<popups::ColonizeWhitePlanetPopupDisplay>();
        EXPECT_EQ(s.ui().popupModality(), tavimore::display::game::ui::PopupModalityMode::ActionBarTouchesEnabled());
        EXPECT_EQ(rows(*popup), c.rows);
        EXPECT_EQ(offered(*popup), c.offered);
        s.controller->hidePlanetColonizationPopup(false);
    }
}

// The same resource tapped twice is reported twice: repeated choices are not filtered out, and
// each one clicks.
TEST_F(PopupColonizationTest, EveryResourceTapIsOneEventWithAClick) {
    auto planet = planetWith({place(false, false)});
    s.controller->showPlanetColonizationPopup(false, 201, planet, true, true, true);
    auto popup = shown<popups::ColonizeWhitePlanetPopupDisplay>();
    tap(*popup, popups::BaseColonizePopupDisplay::RESOURCE_SELECTED_EVENT, ResourceType::Science());
    tap(*popup, popups::BaseColonizePopupDisplay::RESOURCE_SELECTED_EVENT, ResourceType::Science());
    tap(*popup, popups::BaseColonizePopupDisplay::RESOURCE_SELECTED_EVENT, ResourceType::Materials());
    EXPECT_EQ(heard, "Science\nScience\nMaterials\n");
    EXPECT_EQ(clicks(), 3);
}

TEST_F(PopupColonizationTest, AnOrbitalNeverOffersMaterials) {
    auto orbital = std::make_shared<model::board::sector::Orbital>();
    // Occupying the orbital's first place does not hide its row, which still shows as "10" below.
    orbital->populationPlaces()->at(0)->setIsOccupied(true);
    s.controller->showOrbitalColonizationPopup(false, 105, orbital, true, true);
    auto popup = shown<popups::ColonizeOrbitalPopupDisplay>();
    EXPECT_EQ(s.ui().popupModality(), tavimore::display::game::ui::PopupModalityMode::ActionBarTouchesEnabled());
    EXPECT_EQ(rows(*popup), "10");
    EXPECT_EQ(offered(*popup), "110");
    tap(*popup, popups::BaseColonizePopupDisplay::RESOURCE_SELECTED_EVENT, ResourceType::Money());
    EXPECT_EQ(heard, "Money\n");
    s.controller->hideOrbitalColonizationPopup(false);
    // The show call takes flags for Money and Science alone, so the third digit stays "0"; here
    // Money is off as well, giving "010".
    s.controller->showOrbitalColonizationPopup(false, 105, orbital, false, true);
    EXPECT_EQ(offered(*shown<popups::ColonizeOrbitalPopupDisplay>()), "010");
}

// The popup has two rows, so a planet with three places cannot be shown and the show call throws
// instead of dropping the third.
TEST_F(PopupColonizationTest, AThirdPlaceIsRefusedByThePopup) {
    auto planet =
        planetWith({place(false, false), place(false, false), place(false, false)});
    EXPECT_THROW(s.controller->showPlanetColonizationPopup(false, 201, planet, true, true, true), runtime::error::Error);
}
