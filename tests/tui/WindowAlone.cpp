// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowAlone.h"

#include "GameInTmux.h"
#include "shell/tui/EndSignals.h"
#include "shell/tui/Keys.h"
#include "shell/tui/Terminal.h"
#include "shell/tui/TuiServices.h"
#include "tests/ui/KeyboardCases.h"

#include <cstdio>
#include <filesystem>

namespace marvola::tui::testing {

// Runs one template's window modally on the current terminal and returns an exit status: 2 when
// the template or the signal handling is missing, 1 when the terminal session fails, otherwise 0.
// A terminal that ends during the dialog also counts as 0.
int showWindowAlone(const std::string& templateName) {
    if (resources::findTemplate(templateName) == nullptr) {
        std::fprintf(stderr, "no template %s\n", templateName.c_str());
        return 2;
    }
    EndSignals signals;
    if (!signals.ok())
        return 2;
    TerminalSession session(signals);
    if (!session.ok())
        return 1;
    TuiServices services;
    marvola::testing::RecordingDialog dialog{templateName};
    try {
        services.runModal(dialog);
    } catch (const TerminalEnded&) {
        drainWake();
    }
    return 0;
}

std::string windowAloneCommand(const std::string& templateName) {
    // env sets the variable for this one run. The link is resolved here, since in the shell's
    // processes /proc/self/exe would name another program.
    return std::string("env ") + kWindowAloneVariable + "=" + shellWord(templateName) + " " +
           shellWord(std::filesystem::read_symlink("/proc/self/exe").string());
}

} // namespace marvola::tui::testing
