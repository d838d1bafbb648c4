#pragma once

#include <stdexcept>

namespace Platform {

/// Base of the engine's subsystems. One engine runs at a time, so components and the free functions of `Time`,
/// `Physics`, `Store` and the like reach its parts through Get() instead of each carrying a pointer.
template <class System>
class Current {
public:
    static System& Get() {
        if (!current_) throw std::logic_error("no engine is running");
        return static_cast<System&>(*current_);
    }

    static bool Exists() { return current_ != nullptr; }

    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

protected:
    Current() {
        if (current_) throw std::logic_error("an engine is already running");
        current_ = this;
    }
    ~Current() { current_ = nullptr; }

private:
    static inline Current* current_ = nullptr;
};

}  // namespace Platform
