/*
 * Turns a received list of values into a typed member function call. remoteTableOf runs
 * T::describeRemote once, and each Remote::call in it stores a RemoteInfo whose invoke checks the
 * argument count, converts the values through WireArg and only then calls the method. WireArg
 * covers both directions for a type: to packs a value for sending, and from returns nullopt when a
 * received value does not fit.
 */
#pragma once
// Remote calls are a separate, explicit list: each component that can be called over the network names
// its calls once, with their argument types and who may send them. Anything else a peer asks for, or
// a call with the wrong count or types of arguments, is dropped.
//
//   static void describeRemote(net::Remote<NetBox>& r) {
//       r.call("Collected", &NetBox::Collected, net::Sender::Master);
//   }

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <typeindex>
#include <vector>

#include "engine/scene/FieldCodec.h"
#include "net/protocol/NetValue.h"

namespace net {

/// Who may send a call.
enum class Sender { Anyone, Owner, Master };

/// A byte argument: 0 to 255 on the wire.
struct Byte {
    std::uint8_t value = 0;
};

// Has no general definition: an argument type needs its own specialization, otherwise call and
// wireArgs fail to compile.
template <class A>
struct WireArg;
template <>
struct WireArg<int> {
    static std::optional<int> from(const NetValue& v) {
        // The range is checked before the cast, so 3000000000 is refused instead of turning into
        // some other int.
        if (!v.isInt() || v.asInt() < INT32_MIN || v.asInt() > INT32_MAX) return std::nullopt;
        return static_cast<int>(v.asInt());
    }
    static NetValue to(int v) { return NetValue(v); }
};
template <>
struct WireArg<Byte> {
    static std::optional<Byte> from(const NetValue& v) {
        // 255 fits, while 256 and -1 are refused instead of being cut to 0 and 255.
        if (!v.isInt() || v.asInt() < 0 || v.asInt() > 255) return std::nullopt;
        return Byte{static_cast<std::uint8_t>(v.asInt())};
    }
    static NetValue to(Byte v) { return NetValue(static_cast<int>(v.value)); }
};
template <>
struct WireArg<float> {
    static std::optional<float> from(const NetValue& v) {
        // NaN and infinity are refused, as either would spread through a position computed from
        // it.
        if (!v.isNumber() || !std::isfinite(v.asFloat())) return std::nullopt;
        return static_cast<float>(v.asFloat());
    }
    static NetValue to(float v) { return NetValue(static_cast<double>(v)); }
};
template <>
struct WireArg<bool> {
    static std::optional<bool> from(const NetValue& v) {
        if (!v.isBool()) return std::nullopt;
        return v.asBool();
    }
    static NetValue to(bool v) { return NetValue(v); }
};
template <>
struct WireArg<std::string> {
    static std::optional<std::string> from(const NetValue& v) {
        if (!v.isText()) return std::nullopt;
        return v.asText();
    }
    static NetValue to(const std::string& v) { return NetValue(v); }
};
template <>
struct WireArg<engine::Vec2> {
    static std::optional<engine::Vec2> from(const NetValue& v) {
        auto x = WireArg<float>::from(v.at(0)), y = WireArg<float>::from(v.at(1));
        // The size must match exactly: a list of three numbers is refused rather than shortened.
        if (!v.isList() || v.size() != 2 || !x || !y) return std::nullopt;
        return engine::Vec2{*x, *y};
    }
    static NetValue to(engine::Vec2 v) { return NetValue(NetValue::List{double(v.x), double(v.y)}); }
};
template <>
struct WireArg<engine::Vec3> {
    static std::optional<engine::Vec3> from(const NetValue& v) {
        auto x = WireArg<float>::from(v.at(0)), y = WireArg<float>::from(v.at(1)),
             z = WireArg<float>::from(v.at(2));
        if (!v.isList() || v.size() != 3 || !x || !y || !z) return std::nullopt;
        return engine::Vec3{*x, *y, *z};
    }
    static NetValue to(engine::Vec3 v) {
        return NetValue(NetValue::List{double(v.x), double(v.y), double(v.z)});
    }
};
template <>
struct WireArg<std::vector<int>> {
    static std::optional<std::vector<int>> from(const NetValue& v) {
        if (!v.isList()) return std::nullopt;
        std::vector<int> out;
        for (const auto& e : v.asList()) {
            auto i = WireArg<int>::from(e);
            // One bad element refuses the whole list; an empty list is accepted.
            if (!i) return std::nullopt;
            out.push_back(*i);
        }
        return out;
    }
    static NetValue to(const std::vector<int>& v) {
        NetValue::List l;
        for (int i : v) l.push_back(i);
        return NetValue(std::move(l));
    }
};

/// Packs C++ arguments for a call.
template <class... A>
NetValue::List wireArgs(const A&... args) {
    // The C++ type picks the encoding. Text must be passed as std::string, since a literal decays
    // to a pointer, which has no WireArg.
    return NetValue::List{WireArg<std::decay_t<A>>::to(args)...};
}

// One callable entry. The component's type is erased in invoke, so self must be the address of an
// object of the very T the call was registered for.
struct RemoteInfo {
    std::string name;
    Sender sender = Sender::Anyone;
    /// False when the arguments do not fit; the call is then dropped.
    std::function<bool(void* self, const NetValue::List& args)> invoke;
};

struct RemoteTable {
    std::vector<RemoteInfo> calls;
    // Names are compared exactly and the first match wins, so two overloads listed under one name
    // cannot be told apart.
    const RemoteInfo* find(std::string_view name) const {
        for (const auto& c : calls)
            if (c.name == name) return &c;
        return nullptr;
    }
};

namespace detail {
// Gives nullptr until remoteTableOf has run for the type, so that has to happen before calls to it
// can be delivered.
const RemoteTable* findRemoteTable(std::type_index id);
RemoteTable& newRemoteTable(std::type_index id);

template <class Tuple, size_t... I>
bool convertArgs(const NetValue::List& args, Tuple& out, std::index_sequence<I...>) {
    bool ok = true;
    ((ok = ok &&
           [&] {
               auto v = WireArg<std::tuple_element_t<I, Tuple>>::from(args[I]);
               if (v) std::get<I>(out) = *v;
               return v.has_value();
           }()),
     ...);
    return ok;
}
}  // namespace detail

template <class T>
class Remote {
public:
    explicit Remote(RemoteTable& table) : mTable(table) {}

    template <class... A>
    Remote& call(const char* name, void (T::*fn)(A...), Sender sender) {
        RemoteInfo info;
        info.name = name;
        info.sender = sender;
        info.invoke = [fn](void* self, const NetValue::List& args) {
            using Args = std::tuple<std::decay_t<A>...>;
            // The count has to match before convertArgs indexes args; both missing and surplus
            // values are refused.
            if (args.size() != sizeof...(A)) return false;
            // The tuple holds decayed types, so a const std::string& parameter refers to a string
            // that lasts until the call returns.
            Args converted;
            if (!detail::convertArgs(args, converted, std::index_sequence_for<A...>{})) return false;
            std::apply([&](auto&... a) { (static_cast<T*>(self)->*fn)(a...); }, converted);
            return true;
        };
        mTable.calls.push_back(std::move(info));
        return *this;
    }

private:
    RemoteTable& mTable;
};

/// The remote calls of T, made on first use from T::describeRemote; nullptr for a type that has none.
template <class T>
const RemoteTable* remoteTableOf() {
    if constexpr (requires(Remote<T> & r) { T::describeRemote(r); }) {
        // The static runs the lambda a single time; a second run would append the same calls to
        // the table again.
        static const RemoteTable* table = [] {
            RemoteTable& t = detail::newRemoteTable(typeid(T));
            Remote<T> r(t);
            T::describeRemote(r);
            return &t;
        }();
        return table;
    } else {
        return nullptr;
    }
}

}  // namespace net
