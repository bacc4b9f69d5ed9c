#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/plugin/HumanPlayerBaseActionRequestPluginNode.h"

namespace tavimore::model {
class ResourceType;
}

namespace tavimore::logic::player::human::plugin::action {

// A chosen trade in the Action phase: the person sets the exchange on the
// exchange popup and accepts on the bar, which queues the pending choice and
// a TradeRequest with the last exchange the popup reported.
class HumanPlayerTradeActionRequestPluginNode : public HumanPlayerBaseActionRequestPluginNode {
    ORVIK_CLASS(HumanPlayerTradeActionRequestPluginNode)
public:
    static constexpr const char* NAME = "HumanPlayerTradeActionRequestPlugin";
    static constexpr const char* EXCHANGE_CHANGED = "hangedUIControllerResourceExchangeEvent";
    static constexpr const char* INFO_TEXT = "TRADE_INFO_TEXT";

    explicit HumanPlayerTradeActionRequestPluginNode(std::string name = NAME);
    ~HumanPlayerTradeActionRequestPluginNode() override;

    bool canHandleAction(const model::speciesability::SpeciesAbility& action) const override;
    bool canHandleGamePhase(const model::GamePhaseType& gamePhase) const override;
    void activate() override;
    void deactivate() override;

    // The exchange popup's report (its output count is not sent).
    void onExchangeChanged(const std::shared_ptr<model::ResourceType>& inputType, int32_t inputCount,
                           const std::shared_ptr<model::ResourceType>& outputType);

protected:
    void setupDisplays() override;
    void cleanUpDisplays() override;
    void onAccept() override;
    void onCancel() override;

private:
    void onExchangeEvent(quandrel::event::Event& event);

    // The last exchange reported; accept needs a report for this request.
    std::shared_ptr<model::ResourceType> _inputType;
    std::shared_ptr<model::ResourceType> _outputType;
    int32_t _inputCount = 0;
    bool _reported = false;
};

}  // namespace tavimore::logic::player::human::plugin::action
