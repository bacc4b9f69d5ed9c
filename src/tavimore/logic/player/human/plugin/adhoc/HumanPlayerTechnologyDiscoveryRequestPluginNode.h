#pragma once

#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/plugin/adhoc/HumanPlayerBaseDiscoveryRequestPluginNode.h"

namespace tavimore::logic::player::human::plugin::adhoc {

// The free technology of a discovery tile: one of the cheapest the seat
// may take is dragged onto its technology track on the UI clone; accept,
// enabled once one is dropped, queues the discovery and the choice.
class HumanPlayerTechnologyDiscoveryRequestPluginNode : public HumanPlayerBaseDiscoveryRequestPluginNode {
    ORVIK_CLASS(HumanPlayerTechnologyDiscoveryRequestPluginNode)
public:
    static constexpr const char* NAME = "HumanPlayerTechnologyDiscoveryRequestPlugin";
    static constexpr const char* SELECT_TEXT = "RESEARCH_SELECT_FREE_TECH_TEXT";

    explicit HumanPlayerTechnologyDiscoveryRequestPluginNode(std::string name = NAME);
    ~HumanPlayerTechnologyDiscoveryRequestPluginNode() override;

    bool canHandleDiscovery(const model::discovery::Discovery& discovery) const override;
    bool canHandleGamePhase(const model::GamePhaseType& gamePhase) const override;
    void activate() override;
    void deactivate() override;

    // The previewed technology's name; empty while none.
    const std::string& researchedName() const noexcept { return _researchedName; }

protected:
    void setupDisplays() override;
    void onAccept() override;
    void onBack() override;
    void cleanUpDisplays() override;

private:
    void onPlayerInfo(quandrel::event::Event& event);
    void onResearchFinished(quandrel::event::Event& event);

    std::string _researchedName;
    bool _researchVisible = false;
    bool _technologyVisible = false;
};

}  // namespace tavimore::logic::player::human::plugin::adhoc
