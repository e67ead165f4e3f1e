// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "sim/Random.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace marvola::script {

// Values queued by the "draw" command, handed out in order in place of the
// generator. A value of the wrong kind for its draw reports an error, drops the
// rest of the queue and lets the generator answer.
class DrawQueue final : public DrawOverride {
  public:
    explicit DrawQueue(std::function<void(const std::string&)> reportError)
        : reportError_(std::move(reportError)) {}

    // Checks that every word is a number; on failure nothing is queued.
    bool enqueue(const std::vector<std::string>& words, std::string& error);

    std::optional<uint16_t> below(uint16_t range) override;
    std::optional<double> real() override;

  private:
    struct Value {
        std::string text;
        bool isReal;
        double number;
    };
    void fail(const std::string& message);

    std::deque<Value> queue_;
    std::function<void(const std::string&)> reportError_;
};

// A clock that always reads one time of day.
class PinnedClock final : public Clock {
  public:
    explicit PinnedClock(int32_t t) : t_(t) {}
    int32_t hundredthsSinceMidnight() const override { return t_; }
    void set(int32_t t) { t_ = t; }

  private:
    int32_t t_;
};

} // namespace marvola::script
