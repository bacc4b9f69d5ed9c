/*
 * Defines the seven phase constants and derives the shared phase list from the enum's own table.
 */
#include "tavimore/model/GamePhaseType.h"

#include "orvik/enum/DefineEnum.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model {

ORVIK_DEFINE_ENUM(GamePhaseType, "com.veltrane.model::GamePhaseType",
                  (BeginTurn), (Action), (Combat), (Upkeep), (CleanUp), (EndTurn), (EndGame))

const std::shared_ptr<const orvik::collection::ArrayList>& GamePhaseType::allGamePhasesTypes() {
    // A function-local static is initialised once even when two threads call together, so both get
    // the one finished list.
    static const std::shared_ptr<const orvik::collection::ArrayList> list = [] {
        auto l = orvik::collection::ArrayList::create();
        for (const auto& c : table().all()) l->add(c);
        return l;
    }();
    return list;
}

}  // namespace tavimore::model
