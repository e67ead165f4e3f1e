// SPDX-License-Identifier: GPL-3.0-or-later
// The headless baseline: a program that writes one JSON line, as the script
// driver's first snapshot is, and ends.
#include <nlohmann/json.hpp>

#include <iostream>

int main() {
    std::ios::sync_with_stdio(false);
    nlohmann::ordered_json snapshot;
    snapshot["window"] = "PICTURE";
    snapshot["caption"] = "bild ";
    snapshot["controls"] = nlohmann::ordered_json::array(
        {nlohmann::ordered_json{{"id", 0}, {"kind", "picture"}, {"text", "589x438"}}});
    snapshot["stack"] = nlohmann::ordered_json::array({"PICTURE"});
    std::cout << snapshot.dump() << '\n';
    std::cout.flush();
    return 0;
}
