// SPDX-License-Identifier: GPL-3.0-or-later
// The amount reading and the keypad calculator. The first byte chooses: even
// reads the rest as the amount field's text, odd presses the rest as keys.
// The field never shows more than eight characters except "Error", and only
// "C" leaves the error state.
#include "actions/AmountReading.h"
#include "actions/Calculator.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace marvola;
    if (size == 0)
        return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] % 2 == 0) {
        const Amount a = readAmount(rest);
        if (!a.valid && a.value != 0)
            std::abort();
        return 0;
    }
    Calculator c;
    for (unsigned char key : rest) {
        const bool wasError = c.state() == KeypadState::Error;
        c.pressKey(key);
        const std::string& shown = c.displayText();
        if (c.state() == KeypadState::Error) {
            if (shown != "Error")
                std::abort();
        } else if (shown.empty() || shown.size() > 8 || (wasError && key != 'C' && key != 'c')) {
            std::abort();
        }
    }
    return 0;
}
