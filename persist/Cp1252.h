// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

// The saved game stores its texts in the Windows ANSI code page (Windows-1252)
// so that saved games can be exchanged with Windows machines; inside the
// program every text is UTF-8.
namespace marvola::persist {

// Every byte has a character: the five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the C1 control characters of the same
// value, as the platform's own conversion does, so that nothing is lost.
std::string cp1252ToUtf8(std::string_view bytes);

// Characters the code page lacks, and every byte of malformed UTF-8, become "?".
std::string utf8ToCp1252(std::string_view utf8);

// True when the text is well-formed UTF-8 and every character has a byte in the
// code page, i.e. utf8ToCp1252 would keep it unchanged.
bool isCp1252Representable(std::string_view utf8);

} // namespace marvola::persist
