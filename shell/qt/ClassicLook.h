#pragma once

class QApplication;

namespace marvola::qt {

// The grey dialogs of the old desktop: the plain "Windows" style with a grey
// palette, whatever theme the desktop has.
void applyClassicLook(QApplication& app);

} // namespace marvola::qt
