#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "quandrel/core/ContainerNode.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/support/HumanSeatFixture.h"

namespace humantest {

// The recording bar that also notes which action line it shows.
class InfoRecordingActionBar : public FakeActionBarController {
    ORVIK_CLASS(InfoRecordingActionBar)
public:
    void updateMainInfoAction(const std::string& infoActionID, const ColorPtr&, bool) override {
        record("updateMainInfoAction " + infoActionID);
        text = infoActionID;
    }
    void updateBasicInfoAction(const std::string& textID, const std::vector<runtime::Value>& params, const ColorPtr&,
                               const ColorPtr&) override {
        record("updateBasicInfoAction " + textID);
        text = textID;
        textParams = params;
    }
    std::vector<runtime::Value> textParams;
};

// The recording popups that note the counts each clean-up and artifact
// popup is shown with, and send the popups' changes.
class CountingPopupController : public FakePopupController {
    ORVIK_CLASS(CountingPopupController)
public:
    void showPopulationCleanupPopup(bool, int32_t planets, int32_t orbitals) override {
        record("showPopulationCleanupPopup " + std::to_string(planets) + " " + std::to_string(orbitals));
    }
    void showAmbassadorCleanupPopup(bool, const std::vector<ColorPtr>& colors) override {
        record("showAmbassadorCleanupPopup " + std::to_string(colors.size()));
    }
    void showArtifactPopup(bool, int32_t artifacts) override {
        record("showArtifactPopup " + std::to_string(artifacts));
    }
    // A clean-up popup's change: minus the cubes now on that track.
    void cleanup(const std::shared_ptr<tavimore::model::ResourceType>& type, int32_t amount, bool done);
    // The artifact popup's change: the packets now on that type.
    void artifact(const std::shared_ptr<tavimore::model::ResourceType>& type, int32_t amount, bool done);
};

// The human seat's fixture with the two recording fakes above in place of
// the plain bar and popups.
struct PanelPluginFixture : HumanSeatFixture {
    PanelPluginFixture() {
        auto* container = bar->parentNode();
        bar->removeFromParent();
        popups->removeFromParent();
        bar = infoBar;
        popups = countingPopups;
        container->addNode(infoBar);
        container->addNode(countingPopups);
    }
    bool called(const CallLog& log, const std::string& call) const {
        return std::find(log.calls.begin(), log.calls.end(), call) != log.calls.end();
    }

    std::shared_ptr<InfoRecordingActionBar> infoBar = quandrel::core::Node::create<InfoRecordingActionBar>();
    std::shared_ptr<CountingPopupController> countingPopups =
        quandrel::core::Node::create<CountingPopupController>();
};

}  // namespace humantest
