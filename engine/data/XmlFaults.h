#pragma once

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <string>

namespace engine {

// libxml2's words on a failed parse, on one line and of a sane length: they quote names from
// the file.
std::string xmlFaultText(const xmlParserCtxt* context);

// Faults libxml2 reports to its generic handler rather than the parser context (a failed
// encoding conversion, for one) would go to stderr; they also fail the parse, which the caller
// logs once, so they are dropped while one of these lives. The handler is thread-local in
// libxml2, so saving and restoring it here touches no other parse.
class XmlGenericErrorsDropped {
public:
    XmlGenericErrorsDropped();
    ~XmlGenericErrorsDropped();
    XmlGenericErrorsDropped(const XmlGenericErrorsDropped&) = delete;
    XmlGenericErrorsDropped& operator=(const XmlGenericErrorsDropped&) = delete;

private:
    xmlGenericErrorFunc m_handler;
    void* m_context;
};

}  // namespace engine
