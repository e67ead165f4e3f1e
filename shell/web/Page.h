// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/Picture.h"

#include <string>

namespace marvola::web {

// The page the game is shown in: all the front end tells it and hears from
// it. The browser's page is one (PageBridge); tests put a fake in its place.
class Page {
  public:
    virtual ~Page() = default;
    // The windows as they are now, as one JSON text (Snapshot.h).
    virtual void show(const std::string& json) = 0;
    // Waits for the next thing the player did, as one JSON object (WebWindow.h).
    virtual std::string nextEvent() = 0;
    // The pixels of a picture, before the first snapshot that names it by key.
    virtual void picture(const std::string& key, const ui::Picture& picture) = 0;
    // Offers a file of the page's file system to the player as a download.
    virtual void offerDownload(const std::string& path) = 0;
    // Copies the saves and autosaves into the browser's own storage.
    virtual void keepFiles() = 0;
};

} // namespace marvola::web
