/*
 * Turns XML text into a tree of Values in two stages: libxml2 builds a document, then a recursive
 * reader walks its nodes and copies out what it needs before the document is freed. The reader
 * keeps the first fault with its line, and each level returns nothing once a fault is found, so a
 * partly read tree never reaches the caller. The string functions run that parse and check the
 * kind of the root, while the file functions hand the name to FileUtils.
 */
#include "engine/data/PropertyList.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <climits>
#include <cstring>
#include <memory>
#include <optional>

#include "engine/base/Log.h"
#include "engine/data/Base64.h"
#include "engine/data/NumberText.h"
#include "engine/data/QuotedText.h"
#include "engine/data/XmlFaults.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

const char* nameOf(const xmlNode* node) {
    return reinterpret_cast<const char*>(node->name);
}
bool named(const xmlNode* node, const char* name) {
    return std::strcmp(nameOf(node), name) == 0;
}

// Missing content counts as blank, so a text node without any is skipped like indentation.
bool isBlank(const xmlChar* text) {
    for (; text && *text; ++text) {
        if (*text != ' ' && *text != '\t' && *text != '\n' && *text != '\r') return false;
    }
    return true;
}

// Returns a view into the argument, which must stay alive while the result is used. For " 42\n"
// first is 1 and the last non-blank is at 2, so two characters remain: "42".
std::string_view trimmed(std::string_view text) {
    const char* blanks = " \t\n\r";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Walks one parsed document. The first fault stops the walk and is kept for the log line.
class Reader {
public:
    std::optional<Value> readRoot(const xmlNode* plist);
    const std::string& error() const { return m_error; }
    long errorLine() const { return m_line; }

private:
    std::optional<Value> readValue(const xmlNode* element, int depth);
    std::optional<Value> readDict(const xmlNode* dict, int depth);
    std::optional<Value> readArray(const xmlNode* array, int depth);
    std::optional<Value> readScalar(const xmlNode* element);
    std::optional<std::string> textOf(const xmlNode* element);
    // The next element child from `node` on, skipping blank text and comments; nullptr at the
    // end or on a fault (then error() is set).
    const xmlNode* nextElement(const xmlNode* node);
    std::nullopt_t fail(const xmlNode* node, std::string message);

    std::string m_error;
    long m_line = 0;
};

// Returns nullopt so that a caller can report and leave in one statement, whatever optional type
// it returns. A later message is dropped, which keeps the innermost cause when outer levels fail
// in turn.
std::nullopt_t Reader::fail(const xmlNode* node, std::string message) {
    if (m_error.empty()) {
        m_error = std::move(message);
        m_line = xmlGetLineNo(node);
    }
    return std::nullopt;
}

// A nullptr means either the end of the siblings or a fault, so callers must look at m_error
// before they treat it as the end.
const xmlNode* Reader::nextElement(const xmlNode* node) {
    for (; node; node = node->next) {
        switch (node->type) {
            case XML_ELEMENT_NODE:
                return node;
            case XML_TEXT_NODE:
            case XML_CDATA_SECTION_NODE:
                if (!isBlank(node->content)) {
                    fail(node,
                         std::string("text outside an element in <") + nameOf(node->parent) + ">");
                    return nullptr;
                }
                break;
            case XML_COMMENT_NODE:
            case XML_PI_NODE:
                break;
            // Entities are not substituted while parsing, so a reference to a declared one arrives
            // as a node of its own and is refused here.
            default:
                fail(node, "unexpected entity or node");
                return nullptr;
        }
    }
    return nullptr;
}

std::optional<Value> Reader::readRoot(const xmlNode* plist) {
    if (!plist || !named(plist, "plist")) {
        return fail(plist, std::string("root element is <") + (plist ? nameOf(plist) : "") +
                               ">, not <plist>");
    }
    const xmlNode* top = nextElement(plist->children);
    // A fault already recorded by nextElement, such as stray text, is passed on; only a plist with
    // no content to complain about is called empty.
    if (!top) return m_error.empty() ? fail(plist, "empty <plist>") : std::nullopt;
    if (!named(top, "dict") && !named(top, "array")) {
        return fail(top, std::string("<plist> holds <") + nameOf(top) + ">, not a dict or array");
    }
    if (nextElement(top->next)) return fail(top->next, "<plist> holds more than one value");
    // Stray text after the top value also makes nextElement return nullptr, so the lack of a
    // second element does not yet prove the plist is well formed.
    if (!m_error.empty()) return std::nullopt;
    return readValue(top, 1);
}

// The depth is that of the element being read, starting at 1 for the root container. This check
// lets kMaxDepth containers nest and refuses the next one, which bounds the recursion. Scalars are
// not checked, as they do not recurse.
std::optional<Value> Reader::readValue(const xmlNode* element, int depth) {
    if (named(element, "dict") || named(element, "array")) {
        if (depth > PropertyList::kMaxDepth) {
            return fail(element, "nested deeper than " + std::to_string(PropertyList::kMaxDepth));
        }
        return named(element, "dict") ? readDict(element, depth + 1)
                                      : readArray(element, depth + 1);
    }
    return readScalar(element);
}

// Reads strict key and value pairs among the siblings. The depth passed in is already that of the
// children, so it goes to readValue unchanged.
std::optional<Value> Reader::readDict(const xmlNode* dict, int depth) {
    ValueMap map;
    const xmlNode* key = nextElement(dict->children);
    while (key) {
        if (!named(key, "key")) {
            return fail(key, std::string("<") + nameOf(key) + "> where a <key> belongs");
        }
        std::optional<std::string> name = textOf(key);
        if (!name) return std::nullopt;
        const xmlNode* valueNode = nextElement(key->next);
        if (!m_error.empty()) return std::nullopt;
        // Two keys in a row mean the first has no value. Without this test the second <key> would
        // reach readScalar and be reported as an unknown element.
        if (!valueNode || named(valueNode, "key")) {
            return fail(key, "key " + quotedForLog(*name) + " has no value");
        }
        std::optional<Value> value = readValue(valueNode, depth);
        if (!value) return std::nullopt;
        // A repeated key keeps its last value.
        map.insert_or_assign(std::move(*name), std::move(*value));
        key = nextElement(valueNode->next);
    }
    // The loop ends the same way at the last pair and at a fault between pairs. Without this check
    // a dict cut short by stray text would be returned as complete.
    if (!m_error.empty()) return std::nullopt;
    return Value(std::move(map));
}

std::optional<Value> Reader::readArray(const xmlNode* array, int depth) {
    ValueVector items;
    for (const xmlNode* item = nextElement(array->children); item; item = nextElement(item->next)) {
        std::optional<Value> value = readValue(item, depth);
        if (!value) return std::nullopt;
        items.push_back(std::move(*value));
    }
    // As in readDict, a null item may be a fault, and the items read so far must not pass for the
    // whole array.
    if (!m_error.empty()) return std::nullopt;
    return Value(std::move(items));
}

// The text is collected before the element name is looked at, so a child element is reported first
// even when the outer element is unknown. A string keeps its blanks, while numbers and dates are
// trimmed because parseWholeNumber accepts none around a number. The base64 decoder skips
// whitespace itself.
std::optional<Value> Reader::readScalar(const xmlNode* element) {
    std::optional<std::string> text = textOf(element);
    if (!text) return std::nullopt;
    if (named(element, "string")) return Value(std::move(*text));
    // The date stays as text and its format is not checked here.
    if (named(element, "date")) return Value::date(std::string(trimmed(*text)));
    if (named(element, "true") || named(element, "false")) {
        if (!trimmed(*text).empty()) return fail(element, "<true/> or <false/> with text");
        return Value(named(element, "true"));
    }
    if (named(element, "integer")) {
        // A number beyond 64 bits fails like any other bad text; it is not clamped.
        if (auto i = parseWholeNumber<int64_t>(trimmed(*text))) return Value(*i);
        return fail(element, "bad integer " + quotedForLog(*text));
    }
    if (named(element, "real")) {
        if (auto d = parseWholeNumber<double>(trimmed(*text))) return Value(*d);
        return fail(element, "bad real " + quotedForLog(*text));
    }
    if (named(element, "data")) {
        if (auto bytes = base64Decode(*text)) return Value::data(std::move(*bytes));
        return fail(element, "bad base64 in <data>");
    }
    return fail(element, std::string("unknown element <") + nameOf(element) + ">");
}

// Joins all text pieces, since a comment or CDATA section splits the content into several nodes:
// "ab", a comment and "cd" give "abcd". An element without children gives an empty string, not a
// fault, so <string/> is a valid empty value.
std::optional<std::string> Reader::textOf(const xmlNode* element) {
    std::string text;
    for (const xmlNode* node = element->children; node; node = node->next) {
        switch (node->type) {
            case XML_TEXT_NODE:
            case XML_CDATA_SECTION_NODE:
                if (node->content) text += reinterpret_cast<const char*>(node->content);
                break;
            case XML_COMMENT_NODE:
            case XML_PI_NODE:
                break;
            case XML_ELEMENT_NODE:
                return fail(node,
                            std::string("<") + nameOf(element) + "> holds <" + nameOf(node) + ">");
            default:
                return fail(node, std::string("entity or other node in <") + nameOf(element) + ">");
        }
    }
    return text;
}

// The document is freed and the parser context dropped whatever happens, so nothing of one
// parse outlives it.
struct DocumentDeleter {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
struct ContextDeleter {
    void operator()(xmlParserCtxt* context) const { xmlFreeParserCtxt(context); }
};

void logFault(const std::string& source, long line, const std::string& message) {
    ENGINE_LOG_ERROR("PropertyList: %s:%ld: %s", source.c_str(), line, message.c_str());
}

// Meant for a root that is not null: parse then returns a dict or an array, so whatever is not a
// map is an array.
const char* kindName(const Value& value) {
    return value.isMap() ? "dict" : "array";
}

}  // namespace

Value PropertyList::parse(std::string_view xml, const std::string& source) {
    if (xml.empty()) {
        logFault(source, 0, "empty input");
        return {};
    }
    // libxml2 takes the length as an int, so this test has to come before the cast below.
    if (xml.size() > static_cast<size_t>(INT_MAX)) {
        logFault(source, 0, "input too large");
        return {};
    }
    // The context is held here because the well-formedness flag and the last error are read from
    // it after the parse.
    std::unique_ptr<xmlParserCtxt, ContextDeleter> context(xmlNewParserCtxt());
    if (!context) {
        logFault(source, 0, "out of memory");
        return {};
    }
    // No entity substitution, no DTD loading, no network; errors come back to us, not stderr.
    XmlGenericErrorsDropped quiet;
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    std::unique_ptr<xmlDoc, DocumentDeleter> doc(xmlCtxtReadMemory(
        context.get(), xml.data(), static_cast<int>(xml.size()), nullptr, nullptr, options));
    if (!doc || !context->wellFormed) {
        logFault(source, context->lastError.line, xmlFaultText(context.get()));
        return {};
    }
    Reader reader;
    std::optional<Value> root = reader.readRoot(xmlDocGetRootElement(doc.get()));
    if (!root) {
        logFault(source, reader.errorLine(), reader.error());
        return {};
    }
    // Moves the tree out, as copying a Value copies all its nested containers.
    return std::move(*root);
}

ValueMap PropertyList::dictionaryFromString(std::string_view xml, const std::string& source) {
    Value root = parse(xml, source);
    // The cast to an rvalue picks the overload that moves the map out of the root instead of
    // copying it.
    if (root.isMap()) return std::move(root).asMap();
    // A null root was already logged by parse, so only a root of the wrong kind needs a line here.
    if (!root.isNull())
        logFault(source, 0, std::string("the root is an ") + kindName(root) + ", not a dict");
    return {};
}

ValueVector PropertyList::arrayFromString(std::string_view xml, const std::string& source) {
    Value root = parse(xml, source);
    if (root.isVector()) return std::move(root).asVector();
    if (!root.isNull())
        logFault(source, 0, std::string("the root is a ") + kindName(root) + ", not an array");
    return {};
}

ValueMap PropertyList::dictionaryFromFile(const std::string& name) {
    return FileUtils::getInstance()->getValueMapFromFile(name);
}

ValueVector PropertyList::arrayFromFile(const std::string& name) {
    return FileUtils::getInstance()->getValueVectorFromFile(name);
}

}  // namespace engine
