#include "XMLReader.h"

#include <libxml/parser.h>

#include <climits>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/PrintableText.h"
#include "engine/platform/FileUtils.h"

void XMLReader::openFile(const std::string& path, const Visitor& visitor) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::string text = files->getFileData(path);
    parseText(text, files->fullPath(path), visitor);
}

namespace {

// libxml2's words on a fault, on one line and of a sane length: they quote names from the file.
std::string faultText(const xmlParserCtxt* context) {
    constexpr size_t kLongest = 160;
    const char* message = context->lastError.message;
    std::string text = message ? message : "not well-formed XML";
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return engine::printableForLog(text, kLongest);
}

// Faults libxml2 reports to its generic handler rather than the parser context (a failed
// encoding conversion, for one) would go to stderr; they also fail the parse, which is logged
// once, so they are dropped while a file is parsed. The handler is thread-local in libxml2.
class GenericErrorsDropped {
public:
    GenericErrorsDropped() : m_handler(xmlGenericError), m_context(xmlGenericErrorContext) {
        xmlSetGenericErrorFunc(nullptr, &drop);
    }
    ~GenericErrorsDropped() { xmlSetGenericErrorFunc(m_context, m_handler); }
    GenericErrorsDropped(const GenericErrorsDropped&) = delete;
    GenericErrorsDropped& operator=(const GenericErrorsDropped&) = delete;

private:
    static void drop(void*, const char*, ...) {}
    xmlGenericErrorFunc m_handler;
    void* m_context;
};

}  // namespace

void XMLReader::parseText(const std::string& text, const std::string& path,
                          const Visitor& visitor) {
    if (text.empty() || text.size() > static_cast<size_t>(INT_MAX)) {
        ENGINE_LOG_ERROR("XML %s: %s; nothing read", path.c_str(),
                         text.empty() ? "empty or unreadable" : "too large");
        return;
    }
    xmlParserCtxt* context = xmlNewParserCtxt();
    if (!context) {
        ENGINE_LOG_ERROR("XML %s: out of memory; nothing read", path.c_str());
        return;
    }
    // No network, no entity expansion; faults come back here, not on stderr.
    GenericErrorsDropped quiet;
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    xmlDoc* doc = xmlCtxtReadMemory(context, text.data(), static_cast<int>(text.size()),
                                    path.c_str(), nullptr, options);
    if (!doc || !context->wellFormed) {
        ENGINE_LOG_ERROR("XML %s:%d: cannot be read: %s", path.c_str(), context->lastError.line,
                         faultText(context).c_str());
        if (doc) xmlFreeDoc(doc);
        xmlFreeParserCtxt(context);
        return;
    }
    xmlFreeParserCtxt(context);
    if (xmlNode* root = xmlDocGetRootElement(doc)) visitor(root);
    xmlFreeDoc(doc);
}

std::string XMLReader::firstChildText(const xmlNode* element) {
    const xmlNode* child = element ? element->children : nullptr;
    if (!child || child->type != XML_TEXT_NODE || !child->content) return "";
    return reinterpret_cast<const char*>(child->content);
}

bool XMLReader::isGroupElement(const xmlNode* element) {
    const xmlNode* child = element ? element->children : nullptr;
    if (!child || child->type != XML_TEXT_NODE || !child->content) return false;
    return firstChildText(element).find('\n') != std::string::npos;
}
