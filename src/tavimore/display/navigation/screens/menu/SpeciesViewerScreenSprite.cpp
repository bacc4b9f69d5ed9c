/*
 * Builds the complete sheet of one species in the constructor and afterwards only moves its parts.
 * The constructor finds the species' player profile in its own catalogue and turns it into child
 * displays, with buildFleetCards and buildStartSector making the larger ones. Children are added
 * from back to front, so changing the order of the steps changes what covers what. layoutChildren
 * places the finished parts for a given size. The fleet cards run on the main animation clock
 * until stopAnimations takes them off, which dispose and the destructor both see to.
 */
#include "tavimore/display/navigation/screens/menu/SpeciesViewerScreenSprite.h"

#include <chrono>
#include <cmath>

#include "engine/animation/AnimationClock.h"
#include "engine/assets/AssetStore.h"
#include "engine/displaylist/Image.h"
#include "engine/text/TextField.h"
#include "orvik/random/Random.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "tavimore/display/components/FixedSizeSprite.h"
#include "tavimore/display/components/GlowPanel.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/game/battle/BattleAssets.h"
#include "tavimore/display/game/board/HexSize.h"
#include "tavimore/display/game/board/normal/NormalHexDisplay.h"
#include "tavimore/display/game/ui/PopupDisplay.h"
#include "tavimore/display/game/ui/actions/ActionBarDisplay.h"
#include "tavimore/display/game/ui/diplomacy/DiplomacyTrackDisplay.h"
#include "tavimore/display/game/ui/popups/MenuPopupParts.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"
#include "tavimore/display/game/ui/popups/SectorOutline.h"
#include "tavimore/display/game/ui/technology/components/ResearchedTechnologyDisplay.h"
#include "tavimore/display/navigation/screens/menu/MenuConst.h"
#include "tavimore/display/navigation/screens/menu/MenuFleetDisplay.h"
#include "tavimore/display/navigation/screens/menu/SpeciesExchangeSprite.h"
#include "tavimore/display/navigation/screens/menu/SpeciesResourceSprite.h"
#include "tavimore/display/util/PolygonUtil.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/Catalogue.h"
#include "tavimore/model/GameType.h"
#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/board/sector/SectorFactory.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/model/population/PopulationType.h"
#include "tavimore/model/reputation/ReputationPattern.h"
#include "tavimore/model/reputation/ReputationType.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/species/SpeciesFactory.h"
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"
#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"
#include "tavimore/model/speciesability/InfluenceSpeciesAbility.h"
#include "tavimore/model/speciesability/MoveSpeciesAbility.h"
#include "tavimore/model/speciesability/ReputationOnStartSpeciesAbility.h"
#include "tavimore/model/speciesability/ResearchSpeciesAbility.h"
#include "tavimore/model/speciesability/UpgradeSpeciesAbility.h"
#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/research/technology/TechnologyCategory.h"
#include "tavimore/model/trade/TradeAttribute.h"

namespace tavimore::display::navigation::screens::menu {

ORVIK_DEFINE_CLASS(SpeciesViewerScreenSprite,
                   "com.veltrane.display.navigation.screens.menu::SpeciesViewerScreenSprite", BaseMenuScreenSprite)

namespace {

using game::ui::popups::MenuPopupParts;
using game::ui::popups::PopupParts;
namespace abilities = model::speciesability;

constexpr const char* SPECIES_BUNDLE = "species_ui";
constexpr const char* BUTTON_FONT = "hero_glow_18pt";
constexpr double CAPTION_INSET = 10;
constexpr double PORTRAIT_SCALE = 0.9;
constexpr double DESCRIPTION_PANEL_HEIGHT = 250;

std::string menuCaption(const std::shared_ptr<locale::LocaleService>& texts, std::string_view key,
                        const char* fallback) {
    return texts ? MenuPopupParts::plain(MenuPopupParts::menuText(*texts, key)) : fallback;
}

std::string speciesText(const std::shared_ptr<locale::LocaleService>& texts, const std::string& key,
                        const std::string& fallback) {
    return texts ? MenuPopupParts::plain(texts->getString(SPECIES_BUNDLE, key)) : fallback;
}

// Makes both panels of the sheet. The outline is stretched once, here, so a panel keeps its size
// for life and a new layout only has to move it.
std::shared_ptr<components::GlowPanel> windowPanel(const engine::assets::AssetStore& store, double w, double h) {
    auto panel = std::make_shared<components::GlowPanel>(
        components::GlowPanel::EdgeTexture{PopupParts::texture(store, "ui/thin_window_edge"), 6, 2},
        runtime::geom::Point(4, 5.5), PopupParts::texture(store, "ui/window_gradient"),
        PopupParts::texture(store, "ui/window_pattern"), SpeciesViewerScreenSprite::getScaledPolygon(w, h));
    panel->setTouchable(false);
    return panel;
}

}  // namespace

std::shared_ptr<orvik::geom::Polygon2D> SpeciesViewerScreenSprite::getScaledPolygon(double width, double height) {
    using game::ui::PopupDisplay;
    // The region sizes cut the outline into three bands each way. Only the middle band stretches,
    // so the corners keep their shape at any panel size.
    return util::PolygonUtil::scale9Both(*util::PolygonUtil::parse(PopupDisplay::STANDARD_POLYGON_DATA), width, height,
                                         PopupDisplay::FIRST_HORIZONTAL_REGION_SIZE,
                                         PopupDisplay::SECOND_HORIZONTAL_REGION_SIZE,
                                         PopupDisplay::FIRST_VERTICAL_REGION_SIZE,
                                         PopupDisplay::SECOND_VERTICAL_REGION_SIZE);
}

SpeciesViewerScreenSprite::SpeciesViewerScreenSprite(std::shared_ptr<model::Species> species, double maxScale,
                                                     std::shared_ptr<engine::assets::AssetStore> assetManager,
                                                     std::shared_ptr<locale::LocaleService> localeService,
                                                     std::string skeletonFolder, std::optional<double> seed)
    : BaseMenuScreenSprite(maxScale, std::move(assetManager), std::move(localeService)),
      _species(std::move(species)),
      _catalogue(model::Catalogue::create()),
      _sectors(std::make_shared<model::board::sector::SectorFactory>()) {
    // The fields are checked, not the parameters, which have been moved from by now.
    if (!_species) throw runtime::error::ArgumentError("species must not be null");
    if (!this->localeService()) throw runtime::error::ArgumentError("localeService must not be null");
    const engine::assets::AssetStore& store = MenuPopupParts::store(this->assetManager());
    // An empty folder stands for the one below the asset folder. The path comes from the locale
    // service, so the null check above has to run first.
    if (skeletonFolder.empty()) skeletonFolder = this->localeService()->assetFolder() + "/skeletons";
    _battleAssets = std::make_unique<game::battle::BattleAssets>(*this->assetManager(), std::move(skeletonFolder));
    const auto& texts = this->localeService();

    // Both buttons are made here but added as the last children, so that they lie above the rest
    // of the sheet.
    _backButton = MenuPopupParts::sliceButton(store, MenuPopupParts::NORMAL_BUTTON_TEXTURE, BUTTON_WIDTH, BUTTON_FONT,
                                              CAPTION_INSET, menuCaption(texts, MenuConst::BACK_TEXT, "BACK"));
    _switchButton =
        MenuPopupParts::sliceButton(store, MenuPopupParts::NORMAL_BUTTON_TEXTURE, BUTTON_WIDTH, BUTTON_FONT,
                                    CAPTION_INSET, menuCaption(texts, MenuConst::SPECIES_SWITCH_TEXT, "SWITCH"));

    auto profile = std::dynamic_pointer_cast<model::species::PlayerSpeciesProfile>(
        _catalogue->species().speciesProfileForName(_species->fullName));
    // The cast gives null both for an unknown name and for a profile of another kind, so a species
    // that can't be played ends here as well.
    if (!profile) throw runtime::error::ArgumentError("no playable species named " + _species->fullName);

    // Drawn under the description panel.
    _portrait = std::make_shared<engine::displaylist::Image>(
        PopupParts::texture(store, "ui/species/avatars/" + _species->fullName));
    // The pivot is the middle of the bottom edge, so the portrait stands on the point that
    // layoutChildren gives it. The negative x scale mirrors it about that pivot without moving it:
    // a texture 400 wide placed at 220 covers 40 to 400, mirrored or not.
    _portrait->setPivotX(_portrait->texture()->width() / 2);
    _portrait->setPivotY(_portrait->texture()->height());
    _portrait->setScaleX(-PORTRAIT_SCALE);
    _portrait->setScaleY(PORTRAIT_SCALE);
    _portrait->setTouchable(false);
    addChild(_portrait);

    _descriptionPanel = windowPanel(store, DESC_WIDTH, DESCRIPTION_PANEL_HEIGHT);
    addChild(_descriptionPanel);
    _name = PopupParts::text(store, "hero_glow_30pt", NAME_WIDTH, NAME_HEIGHT,
                             speciesText(texts, _species->fullName, _species->displayName), 0xFFFFFF,
                             engine::text::HAlign::Left);
    addChild(_name);
    // The description is looked up by the species' name, whereas the heading above uses its full
    // name. A species needs both keys in the bundle.
    _description = PopupParts::text(store, "hero_glow_14pt", 348, 206,
                                    speciesText(texts, _species->name + "_description", ""), 0xFFFFFF,
                                    engine::text::HAlign::Left);
    _description->setVAlign(engine::text::VAlign::Top);
    _description->setWordWrap(true);
    // The original line spacing of −6 overlaps the lines of our faces, whose line height is smaller.
    _description->setLeading(-1);
    _description->setAlpha(0.95);
    addChild(_description);

    // Needs _battleAssets, which the cards take their ships from. The cards are added here, so the
    // parts that follow draw over them.
    buildFleetCards(*profile, seed);

    // The diplomacy track: the slots of the species' pattern, the first
    // reputation slots filled with the tiles it starts with.
    _diplomacy = std::make_shared<game::ui::diplomacy::DiplomacyTrackDisplay>(store, *texts);
    int32_t startTiles = 0;
    // Without such an ability the count stays 0 and every slot is left open. With several, the
    // last one would decide.
    for (const auto& ability : *profile->speciesAbilities()) {
        if (auto onStart = std::dynamic_pointer_cast<abilities::ReputationOnStartSpeciesAbility>(ability)) {
            startTiles = onStart->reputationOnStart();
        }
    }
    const auto& pattern = *profile->reputationPattern()->pattern();
    for (int32_t i = 0; i < pattern.size(); ++i) {
        // Each entry of the pattern is a bit mask, and a slot may carry both bits, for reputation
        // and for an ambassador.
        const auto mask = static_cast<uint32_t>(model::ModelUtil::intAt(pattern, i));
        const bool reputation = (mask & model::reputation::ReputationType::Reputation()->mask) != 0;
        const bool ambassador = (mask & model::reputation::ReputationType::Ambassador()->mask) != 0;
        // Tiles go into the earliest slots that take reputation. With 2 tiles and the slots
        // ambassador, both, reputation, reputation, the second and third are filled and the fourth
        // stays open. Tiles beyond the last fitting slot are not shown.
        if (startTiles > 0 && reputation) {
            _diplomacy->addDiplomacyDisplay(reputation, ambassador, true);
            --startTiles;
        } else {
            _diplomacy->addDiplomacyDisplay(reputation, ambassador);
        }
    }
    addChild(_diplomacy);

    buildStartSector(*profile);

    _featuresPanel = windowPanel(store, FEATURES_WIDTH, FEATURES_HEIGHT);
    addChild(_featuresPanel);
    // The chips keep the order of ResourceType::all(); layoutChildren walks them backwards from
    // the right edge to show them in that order.
    for (const auto& type : model::ResourceType::all()) {
        auto chip = std::make_shared<SpeciesResourceSprite>(store, type->color,
                                                            std::to_string(profile->resourcesForType(*type)));
        _resources.push_back(chip);
        addChild(chip);
    }
    const auto& trade = *profile->tradeAttribute();
    // Both numbers concern the same trade, money into science. The first call asks for the units
    // given; the second takes the types the other way round and asks for the units received.
    _exchange = std::make_shared<SpeciesExchangeSprite>(
        trade.tradeRatioFromTo(*model::ResourceType::Money(), *model::ResourceType::Science()),
        trade.tradeRatioToFrom(*model::ResourceType::Science(), *model::ResourceType::Money()), store);
    addChild(_exchange);

    // One tile per start technology: no victory-point badge, no dots.
    for (const auto& technology : *profile->technologies()) {
        // The symbol's texture path is put together from the category's name and the technology's
        // name, so renaming either means renaming the texture too.
        auto tile = std::make_shared<game::ui::technology::components::ResearchedTechnologyDisplay>(
            PopupParts::texture(store, "ui/technology/frame"),
            PopupParts::texture(store, "ui/technology/symbols/" + technology->category()->name + "/" +
                                           technology->name()),
            PopupParts::texture(store, "ui/technology/dot"), nullptr, 0, 0, store.font("tavimore_18pt"));
        tile->setDotCount(0);
        _technologies.push_back(tile);
        addChild(tile);
    }

    _actionBar = std::make_shared<game::ui::actions::ActionBarDisplay>(*this->assetManager(), *texts);
    // The bar follows the order of the profile's abilities. Kinds without an action, such as the
    // reputation tiles read above, match no branch and add nothing.
    for (const auto& ability : *profile->speciesAbilities()) {
        const abilities::SpeciesAbility* a = ability.get();
        if (auto* explore = dynamic_cast<const abilities::ExploreSpeciesAbility*>(a)) {
            _actionBar->addActionDisplay(_actionBar->createExploreActionDisplay(explore->hexesToChoose()));
        } else if (auto* influence = dynamic_cast<const abilities::InfluenceSpeciesAbility*>(a)) {
            _actionBar->addActionDisplay(_actionBar->createInfluenceActionDisplay(influence->influenceFactor()));
        } else if (auto* research = dynamic_cast<const abilities::ResearchSpeciesAbility*>(a)) {
            _actionBar->addActionDisplay(_actionBar->createResearchActionDisplay(research->researchFactor()));
        } else if (auto* upgrade = dynamic_cast<const abilities::UpgradeSpeciesAbility*>(a)) {
            _actionBar->addActionDisplay(_actionBar->createUpgradeActionDisplay(upgrade->upgradeFactor()));
        } else if (auto* build = dynamic_cast<const abilities::BuildSpeciesAbility*>(a)) {
            _actionBar->addActionDisplay(_actionBar->createBuildActionDisplay(build->buildFactor()));
        } else if (auto* move = dynamic_cast<const abilities::MoveSpeciesAbility*>(a)) {
            _actionBar->addActionDisplay(_actionBar->createMoveActionDisplay(move->moveFactor()));
        }
    }
    addChild(_actionBar);

    addChild(_backButton);
    addChild(_switchButton);
}

// A sheet that was never disposed must still take its jugglers off the clock, which outlives it.
SpeciesViewerScreenSprite::~SpeciesViewerScreenSprite() { stopAnimations(); }

void SpeciesViewerScreenSprite::buildFleetCards(const model::species::PlayerSpeciesProfile& profile,
                                                std::optional<double> seed) {
    // One generator for the four cards; it only varies the ships' idling.
    const double clockSeed =
        static_cast<double>(std::chrono::steady_clock::now().time_since_epoch().count() % 2147483647);
    // A given seed makes the idling repeatable. Otherwise the steady clock's count, reduced to a
    // remainder below 2147483647, varies it from sheet to sheet.
    auto random = std::make_shared<orvik::random::Random>(seed ? *seed : clockSeed);
    const auto& types = model::ship::ShipType::all();
    for (size_t t = 0; t < types.size(); ++t) {
        const model::ship::ShipType& type = *types[t];
        // FLEET_WIDTHS is read by the type's place in ShipType::all(), so the two must keep the
        // same order and the widths must cover every type.
        auto card = std::make_shared<MenuFleetDisplay>(FLEET_WIDTHS[t], FLEET_HEIGHT, *_battleAssets,
                                                       *localeService(), random);
        card->addShip(type, *_species);
        // A type without a design still gets its card, with the ship but without stats, parts or
        // cost. This keeps _fleets in step with FLEET_WIDTHS for the layout.
        if (const auto& design = profile.shipDesignForType(type)) {
            card->setStats(design->initiative(), design->computers(), design->shields(), design->hull(),
                           design->speed(), design->usedPower(), design->totalPower());
            // A part that only adds initiative shows in the initiative value alone.
            if (const auto fixed = design->filterImmutableShipPartsWithoutInitiativeParts()) {
                // True marks a part built into the design; the parts from the slots below are
                // added with false.
                for (const auto& part : *fixed) card->addPart(part->name(), true);
            }
            for (int32_t slot = 0; slot < design->size(); ++slot) {
                // An empty slot gives no part and is passed over.
                if (const auto part = design->shipPartAtIndex(slot)) card->addPart(part->name(), false);
            }
            card->setCost(design->cost());
        }
        card->hideHits();
        card->selectShipAt(0);
        // Both moves finished before the sheet first shows.
        card->juggler()->advanceTime(1000);
        _fleets.push_back(card);
        addChild(card);
    }
    // From here on the main clock moves the cards. _animating records this, so that stopAnimations
    // knows there is something to remove.
    for (const auto& card : _fleets) engine::animation::AnimationClock::main().add(card->juggler());
    _animating = true;
}

void SpeciesViewerScreenSprite::buildStartSector(const model::species::PlayerSpeciesProfile& profile) {
    using model::population::PopulationType;
    // Only the first of the profile's start sectors is shown.
    const int32_t number = model::ModelUtil::intAt(*profile.startSectors(), 0);
    std::shared_ptr<model::board::sector::Sector> sector;
    const auto standard = _sectors->sectorsForGameType(model::GameType::Standard());
    for (const auto& candidate : *standard) {
        // The search runs on after a match, so the last sector with this number would win if there
        // were two.
        if (candidate && candidate->sectorNumber() == number) sector = candidate;
    }
    if (!sector) throw runtime::error::ArgumentError("no standard sector numbered " + std::to_string(number));
    const auto& planets = sector->planets();
    // The tile gets its planet count before any planet is added; a sector without a planet list
    // counts as 0.
    _hex = std::make_shared<game::board::normal::NormalHexDisplay>(number, planets ? planets->size() : 0,
                                                                   assetManager());
    // Before any planet: the tile picks its drawing path as they are added.
    _hex->setBatchingDisabled(true);
    if (planets) {
        for (const auto& planet : *planets) {
            const auto& places = planet ? planet->populationPlaces() : nullptr;
            // A planet with no population places has nothing to show and is left out.
            if (!places || places->size() == 0) continue;
            const auto& first = places->at(0);
            std::shared_ptr<model::ResourceType> type;
            // Only a place that accepts exactly one resource gives the planet a type. One that
            // accepts several, or none, leaves the type null.
            if (const auto& accepted = first->acceptedResourcesTypes(); accepted && accepted->size() == 1) {
                type = accepted->at(0);
            }
            std::shared_ptr<PopulationType> second;
            // Only the first two places count. A normal place followed by an advanced one gives
            // Normal with Advanced as the second, and a single place leaves the second null.
            if (places->size() > 1) {
                second = places->at(1)->isAdvanced() ? PopulationType::Advanced() : PopulationType::Normal();
            }
            _hex->addPlanet(type, first->isAdvanced() ? *PopulationType::Advanced() : *PopulationType::Normal(),
                            second);
        }
    }
    // The first ship type the species starts with; it never starts with two kinds.
    for (const auto& type : model::ship::ShipType::all()) {
        // The count goes to one fleet display, so three ships of the type make one fleet of three
        // and not three fleets.
        if (const int32_t count = profile.beginShipsForType(*type); count > 0) {
            _hex->addFleetDisplay(*_species, type, count);
            break;
        }
    }
    if (const auto& wormholes = sector->wormholes()) {
        for (const auto& direction : *wormholes) {
            if (direction) _hex->addWormholeImage(*direction);
        }
    }
    _hex->setVictoryPoints(sector->victoryPoints());
    if (sector->isArtifact()) _hex->setArtifactVisible(true);
    addChild(_hex);

    const game::board::HexSize& size = _hex->size();
    // The outline sits in a frame of the tile's size, centred at half its width and height. It is
    // a sibling of the tile and not its child, so layoutChildren has to move both.
    _hexFrame = std::make_shared<components::FixedSizeSprite>(size.width, size.height, false);
    _hexFrame->setTouchable(false);
    _hexFrame->addChild(game::ui::popups::SectorOutline::create(MenuPopupParts::store(assetManager()),
                                                               size.width / 2, size.height / 2));
    // Added after the tile, so that the outline draws over its edge.
    addChild(_hexFrame);
}

// Makes nothing and only sets positions, so it can run for each new size. Parts on the left have
// fixed places, those on the right are measured back from w, and the fleet cards stand on h.
void SpeciesViewerScreenSprite::layoutChildren(double w, double h) {
    _backButton->setPosition(BUTTON_EDGE_MARGIN, BUTTON_TOP_MARGIN);
    _switchButton->setPosition(std::trunc(w - BUTTON_EDGE_MARGIN - BUTTON_WIDTH), BUTTON_TOP_MARGIN);

    _descriptionPanel->setPosition(NAME_EDGE_OFFSET, NAME_TOP_OFFSET);
    // The name starts where the description does, inside the panel's frame
    // (further left its glow lay over the frame's edge).
    _name->setPosition(52, 268);
    _portrait->setPosition(220, 320);
    _description->setPosition(52, 304);
    _diplomacy->setPosition(DIPLOMACY_EDGE_OFFSET, DIPLOMACY_TOP_OFFSET);

    const game::board::HexSize& hexSize = _hex->size();
    _hex->setPosition(w - HEX_EDGE_OFFSET - hexSize.width, HEX_TOP_OFFSET);
    // Copies the tile's position, since the outline must lie exactly over it.
    _hexFrame->setPosition(_hex->x(), _hex->y());

    const double panelX = w - FEATURES_EDGE_OFFSET - FEATURES_WIDTH;
    const double panelY = FEATURES_TOP_OFFSET;
    _featuresPanel->setPosition(panelX, panelY);
    // Right to left from the last resource, each chip overlapping the next by 6.
    double right = w - 50;
    for (auto it = _resources.rbegin(); it != _resources.rend(); ++it) {
        // Measured in the chip's own space, so the result doesn't depend on where an earlier
        // layout put it.
        const runtime::geom::Rectangle box = (*it)->getBounds(it->get());
        (*it)->setPosition(right - box.width, 402);
        // With w = 1024 and chips 60 wide, the last chip starts at 914. The edge then moves to
        // 920, so the next chip covers 860 to 920, 6 over its neighbour.
        right -= box.width - 6;
    }
    const runtime::geom::Rectangle exchange = _exchange->getBounds(_exchange.get());
    // Continues from the edge the resource loop left behind, so it has to come after that loop.
    // The chip ends 12 to the left of that edge.
    _exchange->setPosition(right - 12 - exchange.width, 406);
    for (size_t i = 0; i < _technologies.size(); ++i) {
        const double tileWidth = _technologies[i]->getBounds(_technologies[i].get()).width;
        // Each step is 8 short of the tile's width, so neighbours overlap by 8. Tiles 70 wide
        // start 8, 70 and 132 from the panel's left edge.
        _technologies[i]->setPosition(panelX + 8 + static_cast<double>(i) * (tileWidth - 8), panelY + 14);
    }
    _actionBar->setPosition(panelX + 24, panelY + 90);

    // Pivots at their top right; three equal gaps across the width inside the
    // margins. The whole card stands on the screen, so that its stats row at
    // its bottom shows, and its initiative badge, which stands out a little
    // left of the card, clears the screen's edge.
    const double gap = (w - 880 - 2 * FLEET_EDGE_MARGIN) / 3;
    // Holds the right edge of the current card, as the pivots are there. The last card ends at the
    // right margin only while the widths add up to the 880 used for the gap, so a changed width
    // means changing that number too.
    double cardRight = FLEET_EDGE_MARGIN + FLEET_WIDTHS[0];
    for (size_t i = 0; i < _fleets.size(); ++i) {
        // A right edge at 210, a gap of 20.5 and a next card 220 wide give 450.5, cut to 450. The
        // next step starts from the cut value.
        if (i > 0) cardRight = std::trunc(cardRight + gap + FLEET_WIDTHS[i]);
        _fleets[i]->setPosition(cardRight, h - FLEET_HEIGHT);
    }
}

void SpeciesViewerScreenSprite::stopAnimations() {
    // Lets the screen node, dispose and the destructor each call this without removing the
    // jugglers twice.
    if (!_animating) return;
    _animating = false;
    // Only the clock lets go of the jugglers; the cards stay on the sheet and keep their last
    // pose.
    for (const auto& card : _fleets) engine::animation::AnimationClock::main().remove(card->juggler().get());
}

void SpeciesViewerScreenSprite::dispose() {
    // Comes first, so that the clock no longer moves the cards while the sheet is taken down.
    stopAnimations();
    if (_descriptionPanel) _descriptionPanel->dispose();
    if (_featuresPanel) _featuresPanel->dispose();
    BaseMenuScreenSprite::dispose();
}

}  // namespace tavimore::display::navigation::screens::menu
