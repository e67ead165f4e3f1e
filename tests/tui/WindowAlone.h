// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace marvola::tui::testing {

inline constexpr const char* kWindowAloneVariable = "MARVOLA_TEST_WINDOW";

// Shows the template of that name on this program's terminal under a dialog
// that only writes down what reaches it (tests/ui/KeyboardCases.h), as the
// game would show it alone, until the window is closed or the terminal goes.
int showWindowAlone(const std::string& templateName);

// The command that runs this test program so, for the shell.
std::string windowAloneCommand(const std::string& templateName);

} // namespace marvola::tui::testing
