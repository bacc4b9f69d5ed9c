#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "quandrel/event/Event.h"
#include "quandrel/event/IEventDispatcher.h"
#include "quandrel/event/Listener.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace quandrel {
class QuandrelInternal;
}

namespace quandrel::event {

class Event;

// The framework's dispatcher. It keeps ordinary listeners, which any code may
// add, and reference listeners, which only the framework adds (references
// follow the tree with them); on every dispatcher the reference listeners
// run first and may not stop the event.
//
// Listener lists keep the order of addition and hold a listener at most
// once. A dispatch sees the list as it was when the dispatch began there:
// addition appends past the length that it took, and removal from a list
// that a dispatch is walking only stamps the entry, so that dispatch still
// calls a removed listener whose turn has not come while later ones pass it
// over; the stamped entries go when the last walk over the list ends (an
// idle list shrinks at once). A dispatch allocates nothing in the steady
// state and copies no list: bubble chains come from a pool of the calling
// thread.
class EventDispatcher : public runtime::Object, public IEventDispatcher {
    ORVIK_CLASS(EventDispatcher)
public:
    EventDispatcher() = default;
    ~EventDispatcher() override;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    void addEventListener(const std::string& type, Listener listener) override;
    void removeEventListener(const std::string& type, const Listener& listener) override;
    void removeEventListeners(const std::string& type = {}) override;
    void dispatchEvent(Event& event) override;
    bool hasEventListener(const std::string& type) const override;

protected:
    // The next dispatcher up the tree for bubbling events (nodes give their
    // parent); none for a dispatcher that is not in a tree.
    virtual EventDispatcher* bubbleParent() const noexcept { return nullptr; }
    // Called by the nodes' constructor, so that the framework tells a node
    // from another dispatcher without a look at its class.
    void markAsNode() noexcept { _isNode = true; }
    // Whether a dispatch of `event`, which must not bubble, here would get
    // past its first step: this dispatcher has an ordinary or a reference
    // list for the event's type (one that may be empty).
    bool hasListFor(const Event& event) const noexcept {
        return mayListenTo(event) && (find(_referenceEventListeners, event) || find(_eventListeners, event));
    }

private:
    friend class ::quandrel::QuandrelInternal;

    struct ListenerEntry {
        Listener listener;
        // 0 while listed; else the list's clock when it was removed during a walk.
        uint64_t removedAt = 0;
    };
    struct ListenerList {
        std::vector<ListenerEntry> items;
        // Dispatches walking this list; while there are any, removal stamps entries.
        int busy = 0;
        // Stamped entries still in items.
        size_t removed = 0;
        // Advanced by each removal during a walk; a walk notes it when it begins.
        uint64_t clock = 1;
        size_t listed() const noexcept { return items.size() - removed; }
    };
    class Walk;
    // An event type as a map key, held inline up to a few dozen characters:
    // the framework's own types are longer than the strings' short form, and
    // every node that its references listen on would allocate one per type.
    class TypeKey {
    public:
        explicit TypeKey(const std::string& type);
        // Whether the key is the event's type: a tree type's key (see
        // Event::treeNumberOf) is told by its number alone, which the
        // framework's own events, the most dispatched, carry.
        bool matches(const std::string& type, uint8_t tree) const noexcept {
            return tree != 0 ? _tree == tree : *this == type;
        }
        // Word by word, without a library call: every addition, removal and
        // dispatch compares a few of these, mostly of 16 to 21 characters.
        bool operator==(const std::string& type) const noexcept {
            const size_t n = _size;
            if (type.size() != n) {
                return false;
            }
            const char* a = data();
            const char* b = type.data();
            if (n < sizeof(uint64_t)) {
                return std::memcmp(a, b, n) == 0;
            }
            // The last word overlaps the one before it when n is no multiple of 8.
            for (size_t i = 0; i + sizeof(uint64_t) < n; i += sizeof(uint64_t)) {
                if (word(a + i) != word(b + i)) {
                    return false;
                }
            }
            return word(a + n - sizeof(uint64_t)) == word(b + n - sizeof(uint64_t));
        }
        const char* data() const noexcept { return _size <= kInline ? _inline : _long.data(); }
        size_t size() const noexcept { return _size; }

    private:
        static uint64_t word(const char* p) noexcept {
            uint64_t w;
            std::memcpy(&w, p, sizeof w);
            return w;
        }
        static constexpr size_t kInline = 39;
        size_t _size = 0;
        // Event::treeNumberOf the text.
        uint8_t _tree = 0;
        char _inline[kInline + 1] = {};
        // Only for a longer type.
        std::string _long;
    };
    using ListenerEntries = std::vector<std::pair<TypeKey, std::shared_ptr<ListenerList>>>;
    struct ListenerMap {
        ListenerEntries entries;
        // The bits (Event::bitOf) of the types listed in entries: a bubbling
        // event passes over the dispatchers that lack its bit without a look
        // at their lists.
        uint64_t types = 0;
        auto begin() noexcept { return entries.begin(); }
        auto end() noexcept { return entries.end(); }
        auto begin() const noexcept { return entries.begin(); }
        auto end() const noexcept { return entries.end(); }
    };

    void addReferenceEventListener(const std::string& type, Listener listener);
    void removeReferenceEventListener(const std::string& type, const Listener& listener);

    // Delivery at this dispatcher alone; true when propagation stops.
    bool invokeEvent(Event& event);
    // invokeEvent with the reference list for the event's type looked up
    // already (null for none).
    bool invokeEvent(Event& event, ListenerList* references);
    // Delivery along the bubble chain from `first` (this dispatcher or an
    // ancestor) to the top.
    void bubbleEvent(Event& event, EventDispatcher* first);
    // False when neither map has a list for the event's type (true may be a
    // type that shares its bit).
    bool mayListenTo(const Event& event) const noexcept;

    static void addTo(ListenerMap& map, const std::string& type, Listener listener);
    static void removeFrom(ListenerMap& map, const std::string& type, const Listener& listener);
    static const std::shared_ptr<ListenerList>* find(const ListenerMap& map, const std::string& type) noexcept;
    // The list for the event's type, told by its tree number when it has one.
    static const std::shared_ptr<ListenerList>* find(const ListenerMap& map, const Event& event) noexcept {
        for (const auto& entry : map) {
            if (entry.first.matches(event._type, event._treeNumber)) {
                return &entry.second;
            }
        }
        return nullptr;
    }
    static bool holdsAny(const ListenerMap& map, const std::string& type) noexcept;

    ListenerMap _eventListeners;
    ListenerMap _referenceEventListeners;
    bool _isNode = false;
};

}  // namespace quandrel::event
