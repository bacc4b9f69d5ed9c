#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/notice/Notice.h"

namespace engine::notice {

// The engine's listener registry. Listeners run in the order in which they
// were added. A listener removed during a dispatch is not called any more in
// it; one added during a dispatch is first called by the next one.
// Registering returns an id (counted per dispatcher) that removes the
// listener again: functions have no identity of their own.
class NoticeDispatcher {
public:
    using Listener = std::function<void(Notice&)>;
    using ListenerId = uint64_t;

    NoticeDispatcher() = default;
    NoticeDispatcher(const NoticeDispatcher&) = delete;
    NoticeDispatcher& operator=(const NoticeDispatcher&) = delete;
    virtual ~NoticeDispatcher();

    // An argument error for an empty listener.
    ListenerId addNoticeListener(std::string type, Listener listener);
    // False when no listener has this id (already removed, or never added here).
    bool removeNoticeListener(ListenerId id);
    // Removes every listener of one type, or all of them.
    void removeNoticeListeners(const std::string& type);
    void removeNoticeListeners();
    bool hasNoticeListener(const std::string& type) const noexcept;

    // Sends the notice to this dispatcher's listeners of its type.
    virtual void dispatchNotice(Notice& notice);

protected:
    // Starts a dispatch: the target is set and the stop flags cleared.
    static void beginDispatch(Notice& notice, NoticeDispatcher& target) noexcept;
    // Runs this dispatcher's listeners as the current target.
    void invokeListeners(Notice& notice);

private:
    struct Entry {
        ListenerId id;
        std::string type;
        Listener listener;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> _entries;
    ListenerId _nextId = 1;
};

}  // namespace engine::notice
