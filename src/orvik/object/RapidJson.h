#pragma once

// The one way to include RapidJSON beyond <rapidjson/fwd.h>: every file that
// uses the library includes this header instead of the library's own, so
// that each translation unit sees the stack below before the library's
// headers use it.
//
// RapidJSON's internal stack (Debian 12's rapidjson-dev) tests for room by
// adding the size wanted to its top pointer, which is null until the first
// push: an offset added to a null pointer on every parse and every write,
// which is undefined behaviour. This specialization for the allocator that
// every stack of the library uses (CrtAllocator) keeps the library's members
// and behaviour and compares sizes instead.

#include <cstddef>
#include <utility>

#include <rapidjson/allocators.h>
#include <rapidjson/rapidjson.h>

RAPIDJSON_NAMESPACE_BEGIN
namespace internal {

template <typename Allocator>
class Stack;

template <>
class Stack<CrtAllocator> {
public:
    // Memory is claimed at the first push.
    Stack(CrtAllocator* allocator, size_t stackCapacity)
        : allocator_(allocator), ownAllocator_(0), stack_(0), stackTop_(0), stackEnd_(0),
          initialCapacity_(stackCapacity) {}

    Stack(Stack&& rhs)
        : allocator_(rhs.allocator_), ownAllocator_(rhs.ownAllocator_), stack_(rhs.stack_),
          stackTop_(rhs.stackTop_), stackEnd_(rhs.stackEnd_), initialCapacity_(rhs.initialCapacity_) {
        rhs.allocator_ = 0;
        rhs.ownAllocator_ = 0;
        rhs.stack_ = 0;
        rhs.stackTop_ = 0;
        rhs.stackEnd_ = 0;
        rhs.initialCapacity_ = 0;
    }

    ~Stack() { Destroy(); }

    Stack& operator=(Stack&& rhs) {
        if (&rhs != this) {
            Destroy();
            allocator_ = rhs.allocator_;
            ownAllocator_ = rhs.ownAllocator_;
            stack_ = rhs.stack_;
            stackTop_ = rhs.stackTop_;
            stackEnd_ = rhs.stackEnd_;
            initialCapacity_ = rhs.initialCapacity_;
            rhs.allocator_ = 0;
            rhs.ownAllocator_ = 0;
            rhs.stack_ = 0;
            rhs.stackTop_ = 0;
            rhs.stackEnd_ = 0;
            rhs.initialCapacity_ = 0;
        }
        return *this;
    }

    void Swap(Stack& rhs) RAPIDJSON_NOEXCEPT {
        std::swap(allocator_, rhs.allocator_);
        std::swap(ownAllocator_, rhs.ownAllocator_);
        std::swap(stack_, rhs.stack_);
        std::swap(stackTop_, rhs.stackTop_);
        std::swap(stackEnd_, rhs.stackEnd_);
        std::swap(initialCapacity_, rhs.initialCapacity_);
    }

    void Clear() { stackTop_ = stack_; }

    void ShrinkToFit() {
        if (Empty()) {
            CrtAllocator::Free(stack_);
            stack_ = 0;
            stackTop_ = 0;
            stackEnd_ = 0;
        } else {
            Resize(GetSize());
        }
    }

    template <typename T>
    RAPIDJSON_FORCEINLINE void Reserve(size_t count = 1) {
        if (RAPIDJSON_UNLIKELY(static_cast<size_t>(stackEnd_ - stackTop_) < sizeof(T) * count)) Expand<T>(count);
    }

    template <typename T>
    RAPIDJSON_FORCEINLINE T* Push(size_t count = 1) {
        Reserve<T>(count);
        return PushUnsafe<T>(count);
    }

    template <typename T>
    RAPIDJSON_FORCEINLINE T* PushUnsafe(size_t count = 1) {
        RAPIDJSON_ASSERT(static_cast<size_t>(stackEnd_ - stackTop_) >= sizeof(T) * count);
        T* ret = reinterpret_cast<T*>(stackTop_);
        if (count) stackTop_ += sizeof(T) * count;
        return ret;
    }

    template <typename T>
    T* Pop(size_t count) {
        RAPIDJSON_ASSERT(GetSize() >= count * sizeof(T));
        if (count) stackTop_ -= count * sizeof(T);
        return reinterpret_cast<T*>(stackTop_);
    }

    template <typename T>
    T* Top() {
        RAPIDJSON_ASSERT(GetSize() >= sizeof(T));
        return reinterpret_cast<T*>(stackTop_ - sizeof(T));
    }

    template <typename T>
    const T* Top() const {
        RAPIDJSON_ASSERT(GetSize() >= sizeof(T));
        return reinterpret_cast<T*>(stackTop_ - sizeof(T));
    }

    template <typename T>
    T* End() {
        return reinterpret_cast<T*>(stackTop_);
    }

    template <typename T>
    const T* End() const {
        return reinterpret_cast<T*>(stackTop_);
    }

    template <typename T>
    T* Bottom() {
        return reinterpret_cast<T*>(stack_);
    }

    template <typename T>
    const T* Bottom() const {
        return reinterpret_cast<T*>(stack_);
    }

    bool HasAllocator() const { return allocator_ != 0; }

    CrtAllocator& GetAllocator() {
        RAPIDJSON_ASSERT(allocator_);
        return *allocator_;
    }

    bool Empty() const { return stackTop_ == stack_; }
    size_t GetSize() const { return static_cast<size_t>(stackTop_ - stack_); }
    size_t GetCapacity() const { return static_cast<size_t>(stackEnd_ - stack_); }

private:
    template <typename T>
    void Expand(size_t count) {
        size_t newCapacity;
        if (stack_ == 0) {
            if (!allocator_) ownAllocator_ = allocator_ = RAPIDJSON_NEW(CrtAllocator());
            newCapacity = initialCapacity_;
        } else {
            newCapacity = GetCapacity();
            newCapacity += (newCapacity + 1) / 2;
        }
        size_t newSize = GetSize() + sizeof(T) * count;
        if (newCapacity < newSize) newCapacity = newSize;
        Resize(newCapacity);
    }

    void Resize(size_t newCapacity) {
        const size_t size = GetSize();
        stack_ = static_cast<char*>(allocator_->Realloc(stack_, GetCapacity(), newCapacity));
        stackTop_ = stack_ + size;
        stackEnd_ = stack_ + newCapacity;
    }

    void Destroy() {
        CrtAllocator::Free(stack_);
        RAPIDJSON_DELETE(ownAllocator_);
    }

    Stack(const Stack&) = delete;
    Stack& operator=(const Stack&) = delete;

    CrtAllocator* allocator_;
    CrtAllocator* ownAllocator_;
    char* stack_;
    char* stackTop_;
    char* stackEnd_;
    size_t initialCapacity_;
};

}  // namespace internal
RAPIDJSON_NAMESPACE_END

#include <rapidjson/document.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
