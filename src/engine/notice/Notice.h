#pragma once

#include <string>

namespace engine::notice {

class NoticeDispatcher;

// A notice of the display engine, dispatched to the listeners of its type on
// a dispatcher (and, when it bubbles, on every ancestor of a display object).
// Notices are made by the sender for one dispatch; listeners never keep them.
class Notice {
public:
    // A display object was added to a container; bubbles to every ancestor.
    static constexpr const char* ADDED = "added";
    // A display object was removed from its container; bubbles, sent while still attached.
    static constexpr const char* REMOVED = "removed";
    // Sent to every object of a subtree that has just joined the stage.
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    // Sent to every object of a subtree that leaves the stage, while still attached.
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    // Once per advanced frame (an EnterFrameNotice).
    static constexpr const char* ENTER_FRAME = "enterFrame";
    // The application window (the runtime stage) changed its size (a ResizeNotice).
    static constexpr const char* RESIZE = "resize";
    // The engine has created its root display object.
    static constexpr const char* ROOT_CREATED = "rootCreated";
    // The application came to the foreground, or went to the background.
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    // The application is about to end (its window was closed).
    static constexpr const char* EXITING = "exiting";
    // On the renderer: a new graphics context replaced the old one, whose
    // buffers, textures and programs are gone.
    static constexpr const char* CONTEXT_CREATED = "contextCreated";

    explicit Notice(std::string type, bool bubbles = false) : _type(std::move(type)), _bubbles(bubbles) {}
    virtual ~Notice() = default;
    Notice(const Notice&) = default;
    Notice& operator=(const Notice&) = default;

    const std::string& type() const noexcept { return _type; }
    bool bubbles() const noexcept { return _bubbles; }
    // The dispatcher the notice was sent to; null before dispatch.
    NoticeDispatcher* target() const noexcept { return _target; }
    // The dispatcher whose listeners run now (an ancestor of the target while bubbling).
    NoticeDispatcher* currentTarget() const noexcept { return _currentTarget; }
    template <class T>
    T* targetAs() const noexcept {
        return dynamic_cast<T*>(_target);
    }
    template <class T>
    T* currentTargetAs() const noexcept {
        return dynamic_cast<T*>(_currentTarget);
    }

    // No further dispatcher hears the notice; the current one's listeners all run.
    void stopPropagation() noexcept { _stopsPropagation = true; }
    // Not even the current dispatcher's remaining listeners hear it.
    void stopImmediatePropagation() noexcept {
        _stopsPropagation = true;
        _stopsImmediatePropagation = true;
    }
    bool stopsPropagation() const noexcept { return _stopsPropagation; }
    bool stopsImmediatePropagation() const noexcept { return _stopsImmediatePropagation; }

private:
    friend class NoticeDispatcher;
    std::string _type;
    bool _bubbles;
    bool _stopsPropagation = false;
    bool _stopsImmediatePropagation = false;
    NoticeDispatcher* _target = nullptr;
    NoticeDispatcher* _currentTarget = nullptr;
};

}  // namespace engine::notice
