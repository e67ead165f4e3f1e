/*
 * Keeps one constant window template for each dialog service and hands it out by const reference.
 * The templates have static storage, so a returned reference stays good until the program ends. A
 * caller that needs a caption copies the template through withCaption and leaves the shared one as
 * it is.
 */
#include "shell/script/ServiceWindows.h"

namespace marvola::script {

namespace {

using ui::ControlKind;
using ui::ControlTemplate;

// Positions do not matter here: nothing draws these windows.
constexpr ControlTemplate kMessageBox[] = {
    {ControlKind::Text, 0, "", {}},
    {ControlKind::Button, 1, "OK", {}},
    {ControlKind::Button, 2, "Abbrechen", {}},
};
// The message box less its second button, so 1 is the sole button number here.
constexpr ControlTemplate kErrorBox[] = {
    {ControlKind::Text, 0, "", {}},
    {ControlKind::Button, 1, "OK", {}},
};
// The edit has number 100 here and in kFile, and the buttons keep 1 and 2 as in the message box.
constexpr ControlTemplate kInput[] = {
    {ControlKind::Text, 0, "", {}},
    {ControlKind::Edit, 100, "", {}},
    {ControlKind::Button, 1, "OK", {}},
    {ControlKind::Button, 2, "Abbrechen", {}},
};
// Shared by the open and the save template: a change here alters both windows.
constexpr ControlTemplate kFile[] = {
    {ControlKind::Edit, 100, "", {}},
    {ControlKind::Button, 1, "OK", {}},
    {ControlKind::Button, 2, "Abbrechen", {}},
};
// No button and no edit: there is nothing in this window to press or fill in.
constexpr ControlTemplate kPicture[] = {
    {ControlKind::Frame, 0, "", {}},
};

constexpr ui::DialogTemplate kMessageBoxTpl{"MESSAGEBOX", "", 0, 0, kMessageBox};
constexpr ui::DialogTemplate kErrorBoxTpl{"ERRORBOX", "", 0, 0, kErrorBox};
constexpr ui::DialogTemplate kInputTpl{"INPUT", "", 0, 0, kInput};
constexpr ui::DialogTemplate kOpenFileTpl{"OPENFILE", "", 0, 0, kFile};
constexpr ui::DialogTemplate kSaveFileTpl{"SAVEFILE", "", 0, 0, kFile};
constexpr ui::DialogTemplate kPictureTpl{"PICTURE", "", 0, 0, kPicture};

} // namespace

const ui::DialogTemplate& messageBoxTemplate() {
    return kMessageBoxTpl;
}
const ui::DialogTemplate& errorBoxTemplate() {
    return kErrorBoxTpl;
}
const ui::DialogTemplate& inputTemplate() {
    return kInputTpl;
}
const ui::DialogTemplate& openFileTemplate() {
    return kOpenFileTpl;
}
const ui::DialogTemplate& saveFileTemplate() {
    return kSaveFileTpl;
}
const ui::DialogTemplate& pictureTemplate() {
    return kPictureTpl;
}

} // namespace marvola::script
