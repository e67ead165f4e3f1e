// SPDX-License-Identifier: GPL-3.0-or-later
// The picture files as a hostile folder may offer them: what is no regular
// file, a header that asks for more pixels than any picture of the game, and
// files planted in the current directory in place of the shipped ones.
#include "shell/platform/Bitmap.h"
#include "shell/platform/DataPaths.h"
#include "shell/platform/PictureWindow.h"
#include "ui/NullServices.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "DibBuilder.h"

namespace marvola {
namespace {

namespace fs = std::filesystem;

class TempFolder {
  public:
    TempFolder() {
        static int n = 0;
        path_ = fs::temp_directory_path() /
                ("marvola-data-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    fs::path operator/(const std::string& name) const { return path_ / name; }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// The error boxes a picture window shows for the file, in a child process
// that is ended after half a minute, so that a reader that waits for a FIFO's
// writer fails its case instead of stopping the suite. "hung" when it did.
std::string errorBoxesFor(const fs::path& file, bool draws) {
    int channel[2];
    if (::pipe(channel) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        ::alarm(30);
        struct Services final : ui::NullServices {
            bool draws = true;
            bool drawsPictures() const override { return draws; }
        } services;
        services.draws = draws;
        PictureWindow window(kMapPicture, services);
        services.errors.clear();
        window.loadBitmapFile(file.string());
        std::string boxes;
        for (const auto& e : services.errors)
            boxes += (boxes.empty() ? "" : "; ") + e;
        if (services.errors.empty())
            boxes = window.view().picture == nullptr
                        ? "no picture"
                        : std::to_string(window.view().picture->width) + "x" +
                              std::to_string(window.view().picture->height);
        const bool written =
            ::write(channel[1], boxes.data(), boxes.size()) == static_cast<ssize_t>(boxes.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(channel[1]);
    std::string boxes;
    char chunk[256];
    for (ssize_t n; (n = ::read(channel[0], chunk, sizeof chunk)) > 0;)
        boxes.append(chunk, static_cast<std::size_t>(n));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? boxes : "hung";
}

// An 8-bit picture of the given size whose file is long enough for all its
// pixels, most of them a hole, so that only the pixel budget can refuse it.
void writeSparsePicture(const fs::path& file, int width, int height) {
    std::string header = testing::makeDib(1, 1, 8);
    header.resize(14 + 40 + 256 * 4);
    testing::put32(header, 18, static_cast<uint32_t>(width));
    testing::put32(header, 22, static_cast<uint32_t>(height));
    std::ofstream(file, std::ios::binary) << header;
    fs::resize_file(file, header.size() + static_cast<std::size_t>(dibRowSize(width, 8)) *
                                              static_cast<std::size_t>(height));
}

TEST(PictureFiles, WhatIsNoPictureFileGivesTheErrorBox) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        std::string boxes;
    };
    const std::string cannotOpen = std::string(kBitmapCannotOpen);
    const std::string cannotCreate = std::string(kBitmapCannotCreate);
    const Case cases[] = {
        {"a FIFO without a writer", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); },
         cannotOpen},
        {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         cannotOpen},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, cannotOpen},
        {"a header one row beyond the pixel budget",
         [](const fs::path& p) { writeSparsePicture(p, 2048, kMaxBitmapPixels / 2048 + 1); },
         cannotCreate},
        {"a picture at the pixel budget",
         [](const fs::path& p) { writeSparsePicture(p, 2048, kMaxBitmapPixels / 2048); },
         "2048x2048"},
    };
    for (const auto& c : cases) {
        for (const bool draws : {true, false}) {
            TempFolder tmp;
            const fs::path file = tmp / "karte2.bmp";
            c.make(file);
            EXPECT_EQ(errorBoxesFor(file, draws), c.boxes)
                << c.what << (draws ? "" : ", size only");
        }
    }
}

// Files planted in the current directory never take the place of the shipped
// ones; icons and other data never come from there at all.
TEST(DataFiles, TheProgramsOwnFolderComesBeforeTheCurrentDirectory) {
    TempFolder tmp;
    const fs::path back = fs::current_path();
    fs::current_path(tmp.path());
    fs::create_directory("icons");
    for (const char* planted :
         {"mvtbild.bmp", "karte2.bmp", "icons/Adler1.svg", "icons/planted.svg", "planted.txt"})
        std::ofstream(planted) << std::string(100, '\0');
    for (const char* name :
         {"mvtbild.bmp", "karte2.bmp", "icons/Adler1.svg", "icons/planted.svg", "planted.txt"}) {
        const fs::path found = findDataFile(name);
        std::error_code ec;
        EXPECT_FALSE(fs::equivalent(found, tmp / name, ec)) << name << " came from " << found;
        EXPECT_TRUE(found.is_absolute()) << name << ": " << found;
    }
    ui::NullServices services;
    showTitlePicture(services);
    fs::current_path(back);
    EXPECT_TRUE(services.errors.empty()) << services.errors.front();
    EXPECT_EQ(services.pictures.size(), 1u);
}

} // namespace
} // namespace marvola
