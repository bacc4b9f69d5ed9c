#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/plugin/HumanPlayerBaseActionRequestPluginNode.h"

namespace tavimore::model {
class ResourceType;
}

namespace tavimore::logic::player::human::plugin::upkeep {

// A chosen trade in the Upkeep phase: the person trades resources in the
// exchange popup to avoid bankruptcy. The bar's back control hides and
// brings back the popup; accept queues the pending choice and a
// TradeRequest, and lowers the seat's upkeepTradeProcessed, so that the
// upkeep chooser tests again whether another trade is needed.
class HumanPlayerUpkeepTradeActionRequestPluginNode : public HumanPlayerBaseActionRequestPluginNode {
    ORVIK_CLASS(HumanPlayerUpkeepTradeActionRequestPluginNode)
public:
    static constexpr const char* NAME = "HumanPlayerUpkeepTradeActionRequestPlugin";
    static constexpr const char* EXCHANGE_CHANGED = "hangedUIControllerResourceExchangeEvent";

    explicit HumanPlayerUpkeepTradeActionRequestPluginNode(std::string name = NAME);
    ~HumanPlayerUpkeepTradeActionRequestPluginNode() override;

    bool canHandleAction(const model::speciesability::SpeciesAbility& action) const override;
    bool canHandleGamePhase(const model::GamePhaseType& gamePhase) const override;
    void activate() override;
    void deactivate() override;

    // The exchange popup's trade (the output count is not used).
    void onExchangeChanged(const std::shared_ptr<model::ResourceType>& inputType, int32_t inputCount,
                           const std::shared_ptr<model::ResourceType>& outputType);
    bool popupVisible() const noexcept { return _popupVisible; }

protected:
    void setupDisplays() override;
    void cleanUpDisplays() override;
    void onAccept() override;
    void onCancel() override;
    void onBack() override;

private:
    void onExchangeEvent(quandrel::event::Event& event);
    // The bar and the popup for the popup shown, or hidden.
    void showPopupState();
    void hidePopupState();

    std::shared_ptr<model::ResourceType> _inputType;
    std::shared_ptr<model::ResourceType> _outputType;
    int32_t _inputCount = 0;
    bool _popupVisible = false;
};

}  // namespace tavimore::logic::player::human::plugin::upkeep
