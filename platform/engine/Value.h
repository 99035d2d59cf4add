#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;
using ValueBytes = std::vector<std::uint8_t>;

// A loosely typed value as read from data files: null, bool, integer, real,
// string, bytes, array or string-keyed map. The as...() accessors convert
// between scalar kinds, since data files are not always consistent about
// writing 1, 1.0 or "1".
class Value {
  public:
    enum class Type { Null, Bool, Integer, Double, String, Bytes, Vector, Map };

    Value() = default;
    Value(bool v) : data_(v) {}
    Value(int v) : data_(static_cast<std::int64_t>(v)) {}
    Value(unsigned int v) : data_(static_cast<std::int64_t>(v)) {}
    Value(long v) : data_(static_cast<std::int64_t>(v)) {}
    Value(long long v) : data_(static_cast<std::int64_t>(v)) {}
    Value(unsigned long v) : data_(static_cast<std::int64_t>(v)) {}
    Value(float v) : data_(static_cast<double>(v)) {}
    Value(double v) : data_(v) {}
    Value(const char* v) : data_(std::string(v)) {}
    Value(std::string v) : data_(std::move(v)) {}
    Value(ValueBytes v) : data_(std::move(v)) {}
    Value(ValueVector v) : data_(std::move(v)) {}
    Value(ValueMap v) : data_(std::move(v)) {}

    Type getType() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return getType() == Type::Null; }
    bool isBool() const { return getType() == Type::Bool; }
    bool isInteger() const { return getType() == Type::Integer; }
    bool isDouble() const { return getType() == Type::Double; }
    bool isNumber() const { return isInteger() || isDouble(); }
    bool isString() const { return getType() == Type::String; }
    bool isBytes() const { return getType() == Type::Bytes; }
    bool isVector() const { return getType() == Type::Vector; }
    bool isMap() const { return getType() == Type::Map; }

    // Strings are parsed ("12", "1.5", "true"); what cannot be converted gives
    // 0, false or "".
    bool asBool() const;
    int asInt() const;
    std::int64_t asInt64() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;

    // Empty for values of another type.
    const ValueBytes& asBytes() const;
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;

    bool operator==(const Value& o) const { return data_ == o.data_; }
    bool operator!=(const Value& o) const { return !(*this == o); }

    // A shared null, for lookups that find nothing.
    static const Value& null();

  private:
    // Alternatives in the order of Type.
    std::variant<std::monostate, bool, std::int64_t, double, std::string, ValueBytes, ValueVector,
                 ValueMap>
        data_;
};

// The entry for key, or a null value when there is none.
const Value& valueForKey(const ValueMap& map, const std::string& key);

}  // namespace engine
