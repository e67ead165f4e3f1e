// SPDX-License-Identifier: GPL-3.0-or-later
// The bitmap reader on any bytes: a picture or one of its three error texts,
// and a picture with one index per pixel, each within its colour table. A
// file is read by other means than a stream; both must agree, and so must
// the check that leaves the pixels unread.
#include "shell/platform/Bitmap.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// The bytes as a file in memory, opened by name as the game opens its files.
const std::string& fileWith(const uint8_t* data, size_t size) {
    static const int fd = ::memfd_create("bitmap", MFD_CLOEXEC);
    static const std::string name = "/proc/self/fd/" + std::to_string(fd);
    if (fd < 0 || ::ftruncate(fd, 0) != 0 ||
        (size > 0 && ::pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)))
        std::abort();
    return name;
}

bool same(const marvola::BitmapResult& a, const marvola::BitmapResult& b, bool pixels) {
    if (a.error != b.error || a.ok() != b.ok())
        return false;
    if (!a.ok())
        return true;
    return a.picture->width == b.picture->width && a.picture->height == b.picture->height &&
           a.picture->palette == b.picture->palette &&
           (!pixels || a.picture->indices == b.picture->indices);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace marvola;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const BitmapResult r = readBitmap(in);
    if (r.ok()) {
        const auto& p = *r.picture;
        if (p.width <= 0 || p.height <= 0 ||
            p.indices.size() != static_cast<std::size_t>(p.width) * p.height ||
            p.palette.size() > 256)
            std::abort();
        for (const uint8_t i : p.indices)
            if (i >= p.palette.size())
                std::abort();
    } else if (r.error != kBitmapCannotOpen && r.error != kBitmapNotWindows30 &&
               r.error != kBitmapCannotCreate) {
        std::abort();
    }
    const std::string& file = fileWith(data, size);
    if (!same(loadBitmapFile(file), r, true) || !same(probeBitmapFile(file), r, false))
        std::abort();
    return 0;
}
