/*
 * Passes touches reported by an input adapter on to the registered gesture recognisers. A
 * beginning touch is first resolved to an object and its chain, and reaches only recognisers whose
 * target is in that chain; moves and ends are offered to them all. The recognisers are held as raw
 * pointers, so each must be removed before it dies. Since a recogniser may add or remove others
 * while it handles a touch, offer() walks a copy that remove() can blank.
 */
#include "engine/input/TouchesManager.h"

#include <algorithm>

#include "engine/displaylist/DisplayObject.h"
#include "engine/displaylist/DisplayObjectContainer.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/Touch.h"

namespace engine::input {

namespace {

// One slot per thread: a manager installed on one thread is not seen by another. The slot shares
// ownership.
thread_local std::shared_ptr<TouchesManager> tInstalled;

}  // namespace

TouchesManager::TouchesManager() = default;

TouchesManager::~TouchesManager() {
    // The adapter is shared and may outlive the manager, so it has to drop its raw pointer now.
    if (_input) {
        _input->onDispose();
    }
    // Recognisers still registered stop hearing touches; they forget the
    // manager through their weak link.
}

std::shared_ptr<TouchesManager> TouchesManager::current() noexcept {
    return tInstalled;
}

void TouchesManager::install(std::shared_ptr<TouchesManager> manager) {
    tInstalled = std::move(manager);
}

void TouchesManager::setInputAdapter(std::shared_ptr<TouchInputAdapter> adapter) {
    if (_input) {
        _input->onDispose();
    }
    _input = std::move(adapter);
    if (_input) {
        // The manager is set before init(), so the adapter has somewhere to report as soon as it
        // starts.
        _input->setTouchesManager(this);
        _input->init();
    }
}

void TouchesManager::addHitTester(std::shared_ptr<TouchHitTester> tester, int32_t priority) {
    if (!tester) {
        return;
    }
    // Finds the first tester of lower priority and inserts before it, which keeps the list sorted
    // from high to low. Adding priority 5 to 5, 0, 0 puts it second, behind its equal.
    auto at = std::find_if(_testers.begin(), _testers.end(), [&](const Tester& t) { return t.priority < priority; });
    _testers.insert(at, Tester{std::move(tester), priority});
}

void TouchesManager::add(GestureRecognizer& recognizer) {
    _recognizers.push_back(&recognizer);
}

void TouchesManager::remove(GestureRecognizer& recognizer) noexcept {
    std::erase(_recognizers, &recognizer);
    for (std::vector<GestureRecognizer*>* list : _offers) {
        // Blanked, not erased: erasing would shift the elements under the loop in offer().
        std::replace(list->begin(), list->end(), &recognizer, static_cast<GestureRecognizer*>(nullptr));
    }
}

template <class Offer>
void TouchesManager::offer(Offer&& offerTo) {
    // Working on a copy lets a recogniser be added during the offer without upsetting the loop; it
    // is first offered the next touch.
    std::vector<GestureRecognizer*> list = _recognizers;
    _offers.push_back(&list);
    struct Done {
        std::vector<std::vector<GestureRecognizer*>*>& offers;
        ~Done() { offers.pop_back(); }
    } done{_offers};
    // The reference reads the slot afresh at its turn, so a recogniser blanked by an earlier one
    // is seen as null.
    for (GestureRecognizer*& r : list) {
        if (r) {
            offerTo(*r);
        }
    }
}

void TouchesManager::onTouchBegin(const std::shared_ptr<Touch>& touch, displaylist::DisplayObject* possibleTarget) {
    if (!touch) {
        return;
    }
    const runtime::geom::Point at(touch->globalX(), touch->globalY());
    displaylist::DisplayObject* hit = nullptr;
    for (const Tester& t : _testers) {
        if ((hit = t.tester->hitTest(at, possibleTarget))) {
            break;
        }
    }
    // The input's guess stands in only when there are no testers. If testers exist and none
    // answers, the touch is dropped.
    if (!hit && _testers.empty()) {
        hit = possibleTarget;
    }
    if (!hit) {
        return;
    }
    // The hit object stays for the offer even when a recogniser drops it.
    std::shared_ptr<runtime::Object> keep = hit->self();
    std::vector<displaylist::DisplayObject*> chain;
    if (_hierarchy) {
        _hierarchy->hierarchy(*hit, chain);
    } else {
        for (displaylist::DisplayObject* o = hit; o; o = o->parent()) {
            chain.push_back(o);
        }
    }
    offer([&](GestureRecognizer& r) {
        auto target = r.target();
        if (target && std::find(chain.begin(), chain.end(), target.get()) != chain.end()) {
            r.takeTouch(*touch);
        }
    });
}

void TouchesManager::onTouchMove(const std::shared_ptr<Touch>& touch) {
    if (touch) {
        // No target check here, unlike at the beginning: whether the touch concerns the recogniser
        // is left to takeTouch().
        offer([&](GestureRecognizer& r) { r.takeTouch(*touch); });
    }
}

void TouchesManager::onTouchEnd(const std::shared_ptr<Touch>& touch) {
    if (touch) {
        offer([&](GestureRecognizer& r) { r.takeTouch(*touch); });
    }
}

}  // namespace engine::input
