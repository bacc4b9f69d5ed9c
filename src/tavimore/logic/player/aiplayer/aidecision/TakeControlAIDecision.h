#pragma once

#include <memory>

#include "orvik/collection/ArrayList.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/aiplayer/aidecision/AIDecision.h"

namespace tavimore::logic::player::aiplayer::aidecision {

// Which of the newly won hexes the seat takes control of. Each computation
// gathers its answer in a list of its own, so a second one never carries the
// first one's answer and no list is shared between threads.
class TakeControlAIDecision : public AIDecision {
    ORVIK_CLASS(TakeControlAIDecision)
public:
    TakeControlAIDecision();
    explicit TakeControlAIDecision(orvik::collection::ArrayListPtr hexIndexes);
    ~TakeControlAIDecision() override;

    void compute(const model::player::PlayerModelPtr& playerModel, const AIConfig& aiConfig) override;

    const orvik::collection::ArrayListPtr& hexIndexes() const noexcept { return _hexIndexes; }

    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;

private:
    static const orvik::record::FieldTable<TakeControlAIDecision>& fields();

    orvik::collection::ArrayListPtr _hexIndexes;
};

}  // namespace tavimore::logic::player::aiplayer::aidecision
