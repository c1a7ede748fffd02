#include "XMLReader.h"

#include <libxml/parser.h>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

void XMLReader::openFile(const std::string& path, const Visitor& visitor) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::string text = files->getFileData(path);
    parseText(text, files->fullPath(path), visitor);
}

void XMLReader::parseText(const std::string& text, const std::string& path,
                          const Visitor& visitor) {
    xmlDoc* doc = text.empty() ? nullptr
                               : xmlReadMemory(text.data(), static_cast<int>(text.size()),
                                               path.c_str(), nullptr, 0);
    if (!doc) {
        engine::logMessage(engine::LogLevel::Error, "----- error: could not parse file:%s\n",
                           path.c_str());
        engine::logMessage(engine::LogLevel::Error, "----- %s", text.c_str());
        xmlCleanupParser();
        return;
    }
    engine::logMessage(engine::LogLevel::Debug, "---- %i %s ", static_cast<int>(text.size()),
                       path.c_str());
    if (xmlNode* root = xmlDocGetRootElement(doc)) visitor(root);
    xmlFreeDoc(doc);
    xmlCleanupParser();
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
