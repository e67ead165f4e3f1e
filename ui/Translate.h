// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Marks a German text in a constant table as a message for the catalogs; the
// text itself stays what the program keeps, writes and compares. xgettext
// finds it by this name (po/update-pot).
#define N_(text) text
// The same with a context, for a German word that means two things.
#define NC_(context, text) text

namespace marvola::ui {

// German is the source: every text in the program is German and is its own
// message id. The others map it through a catalog compiled into the program.
// Pseudo makes every marked text 40 % longer, to show where a layout clips
// and which texts are not marked at all.
enum class Language : uint8_t { German, English, Pseudo };

Language language();
void setLanguage(Language language);
// Counts the changes of language, so that a front end that keeps drawn texts
// knows when to take them again.
unsigned languageSerial();

// "de", "en", "qps"; and back (an unknown code gives nothing).
std::string_view languageCode(Language language);
bool languageFromCode(std::string_view code, Language& language);

// A marked text in the current language; the German text where the catalog
// has none.
std::string tr(std::string_view msgid);
std::string trc(std::string_view context, std::string_view msgid);
// The plural form for n of a message with placeholders, in the current language.
std::string ntr(std::string_view singular, std::string_view plural, long n);

// A German text of the model as it reaches a window: an exact message (first
// in the context, the template's name, then without), else a sentence one of
// the messages with placeholders made (its pieces found again and shown in
// turn), else each line of it; a text no catalog knows is shown as it is.
std::string shown(std::string_view text, std::string_view context = {});

// fmt's plain placeholders, "{}" in turn and "{0}" by position, filled with
// the arguments; what the catalogs' sentences use.
std::string fillPlaceholders(std::string_view format, const std::string* args, std::size_t count);

} // namespace marvola::ui
