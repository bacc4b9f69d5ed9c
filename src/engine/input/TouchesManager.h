#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/geom/Point.h"

namespace engine::displaylist {
class DisplayObject;
}

namespace engine::input {

class GestureRecognizer;
class Touch;
class TouchesManager;

// The three answers the application's display side gives the touches
// manager: where touches come from, which objects a touch concerns and
// what a touch hits.
class TouchInputAdapter {
public:
    virtual ~TouchInputAdapter() = default;
    // The manager to report to (null: none any more).
    virtual void setTouchesManager(TouchesManager* manager) = 0;
    // Starts reporting.
    virtual void init() = 0;
    // Stops reporting and forgets the manager.
    virtual void onDispose() = 0;
};

class TouchHierarchyAdapter {
public:
    virtual ~TouchHierarchyAdapter() = default;
    // The objects whose recognisers are offered a touch that began on the
    // object, the object first (appended to `out`).
    virtual void hierarchy(displaylist::DisplayObject& object, std::vector<displaylist::DisplayObject*>& out) = 0;
};

class TouchHitTester {
public:
    virtual ~TouchHitTester() = default;
    // The object a touch beginning at a stage point belongs to, given the
    // input's own guess (possibly null); null when the tester has no answer.
    virtual displaylist::DisplayObject* hitTest(const runtime::geom::Point& stagePoint,
                                                displaylist::DisplayObject* possibleTarget) = 0;
};

// The touches the gesture recognisers of a thread follow, while one is
// installed there: recognisers made from then on take their touches from it
// instead of from their target's "touch" notices. The input adapter reports
// each touch; one that begins is given its object by the hit testers
// (highest priority first; the first answer wins; with none, the input's
// guess) and is offered to every enabled recogniser whose target is in the
// hierarchy of that object (by the hierarchy adapter; without one, the
// object and its ancestors, as the notices would go). Moves and ends go to
// the recognisers that follow the touch. Main thread only.
class TouchesManager {
public:
    TouchesManager();
    ~TouchesManager();
    TouchesManager(const TouchesManager&) = delete;
    TouchesManager& operator=(const TouchesManager&) = delete;

    // The manager installed on the calling thread, or null.
    static std::shared_ptr<TouchesManager> current() noexcept;
    // Installs a manager on the calling thread (null: none), replacing the one before.
    static void install(std::shared_ptr<TouchesManager> manager);

    // Replaces the input adapter: the old one is disposed, the new one
    // given this manager and started.
    void setInputAdapter(std::shared_ptr<TouchInputAdapter> adapter);
    const std::shared_ptr<TouchInputAdapter>& inputAdapter() const noexcept { return _input; }
    void setHierarchyAdapter(std::shared_ptr<TouchHierarchyAdapter> adapter) { _hierarchy = std::move(adapter); }
    const std::shared_ptr<TouchHierarchyAdapter>& hierarchyAdapter() const noexcept { return _hierarchy; }
    // Testers of equal priority are asked in the order they were added.
    void addHitTester(std::shared_ptr<TouchHitTester> tester, int32_t priority = 0);

    // The input adapter's reports.
    void onTouchBegin(const std::shared_ptr<Touch>& touch, displaylist::DisplayObject* possibleTarget);
    void onTouchMove(const std::shared_ptr<Touch>& touch);
    void onTouchEnd(const std::shared_ptr<Touch>& touch);

    size_t recognizerCount() const noexcept { return _recognizers.size(); }

private:
    friend class GestureRecognizer;
    void add(GestureRecognizer& recognizer);
    void remove(GestureRecognizer& recognizer) noexcept;
    // Offers a touch to the recognisers registered now (one removed meanwhile is passed over).
    template <class Offer>
    void offer(Offer&& offer);

    struct Tester {
        std::shared_ptr<TouchHitTester> tester;
        int32_t priority;
    };
    std::shared_ptr<TouchInputAdapter> _input;
    std::shared_ptr<TouchHierarchyAdapter> _hierarchy;
    std::vector<Tester> _testers;
    std::vector<GestureRecognizer*> _recognizers;
    // The lists of the offers under way (a recogniser's notice may cause a
    // nested one); a recogniser removed meanwhile is blanked in each.
    std::vector<std::vector<GestureRecognizer*>*> _offers;
};

}  // namespace engine::input
