// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/DecimalText.h"

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace marvola {

namespace {

// The C locale's decimal point, whatever the terminal's locale says.
locale_t cLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

bool startsNumber(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == 'i' || c == 'I' || c == 'n' || c == 'N';
}

} // namespace

std::size_t readDecimal(std::string_view text, double& out) {
    const std::size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.size() <= sign || !startsNumber(text[sign]))
        return 0;
    // strtod would read "0x1p3" as hexadecimal; a decimal reading stops at the x.
    if (text.size() > sign + 1 && text[sign] == '0' &&
        (text[sign + 1] == 'x' || text[sign + 1] == 'X')) {
        out = sign != 0 ? -0.0 : 0.0;
        return sign + 1;
    }
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    const double v = strtod_l(copy.c_str(), &end, cLocale());
    if (end == copy.c_str() || errno == ERANGE)
        return 0;
    out = v;
    return static_cast<std::size_t>(end - copy.c_str());
}

} // namespace marvola
