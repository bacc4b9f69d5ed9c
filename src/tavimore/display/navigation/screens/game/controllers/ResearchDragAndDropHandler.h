#pragma once

#include <memory>
#include <string>

#include "tavimore/display/navigation/screens/game/controllers/DragAndDropHandler.h"

namespace tavimore::model::research::technology {
class Technology;
class TechnologyCategory;
}  // namespace tavimore::model::research::technology
namespace tavimore::display::game::ui::technology {
class ResearchTrackDisplay;
}

namespace tavimore::display::navigation::screens::game::controllers {

namespace event {
class UIControllerResearchEvent;
}

// Dragging a research tile from the research track onto the technology
// track: only a technology the current seat may research now (with
// `discoveryResearch`, only one of its cheapest, the discovery's free
// pick) starts a drag; a copy whose bounds meet the technology track's is
// "finished", any other drop "canceled". Its flight carries a tile from the
// research track to the seat's next free place of the category's row,
// bowing to the left of its travel.
class ResearchDragAndDropHandler : public DragAndDropHandler {
public:
    using TechnologyPtr = std::shared_ptr<model::research::technology::Technology>;

    ResearchDragAndDropHandler(UIControllerNode& controller,
                               std::shared_ptr<::tavimore::display::game::ui::UILayerDisplay> uiLayer,
                               std::shared_ptr<::tavimore::display::game::ui::technology::ResearchTrackDisplay> target,
                               std::shared_ptr<engine::audio::SoundManager> audioManager);
    ~ResearchDragAndDropHandler() override;

    bool discoveryResearch() const noexcept { return _discoveryResearch; }
    void setDiscoveryResearch(bool value) noexcept { _discoveryResearch = value; }

    // The technology of the active model's research track whose tile lies
    // at a point of the UI layer's space, or null.
    TechnologyPtr getTechnology(double x, double y) const;

    bool shouldStartTracking(double x, double y) override;
    DisplayObjectPtr createDragged(double x, double y) override;
    void beginDrag(double x, double y) override;
    void endDrag(double x, double y) override;

    void animateResearch(const std::string& name,
                         const std::shared_ptr<model::research::technology::TechnologyCategory>& category,
                         Updater sourceUpdater, Updater destinationUpdater);

    void dispose() override;

protected:
    bool hasItemAt(double x, double y) override { return getTechnology(x, y) != nullptr; }
    void cancelDrag() override;

private:
    void dispatch(const char* type, const std::string& name);

    std::shared_ptr<::tavimore::display::game::ui::technology::ResearchTrackDisplay> _track;
    bool _discoveryResearch = false;
    std::shared_ptr<event::UIControllerResearchEvent> _started;
    std::shared_ptr<event::UIControllerResearchEvent> _finished;
    std::shared_ptr<event::UIControllerResearchEvent> _canceled;
    std::shared_ptr<event::UIControllerResearchEvent> _animationStarted;
    std::shared_ptr<event::UIControllerResearchEvent> _animationFinished;
};

}  // namespace tavimore::display::navigation::screens::game::controllers
