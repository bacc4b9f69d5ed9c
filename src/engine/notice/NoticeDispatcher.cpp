/*
 * Keeps listeners as shared entries in the order they were added and runs those whose type matches
 * a notice. Removing an entry both takes it off the list and marks it, because a running dispatch
 * works on its own snapshot and learns of the removal only from the mark. Dispatching here reaches
 * this dispatcher alone; beginDispatch() and invokeListeners() are separate so that a subclass can
 * run several dispatchers for one notice.
 */
#include "engine/notice/NoticeDispatcher.h"

#include "engine/notice/ScratchLease.h"
#include "runtime/error/ArgumentError.h"

namespace engine::notice {

NoticeDispatcher::~NoticeDispatcher() {
    // A dispatch that is still running (its listener destroyed the dispatcher)
    // must not call the rest.
    for (auto& e : _entries) {
        e->removed = true;
    }
}

NoticeDispatcher::ListenerId NoticeDispatcher::addNoticeListener(std::string type, Listener listener) {
    if (!listener) {
        throw runtime::error::ArgumentError("listener must not be empty");
    }
    // Ids start at 1 and are not reused after a removal, so an old id can't remove a newer
    // listener.
    ListenerId id = _nextId++;
    _entries.push_back(std::make_shared<Entry>(Entry{id, std::move(type), std::move(listener)}));
    return id;
}

bool NoticeDispatcher::removeNoticeListener(ListenerId id) {
    for (auto it = _entries.begin(); it != _entries.end(); ++it) {
        if ((*it)->id == id) {
            (*it)->removed = true;
            _entries.erase(it);
            return true;
        }
    }
    return false;
}

void NoticeDispatcher::removeNoticeListeners(const std::string& type) {
    std::vector<std::shared_ptr<Entry>> kept;
    kept.reserve(_entries.size());
    for (auto& e : _entries) {
        if (e->type == type) {
            e->removed = true;
        } else {
            // Moving the survivors over in turn keeps their calling order.
            kept.push_back(std::move(e));
        }
    }
    _entries = std::move(kept);
}

void NoticeDispatcher::removeNoticeListeners() {
    for (auto& e : _entries) {
        e->removed = true;
    }
    _entries.clear();
}

bool NoticeDispatcher::hasNoticeListener(const std::string& type) const noexcept {
    for (const auto& e : _entries) {
        if (e->type == type) {
            return true;
        }
    }
    return false;
}

void NoticeDispatcher::dispatchNotice(Notice& notice) {
    // Resetting first lets a sender reuse one notice: a stop from the previous dispatch doesn't
    // carry over.
    beginDispatch(notice, *this);
    invokeListeners(notice);
}

void NoticeDispatcher::beginDispatch(Notice& notice, NoticeDispatcher& target) noexcept {
    notice._target = &target;
    notice._currentTarget = nullptr;
    notice._stopsPropagation = false;
    notice._stopsImmediatePropagation = false;
}

void NoticeDispatcher::invokeListeners(Notice& notice) {
    notice._currentTarget = this;
    // The snapshot keeps the entries alive and fixes who hears this dispatch.
    ScratchLease<std::shared_ptr<Entry>> matching;
    for (const auto& e : _entries) {
        if (e->type == notice.type()) {
            matching->push_back(e);
        }
    }
    // From here on the loop reads only the snapshot and the notice, not the members, so a listener
    // may add, remove or even destroy the dispatcher.
    for (const auto& e : *matching) {
        if (e->removed) {
            continue;
        }
        // The listener may remove itself; the entry (and its function) lives on in the snapshot.
        e->listener(notice);
        // Only the immediate stop ends this loop. A plain stopPropagation() lets the remaining
        // listeners here run and matters to a caller that goes on to further dispatchers.
        if (notice._stopsImmediatePropagation) {
            break;
        }
    }
}

}  // namespace engine::notice
