// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "sim/Random.h"

#include <deque>

namespace marvola::testing {

// Real draws answered from a queue; the generator answers once it is empty.
class QueuedDraws final : public DrawOverride {
  public:
    explicit QueuedDraws(std::initializer_list<double> reals) : reals_(reals) {}
    std::optional<uint16_t> below(uint16_t) override { return std::nullopt; }
    std::optional<double> real() override {
        if (reals_.empty())
            return std::nullopt;
        const double v = reals_.front();
        reals_.pop_front();
        return v;
    }
    bool empty() const { return reals_.empty(); }

  private:
    std::deque<double> reals_;
};

} // namespace marvola::testing
