// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/web/WebWindow.h"
#include "resources/Templates.h"
#include "tests/ui/KeyboardCases.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

// The page's key handling: the page sends every key to WebWindow as an event,
// so the keyboard table runs on those events, in-process, with no browser.
namespace marvola::web {
namespace {

using marvola::testing::KeyboardCase;
using marvola::testing::Keystroke;
using marvola::testing::RecordingDialog;
using marvola::testing::Stroke;
using Json = nlohmann::json;

// What the page sends for a stroke of the table, with the focus where it is.
// Typing into a field whose text the page selected on focus replaces it.
std::string eventFor(const Keystroke& k, int focus) {
    const auto key = [](const char* name) { return Json{{"t", "key"}, {"key", name}}; };
    switch (k.key) {
    case Stroke::Tab:
        return key("Tab").dump();
    case Stroke::BackTab: {
        Json j = key("Tab");
        j["shift"] = true;
        return j.dump();
    }
    case Stroke::Enter:
        return key("Enter").dump();
    case Stroke::Space:
        return key(" ").dump();
    case Stroke::Escape:
        return key("Escape").dump();
    case Stroke::Up:
        return key("ArrowUp").dump();
    case Stroke::Down:
        return key("ArrowDown").dump();
    case Stroke::Left:
        return key("ArrowLeft").dump();
    case Stroke::Right:
        return key("ArrowRight").dump();
    case Stroke::Alt:
        return Json{{"t", "key"}, {"key", k.text}, {"alt", true}}.dump();
    case Stroke::Type:
        return Json{{"t", "type"}, {"i", focus}, {"text", k.text}}.dump();
    }
    return {};
}

class KeyboardCases : public ::testing::TestWithParam<KeyboardCase> {};

TEST_P(KeyboardCases, HoldForThePage) {
    const auto& c = GetParam();
    RecordingDialog dialog{std::string(c.templateName)};
    ui::DialogWindow window(marvola::testing::templateNamed(c.templateName), dialog);
    window.open();
    WebWindow web(window);
    web.start();
    for (const auto& k : c.strokes)
        web.handle(parseEvent(eventFor(k, web.focus())));
    if (c.focusedId != -1) {
        ASSERT_GE(web.focus(), 0);
        EXPECT_EQ(window.controls()[static_cast<std::size_t>(web.focus())].tpl->id, c.focusedId);
    }
    EXPECT_EQ(dialog.clicked, c.clicked);
    EXPECT_EQ(dialog.closed, c.closed);
    if (window.find(1107) != nullptr) {
        EXPECT_EQ(window.text(1107, 100), c.amount);
    }
}

INSTANTIATE_TEST_SUITE_P(Page, KeyboardCases,
                         ::testing::ValuesIn(marvola::testing::keyboardCases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace marvola::web
