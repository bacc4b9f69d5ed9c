/*
 * Holds the class definitions of the two chat records, giving each its qualified name and
 * runtime::Object as its base.
 */
#include "runtime/ClassBuilder.h"
#include "tavimore/display/components/OnlineChatMessage.h"
#include "tavimore/display/components/OnlineChatPlayer.h"

namespace tavimore::display::components {

ORVIK_DEFINE_CLASS(OnlineChatMessage, "com.veltrane.display.components::OnlineChatMessage", runtime::Object)
ORVIK_DEFINE_CLASS(OnlineChatPlayer, "com.veltrane.display.components::OnlineChatPlayer", runtime::Object)

}  // namespace tavimore::display::components
