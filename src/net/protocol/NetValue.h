#pragma once
// A value that crosses the network: nothing, a boolean, an integer, a float, a text, a list or a map
// keyed by text. Room and player properties, event data and call arguments are made of these.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace net {

class NetValue {
public:
    enum class Kind { Nil, Bool, Int, Float, Text, List, Map };
    using List = std::vector<NetValue>;
    using Map = std::map<std::string, NetValue, std::less<>>;

    NetValue() = default;
    NetValue(bool v) : mKind(Kind::Bool), mInt(v) {}
    NetValue(int v) : mKind(Kind::Int), mInt(v) {}
    NetValue(std::int64_t v) : mKind(Kind::Int), mInt(v) {}
    NetValue(float v) : mKind(Kind::Float), mFloat(v) {}
    NetValue(double v) : mKind(Kind::Float), mFloat(v) {}
    NetValue(const char* v) : mKind(Kind::Text), mText(v) {}
    NetValue(std::string v) : mKind(Kind::Text), mText(std::move(v)) {}
    NetValue(List v) : mKind(Kind::List), mList(std::make_shared<List>(std::move(v))) {}
    NetValue(Map v) : mKind(Kind::Map), mMap(std::make_shared<Map>(std::move(v))) {}

    Kind kind() const { return mKind; }
    bool isNil() const { return mKind == Kind::Nil; }
    bool isInt() const { return mKind == Kind::Int; }
    bool isFloat() const { return mKind == Kind::Float; }
    bool isNumber() const { return mKind == Kind::Int || mKind == Kind::Float; }
    bool isText() const { return mKind == Kind::Text; }
    bool isList() const { return mKind == Kind::List; }
    bool isMap() const { return mKind == Kind::Map; }
    bool isBool() const { return mKind == Kind::Bool; }

    bool asBool() const { return mKind == Kind::Bool || mKind == Kind::Int ? mInt != 0 : false; }
    std::int64_t asInt() const {
        return mKind == Kind::Int || mKind == Kind::Bool ? mInt
               : mKind == Kind::Float                    ? static_cast<std::int64_t>(mFloat)
                                                         : 0;
    }
    double asFloat() const {
        return mKind == Kind::Float ? mFloat : mKind == Kind::Int ? static_cast<double>(mInt) : 0;
    }
    const std::string& asText() const;
    const List& asList() const;
    const Map& asMap() const;

    /// The value under `key` of a map, or nil.
    const NetValue& operator[](std::string_view key) const;
    /// Entry `i` of a list, or nil.
    const NetValue& at(size_t i) const;
    size_t size() const;

    bool operator==(const NetValue& o) const;

    /// Nesting depth (a scalar is 1) and a rough byte size, for limits.
    int depth() const;

private:
    Kind mKind = Kind::Nil;
    std::int64_t mInt = 0;
    double mFloat = 0;
    std::string mText;
    std::shared_ptr<List> mList;
    std::shared_ptr<Map> mMap;
};

/// Limits that decoding enforces on anything a peer sends.
struct DecodeLimits {
    size_t maxBytes = 16 * 1024;
    size_t maxItems = 512;  // entries of one list or map
    size_t maxText = 4096;
    size_t maxDepth = 8;
};

std::string encode(const NetValue& value);
/// Nil with `ok` false when the bytes are not exactly one well-formed value within the limits.
NetValue decode(std::string_view bytes, const DecodeLimits& limits, bool& ok);

}  // namespace net
