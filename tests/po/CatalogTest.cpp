// SPDX-License-Identifier: GPL-3.0-or-later
#include "PoFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>

namespace marvola {
namespace {

using testing::placeholdersOf;
using testing::PoEntry;
using testing::readPo;

const std::string kPo = std::string(MARVOLA_SOURCE_DIR) + "/po/";

std::string fileText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

int run(const std::string& command) {
    const int status = std::system((command + " >/dev/null 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string keyOf(const PoEntry& e) {
    return e.context + '\x04' + e.msgid;
}

// The build compiles the catalog with the same check; here a broken one is
// named by the test as well as by the build's log.
TEST(Catalogs, MsgfmtAcceptsEveryCatalog) {
    EXPECT_EQ(run("msgfmt --check -o /dev/null '" + kPo + "en.po'"), 0);
    EXPECT_EQ(run("msgfmt --check-format --check-domain -o /dev/null '" + kPo + "marvola.pot'"), 0);
}

// po/marvola.pot is what po/update-pot writes from the sources now: a text
// marked, changed or unmarked since shows here first.
TEST(Catalogs, PotIsCurrent) {
    const auto fresh = std::filesystem::temp_directory_path() /
                       ("marvola-pot-" + std::to_string(::getpid()) + ".pot");
    ASSERT_EQ(run("'" + kPo + "update-pot' '" + fresh.string() + "'"), 0);
    const std::string now = fileText(fresh);
    std::filesystem::remove(fresh);
    EXPECT_FALSE(now.empty());
    EXPECT_TRUE(now == fileText(kPo + "marvola.pot"))
        << "po/marvola.pot is stale: run po/update-pot";
}

// Every message of the template is in English, none fuzzy, each with the
// placeholders of its German text and, in menus and on buttons, one "&".
TEST(Catalogs, EnglishIsComplete) {
    const auto pot = readPo(kPo + "marvola.pot");
    ASSERT_GT(pot.size(), 300U);
    std::map<std::string, PoEntry> english;
    for (auto& e : readPo(kPo + "en.po"))
        english.emplace(keyOf(e), e);
    int missing = 0;
    for (const auto& m : pot) {
        SCOPED_TRACE(m.msgid);
        const auto it = english.find(keyOf(m));
        const bool done = it != english.end() && !it->second.fuzzy && !it->second.msgstr.empty() &&
                          !it->second.msgstr[0].empty();
        if (!done) {
            ++missing;
            ADD_FAILURE() << "not translated";
            continue;
        }
        for (const std::string& form : it->second.msgstr) {
            EXPECT_EQ(placeholdersOf(form), placeholdersOf(m.msgid)) << form;
            if (m.msgid.find('&') != std::string::npos) {
                EXPECT_EQ(std::count(form.begin(), form.end(), '&'), 1) << form;
            }
        }
        if (!m.plural.empty()) {
            EXPECT_EQ(it->second.msgstr.size(), 2U) << "English has two plural forms";
        }
    }
    EXPECT_EQ(missing, 0) << "of " << pot.size() << " messages";
}

} // namespace
} // namespace marvola
