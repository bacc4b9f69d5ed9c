#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/notice/NoticeDispatcher.h"
#include "engine/skeleton/Skeleton.h"
#include "runtime/ClassDecl.h"
#include "tavimore/display/game/battle/groups/BattleGroupDisplay.h"

namespace engine::displaylist {
class Image;
class Sprite;
}  // namespace engine::displaylist
namespace engine::text {
class TextField;
}
namespace orvik::random {
class Random;
}
namespace tavimore::model {
class Species;
}
namespace tavimore::model::ship {
class ShipType;
}
namespace tavimore::display::components {
class PanelButton;
}
namespace tavimore::display::game::ui::ships::components {
class ShipPartDisplay;
}
namespace tavimore::display::game::battle::hits {
class BattleShipHitDisplay;
class BattleSelectedShipHitDisplay;
}  // namespace tavimore::display::game::battle::hits
namespace tavimore::display::game::battle::ships {
class BattleShipDisplay;
}

namespace tavimore::display::game::battle::groups {

// The ships of one ship type of one side: up to eight ships placed on the
// bones "ship1" … "ship8" of the placement skeleton "fleetPlacement"
// stretched over the group (the ship added last takes "ship1" and is drawn
// on top; a lone ship stands in the centre), a small readout beside each
// ship, the large readout of the selected ship, the design's stats and parts
// rows, its initiative badge and the attack and retreat buttons, which
// slide out across the group's edge when hidden.
//
// A ship removed from the ship layer (a retreat, or the controller dropping
// a unit) leaves an empty entry so that the other ships keep their indexes
// and slots. The layout is redone at the first drawing after a change.
class BattleFleetDisplay : public BattleGroupDisplay {
    ORVIK_CLASS(BattleFleetDisplay)
public:
    static constexpr double BUTTONS_ANIM_DURATION = 0.35;
    static constexpr double HITS_ANIM_DURATION = 0.35;
    static constexpr double SELECT_ANIM_DURATION = 0.35;
    static constexpr double SHIP_MAX_SCALE = 0.9;
    static constexpr double SHIP_RESCALE_RATIO = 0.85;
    static constexpr size_t MAX_SHIPS = 8;
    static constexpr const char* PLACEMENT_SKELETON = "fleetPlacement";

    static constexpr const char* ATTACK_TRIGGERED_EVENT = "attackTriggeredEventBattleFleetDisplay";
    static constexpr const char* RETREAT_TRIGGERED_EVENT = "retreatTriggeredEventBattleFleetDisplay";
    static constexpr const char* SHOW_ATTACK_BUTTON_FINISHED_EVENT = "showAttackButtonFinishedEventBattleFleetDisplay";
    static constexpr const char* HIDE_ATTACK_BUTTON_FINISHED_EVENT = "hideAttackButtonFinishedEventBattleFleetDisplay";
    static constexpr const char* SHOW_RETREAT_BUTTON_FINISHED_EVENT =
        "showRetreatButtonFinishedEventBattleFleetDisplay";
    static constexpr const char* HIDE_RETREAT_BUTTON_FINISHED_EVENT =
        "hideRetreatButtonFinishedEventBattleFleetDisplay";
    static constexpr const char* SHOW_HITS_FINISHED_EVENT = "showHitsFinishedEventBattleFleetDisplay";
    static constexpr const char* HIDE_HITS_FINISHED_EVENT = "hideHitsFinishedEventBattleFleetDisplay";
    static constexpr const char* SELECT_SHIP_FINISHED_EVENT = "selectShipFinishedEventBattleFleetDisplay";
    static constexpr const char* DESELECT_SHIP_FINISHED_EVENT = "deselectShipFinishedEventBattleFleetDisplay";

    // Where a ship of a list index stands and how it is drawn.
    struct Slot {
        double x = 0;
        double y = 0;
        double scale = 1;
        uint32_t color = 0xFFFFFFFF;
    };

    // The placement skeleton's errors: its read errors, and the argument
    // error "malformed fleet placement: <what>" when it lacks a bone or the
    // bounding box "bounds".
    BattleFleetDisplay(double w, double h, std::string_view hAlign, BattleAssets& assets,
                       const locale::LocaleService& locale, std::shared_ptr<orvik::random::Random> random);
    ~BattleFleetDisplay() override;

    // The fleet group a display object stands in, or null.
    static BattleFleetDisplay* enclosing(const engine::displaylist::DisplayObject& object);

    // Filling, in this order: the parts, the stats, then the ships.
    void addPart(const std::string& partSymbolName, bool predefined = false);
    void setStats(int32_t initiative, int32_t computers, int32_t shields, int32_t hull, int32_t move,
                  int32_t powerUsed, int32_t powerTotal);
    std::shared_ptr<ships::BattleShipDisplay> addShip(const model::ship::ShipType& shipType,
                                                      const model::Species& species);
    std::shared_ptr<ships::BattleShipDisplay> addAncientInterceptor();
    std::shared_ptr<ships::BattleShipDisplay> addGCDS();

    bool isGCDS() const noexcept { return _isGCDS; }
    // Ship entries, empty ones included.
    int32_t fleetSize() const noexcept { return static_cast<int32_t>(_fleetShipDisplays.size()); }
    int32_t remainingShipCount() const noexcept;
    // A range error for an index outside the list; an empty entry is null.
    std::shared_ptr<ships::BattleShipDisplay> getShipByIndex(int32_t index) const;
    std::shared_ptr<ships::BattleShipDisplay> getShipByName(const std::string& name) const;
    // The active ship nearest to a point of the group; the GCDS wherever it is.
    std::shared_ptr<ships::BattleShipDisplay> getShipAt(double x, double y) const;
    // The small readout of a ship of this group, or null.
    std::shared_ptr<hits::BattleShipHitDisplay> getShipHit(const ships::BattleShipDisplay& ship) const;
    const std::shared_ptr<hits::BattleSelectedShipHitDisplay>& selectedHitDisplay() const noexcept {
        return _selectedHitDisplay;
    }
    const std::shared_ptr<ships::BattleShipDisplay>& selectedShip() const noexcept { return _selectedShipDisplay; }
    // The slot of a list index as the last layout placed it.
    Slot slotAt(int32_t index) const;

    void showAttackButton();
    void hideAttackButton();
    void showRetreatButton();
    void hideRetreatButton();
    void showHits();
    void hideHits();
    double attackButtonVisibility() const noexcept { return _attackButtonVisibility; }
    void setAttackButtonVisibility(double value) noexcept { _attackButtonVisibility = value; }
    double retreatButtonVisibility() const noexcept { return _retreatButtonVisibility; }
    void setRetreatButtonVisibility(double value) noexcept { _retreatButtonVisibility = value; }

    // Errors "ship already selected" and "ship not selected"; a range error
    // for an index without a ship.
    void selectShip(const ships::BattleShipDisplay& ship);
    void selectShipAt(int32_t index);
    void deselectShip();

    void setSize(double w, double h) override;
    bool contentsValid() const noexcept { return _contentsValid; }
    // Lays the group out now when a change waits.
    void validateContents();
    void render(engine::render::RenderState& state, double parentAlpha) override;

    const std::shared_ptr<components::PanelButton>& attackButton() const noexcept { return _attackButton; }
    const std::shared_ptr<components::PanelButton>& retreatButton() const noexcept { return _retreatButton; }
    const std::shared_ptr<engine::displaylist::Sprite>& fleetSprite() const noexcept { return _fleetSprite; }
    const std::shared_ptr<engine::displaylist::Sprite>& hitsSprite() const noexcept { return _hitsSprite; }
    const std::shared_ptr<engine::displaylist::Sprite>& statSprite() const noexcept { return _statSprite; }
    const std::shared_ptr<engine::displaylist::Sprite>& partSprite() const noexcept { return _partSprite; }
    const std::shared_ptr<engine::text::TextField>& statTextField(size_t column) const {
        return _statTextFields.at(column);
    }
    const std::shared_ptr<engine::displaylist::Image>& initiativeImage() const noexcept { return _initiativeImage; }
    const std::shared_ptr<engine::text::TextField>& initiativeTextField() const noexcept {
        return _initiativeTextField;
    }

protected:
    virtual void layoutSkeleton(double w, double h);
    virtual void layoutFleet(double w, double h);
    virtual void animateSelectedShip(double w, double h);
    virtual void layoutStats(double w, double h);
    virtual void layoutParts(double w, double h);
    virtual void layoutInitiativeAndButtons(double w, double h);
    void invalidateContents();

    std::shared_ptr<engine::displaylist::Sprite> _hitsSprite;
    std::shared_ptr<hits::BattleSelectedShipHitDisplay> _selectedHitDisplay;
    std::shared_ptr<engine::displaylist::Image> _initiativeImage;
    std::shared_ptr<engine::text::TextField> _initiativeTextField;
    std::shared_ptr<components::PanelButton> _attackButton;
    std::shared_ptr<components::PanelButton> _retreatButton;
    bool _clipingDisabled = false;

private:
    std::shared_ptr<ships::BattleShipDisplay> insertShip(const std::string& shipID);
    std::shared_ptr<components::PanelButton> makeButton(const char* image, std::string_view labelKey,
                                                        bool mirrorImage, double labelX, const char* triggeredEvent);
    void slide(double& visibility, double to, bool alreadyThere, const char* finishedEvent);
    void slideHits(double to, bool alreadyThere, const char* finishedEvent);
    void watch(ships::BattleShipDisplay& ship);
    void unwatch(ships::BattleShipDisplay& ship);
    void onShipRemoved(ships::BattleShipDisplay& ship);
    int32_t indexOf(const ships::BattleShipDisplay& ship) const;
    Slot computeSlot(int32_t index, double w, double h) const;
    void buildStats();
    void renderShifted(engine::render::RenderState& state, engine::displaylist::DisplayObject& child, double shift,
                       double alpha);

    engine::skeleton::Skeleton _fleetPlacement;
    std::vector<engine::skeleton::Bone*> _fleetShipBones;
    engine::skeleton::Slot* _boundsSlot = nullptr;
    std::shared_ptr<engine::displaylist::Sprite> _fleetSprite;
    std::shared_ptr<engine::displaylist::Sprite> _selectedShipSprite;
    std::shared_ptr<engine::displaylist::Sprite> _statSprite;
    std::shared_ptr<engine::displaylist::Sprite> _partSprite;
    double _attackButtonVisibility = 0;
    double _retreatButtonVisibility = 0;
    std::shared_ptr<ships::BattleShipDisplay> _selectedShipDisplay;
    std::vector<std::shared_ptr<ships::BattleShipDisplay>> _fleetShipDisplays;
    std::vector<std::shared_ptr<hits::BattleShipHitDisplay>> _fleetHitDisplays;
    std::vector<engine::notice::NoticeDispatcher::ListenerId> _watchIds;
    std::vector<Slot> _slots;
    std::vector<std::shared_ptr<ui::ships::components::ShipPartDisplay>> _partDisplays;
    std::array<std::shared_ptr<engine::displaylist::Image>, 6> _statIconImages;
    std::array<std::shared_ptr<engine::text::TextField>, 6> _statTextFields;
    std::array<std::shared_ptr<engine::displaylist::Image>, 5> _statDotImages;
    bool _contentsValid = false;
    bool _isGCDS = false;
    std::shared_ptr<orvik::random::Random> _random;
};

}  // namespace tavimore::display::game::battle::groups
