// The bitmap reader on any bytes: a picture or one of its three error texts,
// and a picture with one index per pixel, each within its colour table.
#include "shell/Bitmap.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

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
    return 0;
}
