/*
 * Registers the two probe classes and builds their journal lines: onChanged puts the flag before
 * the text from describe, so a target named Board gives "true:Board" when all is set.
 */
#include "quandrel/support/Probe.h"

namespace quandrel::tests {

ORVIK_DEFINE_CLASS(Probe, "quandrel.tests.reference::Probe", core::Node)
ORVIK_DEFINE_CLASS(ContainerProbe, "quandrel.tests.reference::ContainerProbe", core::ContainerNode)

std::string describe(const core::Node* target, const runtime::Value& object) {
    if (target) {
        return target->name();
    }
    // A node held as a value also reads by its name, like one held by pointer.
    if (object.isObject()) {
        if (auto node = object.as<core::Node>()) {
            return node->name();
        }
        return object.toString();
    }
    return object.isNullish() ? "-" : object.toString();
}

void Probe::onChanged(bool allSet) {
    journal.push_back(std::string(allSet ? "true:" : "false:") + describe(target, object));
}

void ContainerProbe::onChanged(bool allSet) {
    journal.push_back(std::string(allSet ? "true:" : "false:") + describe(target, object));
}

}  // namespace quandrel::tests
