// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/DialogWindow.h"
#include "ui/Picture.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace marvola::web {

// One window of the page as the page draws it.
struct ShownWindow {
    const ui::DialogWindow* window = nullptr;
    // Tells one opened window from any other, even of the same template: the
    // page draws a window anew for a new serial and says which one its clicks
    // were aimed at.
    int serial = 0;
    int focus = -1;
    // A window of the services (question, error, input, file choice), which the
    // page lays out itself as the desktop does its standard dialogs; the
    // templates of the game have their places in dialog units.
    bool service = false;
    bool hidden = false;
    // A picture window: its size in pixels and the key of its pixels, empty
    // where its file could not be read.
    const ui::PictureView* picture = nullptr;
    std::string pictureKey;
    // The stored games a file choice for loading offers besides an upload,
    // and for each who plays it in which year, as the loader reads it (empty
    // for a file it refuses).
    std::vector<std::string> files;
    std::vector<std::string> fileDetails;
};

// What the page's status region says once: each new number is said anew,
// even with the same text.
struct Saying {
    std::string text;
    int number = 0;
};

// The whole page as one JSON object: the windows bottom to top, each with its
// template (name, caption, size, menu, controls with their kinds, ids, texts,
// places and styles) and its live state (texts, checks, enabled, focus, chart
// points); what a screen reader says of each window and control (ui/Accessible.h);
// whether the game is unsaved; the last notice and the last thing an event
// gave to say. The page draws every window from this alone, so there is one
// description of the templates, made from their tables.
nlohmann::ordered_json windowJson(const ShownWindow& shown);
std::string snapshotJson(const std::vector<ShownWindow>& windows, bool unsaved,
                         const std::string& notice, int noticeNumber, const Saying& said = {});

} // namespace marvola::web
