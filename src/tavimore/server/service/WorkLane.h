#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tavimore::server::service {

// Threads that run posted work in the order it was posted; with one thread
// the work runs one item at a time. Each thread drops the game's trace
// lines (the referees' "playback:" lines are no server log).
class WorkLane {
public:
    explicit WorkLane(int threads);
    ~WorkLane();
    WorkLane(const WorkLane&) = delete;
    WorkLane& operator=(const WorkLane&) = delete;

    void post(std::function<void()> work);
    // Runs what is queued, then ends the threads.
    void stop();

private:
    void loop();

    std::mutex _mutex;
    std::condition_variable _posted;
    std::deque<std::function<void()>> _work;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

}  // namespace tavimore::server::service
