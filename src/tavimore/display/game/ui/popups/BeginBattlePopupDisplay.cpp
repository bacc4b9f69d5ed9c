/*
 * Builds the popup that announces a battle, with a defender and an attacker facing each other.
 * Either side is passed as a runtime value, which is a species for a player or one of two marker
 * objects for the non-player opponents. The constructor validates both sides before building
 * anything, turns each into a card and then adds the labels; there is no later update step, and
 * the texts are looked up only at construction.
 */
#include "tavimore/display/game/ui/popups/BeginBattlePopupDisplay.h"

#include "runtime/ClassBuilder.h"
#include "runtime/Object.h"
#include "runtime/error/ArgumentError.h"
#include "tavimore/display/game/ui/UIConst.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"
#include "tavimore/display/game/ui/popups/SeatCards.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/Species.h"

namespace tavimore::display::game::ui::popups {

ORVIK_DEFINE_CLASS(BeginBattlePopupDisplay, "com.veltrane.display.game.ui.popups::BeginBattlePopupDisplay",
                   PopupDisplay)

const runtime::Value& BeginBattlePopupDisplay::ANCIENT_CRUISER() {
    // A bare object whose only meaning is its identity. The function-local static is created on
    // first use and returned by every later call, so callers must pass this very value: another
    // empty object would not match.
    static const runtime::Value marker(std::make_shared<runtime::Object>());
    return marker;
}

const runtime::Value& BeginBattlePopupDisplay::GCDS() {
    static const runtime::Value marker(std::make_shared<runtime::Object>());
    return marker;
}

namespace {

// Accepts exactly the three kinds of side that sideCard can draw; a new kind has to be added to
// both functions.
bool validSide(const runtime::Value& side) {
    return side.as<model::Species>() || runtime::Value::same(side, BeginBattlePopupDisplay::ANCIENT_CRUISER()) ||
           runtime::Value::same(side, BeginBattlePopupDisplay::GCDS());
}

std::shared_ptr<components::PlayerAvatarDisplay> sideCard(const engine::assets::AssetStore& assets,
                                                          const locale::LocaleService& texts, const std::string& name,
                                                          const runtime::Value& side) {
    if (auto species = side.as<model::Species>()) {
        return SeatCards::player(assets, texts, name, *species);
    }
    if (runtime::Value::same(side, BeginBattlePopupDisplay::ANCIENT_CRUISER())) {
        return SeatCards::special(assets, texts, "ancients", "ui/popup/battle/ancient_cruiser");
    }
    // Reached by anything that is neither a species nor the ancient marker, so it relies on
    // validSide having run first.
    return SeatCards::special(assets, texts, "gcds", "ui/popup/battle/gcds");
}

}  // namespace

BeginBattlePopupDisplay::BeginBattlePopupDisplay(const std::string& defenderName, const runtime::Value& defender,
                                                 const std::string& attackerName, const runtime::Value& attacker,
                                                 std::shared_ptr<engine::assets::AssetStore> assets,
                                                 std::shared_ptr<const locale::LocaleService> texts)
    : PopupDisplay(std::move(assets), WIDTH, HEIGHT) {
    // The defender is checked first, so if both sides are invalid the error names the defender.
    if (!validSide(defender)) {
        throw runtime::error::ArgumentError("invalid defender: " + defender.toString());
    }
    if (!validSide(attacker)) {
        throw runtime::error::ArgumentError("invalid attacker: " + attacker.toString());
    }
    const locale::LocaleService& text = PopupParts::required(texts);
    const engine::assets::AssetStore& store = *_assetManager;
    const double half = WIDTH / 2;
    // Looks up, places and adds a centred title field. Because it adds the field at once, the
    // order of the calls below is also the drawing order.
    auto label = [&](std::string_view key, double x, double y, double w, double h) {
        auto field = PopupParts::text(store, PopupParts::TITLE_FONT, w, h, PopupParts::gameText(text, key),
                                      PopupParts::WHITE, engine::text::HAlign::Center);
        field->setPosition(x, y);
        addChild(field);
        return field;
    };

    _battle = label(UIConst::BEGIN_BATTLE_BATTLE_LABEL, 0, PopupParts::TITLE_INSET, WIDTH, PopupParts::TITLE_HEIGHT);
    _defender = sideCard(store, text, defenderName, defender);
    // The cards stand at a quarter and three quarters of the width, the middles of the two halves
    // that the role labels below them span.
    SeatCards::standOn(*_defender, half / 2, CARDS_BOTTOM);
    addChild(_defender);
    _attacker = sideCard(store, text, attackerName, attacker);
    SeatCards::standOn(*_attacker, half + half / 2, CARDS_BOTTOM);
    addChild(_attacker);
    // Spans the whole popup, so its text is centred between the cards, and it is added after them
    // so that it lies on top.
    _versus = label(UIConst::BEGIN_BATTLE_VERSUS_LABEL, 0, 0, WIDTH, HEIGHT);
    _defenderLabel = label(UIConst::BEGIN_BATTLE_DEFENDER_LABEL, 0, CARDS_BOTTOM + 4, half, PopupParts::TITLE_HEIGHT);
    _attackerLabel =
        label(UIConst::BEGIN_BATTLE_ATTACKER_LABEL, half, CARDS_BOTTOM + 4, half, PopupParts::TITLE_HEIGHT);
    _tapLine = PopupParts::tapLine(store, text, WIDTH, HEIGHT);
    addChild(_tapLine);
}

}  // namespace tavimore::display::game::ui::popups
