#pragma once

#include <memory>
#include <string>

#include "runtime/Value.h"
#include "tavimore/display/components/PlayerAvatarDisplay.h"
#include "tavimore/display/game/ui/PopupDisplay.h"

namespace tavimore::locale {
class LocaleService;
}

namespace tavimore::display::game::ui::popups {

// The two sides of a battle about to start: the defender's card in the
// left half versus the attacker's in the right. A side is a Species (a
// player: its card from the name and species) or one of the two markers
// ANCIENT_CRUISER and GCDS (the ancients' card or the galactic centre's
// defence card; the name passed with a marker is not shown). Closed by its
// host on a tap anywhere.
class BeginBattlePopupDisplay : public PopupDisplay {
    ORVIK_CLASS(BeginBattlePopupDisplay)
public:
    static constexpr double WIDTH = 750;
    static constexpr double HEIGHT = 490;
    // Where the cards' bottom edges stand.
    static constexpr double CARDS_BOTTOM = 380;

    // The markers of the two sides that are no player: plain unique objects.
    static const runtime::Value& ANCIENT_CRUISER();
    static const runtime::Value& GCDS();

    // The argument error "invalid defender: <value>" when the defender is
    // neither a Species nor a marker, then "invalid attacker: <value>";
    // argument errors for a null store or locale service.
    BeginBattlePopupDisplay(const std::string& defenderName, const runtime::Value& defender,
                            const std::string& attackerName, const runtime::Value& attacker,
                            std::shared_ptr<engine::assets::AssetStore> assets,
                            std::shared_ptr<const locale::LocaleService> texts);

    const std::shared_ptr<components::PlayerAvatarDisplay>& defenderCard() const noexcept { return _defender; }
    const std::shared_ptr<components::PlayerAvatarDisplay>& attackerCard() const noexcept { return _attacker; }
    const engine::text::TextFieldPtr& battleText() const noexcept { return _battle; }
    const engine::text::TextFieldPtr& versusText() const noexcept { return _versus; }
    const engine::text::TextFieldPtr& defenderLabel() const noexcept { return _defenderLabel; }
    const engine::text::TextFieldPtr& attackerLabel() const noexcept { return _attackerLabel; }
    const engine::text::TextFieldPtr& tapLine() const noexcept { return _tapLine; }

private:
    std::shared_ptr<components::PlayerAvatarDisplay> _defender;
    std::shared_ptr<components::PlayerAvatarDisplay> _attacker;
    engine::text::TextFieldPtr _battle;
    engine::text::TextFieldPtr _versus;
    engine::text::TextFieldPtr _defenderLabel;
    engine::text::TextFieldPtr _attackerLabel;
    engine::text::TextFieldPtr _tapLine;
};

}  // namespace tavimore::display::game::ui::popups
