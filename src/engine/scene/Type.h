#pragma once
// A component or record describes itself once: its designer fields and the methods callable by name.
// Prefab loading, cloning, messages, delayed calls, button bindings and the driver all read that list.
//
//   static void describe(engine::Type<Floodlight>& type) {
//       type.field("mHp", &Floodlight::mHp).method("excuteDamage", &Floodlight::excuteDamage);
//   }

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

class Component;

struct FieldInfo {
    std::string name;
    /// Reads the field from a prefab attribute; false with `error` set when the text is not valid.
    std::function<bool(void* self, std::string_view text, LoadContext& ctx, std::string& error)> fromText;
    /// Reads the field from a child element of the component's element (lists of records); may be empty.
    std::function<bool(void* self, const XmlElement& element, LoadContext& ctx, std::string& error)>
        fromElement;
    std::function<std::string(const void* self)> toText;
    /// Copies the field for a clone; references into the cloned tree are remapped.
    std::function<void(const void* from, void* to, const Remap& remap)> copy;
    /// Sets from a run-time value (driver `set`); false when the value does not convert.
    std::function<bool(void* self, const Value& value)> assign;
};

struct MethodInfo {
    std::string name;
    int arity = 0;
    /// False when the argument does not convert to the parameter's type.
    std::function<bool(void* self, const Value& arg)> call;
};

struct TypeInfo {
    std::string name;
    std::type_index id = typeid(void);
    /// Makes a default instance; empty for records that are not components.
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<const TypeInfo*> bases;

    /// The last described match wins, so a derived class hides its base's member of the same name.
    const FieldInfo* findField(std::string_view name) const;
    const MethodInfo* findMethod(std::string_view name) const;
    bool isA(const TypeInfo& other) const;
};

template <class T>
class Type;

namespace detail {
template <class T>
concept Describable = requires(Type<T>& t) {
    T::describe(t);
};

TypeInfo* newTypeInfo(std::type_index id);
const TypeInfo* findTypeInfo(std::type_index id);
void registerName(const TypeInfo& info, std::string_view name);

template <class T>
struct MethodTraits;
template <class C, class R, class... A>
struct MethodTraits<R (C::*)(A...)> {
    static constexpr int arity = sizeof...(A);
    using Args = std::tuple<std::decay_t<A>...>;
};
template <class C, class R, class... A>
struct MethodTraits<R (C::*)(A...) const> : MethodTraits<R (C::*)(A...)> {};
}  // namespace detail

/// The description of T, made on first use from T::describe.
template <class T>
const TypeInfo& typeOf();

template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : mInfo(info) {}

    template <class M>
    Type& field(const char* name, M T::*member) {
        FieldInfo f;
        f.name = name;
        f.fromText = [member](void* self, std::string_view text, LoadContext& ctx, std::string& error) {
            return FieldCodec<M>::fromText(static_cast<T*>(self)->*member, text, ctx, error);
        };
        if constexpr (requires(M & m, const XmlElement& e, LoadContext& c, std::string& err) {
                          FieldCodec<M>::fromElement(m, e, c, err);
                      }) {
            f.fromElement = [member](void* self, const XmlElement& e, LoadContext& ctx, std::string& error) {
                return FieldCodec<M>::fromElement(static_cast<T*>(self)->*member, e, ctx, error);
            };
        }
        f.toText = [member](const void* self) {
            return FieldCodec<M>::toText(static_cast<const T*>(self)->*member);
        };
        f.copy = [member](const void* from, void* to, const Remap& remap) {
            FieldCodec<M>::copy(static_cast<const T*>(from)->*member, static_cast<T*>(to)->*member, remap);
        };
        f.assign = [member](void* self, const Value& v) {
            return FieldCodec<M>::assign(static_cast<T*>(self)->*member, v);
        };
        mInfo.fields.push_back(std::move(f));
        return *this;
    }

    template <class F>
    Type& method(const char* name, F fn) {
        using Traits = detail::MethodTraits<F>;
        static_assert(Traits::arity <= 1, "methods callable by name take at most one argument");
        MethodInfo m;
        m.name = name;
        m.arity = Traits::arity;
        m.call = [fn](void* self, const Value& arg) -> bool {
            T* obj = static_cast<T*>(self);
            if constexpr (Traits::arity == 0) {
                (obj->*fn)();
                return true;
            } else {
                using A = std::tuple_element_t<0, typename Traits::Args>;
                auto converted = arg.to<A>();
                if (!converted) return false;
                (obj->*fn)(*converted);
                return true;
            }
        };
        mInfo.methods.push_back(std::move(m));
        return *this;
    }

    /// Includes the fields and methods that B describes; those of T, declared after, hide them.
    template <class B>
    Type& base() {
        static_assert(std::is_base_of_v<B, T>);
        const TypeInfo& b = typeOf<B>();
        mInfo.bases.push_back(&b);
        for (const TypeInfo* bb : b.bases) mInfo.bases.push_back(bb);
        auto up = [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); };
        auto upc = [](const void* p) -> const void* {
            return static_cast<const B*>(static_cast<const T*>(p));
        };
        for (const FieldInfo& f : b.fields) {
            FieldInfo w;
            w.name = f.name;
            w.fromText = [f, up](void* s, std::string_view t, LoadContext& c, std::string& e) {
                return f.fromText(up(s), t, c, e);
            };
            if (f.fromElement)
                w.fromElement = [f, up](void* s, const XmlElement& x, LoadContext& c, std::string& e) {
                    return f.fromElement(up(s), x, c, e);
                };
            w.toText = [f, upc](const void* s) { return f.toText(upc(s)); };
            w.copy = [f, up, upc](const void* a, void* b2, const Remap& r) { f.copy(upc(a), up(b2), r); };
            w.assign = [f, up](void* s, const Value& v) { return f.assign(up(s), v); };
            mInfo.fields.push_back(std::move(w));
        }
        for (const MethodInfo& m : b.methods) {
            MethodInfo w{m.name, m.arity, [m, up](void* s, const Value& a) { return m.call(up(s), a); }};
            mInfo.methods.push_back(std::move(w));
        }
        return *this;
    }

private:
    TypeInfo& mInfo;
};

template <class T>
const TypeInfo& typeOf() {
    static const TypeInfo& info = []() -> const TypeInfo& {
        TypeInfo* made = detail::newTypeInfo(typeid(T));
        made->name = typeid(T).name();
        if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T> &&
                      !std::is_abstract_v<T>) {
            made->create = [] { return std::unique_ptr<Component>(new T()); };
        }
        if constexpr (detail::Describable<T>) {
            Type<T> type(*made);
            T::describe(type);
        }
        return *made;
    }();
    return info;
}

/// Makes T known by name to prefabs and the driver ("the list of all components" calls this).
template <class T>
void registerType(std::string_view name) {
    detail::registerName(typeOf<T>(), name);
}

const TypeInfo* findType(std::string_view name);
/// Every registered name, in registration order.
std::vector<const TypeInfo*> registeredTypes();

}  // namespace engine

#include "engine/scene/RecordCodec.h"  // IWYU pragma: export
