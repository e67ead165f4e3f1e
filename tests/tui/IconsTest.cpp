// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tui/Icons.h"
#include "resources/Templates.h"
#include "shell/tui/ColorMatch.h"
#include "shell/tui/ServiceLayout.h"
#include "ui/TextLayout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace marvola::tui {
namespace {

// Every icon a window can show, with the cells its control takes.
struct Named {
    std::string where;
    std::string name;
    ui::CellRect cells;
};
std::vector<Named> namedIcons() {
    std::vector<Named> out;
    auto collect = [&](std::string_view where, const auto& controls) {
        for (const auto& c : controls)
            if (c.kind == ui::ControlKind::Icon && !c.text.empty())
                out.push_back({std::string(where), std::string(c.text), ui::toCells(c.rect)});
    };
    for (const auto* tpl : resources::allTemplates())
        collect(tpl->name, tpl->controls);
    ui::QuestionBox question("Wirklich?", "Marvola");
    layOutQuestion(question);
    collect("question box", question.controls());
    return out;
}

TEST(Icons, EveryIconAWindowNamesHasAPictureThatFitsItsCells) {
    const auto icons = namedIcons();
    ASSERT_GE(icons.size(), 15u);
    for (const Named& icon : icons) {
        SCOPED_TRACE(icon.where + ": " + icon.name);
        const IconPicture* picture = iconPicture(icon.name);
        ASSERT_NE(picture, nullptr);
        EXPECT_LE(picture->cols, icon.cells.cols);
        EXPECT_LE(picture->pixelRows, 2 * icon.cells.rows);
        EXPECT_EQ(picture->pixelRows % 2, 0);
        // Drawn, and not a block of one colour.
        int covered = 0;
        for (int y = 0; y < picture->pixelRows; ++y)
            for (int x = 0; x < picture->cols; ++x)
                covered += (picture->at(x, y) >> 24) >= 128 ? 1 : 0;
        EXPECT_GT(covered, 0);
        EXPECT_LT(covered, picture->cols * picture->pixelRows);
    }
    EXPECT_EQ(iconPicture("keines"), nullptr);
    EXPECT_EQ(iconPicture(""), nullptr);
}

TEST(Icons, PixelsLieOnTheDialogsBackground) {
    constexpr int kGrey = 252; // the dialogs' background on 256 colours
    const uint32_t pixels[] = {0x00FF0000, 0x30FF0000, 0xFFFF0000, 0x80000000};
    const IconPicture picture{"probe", 4, 1, pixels};
    const auto colours = iconColours(picture, 256, kGrey);
    ASSERT_EQ(colours.size(), 1u);
    const std::vector<int> want = {kGrey, kGrey, nearestColour(0xFF0000, 256),
                                   nearestColour(0x686868, 256)}; // black half over D0D0D0
    EXPECT_EQ(colours[0], want);
    EXPECT_EQ(iconColours(picture, 8, 7)[0][2], nearestColour(0xFF0000, 8));
}

// A build with Qt draws the table anew; the one kept in the sources, which
// builds without Qt use, must be the same, or they show other pictures.
TEST(Icons, TheKeptTableIsTheOneTheBuildDraws) {
    namespace fs = std::filesystem;
    const fs::path drawn =
        fs::path(MARVOLA_BINARY).parent_path() / "shell/tui/generated/shell/tui/IconArt.inc";
    if (!fs::exists(drawn))
        GTEST_SKIP() << "this build keeps the table (no Qt)";
    const fs::path kept =
        fs::path(MARVOLA_TEST_DATA).parent_path().parent_path() / "shell/tui/IconArt.inc";
    auto read = [](const fs::path& p) {
        std::ostringstream out;
        out << std::ifstream(p).rdbuf();
        return out.str();
    };
    EXPECT_EQ(read(kept), read(drawn)) << "the icon art changed: build marvola_icon_art";
}

} // namespace
} // namespace marvola::tui
