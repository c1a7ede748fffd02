#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
// Sorted by key, which is all the property lists need.
using ValueMap = std::map<std::string, Value>;
using ByteVector = std::vector<uint8_t>;

// One property-list value. The accessors convert where it makes sense (a number from its text,
// a text from a number) and otherwise give the default they are passed, so readers of data files
// never have to check types first.
class Value {
public:
    enum class Type { Null, Boolean, Integer, Real, String, Date, Data, Vector, Map };

    Value() = default;
    Value(bool b);
    template <std::integral T>
    requires(!std::same_as<T, bool>) Value(T i)
        : m_type(Type::Integer), m_int(static_cast<int64_t>(i)) {}
    template <std::floating_point T>
    Value(T d) : m_type(Type::Real), m_real(static_cast<double>(d)) {}
    Value(const char* s);
    Value(std::string s);
    Value(ValueVector v);
    Value(ValueMap m);
    // Dates stay as their text; the game only carries them along.
    static Value date(std::string text);
    static Value data(ByteVector bytes);

    Value(const Value& other);
    Value(Value&& other) noexcept = default;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept = default;
    ~Value() = default;

    Type getType() const { return m_type; }
    bool isNull() const { return m_type == Type::Null; }
    bool isBool() const { return m_type == Type::Boolean; }
    bool isNumber() const { return m_type == Type::Integer || m_type == Type::Real; }
    bool isString() const { return m_type == Type::String; }
    bool isVector() const { return m_type == Type::Vector; }
    bool isMap() const { return m_type == Type::Map; }

    // Strings and dates as they are, numbers and booleans as text, otherwise `def`.
    std::string asString(const std::string& def = "") const;
    // Numbers (reals truncated), booleans as 0/1, strings that are wholly a number.
    int64_t asInt64(int64_t def = 0) const;
    int asInt(int def = 0) const;
    double asDouble(double def = 0) const;
    float asFloat(float def = 0) const;
    // Booleans, numbers (non-zero is true), strings "true"/"yes"/"false"/"no" or a number.
    bool asBool(bool def = false) const;
    // The bytes of a data value, else empty.
    const ByteVector& asData() const;
    // The container, or an empty one for any other type. From a temporary the container is
    // moved out, so `parse(...).asMap()` neither copies nor dangles.
    const ValueVector& asVector() const&;
    const ValueMap& asMap() const&;
    ValueVector asVector() &&;
    ValueMap asMap() &&;

    bool operator==(const Value& other) const;

private:
    Type m_type = Type::Null;
    bool m_bool = false;
    int64_t m_int = 0;
    double m_real = 0;
    std::string m_text;  // string and date
    ByteVector m_bytes;
    // Boxed because the containers hold Values themselves.
    std::unique_ptr<ValueVector> m_vector;
    std::unique_ptr<ValueMap> m_map;
};

}  // namespace engine
