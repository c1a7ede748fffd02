/*
 * Scans the text once from left to right, copying plain stretches and replacing each placeholder
 * with what its expression evaluates to. An expression is first looked up as a key and only then
 * tried as a sum. An unclosed placeholder ends the scan at once, while one without a value only
 * marks the result as failed.
 */
#include "SvgTemplate.h"

#include <charconv>
#include <cstdio>

#include "engine/base/Log.h"

namespace art {

namespace {

// The whole text must be a number: "-8" and "0.5" pass, while "8px", " 8", "+8" and empty text do
// not.
std::optional<double> number(std::string_view text) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "key", or "key<op>number" with op one of + - * / applied to a numeric value, so a drawing can
// place things relative to its size ({{width-8}}).
std::optional<std::string> evaluate(const std::string& expression,
                                    const std::map<std::string, std::string>& values,
                                    const std::string& source) {
    // Looking up the whole expression first lets a key contain an operator character, such as
    // "line-width".
    auto found = values.find(expression);
    if (found != values.end()) return found->second;
    // Splits at the first operator only, so "width-8-2" fails because "8-2" is not a number, while
    // "width*-2" works. An operator in first place has no key before it and is not split.
    size_t op = expression.find_first_of("+-*/");
    if (op != std::string::npos && op > 0) {
        auto base = values.find(expression.substr(0, op));
        auto right = number(std::string_view(expression).substr(op + 1));
        auto left = base != values.end() ? number(base->second) : std::nullopt;
        // Division by zero falls through to the same error as an unknown key.
        if (left && right && !(expression[op] == '/' && *right == 0)) {
            double v = expression[op] == '+'   ? *left + *right
                       : expression[op] == '-' ? *left - *right
                       : expression[op] == '*' ? *left * *right
                                               : *left / *right;
            char text[32];
            // %g keeps six significant digits and drops trailing zeros: 10/4 gives "2.5" and 100/3
            // gives "33.3333".
            std::snprintf(text, sizeof text, "%g", v);
            return std::string(text);
        }
    }
    ENGINE_LOG_ERROR("%s: no value for {{%s}}", source.c_str(), expression.c_str());
    return std::nullopt;
}

}  // namespace

std::optional<std::string> SvgTemplate::fill(std::string_view text,
                                             const std::map<std::string, std::string>& values,
                                             const std::string& source) {
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    // Scanning goes on after a failed placeholder, so one run logs every missing value up to the
    // end or an unclosed placeholder.
    bool ok = true;
    while (at < text.size()) {
        size_t open = text.find("{{", at);
        if (open == std::string_view::npos) {
            out.append(text.substr(at));
            break;
        }
        out.append(text.substr(at, open - at));
        size_t close = text.find("}}", open + 2);
        if (close == std::string_view::npos) {
            ENGINE_LOG_ERROR("%s: placeholder opened with {{ is never closed", source.c_str());
            return std::nullopt;
        }
        // For "{{width-8}}" at 0, close is 9 and the length 7, giving "width-8". Spaces inside the
        // braces are kept, so they count as part of the key.
        auto value = evaluate(std::string(text.substr(open + 2, close - open - 2)), values, source);
        if (value)
            out.append(*value);
        else
            ok = false;
        at = close + 2;
    }
    if (!ok) return std::nullopt;
    return out;
}

}  // namespace art
