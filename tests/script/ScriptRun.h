// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/script/ScriptDriver.h"
#include "sim/Random.h"

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace marvola::testing {

class FixedClock final : public Clock {
  public:
    int32_t hundredthsSinceMidnight() const override { return 4242; }
};

// Runs the script driver on a list of commands and returns every line it
// wrote, parsed, and its exit status.
struct ScriptRun {
    std::vector<nlohmann::json> lines;
    int status = -1;

    // Unless told otherwise, the title picture is clicked away first and its
    // snapshot left out, so that the lines start at the main window.
    explicit ScriptRun(const std::vector<std::string>& commands, bool pastTitle = true) {
        std::string input = pastTitle ? "click 0\n" : "";
        for (const auto& c : commands)
            input += c + "\n";
        std::istringstream in(input);
        std::ostringstream out;
        FixedClock clock;
        Random random(clock);
        status = script::runScript(in, out, random);
        std::istringstream written(out.str());
        for (std::string line; std::getline(written, line);)
            lines.push_back(nlohmann::json::parse(line));
        if (pastTitle && !lines.empty())
            lines.erase(lines.begin());
    }

    // The snapshots only, in order.
    std::vector<nlohmann::json> snapshots() const {
        std::vector<nlohmann::json> v;
        for (const auto& l : lines)
            if (l.contains("window"))
                v.push_back(l);
        return v;
    }
    // The n-th snapshot (from 0) of the named window.
    nlohmann::json window(std::string_view name, int n = 0) const {
        for (const auto& l : lines)
            if (l.contains("window") && l["window"] == name && n-- == 0)
                return l;
        return {};
    }
    const nlohmann::json& last() const { return lines.back(); }
    // The last "state" answer.
    nlohmann::json state() const {
        for (auto it = lines.rbegin(); it != lines.rend(); ++it)
            if (it->contains("state"))
                return (*it)["state"];
        return {};
    }
    std::vector<std::string> errors() const {
        std::vector<std::string> v;
        for (const auto& l : lines)
            if (l.contains("error"))
                v.push_back(l["error"]);
        return v;
    }
};

// The text of control id in a snapshot.
inline std::string textOf(const nlohmann::json& snapshot, int id) {
    for (const auto& c : snapshot["controls"])
        if (c["id"] == id)
            return c["text"];
    return "<missing>";
}

// Commands that start a new game under a name.
inline std::vector<std::string> newGame(const std::string& name) {
    return {"click 101", "type 100 " + name, "click 1", "click 352"};
}

inline std::vector<std::string> operator+(std::vector<std::string> a,
                                          const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace marvola::testing
