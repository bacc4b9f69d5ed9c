/*
 * Lets the player step through the options of a game and keeps the chosen values in a timer field
 * and a set of GameOption values. Making the display builds the rows from these two and writes the
 * matched values straight back, so they agree with the rows before anything is pressed. A press
 * then moves the row's index, refreshes the display and applies the new value at once. The index
 * is the link between a row's texts and the value arrays in the header, so both must keep the same
 * order and length.
 */
#include "tavimore/menus/GameOptionScreenNode.h"

#include <cstdlib>

#include "orvik/collection/HashSet.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorNode.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/menus/GameOptionScreenSprite.h"
#include "tavimore/menus/GameOptionsConts.h"
#include "tavimore/menus/MenuSupport.h"
#include "tavimore/menus/OptionSettings.h"
#include "tavimore/model/GameOption.h"

namespace tavimore::menus {

ORVIK_DEFINE_CLASS(GameOptionScreenNode, "com.veltrane.display.navigation.screens.menu::GameOptionScreenNode",
                   display::navigation::screens::menu::BaseMenuScreenNode)

using C = GameOptionsConts;

// The set exists from construction on, so the opener can fill it before there is a display.
GameOptionScreenNode::GameOptionScreenNode(double maxScale, double maxGameUIScale,
                                           std::shared_ptr<engine::audio::SoundManager> audioManager)
    : BaseMenuScreenNode(maxScale, maxGameUIScale, std::move(audioManager), NODE_NAME),
      _gameOptions(orvik::collection::HashSet::create()) {}

GameOptionScreenNode::~GameOptionScreenNode() = default;

std::shared_ptr<display::navigation::screens::BaseScreenSprite> GameOptionScreenNode::createSprite() {
    auto sprite = std::make_shared<GameOptionScreenSprite>(_buttonsEnabled, maxScale(), assetManager(),
                                                           localeService());
    // Emptied first, so making the display again does not double the rows.
    _rows.clear();
    // Offline there is no timer row, and turnTimer keeps the value it was given.
    if (_onlineGame) _rows.push_back(createGameTimerOptionSettings());
    _rows.push_back(createAutoCombatOptionSettings());
    _rows.push_back(createPlasmaMissilesOptionSettings());
    sprite->setListData(_rows);
    return sprite;
}

std::shared_ptr<OptionSettings> GameOptionScreenNode::createGameTimerOptionSettings() {
    const auto& texts = *localeService();
    std::vector<std::string> values;
    size_t nearest = 0;
    for (size_t i = 0; i < ONLINE_GAME_TIMER_VALUES.size(); ++i) {
        values.push_back(C::getSettingsTimerText(ONLINE_GAME_TIMER_VALUES[i], texts));
        // The smaller value wins a tie.
        if (std::llabs(static_cast<long long>(ONLINE_GAME_TIMER_VALUES[i]) - _turnTimer) <
            std::llabs(static_cast<long long>(ONLINE_GAME_TIMER_VALUES[nearest]) - _turnTimer)) {
            nearest = i;
        }
    }
    // Stored at once, so a timer between two steps ends up on a listed value even if the row is
    // never pressed.
    _turnTimer = ONLINE_GAME_TIMER_VALUES[nearest];
    return std::make_shared<OptionSettings>(
        ONLINE_GAME_TIMER_ID, texts.getString(C::BUNDLE_NAME, C::ONLINE_GAME_TIMER_NAME),
        texts.getString(C::BUNDLE_NAME, C::ONLINE_GAME_TIMER_DESC), std::move(values), static_cast<int32_t>(nearest));
}

std::shared_ptr<OptionSettings> GameOptionScreenNode::createAutoCombatOptionSettings() {
    const auto& texts = *localeService();
    const bool on = _gameOptions->contains(runtime::Value(model::GameOption::AutoCombat()));
    // Writes back what was just read, which leaves the set as it was.
    applyAutoCombat(on);
    return std::make_shared<OptionSettings>(
        AUTO_COMBAT_ID, texts.getString(C::BUNDLE_NAME, C::AUTO_COMBAT_NAME),
        texts.getString(C::BUNDLE_NAME, C::AUTO_COMBAT_DESC),
        std::vector<std::string>{texts.getString(C::BUNDLE_NAME, C::AUTO_COMBAT_OFF),
                                 texts.getString(C::BUNDLE_NAME, C::AUTO_COMBAT_ON)},
        on ? 1 : 0);
}

std::shared_ptr<OptionSettings> GameOptionScreenNode::createPlasmaMissilesOptionSettings() {
    const auto& texts = *localeService();
    // The set holds the exclusion, so this row reads the other way round from the combat row: an
    // empty set shows auto combat at index 0 and plasma missiles at index 1.
    const bool on = !_gameOptions->contains(runtime::Value(model::GameOption::NoPlasmaMissiles()));
    applyPlasmaMissiles(on);
    return std::make_shared<OptionSettings>(
        PLASMA_MISSILES_ID, texts.getString(C::BUNDLE_NAME, C::PLASMA_MISSILES_NAME),
        texts.getString(C::BUNDLE_NAME, C::PLASMA_MISSILES_DESC),
        std::vector<std::string>{texts.getString(C::BUNDLE_NAME, C::PLASMA_MISSILES_OFF),
                                 texts.getString(C::BUNDLE_NAME, C::PLASMA_MISSILES_ON)},
        on ? 1 : 0);
}

void GameOptionScreenNode::applyAutoCombat(bool value) {
    const runtime::Value option(model::GameOption::AutoCombat());
    if (value) {
        _gameOptions->add(option);
    } else {
        _gameOptions->remove(option);
    }
}

// Turning the technology on means taking the exclusion out of the set, the reverse of
// applyAutoCombat.
void GameOptionScreenNode::applyPlasmaMissiles(bool value) {
    const runtime::Value option(model::GameOption::NoPlasmaMissiles());
    if (value) {
        _gameOptions->remove(option);
    } else {
        _gameOptions->add(option);
    }
}

void GameOptionScreenNode::onOptionTriggered(const std::shared_ptr<OptionSettings>& option) {
    playClickSound();
    if (!option) throw runtime::error::Error("option can not be null");
    // Checked before the index moves, so an unknown row is left unchanged; it also means that the
    // default case below can only be the missiles row.
    if (option->optionID != ONLINE_GAME_TIMER_ID && option->optionID != AUTO_COMBAT_ID &&
        option->optionID != PLASMA_MISSILES_ID) {
        throw runtime::error::Error("unhandled option id: " + std::to_string(option->optionID));
    }
    const auto count = static_cast<int32_t>(option->availableValues.size());
    // Wraps from the last value to the first: the timer at index 6 goes to 7 % 7 = 0, which is
    // 3600. A row without values keeps its index, as the remainder by zero is undefined.
    if (count > 0) option->currentValueIndex = (option->currentValueIndex + 1) % count;
    // The row shows its new value before that value is applied below.
    if (auto sprite = std::dynamic_pointer_cast<GameOptionScreenSprite>(this->sprite())) sprite->itemUpdated(*option);
    const auto index = static_cast<size_t>(option->currentValueIndex);
    switch (option->optionID) {
        case ONLINE_GAME_TIMER_ID:
            // The at() calls throw on an index past the array instead of reading beyond it, should
            // a row offer more texts than there are values.
            _turnTimer = ONLINE_GAME_TIMER_VALUES.at(index);
            break;
        case AUTO_COMBAT_ID:
            applyAutoCombat(AUTO_COMBAT_VALUES.at(index));
            break;
        default:
            applyPlasmaMissiles(PLASMA_MISSILES_VALUES.at(index));
            break;
    }
}

// Nothing is stored or undone here, because each press has already changed the timer or the set.
void GameOptionScreenNode::onBack() {
    playClickSound();
    support::navigatorOf(*this).popScreen(true);
}

void GameOptionScreenNode::onActivated() {
    auto sprite = std::dynamic_pointer_cast<GameOptionScreenSprite>(this->sprite());
    if (!sprite) return;
    // Kept in this order for onDeactivated, which expects the button's id first and the display's
    // second.
    _listeners.push_back(sprite->backButton()->addNoticeListener(engine::ui::Button::TRIGGERED,
                                                                 [this](engine::notice::Notice&) { onBack(); }));
    _listeners.push_back(
        sprite->addNoticeListener(GameOptionScreenSprite::OPTION_TRIGGERED_EVENT, [this](engine::notice::Notice& n) {
            // A notice of another type gives a null option here, which onOptionTriggered answers
            // with its error.
            auto* notice = dynamic_cast<GameOptionScreenSprite::OptionNotice*>(&n);
            onOptionTriggered(notice ? notice->option : nullptr);
        }));
}

void GameOptionScreenNode::onDeactivated() {
    auto sprite = std::dynamic_pointer_cast<GameOptionScreenSprite>(this->sprite());
    if (sprite && _listeners.size() == 2) {
        sprite->backButton()->removeNoticeListener(_listeners[0]);
        sprite->removeNoticeListener(_listeners[1]);
    }
    // Cleared even when the display is gone, so the next activation starts again at entry 0.
    _listeners.clear();
}

}  // namespace tavimore::menus
