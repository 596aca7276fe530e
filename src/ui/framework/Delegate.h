#pragma once
// A multicast delegate whose call returns a result: every subscriber runs, in the order subscribed,
// and the last one's result counts. Without subscribers the call gives nothing.

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace zefUI {

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    using Handler = std::function<R(Args...)>;

    int add(Handler handler) {
        mEntries.push_back({++mNextId, std::move(handler)});
        return mNextId;
    }
    void remove(int id) {
        std::erase_if(mEntries, [id](const Entry& e) { return e.id == id; });
    }
    void clear() { mEntries.clear(); }
    bool empty() const { return mEntries.empty(); }

    std::optional<R> operator()(Args... args) const {
        auto snapshot = mEntries;  // a handler may subscribe or unsubscribe
        std::optional<R> result;
        for (const Entry& e : snapshot) result = e.handler(args...);
        return result;
    }

private:
    struct Entry {
        int id;
        Handler handler;
    };
    std::vector<Entry> mEntries;
    int mNextId = 0;
};

}  // namespace zefUI
