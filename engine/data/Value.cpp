/*
 * Implements a tagged value whose m_type decides which field counts; the other fields keep their
 * defaults. Scalars and text sit in the object, while vectors and maps sit in owned boxes that
 * copying clones all the way down. The accessors switch on the tag, convert where they can and
 * otherwise hand back the caller's default. Text becomes a number through parseWholeNumber, and
 * reals become text through shortestText.
 */
#include "engine/data/Value.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include "engine/data/NumberText.h"
#include "engine/data/ShortestFloat.h"

namespace engine {

namespace {

// Static, so that the accessors returning references have something lasting to refer to when the
// value is of another type.
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;
const ByteVector kEmptyBytes;

std::optional<int64_t> toInt64(double d) {
    // Outside this range the cast is undefined; 2^63 itself is exactly representable.
    if (!(d > -9223372036854775808.0 && d < 9223372036854775808.0)) return std::nullopt;
    // The cast drops the fraction towards zero: -2.7 gives -2.
    return static_cast<int64_t>(d);
}

// Folds only `a`, and only ASCII letters, so `b` must be passed in lower case.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (x != b[i]) return false;
    }
    return true;
}

}  // namespace

Value::Value(bool b) : m_type(Type::Boolean), m_bool(b) {}
// A null pointer becomes the empty string, as std::string may not be built from null. Without this
// overload a literal would convert to bool.
Value::Value(const char* s) : m_type(Type::String), m_text(s ? s : "") {}
Value::Value(std::string s) : m_type(Type::String), m_text(std::move(s)) {}
Value::Value(ValueVector v)
    : m_type(Type::Vector), m_vector(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(ValueMap m) : m_type(Type::Map), m_map(std::make_unique<ValueMap>(std::move(m))) {}

// Shares m_text with strings, but the changed tag keeps the numeric and boolean accessors from
// parsing a date; they give the default.
Value Value::date(std::string text) {
    Value v(std::move(text));
    v.m_type = Type::Date;
    return v;
}

Value Value::data(ByteVector bytes) {
    Value v;
    v.m_type = Type::Data;
    v.m_bytes = std::move(bytes);
    return v;
}

Value::Value(const Value& other)
    : m_type(other.m_type),
      m_bool(other.m_bool),
      m_int(other.m_int),
      m_real(other.m_real),
      m_text(other.m_text),
      m_bytes(other.m_bytes),
      m_vector(other.m_vector ? std::make_unique<ValueVector>(*other.m_vector) : nullptr),
      m_map(other.m_map ? std::make_unique<ValueMap>(*other.m_map) : nullptr) {}

// The finished copy is moved in, so if copying throws, this value is unchanged.
Value& Value::operator=(const Value& other) {
    // Copy first: `other` may live inside this value's own container.
    if (this != &other) *this = Value(other);
    return *this;
}

std::string Value::asString(const std::string& def) const {
    switch (m_type) {
        case Type::String:
        case Type::Date:
            return m_text;
        case Type::Integer:
            return std::to_string(m_int);
        case Type::Real:
            return shortestText(m_real);
        case Type::Boolean:
            return m_bool ? "true" : "false";
        default:
            return def;
    }
}

int64_t Value::asInt64(int64_t def) const {
    switch (m_type) {
        case Type::Integer:
            return m_int;
        case Type::Real:
            return toInt64(m_real).value_or(def);
        case Type::Boolean:
            return m_bool ? 1 : 0;
        case Type::String: {
            // Integers go first because a double cannot hold them all: "9007199254740993" stays
            // exact here but would round to ...992 below. "2.5" and "1e3" fail here and give 2 and
            // 1000 through the double.
            if (auto i = parseWholeNumber<int64_t>(m_text)) return *i;
            if (auto d = parseWholeNumber<double>(m_text)) return toInt64(*d).value_or(def);
            return def;
        }
        default:
            return def;
    }
}

int Value::asInt(int def) const {
    int64_t i = asInt64(def);
    // A number too wide for int gives the default instead of wrapping, so 3000000000 yields def.
    // The default itself always passes.
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return def;
    return static_cast<int>(i);
}

double Value::asDouble(double def) const {
    switch (m_type) {
        case Type::Integer:
            // Integers beyond 2^53 may round to a neighbouring double.
            return static_cast<double>(m_int);
        case Type::Real:
            return m_real;
        case Type::Boolean:
            return m_bool ? 1 : 0;
        case Type::String:
            return parseWholeNumber<double>(m_text).value_or(def);
        default:
            return def;
    }
}

float Value::asFloat(float def) const {
    return static_cast<float>(asDouble(def));
}

bool Value::asBool(bool def) const {
    switch (m_type) {
        case Type::Boolean:
            return m_bool;
        case Type::Integer:
            return m_int != 0;
        case Type::Real:
            return m_real != 0;
        case Type::String:
            if (equalsIgnoringCase(m_text, "true") || equalsIgnoringCase(m_text, "yes")) {
                return true;
            }
            if (equalsIgnoringCase(m_text, "false") || equalsIgnoringCase(m_text, "no")) {
                return false;
            }
            // "0" and "0.0" are false and "1" is true; empty or other text falls through to the
            // default.
            if (auto d = parseWholeNumber<double>(m_text)) return *d != 0;
            return def;
        default:
            return def;
    }
}

const ByteVector& Value::asData() const {
    return m_type == Type::Data ? m_bytes : kEmptyBytes;
}
// Tests the box and not the tag, because a moved-from value keeps its type while its box is gone.
const ValueVector& Value::asVector() const& {
    return m_vector ? *m_vector : kEmptyVector;
}
const ValueMap& Value::asMap() const& {
    return m_map ? *m_map : kEmptyMap;
}
// Returns by value, since a reference into a temporary would dangle. The box stays behind with its
// contents moved out.
ValueVector Value::asVector() && {
    return m_vector ? std::move(*m_vector) : ValueVector();
}
ValueMap Value::asMap() && {
    return m_map ? std::move(*m_map) : ValueMap();
}

// Types must match exactly, with no conversion: integer 1 differs from real 1.0, and a date from a
// string with the same text. Containers compare element by element through this same operator.
bool Value::operator==(const Value& other) const {
    if (m_type != other.m_type) return false;
    switch (m_type) {
        case Type::Null:
            return true;
        case Type::Boolean:
            return m_bool == other.m_bool;
        case Type::Integer:
            return m_int == other.m_int;
        case Type::Real:
            // Follows floating-point rules, so a NaN differs even from itself, and so does a
            // container holding one.
            return m_real == other.m_real;
        case Type::String:
        case Type::Date:
            return m_text == other.m_text;
        case Type::Data:
            return m_bytes == other.m_bytes;
        case Type::Vector:
            return asVector() == other.asVector();
        case Type::Map:
            return asMap() == other.asMap();
    }
    return false;
}

}  // namespace engine
