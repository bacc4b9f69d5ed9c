// Recognisers fed by an installed touches manager: who is offered a touch,
// by the hit testers' answer and the hierarchy adapter's chain.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/displaylist/Quad.h"
#include "engine/displaylist/Sprite.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/TouchesManager.h"
#include "engine/input/TouchNotice.h"
#include "engine/support/TouchTestSupport.h"

using engine::displaylist::DisplayObject;
using engine::displaylist::Quad;
using engine::input::GestureNotice;
using engine::input::TapRecognizer;
using engine::input::TouchesManager;
using engine::input::TouchPhase;
using enginetest::TouchScene;

namespace {

// Reports the stage's touch notices, with the touch's own target as the guess.
class StageInput : public engine::input::TouchInputAdapter {
public:
    // Only a reference to the stage is kept, so the stage has to outlive this adapter.
    explicit StageInput(DisplayObject& stage) : _stage(stage) {}
    void setTouchesManager(TouchesManager* manager) override { _manager = manager; }
    void init() override {
        _listener = _stage.addNoticeListener(engine::input::TouchNotice::TOUCH, [this](engine::notice::Notice& n) {
            for (const auto& touch : static_cast<engine::input::TouchNotice&>(n).touches()) {
                // Tested anew for each touch, because a listener called for the previous one may
                // have disposed of this adapter, which clears the pointer.
                if (!_manager) return;
                // Only the beginning carries a guess at the object. Moves and ends pass just the
                // touch, so the manager has to know by then whom it concerns.
                if (touch->phase() == TouchPhase::Began) _manager->onTouchBegin(touch, touch->target());
                if (touch->phase() == TouchPhase::Moved) _manager->onTouchMove(touch);
                if (touch->phase() == TouchPhase::Ended) _manager->onTouchEnd(touch);
            }
        });
    }
    void onDispose() override {
        // Takes the listener off the stage by the id kept from init; otherwise the stage would go
        // on calling into an adapter that is no longer used.
        _stage.removeNoticeListener(_listener);
        _manager = nullptr;
        ++disposals;
    }
    // Public so that a test can see how often the adapter was disposed of.
    int disposals = 0;

private:
    DisplayObject& _stage;
    TouchesManager* _manager = nullptr;
    engine::notice::NoticeDispatcher::ListenerId _listener = 0;
};

// Answers one object, or nothing.
class FixedTester : public engine::input::TouchHitTester {
public:
    explicit FixedTester(DisplayObject* answer) : answer(answer) {}
    DisplayObject* hitTest(const runtime::geom::Point&, DisplayObject*) override { return answer; }
    // Open to change, so a test can give the tester another answer between two taps.
    DisplayObject* answer;
};

// Only the object itself.
class OwnObjectOnly : public engine::input::TouchHierarchyAdapter {
public:
    // Leaves out the parents, so a touch is offered to recognisers on the hit object alone.
    void hierarchy(DisplayObject& object, std::vector<DisplayObject*>& out) override { out.push_back(&object); }
};

std::shared_ptr<Quad> quad(double x, double y, double w, double h) {
    auto q = std::make_shared<Quad>(w, h);
    q->setPosition(x, y);
    return q;
}

// A touch scene with a manager installed and fed from its stage. The scene member comes first
// because the input adapter is built from its stage. Tests create this before their recognisers,
// since a recogniser made earlier would listen to notices and not to the manager.
struct ManagedScene {
    TouchScene s;
    std::shared_ptr<TouchesManager> manager = std::make_shared<TouchesManager>();
    std::shared_ptr<StageInput> input = std::make_shared<StageInput>(*s.engine->stage());
    std::shared_ptr<Quad> ship = quad(10, 10, 20, 20);

    ManagedScene() {
        s.root->addChild(ship);
        manager->setInputAdapter(input);
        TouchesManager::install(manager);
    }
    // The installed manager is shared by the whole program, so it is taken out again; otherwise
    // recognisers in later tests would be tied to it.
    ~ManagedScene() { TouchesManager::install(nullptr); }
};

void noteTaps(TapRecognizer& tap, const std::string& name, std::vector<std::string>& events) {
    tap.addNoticeListener(GestureNotice::RECOGNIZED, [&events, name](engine::notice::Notice&) { events.push_back(name); });
}

}  // namespace

TEST(TouchesManager, WithoutAHierarchyAdapterATouchReachesItsObjectAndItsAncestors) {
    ManagedScene m;
    TapRecognizer onShip(m.ship);
    TapRecognizer onRoot(m.s.root);
    // Recognisers register with the installed manager as they are constructed.
    EXPECT_EQ(m.manager->recognizerCount(), 2U);
    std::vector<std::string> events;
    noteTaps(onShip, "ship", events);
    noteTaps(onRoot, "root", events);
    m.s.tap(15, 15);
    // Outside the ship the stage itself is hit: the root lies below it, not above.
    m.s.tap(150, 50);
    // Both entries come from the first tap, the hit object before its ancestor; the second tap
    // adds none.
    EXPECT_EQ(events, (std::vector<std::string>{"ship", "root"}));
}

TEST(TouchesManager, AHierarchyOfTheObjectAloneKeepsTouchesFromItsAncestors) {
    ManagedScene m;
    m.manager->setHierarchyAdapter(std::make_shared<OwnObjectOnly>());
    TapRecognizer onShip(m.ship);
    TapRecognizer onRoot(m.s.root);
    std::vector<std::string> events;
    noteTaps(onShip, "ship", events);
    noteTaps(onRoot, "root", events);
    m.s.tap(15, 15);
    // Outside every child the stage itself is hit, which no recogniser watches.
    m.s.tap(150, 50);
    // The ship's parent is not in the chain the adapter returns, so the root's recogniser is never
    // offered the tap.
    EXPECT_EQ(events, (std::vector<std::string>{"ship"}));
}

TEST(TouchesManager, HitTestersAreAskedByPriorityAndTheFirstAnswerWins) {
    ManagedScene m;
    m.manager->setHierarchyAdapter(std::make_shared<OwnObjectOnly>());
    auto silent = std::make_shared<FixedTester>(nullptr);
    auto toRoot = std::make_shared<FixedTester>(m.s.root.get());
    auto toShip = std::make_shared<FixedTester>(m.ship.get());
    // Added out of order on purpose of the check: the higher number is asked first, so the order
    // is 5, 0, -1. The silent tester passes, the one for the root answers, and the one for the
    // ship is not needed.
    m.manager->addHitTester(toShip, -1);
    m.manager->addHitTester(silent, 5);
    m.manager->addHitTester(toRoot, 0);
    TapRecognizer onShip(m.ship);
    TapRecognizer onRoot(m.s.root);
    std::vector<std::string> events;
    noteTaps(onShip, "ship", events);
    noteTaps(onRoot, "root", events);
    m.s.tap(15, 15);
    toRoot->answer = nullptr;
    // This point is far outside the ship, yet the ship's recogniser reports the tap: the tester's
    // answer decides, not the position.
    m.s.tap(150, 50);
    // No tester answers: the touch concerns nobody.
    toShip->answer = nullptr;
    // The point lies on the ship, which the input adapter passes as its guess, but with testers
    // present and all silent the guess is not used.
    m.s.tap(15, 15);
    // One entry each for the first two taps and none for the third.
    EXPECT_EQ(events, (std::vector<std::string>{"root", "ship"}));
}

TEST(TouchesManager, ARecogniserGoneDuringAnOfferIsPassedOver) {
    ManagedScene m;
    std::vector<std::string> events;
    // Declared before the listener that captures it by reference, and filled only after the first
    // recogniser exists.
    std::unique_ptr<TapRecognizer> second;
    TapRecognizer first(m.ship);
    first.addNoticeListener(GestureNotice::RECOGNIZED, [&](engine::notice::Notice&) {
        events.push_back("first");
        // Destroys the other recogniser while the manager is still handing out the same touch; it
        // was next in line, as its target is the ship's parent.
        second.reset();
    });
    second = std::make_unique<TapRecognizer>(m.s.root);
    noteTaps(*second, "second", events);
    m.s.tap(15, 15);
    EXPECT_EQ(events, (std::vector<std::string>{"first"}));
    // The destroyed recogniser has also left the manager's list.
    EXPECT_EQ(m.manager->recognizerCount(), 1U);
}

TEST(TouchesManager, RecognisersMadeBeforeItsInstallationKeepTheirNotices) {
    TouchScene s;
    auto ship = quad(10, 10, 20, 20);
    s.root->addChild(ship);
    // Made with no manager installed, so it listens to the touch notices of its target and goes on
    // doing so after the installation.
    TapRecognizer before(s.root);
    auto manager = std::make_shared<TouchesManager>();
    TouchesManager::install(manager);
    EXPECT_EQ(TouchesManager::current(), manager);
    TapRecognizer after(s.root);
    std::vector<std::string> events;
    noteTaps(before, "before", events);
    noteTaps(after, "after", events);
    // The manager has no input adapter: only the recogniser of the notices hears the tap.
    s.tap(15, 15);
    EXPECT_EQ(events, (std::vector<std::string>{"before"}));
    TouchesManager::install(nullptr);
    EXPECT_EQ(TouchesManager::current(), nullptr);
    // A recogniser that outlives its manager just hears nothing more.
    manager.reset();
    // Disposing comes after the manager has been let go, so the recogniser must cope with its
    // manager no longer being there.
    after.dispose();
}

TEST(TouchesManager, ANewInputAdapterReplacesTheOldOne) {
    ManagedScene m;
    auto other = std::make_shared<StageInput>(*m.s.engine->stage());
    m.manager->setInputAdapter(other);
    // Setting the new adapter disposes of the old one, exactly once.
    EXPECT_EQ(m.input->disposals, 1);
    TapRecognizer onShip(m.ship);
    std::vector<std::string> events;
    noteTaps(onShip, "ship", events);
    m.s.tap(15, 15);
    // One entry for one tap: the old adapter no longer listens to the stage, so the manager hears
    // of the touch through the new one alone.
    EXPECT_EQ(events, (std::vector<std::string>{"ship"}));
}
