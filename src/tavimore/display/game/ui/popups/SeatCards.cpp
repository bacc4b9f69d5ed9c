/*
 * Assembles avatar cards for popups by turning species data and localized strings into constructor
 * arguments for two kinds of card. Species names select both the text and the texture paths, so
 * the store needs art filed under those names. The builders hold no state and return an unplaced
 * card that belongs to the caller, who can then stand it on a baseline.
 */
#include "tavimore/display/game/ui/popups/SeatCards.h"

#include "engine/assets/AssetStore.h"
#include "tavimore/display/game/ui/UIConst.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"
#include "tavimore/display/util/TextCase.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/Species.h"

namespace tavimore::display::game::ui::popups {

namespace {

constexpr const char* SPECIES_BUNDLE = "species_ui";

}  // namespace

std::shared_ptr<components::PlayerAvatarDisplay> SeatCards::player(const engine::assets::AssetStore& assets,
                                                                   const locale::LocaleService& texts,
                                                                   std::string_view name,
                                                                   const model::Species& species,
                                                                   bool upperCaseSpecies) {
    // The full name serves both as the text key here and as the portrait's file name below, while
    // the symbol goes by the shorter species.name.
    std::string line = texts.getString(SPECIES_BUNDLE, species.fullName);
    if (upperCaseSpecies) line = util::TextCase::upperCase(line);
    return std::make_shared<components::PlayerAvatarDisplay>(
        name, line, species.color, PopupParts::texture(assets, "ui/species/avatars/" + species.fullName),
        PopupParts::texture(assets, "ui/popup/button_big_background"),
        PopupParts::texture(assets, "ui/species/symbols/" + species.name),
        PopupParts::texture(assets, "ui/species/symbol_background_glow"), assets);
}

std::shared_ptr<components::PlayerAvatarDisplay> SeatCards::special(const engine::assets::AssetStore& assets,
                                                                    const locale::LocaleService& texts,
                                                                    std::string_view key, std::string_view picture) {
    // The nullopt leaves out the species line and the two nulls leave out the symbol and its glow.
    // With no species to supply a colour, white is passed instead. Unlike the portraits of
    // players, the picture is already a complete texture path.
    return std::make_shared<components::PlayerAvatarDisplay>(
        util::TextCase::upperCase(texts.getString(SPECIES_BUNDLE, key)), std::nullopt, PopupParts::WHITE,
        PopupParts::texture(assets, picture), PopupParts::texture(assets, "ui/popup/button_big_background"), nullptr,
        nullptr, assets);
}

std::shared_ptr<components::NewRoundAvatarDisplay> SeatCards::small(const engine::assets::AssetStore& assets,
                                                                    std::string_view name,
                                                                    const model::Species& species,
                                                                    const std::optional<std::string>& vp) {
    // The two badge textures are looked up only when vp holds a value, so a card without points
    // doesn't need them in the store. The test is for presence and not for content: an empty
    // string still counts as given.
    return std::make_shared<components::NewRoundAvatarDisplay>(
        name, species.color, vp, PopupParts::texture(assets, "ui/species/avatars/" + species.fullName),
        PopupParts::texture(assets, "ui/popup/button_normal_background"),
        PopupParts::texture(assets, "ui/species/symbols/" + species.name),
        PopupParts::texture(assets, "ui/species/symbol_background_glow"),
        vp ? PopupParts::texture(assets, "ui/popup/new_round/vp_bg") : nullptr,
        vp ? PopupParts::texture(assets, "ui/vp") : nullptr, assets);
}

// Works for cards of either size because it reads the card's own measures. A 280 × 313 card with
// centreX 400 and bottomY 600 gets x = 400 - 140 = 260 and covers y from 287 to 600.
void SeatCards::standOn(components::AvatarDisplay& card, double centreX, double bottomY) {
    card.setPivotX(0);
    card.setPivotY(card.cardHeight());
    card.setPosition(centreX - card.cardWidth() / 2, bottomY);
}

}  // namespace tavimore::display::game::ui::popups
