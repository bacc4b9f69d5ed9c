/*
 * Holds just the runtime class definition, with Node as base; the methods are inline.
 */
#include "tavimore/logic/support/FakeAchievementBackend.h"

#include "runtime/ClassBuilder.h"

namespace logic_test_support {

ORVIK_DEFINE_CLASS(FakeAchievementBackend, "tests.logic::FakeAchievementBackend", quandrel::core::Node)

}  // namespace logic_test_support
