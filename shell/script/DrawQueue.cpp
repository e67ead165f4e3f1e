// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/script/DrawQueue.h"

#include "sim/DecimalText.h"

#include <cmath>

namespace marvola::script {

namespace {

// Turns the words of one command into values and hands them out one per draw; nullopt means that
// the generator answers. enqueue() fixes each value's kind by its spelling, while below() and
// real() check that kind when the value is used, so a mismatch shows up only at the draw.
bool parseNumber(const std::string& word, double& out) {
    if (word.empty())
        return false;
    return readDecimal(word, out) == word.size() && std::isfinite(out);
}

} // namespace

bool DrawQueue::enqueue(const std::vector<std::string>& words, std::string& error) {
    std::deque<Value> parsed;
    for (const auto& w : words) {
        double v = 0;
        if (!parseNumber(w, v)) {
            error = "draw: not a number: " + w;
            return false;
        }
        // A point alone makes a value real: 0 is refused by real() and 3.0 by below().
        parsed.push_back({w, w.find('.') != std::string::npos, v});
    }
    if (parsed.empty()) {
        error = "draw: no values";
        return false;
    }
    // Appended only once every word has parsed, behind values still waiting.
    queue_.insert(queue_.end(), parsed.begin(), parsed.end());
    return true;
}

void DrawQueue::fail(const std::string& message) {
    queue_.clear();
    reportError_(message);
}

std::optional<uint16_t> DrawQueue::below(uint16_t range) {
    if (queue_.empty())
        return std::nullopt;
    const Value v = queue_.front();
    queue_.pop_front();
    // A range of 0 still accepts the value 0.
    const double limit = range == 0 ? 1.0 : static_cast<double>(range);
    if (v.isReal || v.number < 0 || v.number >= limit || v.number != std::floor(v.number)) {
        fail("draw: " + v.text + " is not a whole number below " + std::to_string(range));
        return std::nullopt;
    }
    return static_cast<uint16_t>(v.number);
}

std::optional<double> DrawQueue::real() {
    if (queue_.empty())
        return std::nullopt;
    const Value v = queue_.front();
    queue_.pop_front();
    if (!v.isReal || v.number < 0 || v.number >= 1) {
        fail("draw: " + v.text + " is not a decimal value in [0, 1)");
        return std::nullopt;
    }
    return v.number;
}

} // namespace marvola::script
