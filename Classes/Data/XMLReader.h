#pragma once

#include <libxml/tree.h>

#include <functional>
#include <string>

// Reads one of the game's XML data files and hands its root element to a visitor.
class XMLReader {
public:
    using Visitor = std::function<void(xmlNode* root)>;
    // Resolves the name through the resource folder, parses exactly the bytes read and calls the
    // visitor with the root element; an unreadable or malformed file logs and calls nothing.
    static void openFile(const std::string& path, const Visitor& visitor);
    // The same on text already in memory (the path only names it in the log).
    static void parseText(const std::string& text, const std::string& path, const Visitor& visitor);

    // Text of the element's first child, or "" when it has no text child.
    static std::string firstChildText(const xmlNode* element);
    // True when the first child is text containing a line break: the mark of a group element.
    static bool isGroupElement(const xmlNode* element);
};
