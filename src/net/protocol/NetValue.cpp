/*
 * Turns value trees into msgpack bytes and back, and gives forgiving read access to them. Outgoing
 * data goes through encode(), which walks the tree with pack(); incoming data goes through
 * decode(), which lets the library unpack under limits and then has convert() rebuild the tree and
 * refuse what the protocol does not know. The accessors answer a wrong kind, a missing key or an
 * index past the end with shared empty constants, so a reader can chain lookups and check the kind
 * only at the end.
 */
#include "net/protocol/NetValue.h"

#include <msgpack.hpp>

#include <cmath>

namespace net {
namespace {
// Accessors return references, so their fallbacks need storage that outlives the call; these
// constants provide it.
const std::string kEmptyText;
const NetValue::List kEmptyList;
const NetValue::Map kEmptyMap;
const NetValue kNil;

void pack(msgpack::packer<msgpack::sbuffer>& p, const NetValue& v) {
    switch (v.kind()) {
        case NetValue::Kind::Nil:
            p.pack_nil();
            break;
        case NetValue::Kind::Bool:
            v.asBool() ? p.pack_true() : p.pack_false();
            break;
        case NetValue::Kind::Int:
            p.pack_int64(v.asInt());
            break;
        case NetValue::Kind::Float:
            p.pack_double(v.asFloat());
            break;
        case NetValue::Kind::Text:
            p.pack(v.asText());
            break;
        case NetValue::Kind::List:
            p.pack_array(static_cast<uint32_t>(v.asList().size()));
            for (const auto& e : v.asList()) pack(p, e);
            break;
        case NetValue::Kind::Map:
            p.pack_map(static_cast<uint32_t>(v.asMap().size()));
            // Entries go out in key order, whatever order they were added in.
            for (const auto& [k, e] : v.asMap()) {
                p.pack(k);
                pack(p, e);
            }
            break;
    }
}

// Depth counts from 1 at the top value, as NetValue::depth() does: with a limit of 8, a number
// inside seven nested lists sits at depth 8 and passes, one inside eight is refused. A refusal
// anywhere fails the whole value, and out is assigned only once its children have converted.
bool convert(const msgpack::object& o, NetValue& out, size_t depth, const DecodeLimits& limits) {
    if (depth > limits.maxDepth) return false;
    switch (o.type) {
        case msgpack::type::NIL:
            out = NetValue();
            return true;
        case msgpack::type::BOOLEAN:
            out = NetValue(o.via.boolean);
            return true;
        case msgpack::type::POSITIVE_INTEGER:
            // Integers are held signed, so 9223372036854775808 and above are refused instead of
            // wrapping to a negative number.
            if (o.via.u64 > static_cast<uint64_t>(INT64_MAX)) return false;
            out = NetValue(static_cast<std::int64_t>(o.via.u64));
            return true;
        case msgpack::type::NEGATIVE_INTEGER:
            out = NetValue(static_cast<std::int64_t>(o.via.i64));
            return true;
        case msgpack::type::FLOAT32:
        case msgpack::type::FLOAT64:
            out = NetValue(o.via.f64);
            return true;
        case msgpack::type::STR:
            if (o.via.str.size > limits.maxText) return false;
            out = NetValue(std::string(o.via.str.ptr, o.via.str.size));
            return true;
        case msgpack::type::ARRAY: {
            if (o.via.array.size > limits.maxItems) return false;
            NetValue::List list;
            list.reserve(o.via.array.size);
            for (uint32_t i = 0; i < o.via.array.size; ++i) {
                NetValue e;
                if (!convert(o.via.array.ptr[i], e, depth + 1, limits)) return false;
                list.push_back(std::move(e));
            }
            out = NetValue(std::move(list));
            return true;
        }
        case msgpack::type::MAP: {
            if (o.via.map.size > limits.maxItems) return false;
            NetValue::Map map;
            for (uint32_t i = 0; i < o.via.map.size; ++i) {
                const auto& kv = o.via.map.ptr[i];
                if (kv.key.type != msgpack::type::STR || kv.key.via.str.size > limits.maxText) return false;
                NetValue e;
                if (!convert(kv.val, e, depth + 1, limits)) return false;
                // When a key comes twice, the later value replaces the earlier one.
                map[std::string(kv.key.via.str.ptr, kv.key.via.str.size)] = std::move(e);
            }
            out = NetValue(std::move(map));
            return true;
        }
        default:
            return false;  // binary and extension types are not part of the protocol
    }
}

}  // namespace

const std::string& NetValue::asText() const { return mKind == Kind::Text ? mText : kEmptyText; }
const NetValue::List& NetValue::asList() const { return mKind == Kind::List ? *mList : kEmptyList; }
const NetValue::Map& NetValue::asMap() const { return mKind == Kind::Map ? *mMap : kEmptyMap; }

const NetValue& NetValue::operator[](std::string_view key) const {
    if (mKind != Kind::Map) return kNil;
    auto it = mMap->find(key);
    return it == mMap->end() ? kNil : it->second;
}

const NetValue& NetValue::at(size_t i) const {
    if (mKind != Kind::List || i >= mList->size()) return kNil;
    return (*mList)[i];
}

// Counts entries only, so a text gives 0 whatever its length.
size_t NetValue::size() const {
    if (mKind == Kind::List) return mList->size();
    if (mKind == Kind::Map) return mMap->size();
    return 0;
}

// Kinds must match first: integer 1, float 1.0 and true all differ. Lists and maps compare by
// content, not by shared pointer.
bool NetValue::operator==(const NetValue& o) const {
    if (mKind != o.mKind) return false;
    switch (mKind) {
        case Kind::Nil:
            return true;
        case Kind::Bool:
        case Kind::Int:
            return mInt == o.mInt;
        case Kind::Float:
            return mFloat == o.mFloat;
        case Kind::Text:
            return mText == o.mText;
        case Kind::List:
            return *mList == *o.mList;
        case Kind::Map:
            return *mMap == *o.mMap;
    }
    return false;
}

// A container adds one to its deepest child, so [1, [2]] is 3 and an empty list is 1.
int NetValue::depth() const {
    int d = 0;
    if (mKind == Kind::List)
        for (const auto& e : *mList) d = std::max(d, e.depth());
    if (mKind == Kind::Map)
        for (const auto& [k, e] : *mMap) d = std::max(d, e.depth());
    return d + 1;
}

std::string encode(const NetValue& value) {
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> p(buffer);
    pack(p, value);
    return std::string(buffer.data(), buffer.size());
}

NetValue decode(std::string_view bytes, const DecodeLimits& limits, bool& ok) {
    ok = false;
    if (bytes.size() > limits.maxBytes || bytes.empty()) return {};
    try {
        size_t offset = 0;
        msgpack::unpack_limit limit(limits.maxItems, limits.maxItems, limits.maxText, 0, 0, limits.maxDepth);
        msgpack::object_handle handle =
            msgpack::unpack(bytes.data(), bytes.size(), offset, nullptr, nullptr, limit);
        // One value must use up all the bytes; anything after it makes the packet invalid.
        if (offset != bytes.size()) return {};
        NetValue out;
        // convert() copies texts out, so the result does not depend on the handle or the input
        // bytes after the return.
        if (!convert(handle.get(), out, 1, limits)) return {};
        ok = true;
        return out;
    } catch (const std::exception&) {
        // The library throws on cut-off bytes or an exceeded limit; the caller sees that as nil
        // with ok still false.
        return {};
    }
}

}  // namespace net
