// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TextLayout.h"

#include "ui/Utf8.h"

#include <cmath>

namespace marvola::ui {

namespace {

// Splits at hard line breaks; CR LF, LF and a lone CR each end a line.
std::vector<std::string_view> hardLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.push_back(text.substr(start, i - start));
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }
    lines.push_back(text.substr(start));
    return lines;
}

// Byte offsets of the character starts of s, plus s.size() at the end.
std::vector<std::size_t> charStarts(std::string_view s) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    starts.push_back(s.size());
    return starts;
}

void wrapLine(std::string_view line, std::size_t width, std::vector<std::string>& out) {
    const auto starts = charStarts(line);
    const std::size_t n = starts.size() - 1;
    std::size_t pos = 0; // in characters
    if (n == 0) {
        out.emplace_back();
        return;
    }
    while (pos < n) {
        if (n - pos <= width) {
            out.emplace_back(line.substr(starts[pos]));
            return;
        }
        // Last blank within the next width + 1 characters.
        std::size_t breakAt = std::string_view::npos;
        for (std::size_t i = pos + width; i > pos; --i)
            if (line[starts[i]] == ' ') {
                breakAt = i;
                break;
            }
        std::size_t end = breakAt == std::string_view::npos ? pos + width : breakAt;
        // Trailing blanks of the broken line are not shown.
        std::size_t shownEnd = end;
        while (shownEnd > pos && line[starts[shownEnd - 1]] == ' ')
            --shownEnd;
        if (shownEnd == pos && breakAt != std::string_view::npos && breakAt == pos) {
            // A run of blanks at the start: drop one and go on.
            ++pos;
            continue;
        }
        out.emplace_back(line.substr(starts[pos], starts[shownEnd] - starts[pos]));
        pos = end;
        while (pos < n && line[starts[pos]] == ' ')
            ++pos;
    }
}

} // namespace

std::vector<std::string> wrapText(std::string_view text, int width) {
    std::vector<std::string> out;
    const std::size_t w = width < 1 ? 1 : static_cast<std::size_t>(width);
    for (auto line : hardLines(text))
        wrapLine(line, w, out);
    return out;
}

CellRect toCells(const Rect& r) {
    const auto col = static_cast<int>(std::lround(r.x / 4.0));
    const auto row = static_cast<int>(std::lround(r.y / 8.0));
    const auto right = static_cast<int>(std::lround((r.x + r.w) / 4.0));
    const auto bottom = static_cast<int>(std::lround((r.y + r.h) / 8.0));
    return {col, row, right - col, bottom - row < 1 ? 1 : bottom - row};
}

bool textFits(const ControlTemplate& c, std::string_view text) {
    const CellRect cells = toCells(c.rect);
    int width = cells.cols;
    if (c.kind == ControlKind::Button)
        width -= 4; // "[ " and " ]"
    else if (c.kind == ControlKind::Radio)
        width -= 4; // "(•) "
    else if (c.kind == ControlKind::Group)
        width -= 2; // the frame's corners
    if (width < 1)
        return text.empty();
    if (!hasStyle(c, MultiLine))
        return utf8Length(text) <= static_cast<std::size_t>(width) &&
               text.find_first_of("\r\n") == std::string_view::npos;
    return wrapText(text, width).size() <= static_cast<std::size_t>(cells.rows);
}

} // namespace marvola::ui
