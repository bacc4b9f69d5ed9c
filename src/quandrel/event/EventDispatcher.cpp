#include "quandrel/event/EventDispatcher.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <type_traits>
#include <vector>

#include "orvik/memory/RecyclingAllocator.h"
#include "quandrel/event/Event.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"

namespace quandrel::event {

ORVIK_DEFINE_CLASS(EventDispatcher, "quandrel.event::EventDispatcher", runtime::Object, .implements<IEventDispatcher>())

namespace {

// A dispatcher on the bubble chain, kept alive while the event travels:
// listeners may take nodes out of the tree and drop them meanwhile.
struct ChainLink {
    EventDispatcher* dispatcher;
    std::shared_ptr<runtime::Object> keep;
};
using BubbleChain = std::vector<ChainLink>;

// Each thread (each scene) has its own pool; a nested bubbling dispatch
// takes another chain from it.
std::vector<BubbleChain>& bubbleChains() {
    thread_local std::vector<BubbleChain> pool;
    return pool;
}

class ChainLease {
public:
    ChainLease() {
        auto& pool = bubbleChains();
        if (!pool.empty()) {
            _chain = std::move(pool.back());
            pool.pop_back();
        }
    }
    ~ChainLease() {
        _chain.clear();
        bubbleChains().push_back(std::move(_chain));
    }
    ChainLease(const ChainLease&) = delete;
    ChainLease& operator=(const ChainLease&) = delete;
    BubbleChain& chain() noexcept { return _chain; }

private:
    BubbleChain _chain;
};

// The item vectors of dropped listener lists, kept with their room per
// thread: every state of the turn engine brings a few lists of its own and
// drops them when it goes.
template <class Items>
class ItemRoom {
public:
    static Items take() {
        if (Pool* pool = instance(); pool && !pool->kept.empty()) {
            Items items = std::move(pool->kept.back());
            pool->kept.pop_back();
            return items;
        }
        Items items;
        // Room for the few listeners a node's references keep on one type.
        items.reserve(4);
        return items;
    }
    static void give(Items& items) noexcept {
        items.clear();
        Pool* pool = instance();
        if (!pool || items.capacity() == 0 || items.capacity() > kLargest || pool->kept.size() >= kKept) {
            return;
        }
        try {
            pool->kept.push_back(std::move(items));
        } catch (...) {
            // Not kept: the vector frees its room itself.
        }
    }

private:
    static constexpr size_t kKept = 1024;
    static constexpr size_t kLargest = 16;
    struct Pool {
        std::vector<Items> kept;
        ~Pool() { gone() = true; }
    };
    static bool& gone() noexcept {
        thread_local bool flag = false;
        return flag;
    }
    static Pool* instance() noexcept {
        if (gone()) {
            return nullptr;
        }
        thread_local Pool pool;
        return &pool;
    }
};

// Listener lists live in recycled blocks and hand their item vectors back
// when they go.
template <class T>
class ListAllocator : public orvik::memory::RecyclingAllocator<T> {
public:
    template <class U>
    struct rebind {
        using other = ListAllocator<U>;
    };
    ListAllocator() noexcept = default;
    template <class U>
    ListAllocator(const ListAllocator<U>&) noexcept {}

    template <class U>
    void destroy(U* object) noexcept {
        if constexpr (requires { object->items; object->busy; }) {
            ItemRoom<std::remove_reference_t<decltype(object->items)>>::give(object->items);
        }
        object->~U();
    }
};

struct DispatchDepth {
    explicit DispatchDepth(int32_t& depth) noexcept : _depth(depth) { ++_depth; }
    ~DispatchDepth() { --_depth; }
    int32_t& _depth;
};

}  // namespace

EventDispatcher::TypeKey::TypeKey(const std::string& type) : _size(type.size()), _tree(Event::treeNumberOf(type)) {
    if (_size <= kInline) {
        std::char_traits<char>::copy(_inline, type.data(), _size);
    } else {
        _long = type;
    }
}

EventDispatcher::~EventDispatcher() {
    // Their room goes back to the thread's pool (in the order in which the
    // members would go): most dispatchers are nodes that references listen
    // on, made and dropped by the thousand.
    ItemRoom<ListenerEntries>::give(_referenceEventListeners.entries);
    ItemRoom<ListenerEntries>::give(_eventListeners.entries);
}

const std::shared_ptr<EventDispatcher::ListenerList>* EventDispatcher::find(const ListenerMap& map,
                                                                          const std::string& type) noexcept {
    for (const auto& entry : map) {
        if (entry.first == type) {
            return &entry.second;
        }
    }
    return nullptr;
}

bool EventDispatcher::holdsAny(const ListenerMap& map, const std::string& type) noexcept {
    const auto* list = find(map, type);
    return list && (*list)->listed() > 0;
}

void EventDispatcher::addTo(ListenerMap& map, const std::string& type, Listener listener) {
    if (!listener) {
        return;
    }
    for (auto& entry : map) {
        if (entry.first != type) {
            continue;
        }
        ListenerList& list = *entry.second;
        for (const ListenerEntry& e : list.items) {
            if (e.removedAt == 0 && e.listener == listener) {
                return;
            }
        }
        // A running dispatch took the length before: it never sees the newcomer.
        list.items.push_back(ListenerEntry{std::move(listener)});
        return;
    }
    auto list = std::allocate_shared<ListenerList>(ListAllocator<ListenerList>());
    list->items = ItemRoom<std::vector<ListenerEntry>>::take();
    list->items.push_back(ListenerEntry{std::move(listener)});
    if (map.entries.capacity() == 0) {
        map.entries = ItemRoom<ListenerEntries>::take();
    }
    map.entries.emplace_back(TypeKey(type), std::move(list));
    map.types |= Event::bitOf(type);
}

void EventDispatcher::removeFrom(ListenerMap& map, const std::string& type, const Listener& listener) {
    for (auto& entry : map) {
        if (entry.first != type) {
            continue;
        }
        ListenerList& list = *entry.second;
        // A list holds a listener once; searched from the end, as the
        // listeners that go first are mostly the last that came (the states
        // of the turn engine's stack).
        auto found = std::find_if(list.items.rbegin(), list.items.rend(), [&](const ListenerEntry& e) {
            return e.removedAt == 0 && e.listener == listener;
        });
        if (found == list.items.rend()) {
            return;
        }
        if (list.busy == 0) {
            list.items.erase(std::next(found).base());
            return;
        }
        // The walks under way still call it if its turn has not come.
        found->removedAt = list.clock++;
        ++list.removed;
        return;
    }
}

void EventDispatcher::addEventListener(const std::string& type, Listener listener) {
    addTo(_eventListeners, type, std::move(listener));
}

void EventDispatcher::removeEventListener(const std::string& type, const Listener& listener) {
    removeFrom(_eventListeners, type, listener);
}

void EventDispatcher::removeEventListeners(const std::string& type) {
    if (type.empty()) {
        _eventListeners.entries.clear();
        _eventListeners.types = 0;
        return;
    }
    std::erase_if(_eventListeners.entries, [&](const auto& entry) { return entry.first == type; });
    _eventListeners.types = 0;
    for (const auto& entry : _eventListeners.entries) {
        _eventListeners.types |= Event::bitOf(std::string_view(entry.first.data(), entry.first.size()));
    }
}

bool EventDispatcher::mayListenTo(const Event& event) const noexcept {
    return ((_eventListeners.types | _referenceEventListeners.types) & event._typeBit) != 0;
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return holdsAny(_eventListeners, type) || holdsAny(_referenceEventListeners, type);
}

void EventDispatcher::addReferenceEventListener(const std::string& type, Listener listener) {
    addTo(_referenceEventListeners, type, std::move(listener));
}

void EventDispatcher::removeReferenceEventListener(const std::string& type, const Listener& listener) {
    removeFrom(_referenceEventListeners, type, listener);
}

void EventDispatcher::dispatchEvent(Event& event) {
    EventDispatcher* first = this;
    // For an event that does not bubble: its reference list here, found once.
    ListenerList* references = nullptr;
    if (!event.bubbles()) {
        if (!mayListenTo(event)) {
            return;
        }
        if (const auto* found = find(_referenceEventListeners, event)) {
            references = found->get();
        } else if (!find(_eventListeners, event)) {
            return;
        }
    } else {
        // The dispatchers below the first that has a list for the type get
        // nothing: no listener runs before the event has passed them.
        while (first && !first->mayListenTo(event)) {
            first = first->bubbleParent();
        }
        if (!first) {
            // No listener anywhere on the way: only the target is set, as a
            // delivery to no one leaves it.
            if (!event.targetDispatcher()) {
                event.setTarget(this);
            }
            return;
        }
    }
    // A listener may drop the last owner of this dispatcher and, with it, of
    // the event it keeps for its sends (leaving a game from the HUD's menu
    // removes the controller that sent the menu's event): both stay until
    // the dispatch has unwound, the event the longest.
    const std::shared_ptr<runtime::Object> keepEvent = event.weak_from_this().lock();
    const std::shared_ptr<runtime::Object> keep = weak_from_this().lock();
    EventDispatcher* earlier = event.targetDispatcher();
    event.setTarget(this);
    {
        DispatchDepth depth(event._dispatchDepth);
        if (event.bubbles()) {
            bubbleEvent(event, first);
        } else {
            invokeEvent(event, references);
        }
    }
    if (earlier) {
        event.setTarget(earlier);
    }
}

// Marks a listener list as walked; the entries removed meanwhile go when the
// last walk over it ends.
class EventDispatcher::Walk {
public:
    explicit Walk(ListenerList& list) noexcept : _list(list), _startedAt(list.clock) { ++_list.busy; }
    ~Walk() {
        if (--_list.busy == 0 && _list.removed > 0) {
            std::erase_if(_list.items, [](const auto& e) { return e.removedAt != 0; });
            _list.removed = 0;
        }
    }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

    // Whether this walk calls the entry: listed, or removed since the walk began.
    bool calls(const ListenerEntry& entry) const noexcept {
        return entry.removedAt == 0 || entry.removedAt >= _startedAt;
    }

private:
    ListenerList& _list;
    uint64_t _startedAt;
};


bool EventDispatcher::invokeEvent(Event& event) {
    const auto* found = find(_referenceEventListeners, event);
    return invokeEvent(event, found ? found->get() : nullptr);
}

bool EventDispatcher::invokeEvent(Event& event, ListenerList* references) {
    // Held without a count: a reference list goes only with its dispatcher,
    // which the dispatch keeps.
    if (ListenerList* list = references) {
        const size_t count = list->items.size();
        if (list->listed() > 0) {
            Walk walk(*list);
            event.setCurrentTarget(this);
            for (size_t i = 0; i < count; ++i) {
                // By index: a listener may add to the list, which may move it.
                if (!walk.calls(list->items[i])) {
                    continue;
                }
                list->items[i].listener(event);
                if (event.stopsPropagation() || event.stopsImmediatePropagation()) {
                    throw runtime::error::Error("reference listener cannot stop event propagation");
                }
            }
        }
    }
    // Looked up after the reference listeners ran: they may have given this
    // dispatcher its list for the type.
    const auto* found = find(_eventListeners, event);
    if (!found) {
        return false;
    }
    std::shared_ptr<ListenerList> list = *found;
    const size_t count = list->items.size();
    if (list->listed() == 0) {
        return false;
    }
    Walk walk(*list);
    event.setCurrentTarget(this);
    for (size_t i = 0; i < count; ++i) {
        if (!walk.calls(list->items[i])) {
            continue;
        }
        list->items[i].listener(event);
        if (event.stopsImmediatePropagation()) {
            return true;
        }
    }
    return event.stopsPropagation();
}

void EventDispatcher::bubbleEvent(Event& event, EventDispatcher* first) {
    ChainLease lease;
    BubbleChain& chain = lease.chain();
    // The chain is complete before any listener runs: changes to the tree
    // made by listeners do not change where this event goes.
    for (EventDispatcher* d = first; d; d = d->bubbleParent()) {
        chain.push_back(ChainLink{d, d->weak_from_this().lock()});
    }
    for (const ChainLink& link : chain) {
        // Read when the event arrives: a listener that ran before may have
        // given this dispatcher its first list for the type.
        if (link.dispatcher->mayListenTo(event) && link.dispatcher->invokeEvent(event)) {
            break;
        }
    }
}

}  // namespace quandrel::event
