#include "NestedCatalogue.h"

#include "XMLReader.h"

namespace {

// The current item flows to following siblings and down to children, never back up.
void walk(xmlNode* first, const std::string& rootName, std::string currentItem,
          Catalogue& catalogue, int depth) {
    if (depth > 256) return;  // no data file nests this deep; a hostile one must not blow the stack
    for (xmlNode* e = first; e; e = e->next) {
        if (e->type != XML_ELEMENT_NODE) continue;
        std::string name = reinterpret_cast<const char*>(e->name);
        if (name != rootName) {
            if (XMLReader::isGroupElement(e)) {
                catalogue[name];  // a repeated item keeps its earlier properties
                currentItem = name;
            } else {
                catalogue[currentItem][name] = XMLReader::firstChildText(e);
            }
        }
        walk(e->children, rootName, currentItem, catalogue, depth + 1);
    }
}

}  // namespace

void readNestedCatalogue(xmlNode* root, const std::string& rootName, Catalogue& catalogue) {
    if (!root || rootName != reinterpret_cast<const char*>(root->name)) return;
    walk(root, rootName, "", catalogue, 0);
}
