#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace Platform {

/// Thrown when an empty Ref is used. The frame loop catches it at the hook or routine, logs it and goes on.
struct EmptyRef : std::logic_error {
    using std::logic_error::logic_error;
};

/// Something that a Ref can point at.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    /// Rises in order of creation, and is the same in every run.
    std::uint32_t Id() const { return id_; }

protected:
    Referable();
    ~Referable();

private:
    template <class T>
    friend class Ref;
    friend class World;

    static inline std::vector<std::uint32_t> generations_;
    static inline std::vector<std::uint32_t> freeSlots_;
    static inline std::uint32_t nextId_ = 1;

    std::uint32_t slot_;
    std::uint32_t id_;
};

[[noreturn]] void ThrowEmptyRef();

/// A handle to an object or component that reads as empty once its target is destroyed. Every reference that outlives a
/// call is one. T may be only declared where a Ref<T> is stored, tested or passed on.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : target_(target) {
        if (!target) return;
        slot_ = static_cast<const Referable*>(target)->slot_;
        generation_ = Referable::generations_[slot_];
    }

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.Get())) {}

    /// Null when empty.
    T* Get() const { return target_ && Referable::generations_[slot_] == generation_ ? target_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const {
        T* target = Get();
        if (!target) ThrowEmptyRef();
        return *target;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

template <class T>
using Refs = std::vector<Ref<T>>;

}  // namespace Platform
