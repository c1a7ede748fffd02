/*
 * Splits at '\n' first, then fills lines greedily, word by word, within each paragraph. The lines
 * are views, so the text must outlive them.
 */
#include "engine/text/TextWrapper.h"

namespace engine {

namespace {

// Rounding in the measurer must not push an exactly fitting line onto two.
constexpr float kFitTolerance = 0.01f;

void wrapParagraph(std::string_view para, float maxWidth, const TextMeasure& measure,
                   std::vector<std::string_view>& lines) {
    size_t lineStart = 0;
    size_t lineEnd = 0;  // end of the last word that fits on the current line
    bool lineHasWord = false;
    size_t i = 0;
    while (i < para.size()) {
        while (i < para.size() && para[i] == ' ') ++i;
        if (i == para.size()) break;
        size_t wordEnd = para.find(' ', i);
        if (wordEnd == std::string_view::npos) wordEnd = para.size();
        // Measures the whole candidate line, spaces included, rather than adding up words. With
        // one unit per character and a width of 5, "aa bb cc" keeps "aa bb" and starts a new line
        // at "cc". Without the lineHasWord test a first word that is too wide would push an empty
        // line before it.
        if (lineHasWord &&
            measure(para.substr(lineStart, wordEnd - lineStart)) > maxWidth + kFitTolerance) {
            lines.push_back(para.substr(lineStart, lineEnd - lineStart));
            lineStart = i;
        }
        lineEnd = wordEnd;
        lineHasWord = true;
        i = wordEnd;
    }
    // A paragraph without a word is passed on as it is, so blank lines survive.
    lines.push_back(lineHasWord ? para.substr(lineStart, lineEnd - lineStart) : para);
}

}  // namespace

std::vector<std::string_view> wrapText(std::string_view text, float maxWidth,
                                       const TextMeasure& measure) {
    std::vector<std::string_view> lines;
    size_t pos = 0;
    while (true) {
        size_t end = text.find('\n', pos);
        std::string_view para =
            text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        if (maxWidth > 0)
            wrapParagraph(para, maxWidth, measure, lines);
        else
            lines.push_back(para);
        // Tested after the push, so "a\n" gives "a" and an empty line, and an empty text gives one
        // empty line.
        if (end == std::string_view::npos) break;
        pos = end + 1;
    }
    return lines;
}

}  // namespace engine
