#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/plugin/HumanPlayerBaseActionRequestPluginNode.h"

namespace tavimore::model {
class PlayerColor;
}

namespace tavimore::logic::player::human::plugin::action {

// A chosen research in the Action phase: the research and technology
// panels open and the person drags technologies from the research track
// onto their technology track, as many as the ability allows, each paid
// and researched on the UI clone. Accept queues the pending choice and one
// ResearchRequest with the technologies in order; cancel takes nothing
// back but the clone. The panels closed before the action close again.
class HumanPlayerResearchActionRequestPluginNode : public HumanPlayerBaseActionRequestPluginNode {
    ORVIK_CLASS(HumanPlayerResearchActionRequestPluginNode)
public:
    static constexpr const char* NAME = "HumanPlayerResearchActionRequestPlugin";

    explicit HumanPlayerResearchActionRequestPluginNode(std::string name = NAME);
    ~HumanPlayerResearchActionRequestPluginNode() override;

    bool canHandleAction(const model::speciesability::SpeciesAbility& action) const override;
    bool canHandleGamePhase(const model::GamePhaseType& gamePhase) const override;
    // Makes the UI clone (with the action's disc taken), switches research
    // dragging on and listens to the UI controller's drops and peeks.
    void activate() override;
    void deactivate() override;

    // Open to the tutorial: a technology dropped on the technology track.
    // One the rules do not let the person research on the clone is
    // refused: the panel is redrawn and nothing is kept.
    virtual void onResearchFinished(const std::string& technologyName);
    // The round-order peek; null when it has ended.
    void onPlayerInfoSelected(const std::shared_ptr<model::PlayerColor>& playerColor);

    int32_t researchCount() const noexcept { return _researchCount; }
    const std::vector<std::string>& researchedNames() const noexcept { return _researchedNames; }

protected:
    void setupDisplays() override;
    void cleanUpDisplays() override;
    void onAccept() override;
    void onCancel() override;

private:
    void onResearchEvent(quandrel::event::Event& event);
    void onPlayerInfoEvent(quandrel::event::Event& event);
    int32_t researchFactor() const;

    int32_t _researchCount = -1;
    bool _researchVisible = false;
    bool _technologyVisible = false;
    std::vector<std::string> _researchedNames;
};

}  // namespace tavimore::logic::player::human::plugin::action
