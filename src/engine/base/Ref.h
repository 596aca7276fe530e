#pragma once
// Weak handles to scene objects and components. A Ref reads as empty once its target is destroyed;
// dereferencing an empty Ref throws EmptyRef, which the frame loop logs and survives.

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

class EmptyRef : public std::runtime_error {
public:
    explicit EmptyRef(const std::string& what) : std::runtime_error(what) {}
};

/// Shared liveness flag of one object or component; Refs keep it alive, the target clears it.
struct Life {
    bool alive = true;
};

/// Base of everything a Ref can point at.
class Lifetime {
public:
    Lifetime() : mLife(std::make_shared<Life>()) {}
    Lifetime(const Lifetime&) : mLife(std::make_shared<Life>()) {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    virtual ~Lifetime() { mLife->alive = false; }

    bool alive() const { return mLife->alive; }
    const std::shared_ptr<Life>& life() const { return mLife; }

protected:
    void markDead() { mLife->alive = false; }

private:
    std::shared_ptr<Life> mLife;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : mPtr(target), mLife(target ? target->life() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : mPtr(other.tryGet()), mLife(mPtr ? other.lifeToken() : nullptr) {}

    explicit operator bool() const { return mPtr && mLife && mLife->alive; }
    bool empty() const { return !static_cast<bool>(*this); }

    /// The target, or nullptr when it is gone.
    T* tryGet() const { return *this ? mPtr : nullptr; }
    T* get() const {
        if (!*this) throw EmptyRef(std::string("empty reference to ") + typeid(T).name());
        return mPtr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

    void reset() {
        mPtr = nullptr;
        mLife.reset();
    }

    template <class U>
    Ref<U> as() const {
        return Ref<U>(dynamic_cast<U*>(tryGet()));
    }

    /// Identity comparison; two empty refs are equal whatever they once held.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return tryGet() == other.tryGet();
    }
    bool operator==(std::nullptr_t) const { return empty(); }
    bool operator==(const T* p) const { return tryGet() == p; }

    const std::shared_ptr<Life>& lifeToken() const { return mLife; }

private:
    T* mPtr = nullptr;
    std::shared_ptr<Life> mLife;
};

}  // namespace engine
