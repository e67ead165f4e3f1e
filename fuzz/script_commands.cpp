// SPDX-License-Identifier: GPL-3.0-or-later
// The script driver's command parser, and the whole game behind it, on any
// command stream. Every line the driver writes must be one JSON object.
//
// The game may save files; the target runs in the folder fuzz/run gives it,
// and "/" is taken out of the input so that no path can lead out of it.
#include "shell/script/ScriptDriver.h"
#include "sim/Random.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

class FixedClock final : public marvola::Clock {
  public:
    int32_t hundredthsSinceMidnight() const override { return 4242; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string commands(reinterpret_cast<const char*>(data), size);
    std::erase(commands, '/');
    std::istringstream in(commands);
    std::ostringstream out;
    FixedClock clock;
    marvola::Random random(clock);
    marvola::script::runScript(in, out, random);
    std::istringstream written(out.str());
    for (std::string line; std::getline(written, line);) {
        const auto json = nlohmann::json::parse(line, nullptr, false);
        if (json.is_discarded() || !json.is_object())
            std::abort();
    }
    return 0;
}
