/*
 * Pins base64Decode to whole groups of four characters once whitespace is dropped; one bad
 * character refuses the entire text instead of giving a partial result.
 */
#include <gtest/gtest.h>

#include "engine/data/Base64.h"

using namespace engine;

namespace {

TEST(Base64, DecodesGroupsWithPaddingAndSkipsWhitespace) {
    const std::pair<const char*, ByteVector> cases[] = {
        {"", {}},
        {"TWFu", {'M', 'a', 'n'}},
        {"TWE=", {'M', 'a'}},
        {"TQ==", {'M'}},
        {" TW\n\tFu\r\n ", {'M', 'a', 'n'}},
        {"AAEC/w==", {0, 1, 2, 255}},
        {"+/+/", {0xfb, 0xff, 0xbf}},
    };
    for (const auto& [text, bytes] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(base64Decode(text), bytes);
    }
}

TEST(Base64, RefusesBadAlphabetPaddingAndTruncation) {
    // TQ==TQ== is refused although both halves decode alone, because padding must end the data.
    for (const char* text :
         {"TWF", "T", "T===", "====", "TW=u", "TQ==TQ==", "TQ=", "TW-u", "TWFu\x80", "TQ== x"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(base64Decode(text), std::nullopt);
    }
}

}  // namespace
