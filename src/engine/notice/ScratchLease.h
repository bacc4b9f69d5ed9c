#pragma once

#include <memory>
#include <vector>

namespace engine::notice {

// A scratch vector borrowed from a pool of the calling thread and handed
// back, emptied, when the lease ends. Dispatches that may nest (a listener
// dispatching again) each take their own, and a steady run of dispatches
// allocates nothing once the pool's vectors have grown.
template <class T>
class ScratchLease {
public:
    ScratchLease() {
        auto& p = pool();
        if (p.empty()) {
            _vector = std::make_unique<std::vector<T>>();
        } else {
            _vector = std::move(p.back());
            p.pop_back();
        }
    }
    ~ScratchLease() {
        _vector->clear();
        pool().push_back(std::move(_vector));
    }
    ScratchLease(const ScratchLease&) = delete;
    ScratchLease& operator=(const ScratchLease&) = delete;

    std::vector<T>& operator*() noexcept { return *_vector; }
    std::vector<T>* operator->() noexcept { return _vector.get(); }

private:
    static std::vector<std::unique_ptr<std::vector<T>>>& pool() {
        thread_local std::vector<std::unique_ptr<std::vector<T>>> vectors;
        return vectors;
    }
    std::unique_ptr<std::vector<T>> _vector;
};

}  // namespace engine::notice
