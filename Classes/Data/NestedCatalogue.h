#pragma once

#include <libxml/tree.h>

#include <map>
#include <string>

// A two-level catalogue read from nested elements: item name -> property name -> text, both
// levels in byte order of their names.
using PropertyMap = std::map<std::string, std::string>;
using Catalogue = std::map<std::string, PropertyMap>;

// Walks the document depth-first. An element with a line break in its first text child is an
// item and becomes the current item for its children and the siblings that follow it; any other
// element (except the root name) is a property of the current item.
void readNestedCatalogue(xmlNode* root, const std::string& rootName, Catalogue& catalogue);
