#include "tavimore/display/game/ui/popups/PlanetInfoPopupDisplay.h"

#include <cstddef>

#include "orvik/random/Random.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/ui/ResourceConst.h"
#include "tavimore/display/game/ui/UIConst.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"
#include "tavimore/display/util/TextCase.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::display::game::ui::popups {

ORVIK_DEFINE_CLASS(PlanetInfoPopupDisplay, "com.veltrane.display.game.ui.popups::PlanetInfoPopupDisplay", PopupDisplay)

namespace {

// The next draw mod the syllable count that differs from `a` and `b`. The
// generator's right shift keeps the sign, so some seeds fall into a short
// cycle (even a fixed point) that never leaves the taken indexes: after
// MAX_DRAWS draws the index steps upward from the last draw instead, so
// every sector gets a name. No seed that finds a free index by drawing
// needs anywhere near that many draws, so those names stay as drawn.
uint32_t drawOther(orvik::random::Random& random, uint32_t a, uint32_t b) {
    constexpr uint32_t count = PlanetInfoPopupDisplay::SYLLABLES.size();
    uint32_t index = random.nextUnsignedInteger() % count;
    for (int32_t draws = 1; (index == a || index == b) && draws < PlanetInfoPopupDisplay::MAX_DRAWS; ++draws) {
        index = random.nextUnsignedInteger() % count;
    }
    while (index == a || index == b) {
        index = (index + 1) % count;
    }
    return index;
}

}  // namespace

std::string PlanetInfoPopupDisplay::createName(int32_t sectorNumber, const std::shared_ptr<model::ResourceType>& type) {
    const uint32_t count = SYLLABLES.size();
    const uint32_t sector = static_cast<uint32_t>(sectorNumber);
    const uint32_t kind = type ? static_cast<uint32_t>(type->index()) + 2 : 1;
    orvik::random::Random random(static_cast<double>(10u * sector + kind));
    const uint32_t first = sector % count;
    const uint32_t second = drawOther(random, first, first);
    const uint32_t third = drawOther(random, first, second);
    const uint32_t fourth = random.nextUnsignedInteger() % count;
    std::string name;
    name += SYLLABLES[first];
    name += SYLLABLES[second];
    name += SYLLABLES[third];
    if (random.nextNumber() <= THREE_SYLLABLE_THRESHOLD) {
        name += SYLLABLES[fourth];
    }
    return name;
}

PlanetInfoPopupDisplay::PlanetInfoPopupDisplay(const std::shared_ptr<model::ResourceType>& type, int32_t sectorNumber,
                                               std::shared_ptr<engine::assets::AssetStore> assets,
                                               std::shared_ptr<const locale::LocaleService> texts)
    : PopupDisplay(std::move(assets), WIDTH, HEIGHT), _texts(std::move(texts)) {
    const locale::LocaleService& locale = PopupParts::required(_texts);
    const engine::assets::AssetStore& store = *_assetManager;
    using Body = PlanetCallout::Body;
    const std::string typeName = type ? type->name : UNIVERSAL;
    addChild(PlanetCallout::picture(store, typeName));
    addChild(PlanetCallout::marker(store, Body::Planet));
    const engine::texture::TexturePtr rule = PopupParts::texture(store, PlanetCallout::RULE_TEXTURE);
    addChild(PlanetCallout::diagonalLine(rule, Body::Planet));
    addChild(PlanetCallout::horizontalLine(rule, Body::Planet));

    _name = PopupParts::inGameTitle(store, WIDTH, util::TextCase::upperCase(createName(sectorNumber, type)));
    addChild(_name);
    _type = PopupParts::inGameSubtitle(store, WIDTH, locale.getString(ResourceConst::RESOURCE_UI_BUNDLE, typeName),
                                       type ? type->color : PopupParts::WHITE);
    addChild(_type);

    const runtime::geom::Point start = PlanetCallout::ruleStart(Body::Planet);
    auto label = PopupParts::text(store, PopupParts::DESCRIPTION_FONT, 200, 22,
                                  PopupParts::gameText(locale, UIConst::PLANET_INFO_POPUP_COLONIES_LABEL),
                                  PopupParts::GLOW_BLUE, engine::text::HAlign::Left);
    label->setPosition(start.x + 4, start.y - 26);
    addChild(label);

    ColonySlots::create(store, Body::Planet, _slotImages, _slotTexts);
    ColonySlots::addTo(*this, _slotImages, _slotTexts);
}

void PlanetInfoPopupDisplay::setPopulationAt(int32_t index, bool normal, bool colonized) {
    ColonySlots::setPopulationAt(*_assetManager, *_texts, _slotImages, _slotTexts, index, normal, colonized);
}

}  // namespace tavimore::display::game::ui::popups
