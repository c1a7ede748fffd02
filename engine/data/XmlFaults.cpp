/*
 * Turns a failed libxml2 parse into a bounded log text, and silences libxml2's generic error
 * handler for the lifetime of an object.
 */
#include "engine/data/XmlFaults.h"

#include "engine/base/PrintableText.h"

namespace engine {

std::string xmlFaultText(const xmlParserCtxt* context) {
    constexpr size_t kLongest = 160;
    const char* message = context->lastError.message;
    std::string text = message ? message : "not well-formed XML";
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return printableForLog(text, kLongest);
}

namespace {
void drop(void*, const char*, ...) {}
}  // namespace

XmlGenericErrorsDropped::XmlGenericErrorsDropped()
    : m_handler(xmlGenericError), m_context(xmlGenericErrorContext) {
    // The initialisers above have already saved the old handler and its context, so replacing them
    // here loses nothing.
    xmlSetGenericErrorFunc(nullptr, &drop);
}

XmlGenericErrorsDropped::~XmlGenericErrorsDropped() {
    xmlSetGenericErrorFunc(m_context, m_handler);
}

}  // namespace engine
