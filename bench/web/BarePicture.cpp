// SPDX-License-Identifier: GPL-3.0-or-later
// The browser baseline: a WebAssembly module of the same toolchain and flags
// as the game's page that does nothing but read the title picture from its
// preloaded file and draw it into a canvas. Built by bench/web/build-bare
// with emcc alone.
#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// clang-format off
EM_JS(void, drawPicture, (int width, int height, const uint8_t* rgba), {
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    document.body.appendChild(canvas);
    const pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
    canvas.getContext('2d').putImageData(new ImageData(pixels, width, height), 0, 0);
    document.body.dataset.pictureDrawn = 'mvtbild';
});
// clang-format on

uint32_t le(const std::vector<uint8_t>& b, std::size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | b[at + static_cast<std::size_t>(i)];
    return v;
}

} // namespace

// The picture is an uncompressed 8-bit bitmap, bottom row first.
int main() {
    std::FILE* f = std::fopen("/data/mvtbild.bmp", "rb");
    if (f == nullptr)
        return 1;
    std::vector<uint8_t> file;
    uint8_t chunk[65536];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;)
        file.insert(file.end(), chunk, chunk + n);
    std::fclose(f);
    if (file.size() < 54 || le(file, 28, 2) != 8)
        return 1;
    const uint32_t offset = le(file, 10, 4);
    const uint32_t header = le(file, 14, 4);
    const int width = static_cast<int>(le(file, 18, 4));
    const int height = static_cast<int>(le(file, 22, 4));
    const std::size_t palette = 14 + header;
    const std::size_t stride = (static_cast<std::size_t>(width) + 3) / 4 * 4;
    if (width <= 0 || height <= 0 ||
        offset + stride * static_cast<std::size_t>(height) > file.size())
        return 1;
    std::vector<uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                              4);
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = &file[offset + stride * static_cast<std::size_t>(height - 1 - y)];
        uint8_t* out = &rgba[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4];
        for (int x = 0; x < width; ++x, out += 4) {
            const std::size_t p = palette + row[x] * 4u;
            out[0] = file[p + 2];
            out[1] = file[p + 1];
            out[2] = file[p];
            out[3] = 255;
        }
    }
    drawPicture(width, height, rgba.data());
    return 0;
}
