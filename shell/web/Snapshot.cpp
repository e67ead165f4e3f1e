// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/web/Snapshot.h"

#include "shell/web/PageTexts.h"
#include "ui/Accessible.h"
#include "ui/AccessibleLines.h"
#include "ui/Chart.h"
#include "ui/KindName.h"
#include "ui/ShownText.h"
#include "ui/Translate.h"

namespace marvola::web {

namespace {

using Json = nlohmann::ordered_json;

// Joins the fixed template of one control with its live state. Flags are written only where they
// differ from the usual case: right, center, multiLine and default only when true, enabled only
// when false. A missing key therefore has a meaning for the page. The index must be valid for
// w.controls(), as it is not checked here.
Json controlJson(const ui::DialogWindow& w, int index) {
    const ui::ControlState& c = w.controls()[static_cast<std::size_t>(index)];
    const ui::ControlTemplate& t = *c.tpl;
    Json j;
    j["kind"] = std::string(ui::kindName(t));
    j["id"] = t.id;
    // An icon's text is its resource name, which a dialog may change.
    j["text"] = ui::shownText(w, c);
    j["x"] = t.rect.x;
    j["y"] = t.rect.y;
    j["w"] = t.rect.w;
    j["h"] = t.rect.h;
    if (ui::hasStyle(t, ui::Right))
        j["right"] = true;
    if (ui::hasStyle(t, ui::Center))
        j["center"] = true;
    if (ui::hasStyle(t, ui::MultiLine))
        j["multiLine"] = true;
    if (ui::hasStyle(t, ui::Default))
        j["default"] = true;
    // Only radio buttons carry group and checked; for other kinds the keys are absent.
    if (t.kind == ui::ControlKind::Radio) {
        j["group"] = t.group;
        j["checked"] = c.checked;
    }
    if (t.kind == ui::ControlKind::Edit)
        j["capacity"] = t.capacity;
    if (!c.enabled)
        j["enabled"] = false;
    // What a screen reader says of the control, as in every front end.
    if (ui::accessible::lines::isFocusable(t)) {
        j["accName"] = ui::accessible::controlName(w, index);
        // The description is left out when there is none, while accName is written for every
        // focusable control, even if it is empty.
        if (std::string about = ui::accessible::controlDescription(w, index); !about.empty())
            j["accDescription"] = std::move(about);
    }
    if (ui::hasStyle(t, ui::Chart)) {
        // A chart control gets a points array in any case; it stays empty when the dialog offers
        // no chart source.
        Json points = Json::array();
        if (const auto* source = ui::chartSourceOf(w.dialog()))
            for (const auto& p : source->chartPoints(t.id))
                points.push_back(Json{{"label", ui::shown(p.label)}, {"value", p.value}});
        j["points"] = std::move(points);
    }
    return j;
}

} // namespace

// Both pointers in shown are borrowed and must stay valid during the call. The window must not be
// null, while a null picture just means an ordinary window.
Json windowJson(const ShownWindow& shown) {
    const ui::DialogWindow& w = *shown.window;
    Json j;
    j["name"] = std::string(w.tpl().name);
    j["serial"] = shown.serial;
    j["caption"] = ui::shownCaption(w.tpl());
    j["width"] = w.tpl().width;
    j["height"] = w.tpl().height;
    j["titleBar"] = w.tpl().titleBar;
    j["accName"] = ui::accessible::windowName(w);
    j["accDescription"] = ui::accessible::windowDescription(w);
    if (shown.service)
        j["service"] = true;
    if (shown.hidden)
        j["hidden"] = true;
    if (shown.picture != nullptr) {
        // The key is empty when no pixels could be loaded; the window's size and caption are still
        // sent, so the page can draw the frame without a picture.
        j["picture"] = Json{{"width", shown.picture->windowWidth},
                            {"height", shown.picture->windowHeight},
                            {"titleBar", shown.picture->titleBar},
                            {"caption", ui::shown(shown.picture->caption)},
                            {"key", shown.pictureKey}};
    }
    if (const auto* menu = w.menu()) {
        // Popups and their items keep the order of the menu's table, and each item carries the id
        // from that table beside its shown text.
        Json popups = Json::array();
        for (const auto& popup : menu->popups) {
            Json items = Json::array();
            for (const auto& item : popup.items)
                items.push_back(
                    Json{{"id", item.id}, {"text", ui::shownMenuText(*menu, item.text)}});
            popups.push_back(Json{{"text", ui::shownMenuText(*menu, popup.text)},
                                  {"right", popup.rightAligned},
                                  {"items", std::move(items)}});
        }
        j["menu"] = std::move(popups);
    }
    Json controls = Json::array();
    for (int i = 0; i < static_cast<int>(w.controls().size()); ++i)
        controls.push_back(controlJson(w, i));
    j["controls"] = std::move(controls);
    j["focus"] = shown.focus;
    // The two lists run in parallel: fileDetails[i] describes files[i], and an empty detail keeps
    // its place so that the indices still match.
    if (!shown.files.empty()) {
        j["files"] = shown.files;
        j["fileDetails"] = shown.fileDetails;
    }
    return j;
}

std::string snapshotJson(const std::vector<ShownWindow>& windows, bool unsaved,
                         const std::string& notice, int noticeNumber, const Saying& said) {
    Json j;
    Json list = Json::array();
    for (const auto& w : windows)
        list.push_back(windowJson(w));
    j["windows"] = std::move(list);
    j["unsaved"] = unsaved;
    // The page sets <html lang>, keeps a language the player chose and shows
    // its own texts in it.
    j["lang"] = std::string(ui::languageCode(ui::language()));
    // Sent again with every snapshot in a language other than German, since each snapshot has to
    // stand on its own.
    if (auto texts = pageTexts(); !texts.empty())
        j["texts"] = std::move(texts);
    // The same notice goes out with every later snapshot until another replaces it; the number
    // tells the page whether it is new. The notice passes through ui::shown here, while the text
    // of said is written just as it comes.
    if (!notice.empty())
        j["notice"] = Json{{"text", ui::shown(notice)}, {"number", noticeNumber}};
    if (!said.text.empty())
        j["said"] = Json{{"text", said.text}, {"number", said.number}};
    // No indentation, and characters beyond ASCII stay as UTF-8. The replace handler matters for
    // texts from outside, such as file names: a byte that is not valid UTF-8 becomes the
    // replacement character, where the default handler would throw and the page would get no
    // snapshot.
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace marvola::web
