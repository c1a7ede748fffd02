/*
 * Turns the bytes of an XML file into a libxml2 tree and lends its root to a callback for the
 * length of one call. openFile only loads the bytes and works out the name for the log; parseText
 * does the parsing, logging and freeing, so both ways in fail alike. The two text helpers look at
 * an element's first child alone.
 */
#include "XMLReader.h"

#include <libxml/parser.h>

#include <climits>
#include <string>

#include "engine/base/Log.h"
#include "engine/data/XmlFaults.h"
#include "engine/platform/FileUtils.h"

void XMLReader::openFile(const std::string& path, const Visitor& visitor) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::string text = files->getFileData(path);
    parseText(text, files->fullPath(path), visitor);
}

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
    engine::XmlGenericErrorsDropped quiet;
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    xmlDoc* doc = xmlCtxtReadMemory(context, text.data(), static_cast<int>(text.size()),
                                    path.c_str(), nullptr, options);
    // The log line is written before the context is freed, because the line number and the fault
    // text both come out of it.
    if (!doc || !context->wellFormed) {
        ENGINE_LOG_ERROR("XML %s:%d: cannot be read: %s", path.c_str(), context->lastError.line,
                         engine::xmlFaultText(context).c_str());
        if (doc) xmlFreeDoc(doc);
        xmlFreeParserCtxt(context);
        return;
    }
    xmlFreeParserCtxt(context);
    // The tree is freed as soon as the visitor returns, so a visitor must copy what it keeps and
    // hold no node pointer.
    if (xmlNode* root = xmlDocGetRootElement(doc)) visitor(root);
    xmlFreeDoc(doc);
}

std::string XMLReader::firstChildText(const xmlNode* element) {
    const xmlNode* child = element ? element->children : nullptr;
    if (!child || child->type != XML_TEXT_NODE || !child->content) return "";
    return reinterpret_cast<const char*>(child->content);
}

// An element whose children are indented on their own lines has that line break as its first
// child, so it counts as a group; <a>x</a> and <a><b/></a> do not.
bool XMLReader::isGroupElement(const xmlNode* element) {
    const xmlNode* child = element ? element->children : nullptr;
    if (!child || child->type != XML_TEXT_NODE || !child->content) return false;
    return firstChildText(element).find('\n') != std::string::npos;
}
