#pragma once
#include "ui/Template.h"

#include <string_view>

namespace marvola::script {

// The windows of the dialog services as the script driver shows them; the
// caption is the caller's, so each call copies a template and sets it.
const ui::DialogTemplate& messageBoxTemplate();
const ui::DialogTemplate& errorBoxTemplate();
const ui::DialogTemplate& inputTemplate();
const ui::DialogTemplate& openFileTemplate();
const ui::DialogTemplate& saveFileTemplate();
const ui::DialogTemplate& pictureTemplate();

inline ui::DialogTemplate withCaption(const ui::DialogTemplate& tpl, std::string_view caption) {
    ui::DialogTemplate copy = tpl;
    copy.caption = caption;
    return copy;
}

} // namespace marvola::script
