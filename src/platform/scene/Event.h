#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/Ref.h"

namespace Platform {

/// A multicast callback. Subscribers are called in the order in which they came, go away with their owner, and may come
/// and go while it is being raised: one that has gone is not called, one that has just come waits for the next time.
template <class... Args>
class Event {
public:
    /// `event.Add(this, &Guard::OnAlarm)`. Subscribing twice counts once.
    template <class Owner, class Base>
    void Add(Owner* owner, void (Base::*method)(Args...)) {
        if (Find(owner, KeyOf(method))) return;
        Append(owner, KeyOf(method), [owner, method](Args... args) { (owner->*method)(args...); });
    }

    template <class Owner, class Base>
    void Remove(Owner* owner, void (Base::*method)(Args...)) {
        if (Subscriber* subscriber = Find(owner, KeyOf(method))) subscriber->owner = nullptr;
    }

    /// A binding that lasts as long as `owner`, so it may capture that by reference.
    void Bind(Referable& owner, std::function<void(Args...)> call) { Append(&owner, {}, std::move(call)); }

    bool HasSubscribers() const {
        return std::ranges::any_of(subscribers_, [](const auto& subscriber) { return bool(subscriber->owner); });
    }

    void operator()(Args... args) {
        const Raising raising(depth_);
        for (std::size_t i = 0, count = subscribers_.size(); i < count; ++i) {
            if (subscribers_[i]->owner) subscribers_[i]->call(args...);
        }
    }

private:
    using Key = std::array<char, sizeof(void (Referable::*)())>;

    struct Subscriber {
        Ref<Referable> owner;
        Key key;
        std::function<void(Args...)> call;
    };

    struct Raising {
        explicit Raising(int& counter) : depth(++counter) {}
        ~Raising() { --depth; }
        int& depth;
    };

    static Key KeyOf(auto method) {
        Key key;
        std::memcpy(key.data(), &method, key.size());
        return key;
    }

    Subscriber* Find(const Referable* owner, const Key& key) {
        for (const auto& subscriber : subscribers_) {
            if (subscriber->owner == owner && subscriber->key == key) return subscriber.get();
        }
        return nullptr;
    }

    void Append(Referable* owner, const Key& key, std::function<void(Args...)> call) {
        if (depth_ == 0) std::erase_if(subscribers_, [](const auto& subscriber) { return !subscriber->owner; });
        subscribers_.push_back(std::make_unique<Subscriber>(Subscriber{owner, key, std::move(call)}));
    }

    // Each has its own allocation, so that a call under way survives the list growing.
    std::vector<std::unique_ptr<Subscriber>> subscribers_;
    int depth_ = 0;
};

}  // namespace Platform
