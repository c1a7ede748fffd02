/*
 * Builds a property list as one string by appending literal XML and formatted values in document
 * order: the sorted frames first, then the metadata. Two small formatters turn numbers into text,
 * and a third helper emits an indented key with its string value. No file is opened here; the
 * finished text goes back to the caller.
 */
#include "SkeletonPlistWriter.h"

#include <algorithm>
#include <cstdio>

#include "XmlText.h"

namespace art {

namespace {

// No spaces inside the braces: 3 and -2 give "{3,-2}". Two of these nested in another pair form a
// rectangle, such as "{{10,20},{30,40}}".
std::string point(int x, int y) {
    return "{" + std::to_string(x) + "," + std::to_string(y) + "}";
}

// Anchors are fractions; four decimals place them within a pixel on any part we draw.
std::string fraction(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", v);
    return text;
}

// Escapes both key and value, so callers pass raw text; text escaped beforehand would come out
// escaped twice.
void keyString(std::string& out, const std::string& indent, const std::string& key,
               const std::string& value) {
    out += indent + "<key>" + escapeXml(key) + "</key>\n";
    out += indent + "<string>" + escapeXml(value) + "</string>\n";
}

}  // namespace

std::string SkeletonPlistWriter::write(const std::string& textureFileName, PixelSize sheetSize,
                                       std::vector<SheetFrame> frames) {
    // The vector was taken by value, so sorting leaves the caller's order alone.
    std::sort(frames.begin(), frames.end(),
              [](const SheetFrame& a, const SheetFrame& b) { return a.name < b.name; });
    // The indents match the literal text around them: frame names sit 12 spaces deep, their
    // properties 16.
    const std::string in3(12, ' '), in4(16, ' ');
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<plist version=\"1.0\">\n"
        "    <dict>\n"
        "        <key>frames</key>\n"
        "        <dict>\n";
    for (const SheetFrame& f : frames) {
        out += in3 + "<key>" + escapeXml(f.name) + "</key>\n";
        out += in3 + "<dict>\n";
        keyString(out, in4, "anchorPoint",
                  "{" + fraction(f.anchor.x) + "," + fraction(f.anchor.y) + "}");
        keyString(out, in4, "spriteOffset", point(f.offsetX, f.offsetY));
        keyString(out, in4, "spriteSize", point(f.rect.width, f.rect.height));
        keyString(out, in4, "spriteSourceSize", point(f.sourceSize.width, f.sourceSize.height));
        keyString(out, in4, "textureRect",
                  "{" + point(f.rect.x, f.rect.y) + "," + point(f.rect.width, f.rect.height) + "}");
        // The value is a boolean element rather than a string, so keyString cannot write it.
        out += in4 + "<key>textureRotated</key>\n";
        out += in4 + "<false/>\n";
        out += in3 + "</dict>\n";
    }
    out +=
        "        </dict>\n"
        "        <key>metadata</key>\n"
        "        <dict>\n"
        "            <key>format</key>\n"
        "            <integer>3</integer>\n";
    // Metadata entries sit as deep as frame names, hence the same 12-space indent.
    keyString(out, in3, "size", point(sheetSize.width, sheetSize.height));
    out += in3 + "<key>target</key>\n";
    out += in3 + "<dict>\n";
    keyString(out, in4, "textureFileName", textureFileName);
    out += in3 + "</dict>\n";
    keyString(out, in3, "textureFileName", textureFileName);
    out +=
        "        </dict>\n"
        "    </dict>\n"
        "</plist>\n";
    return out;
}

}  // namespace art
