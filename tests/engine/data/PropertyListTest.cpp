/*
 * Feeds property list XML to PropertyList and checks both the value that comes back and the number
 * of lines logged. plist() wraps a body in the XML header, doctype and root element, so most cases
 * hold just the part under test; cases about the header, the doctype or broken nesting spell out
 * the whole document. A LogCapture lives around every parse: good input must log nothing, bad
 * input one line. The fixture near the end does the same with real files under a temporary
 * resource root.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/data/PropertyList.h"
#include "engine/platform/FileUtils.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n" +
           body + "\n</plist>\n";
}

// Opens all the arrays before closing them, so that they nest: a depth of 2 is one empty array
// inside another. The plist element around them is not counted.
std::string nestedArrays(int depth) {
    std::string xml;
    for (int i = 0; i < depth; ++i) xml += "<array>";
    for (int i = 0; i < depth; ++i) xml += "</array>";
    return plist(xml);
}

TEST(PropertyList, ReadsEveryElementKind) {
    // The value of "name" arrives in pieces, as plain text, an entity, a character reference (65
    // is A) and a CDATA section, and must come back as one string.
    const std::string xml = plist(R"(<dict>
    <key>name</key><string>hero &amp; co &#65;<![CDATA[<raw>]]></string>
    <key>empty</key><string/>
    <key>count</key><integer> -42 </integer>
    <key>big</key><integer>+9223372036854775807</integer>
    <key>ratio</key><real>-1.5e-3</real>
    <key>whole</key><real>2</real>
    <key>on</key><true/>
    <key>off</key><false/>
    <!-- comments are skipped -->
    <key>when</key><date>2013-05-01T12:00:00Z</date>
    <key>blob</key><data>
        AAEC
        /w==
    </data>
    <key>frames</key><array>
        <dict><key>frame</key><string>{{1,2},{3,4}}</string></dict>
        <array/>
        <integer>7</integer>
    </array>
    <key>dup</key><integer>1</integer>
    <key>dup</key><integer>2</integer>
</dict>)");
    // In "blob", AAEC decodes to 0, 1, 2 and /w== to 255, with the line breaks and indents between
    // them ignored. "big" is the largest signed 64-bit value. Of the two values given for "dup",
    // the later one wins.
    const ValueMap expected = {
        {"name", Value("hero & co A<raw>")},
        {"empty", Value("")},
        {"count", Value(-42)},
        {"big", Value(INT64_MAX)},
        {"ratio", Value(-1.5e-3)},
        {"whole", Value(2.0)},
        {"on", Value(true)},
        {"off", Value(false)},
        {"when", Value::date("2013-05-01T12:00:00Z")},
        {"blob", Value::data({0, 1, 2, 255})},
        {"frames", Value(ValueVector{Value(ValueMap{{"frame", Value("{{1,2},{3,4}}")}}),
                                     Value(ValueVector{}), Value(7)})},
        {"dup", Value(2)},
    };
    LogCapture log;
    EXPECT_EQ(PropertyList::dictionaryFromString(xml), expected);
    EXPECT_TRUE(log.lines().empty());
}

TEST(PropertyList, ArrayRootAndDepthLimit) {
    LogCapture log;
    EXPECT_EQ(PropertyList::arrayFromString(plist("<array><string>a</string><true/></array>")),
              (ValueVector{Value("a"), Value(true)}));
    // The limit is inclusive: kMaxDepth arrays still parse without a log line and one more is
    // refused. The 100000 levels must fail in the same way, with a null value and a single line,
    // not a line for each level.
    Value deepest = PropertyList::parse(nestedArrays(PropertyList::kMaxDepth));
    ASSERT_TRUE(deepest.isVector());
    EXPECT_TRUE(log.lines().empty());
    EXPECT_TRUE(PropertyList::parse(nestedArrays(PropertyList::kMaxDepth + 1)).isNull());
    EXPECT_TRUE(PropertyList::parse(nestedArrays(100000)).isNull());
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST(PropertyList, MalformedInputGivesEmptyAndOneLine) {
    // Each entity repeats the one before it 8 or 10 times: a is 10 characters, b 100, c 800, and g
    // would be 5120000. Parsing must refuse the document instead of expanding it.
    const std::string laughs =
        "<?xml version=\"1.0\"?><!DOCTYPE plist [<!ENTITY a \"aaaaaaaaaa\">"
        "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\">"
        "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;\">"
        "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\"><!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;\">]>"
        "<plist><dict><key>k</key><string>&g;</string></dict></plist>";
    // The cases run from broken XML, through a wrong, missing or doubled root and misplaced keys,
    // to values that do not convert. The data "AAE" fails on its length, since base64 comes in
    // groups of four; 1e999 is beyond a double. Even a one-letter entity declared by the document
    // itself is refused.
    const std::string cases[] = {
        "",
        "not xml at all",
        "<plist><dict><key>a</key><string>x</string></dict>",
        "<plist><dict><key>a</key><string>x</dict></plist>",
        "<dict><key>a</key><string>x</string></dict>",
        plist(""),
        plist("<string>root</string>"),
        plist("<dict/><dict/>"),
        plist("stray<dict/>"),
        plist("<dict><key>a</key></dict>"),
        plist("<dict><key>a</key><key>b</key><string/></dict>"),
        plist("<dict><string>no key</string></dict>"),
        plist("<dict><key>a</key><float>1</float></dict>"),
        plist("<dict>junk<key>a</key><true/></dict>"),
        plist("<array><key>a</key></array>"),
        plist("<array><integer>12x</integer></array>"),
        plist("<array><integer></integer></array>"),
        plist("<array><integer>99999999999999999999</integer></array>"),
        plist("<array><integer>1.5</integer></array>"),
        plist("<array><real>1.2.3</real></array>"),
        plist("<array><real>1e999</real></array>"),
        plist("<array><data>@@@@</data></array>"),
        plist("<array><data>AAE</data></array>"),
        plist("<array><true>yes</true></array>"),
        plist("<array><string><b>bold</b></string></array>"),
        plist("<array><key><x/></key></array>"),
        "<!DOCTYPE plist [<!ENTITY e \"x\">]><plist><array><string>&e;</string></array></plist>",
        "<!DOCTYPE plist [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
        "<plist><array><string>&e;</string></array></plist>",
        laughs,
    };
    LogCapture log;
    for (const std::string& xml : cases) {
        SCOPED_TRACE(xml);
        // Clearing for each case makes the count below belong to this input alone.
        log.clear();
        EXPECT_TRUE(PropertyList::parse(xml).isNull());
        EXPECT_EQ(log.lines().size(), 1u);
    }
}

TEST(PropertyList, BadEncodingsLogOnceAndPrintNothingElse) {
    // The first case declares EUC-JP, in which the byte 0xff is not valid; the second names an
    // encoding that does not exist. The third declares none, so UTF-8 applies, where 0xc3 needs a
    // continuation byte after it and 0x28 is not one.
    const std::string cases[] = {
        "<?xml version=\"1.0\" encoding=\"EUC-JP\"?><plist><array><string>\xff\xff\xff\xff"
        "</string></array></plist>",
        "<?xml version=\"1.0\" encoding=\"no-such-encoding\"?><plist><array/></plist>",
        "<?xml version=\"1.0\"?><plist><array><string>\xc3\x28</string></array></plist>",
    };
    LogCapture log;
    for (const std::string& xml : cases) {
        SCOPED_TRACE(xml);
        log.clear();
        ::testing::internal::CaptureStderr();
        // Standard error is captured as well because LogCapture sees just what goes through the
        // engine's log sink, not what a library prints by itself.
        EXPECT_TRUE(PropertyList::parse(xml).isNull());
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(log.lines().size(), 1u);
    }
}

TEST(PropertyList, RootOfTheOtherKindIsRefused) {
    LogCapture log;
    // Both documents are valid and have nothing in them, so the result would be empty either way;
    // the two log lines are what shows the refusal.
    EXPECT_TRUE(PropertyList::dictionaryFromString(plist("<array/>")).empty());
    EXPECT_TRUE(PropertyList::arrayFromString(plist("<dict/>")).empty());
    EXPECT_EQ(log.lines().size(), 2u);
}

// Gives each test a fresh resource root holding a dictionary, an array and a file of zero bytes.
// The root is state of the FileUtils singleton, so it is saved before the change and put back
// afterwards for the tests that follow.
class PropertyListFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/pelorin-plist-XXXXXX";
        m_dir = ::mkdtemp(pattern);
        // The unnamed stream is closed at the end of the statement, so the text is on disk before
        // a test reads it.
        std::ofstream(m_dir / "sheet.plist")
            << plist("<dict><key>format</key><integer>2</integer></dict>");
        std::ofstream(m_dir / "list.plist") << plist("<array><integer>3</integer></array>");
        std::ofstream(m_dir / "empty.plist");
        m_savedRoot = FileUtils::getInstance()->getResourceRoot();
        FileUtils::getInstance()->setResourceRoot(m_dir.string());
    }
    void TearDown() override {
        FileUtils::getInstance()->setResourceRoot(m_savedRoot);
        std::filesystem::remove_all(m_dir);
    }

    std::filesystem::path m_dir;
    std::string m_savedRoot;
};

TEST_F(PropertyListFileTest, ReadsResourceFiles) {
    LogCapture log;
    EXPECT_EQ(PropertyList::dictionaryFromFile("sheet.plist"), (ValueMap{{"format", Value(2)}}));
    EXPECT_EQ(PropertyList::arrayFromFile("list.plist"), (ValueVector{Value(3)}));
    EXPECT_EQ(FileUtils::getInstance()->getValueMapFromFile("sheet.plist"),
              (ValueMap{{"format", Value(2)}}));
    EXPECT_EQ(FileUtils::getInstance()->getValueVectorFromFile("list.plist"),
              (ValueVector{Value(3)}));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PropertyListFileTest, BadFilesGiveEmptyAndOneLineNamingThem) {
    LogCapture log;
    // The names fail for different reasons: no such file, a step out of the root, an absolute
    // path, no content, and an array where a dictionary is asked for.
    for (const char* name :
         {"missing.plist", "../sheet.plist", "/etc/passwd", "empty.plist", "list.plist"}) {
        SCOPED_TRACE(name);
        log.clear();
        EXPECT_TRUE(PropertyList::dictionaryFromFile(name).empty());
        // Fatal on purpose, since the next line reads the first element.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find(name), std::string::npos) << log.lines()[0];
    }
}

}  // namespace
