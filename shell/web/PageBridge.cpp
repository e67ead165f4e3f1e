// SPDX-License-Identifier: GPL-3.0-or-later
// The calls into the page exist only where the game runs in a browser.
#ifdef __EMSCRIPTEN__
#include "shell/web/PageBridge.h"

#include <emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// clang-format off
EM_JS(void, pageShow, (const char* json), {
    Module.marvolaPage.show(UTF8ToString(json));
});

// The game's whole stack waits here (Asyncify) until the page has an event.
EM_ASYNC_JS(char*, pageNextEvent, (), {
    const text = await Module.marvolaPage.nextEvent();
    const size = lengthBytesUTF8(text) + 1;
    const buffer = _malloc(size);
    stringToUTF8(text, buffer, size);
    return buffer;
});

// HEAPU8.slice copies the bytes out of the module's memory, so the page keeps its own pixels after
// the caller's buffer is freed. The end offset is exclusive: a picture of 3 by 2 pixels takes 3 *
// 2 * 4 = 24 bytes.
EM_JS(void, pagePicture, (const char* key, int width, int height, const uint8_t* rgba), {
    Module.marvolaPage.picture(UTF8ToString(key), width, height,
                               HEAPU8.slice(rgba, rgba + width * height * 4));
});

EM_JS(void, pageDownload, (const char* path), {
    Module.marvolaPage.download(UTF8ToString(path));
});

EM_JS(void, pageKeepFiles, (), {
    Module.marvolaPage.keepFiles();
});
// clang-format on

} // namespace

namespace marvola::web {

void PageBridge::show(const std::string& json) {
    pageShow(json.c_str());
}

std::string PageBridge::nextEvent() {
    // The page side allocates this buffer with _malloc, and it belongs to the caller: the text is
    // copied into a string first and the buffer freed after that. Freeing a null pointer does
    // nothing, so a null answer simply gives an empty event.
    char* raw = pageNextEvent();
    std::string event = raw != nullptr ? raw : "";
    std::free(raw);
    return event;
}

void PageBridge::picture(const std::string& key, const ui::Picture& picture) {
    std::vector<uint8_t> rgba;
    rgba.reserve(static_cast<std::size_t>(picture.width) *
                 static_cast<std::size_t>(picture.height) * 4);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const uint32_t c = picture.pixel(x, y);
            // Splits 0xRRGGBB into the bytes R, G, B and adds full opacity: 0x102030 becomes 0x10,
            // 0x20, 0x30, 255. The casts drop the higher bits that each shift leaves.
            rgba.push_back(static_cast<uint8_t>(c >> 16));
            rgba.push_back(static_cast<uint8_t>(c >> 8));
            rgba.push_back(static_cast<uint8_t>(c));
            rgba.push_back(255);
        }
    pagePicture(key.c_str(), picture.width, picture.height, rgba.data());
}

void PageBridge::offerDownload(const std::string& path) {
    pageDownload(path.c_str());
}

void PageBridge::keepFiles() {
    pageKeepFiles();
}

} // namespace marvola::web
#endif
