// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the two picture files of the game, mvtbild.bmp and karte2.bmp, into the
// folder given on the command line.
#include <cstdio>
#include <string>

#include "pictures/Dib.h"
#include "pictures/Pictures.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    bool ok = pictures::writeDib8(pictures::drawTitlePicture(), folder + "/mvtbild.bmp");
    ok = pictures::writeDib8(pictures::drawMap(), folder + "/karte2.bmp") && ok;
    if (!ok) {
        std::fprintf(stderr, "%s: cannot write into %s\n", argv[0], folder.c_str());
        return 1;
    }
    return 0;
}
