// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/platform/PictureWindow.h"
#include "ui/NullServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace marvola {
namespace {

// Records the error boxes, with their captions, and the pictures asked for.
class RecordingServices final : public ui::NullServices {
  public:
    // Text and caption are joined with "|" so that one string comparison covers both.
    void error(std::string_view text, std::string_view caption) override {
        errors.emplace_back(std::string(text) + "|" + std::string(caption));
    }
    void showPicture(const ui::PictureView& view) override {
        shown.push_back(view);
        // Size and completeness are copied during the call, so the checks do not depend on the
        // picture still existing afterwards. A view without a picture adds to shown only, which
        // can leave the other two lists shorter.
        if (view.picture != nullptr) {
            sizes.emplace_back(view.picture->width, view.picture->height);
            complete.push_back(view.picture->complete());
        }
    }
    // Tests flip draws to play a front end that shows pixels or one that only tells the size.
    bool drawsPictures() const override { return draws; }

    bool draws = true;
    std::vector<bool> complete;
    std::vector<ui::PictureView> shown;
    std::vector<std::pair<int, int>> sizes;
};

// A front end that only tells the size gets it without the pixels.
TEST(PictureWindow, TheTitlePictureIsShownAtItsOwnSize) {
    for (const bool draws : {true, false}) {
        RecordingServices services;
        services.draws = draws;
        showTitlePicture(services);
        EXPECT_TRUE(services.errors.empty());
        // The lines below index shown[0], so a wrong count has to end the test here.
        ASSERT_EQ(services.shown.size(), 1u);
        EXPECT_EQ(services.shown[0].caption, "bild ");
        EXPECT_EQ(services.shown[0].windowWidth, 589);
        EXPECT_EQ(services.shown[0].windowHeight, 438);
        EXPECT_FALSE(services.shown[0].titleBar);
        ASSERT_EQ(services.sizes.size(), 1u);
        EXPECT_EQ(services.sizes[0], std::make_pair(589, 438));
        // A one-element list: the picture is complete exactly when the front end draws.
        EXPECT_EQ(services.complete, std::vector<bool>{draws});
    }
}

TEST(PictureWindow, AnUnreadableFileGivesAnErrorBoxAndKeepsTheEarlierPicture) {
    RecordingServices services;
    PictureWindow window(kMapPicture, services);
    // Without a picture loaded at the start, the check that it is kept would prove nothing.
    ASSERT_TRUE(window.hasPicture());
    const auto damaged = std::filesystem::temp_directory_path() / "marvola-damaged.bmp";
    // Eighteen bytes: 14, the length of a bitmap file header, then four where the size of the info
    // header belongs. The temporary stream closes at the end of the statement, so the file is
    // fully written before it is loaded.
    std::ofstream(damaged, std::ios::binary) << std::string(14, 'B') << std::string(4, '\x0c');
    EXPECT_FALSE(window.loadBitmapFile("/nonexistent/karte2.bmp"));
    EXPECT_FALSE(window.loadBitmapFile(damaged.string()));
    std::filesystem::remove(damaged);
    // One box for each failed load, in the order of the calls; the blank at the end of the caption
    // is part of the comparison.
    EXPECT_EQ(services.errors, (std::vector<std::string>{"Cannot open bitmap file|bild1 ",
                                                         "Not a Windows 3.0 bitmap file|bild1 "}));
    EXPECT_TRUE(window.hasPicture());
    // The width is still the map's, so neither failed load replaced the picture.
    EXPECT_EQ(window.view().picture->width, 627);
}

} // namespace
} // namespace marvola
