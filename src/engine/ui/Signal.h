#pragma once
// A multicast event for code: handlers are added and removed by the id `add` returns. Handlers may add
// or remove handlers while the signal runs; one removed during a call is not called afterwards, one
// added during a call waits for the next. A handler tied to an owner is dropped once the owner is gone.
// A handler may also destroy the signal itself (a button whose click closes its dialog).

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { *mAlive = false; }

    int add(Handler handler) { return insert(std::move(handler), nullptr); }
    /// Dropped without a call once `owner` is destroyed.
    int add(const Lifetime& owner, Handler handler) { return insert(std::move(handler), owner.life()); }
    void remove(int id) {
        for (auto& e : mEntries)
            if (e->id == id) e->removed = true;
        compact();
    }
    void clear() {
        for (auto& e : mEntries) e->removed = true;
        compact();
    }
    bool empty() const {
        return std::none_of(mEntries.begin(), mEntries.end(), [](const auto& e) { return e->live(); });
    }
    int count() const {
        return static_cast<int>(
            std::count_if(mEntries.begin(), mEntries.end(), [](const auto& e) { return e->live(); }));
    }

    void operator()(Args... args) {
        auto snapshot = mEntries;   // handlers may change the list
        const auto alive = mAlive;  // or destroy this signal
        ++mDepth;
        for (auto& e : snapshot) {
            if (!*alive) return;
            if (e->live()) e->handler(args...);
        }
        if (!*alive) return;
        --mDepth;
        compact();
    }

private:
    struct Entry {
        int id = 0;
        Handler handler;
        std::shared_ptr<Life> owner;
        bool removed = false;
        bool live() const { return !removed && (!owner || owner->alive); }
    };

    int insert(Handler handler, std::shared_ptr<Life> owner) {
        auto e = std::make_shared<Entry>();
        e->id = ++mNextId;
        e->handler = std::move(handler);
        e->owner = std::move(owner);
        mEntries.push_back(std::move(e));
        return mNextId;
    }
    void compact() {
        if (mDepth > 0) return;
        std::erase_if(mEntries, [](const auto& e) { return !e->live(); });
    }

    std::vector<std::shared_ptr<Entry>> mEntries;
    int mNextId = 0;
    int mDepth = 0;
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

}  // namespace engine
