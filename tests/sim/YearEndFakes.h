// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sim/GameState.h"
#include "sim/Random.h"
#include "sim/Reports.h"

namespace marvola::testing {

class FixedClock final : public Clock {
  public:
    explicit FixedClock(int32_t hundredths) : hundredths_(hundredths) {}
    int32_t hundredthsSinceMidnight() const override { return hundredths_; }

  private:
    int32_t hundredths_;
};

// Answers draws from queues: first a queue kept for the draw's range, then the
// general queue; when both are empty the generator answers. Records every
// range asked for and, when watching a generator, its state before each draw.
class QueuedDraws final : public DrawOverride {
  public:
    std::deque<uint16_t> queue;
    std::map<uint16_t, std::deque<uint16_t>> forRange;
    std::vector<uint16_t> ranges;
    std::vector<uint32_t> statesSeen;
    const Random* watched = nullptr;

    std::optional<uint16_t> below(uint16_t range) override {
        ranges.push_back(range);
        if (watched != nullptr)
            statesSeen.push_back(watched->state());
        if (auto it = forRange.find(range); it != forRange.end() && !it->second.empty())
            return pop(it->second);
        if (!queue.empty())
            return pop(queue);
        return std::nullopt;
    }
    std::optional<double> real() override { return std::nullopt; }

  private:
    static uint16_t pop(std::deque<uint16_t>& q) {
        const uint16_t v = q.front();
        q.pop_front();
        return v;
    }
};

// Records every presenter call by name, keeps the last report of each kind and,
// when watching a state, a copy of it at the moment each report is shown.
class RecordingPresenter final : public YearEndPresenter {
  public:
    std::vector<std::string> calls;
    std::vector<EventReport> events;
    std::vector<HarvestReport> harvests;
    std::vector<MarriageReport> marriages;
    std::vector<CampaignReport> campaigns;
    std::vector<PromotionReport> promotions;
    std::vector<ChronicleReport> chronicles;
    std::map<std::string, GameState> stateAtShow;
    const GameState* watched = nullptr;

    void setMainWindowVisible(bool visible) override { record(visible ? "show" : "hide"); }
    void showEvent(const EventReport& r) override {
        events.push_back(r);
        record("event");
    }
    void showHarvest(const HarvestReport& r) override {
        harvests.push_back(r);
        record("harvest");
    }
    void showMarriage(const MarriageReport& r) override {
        marriages.push_back(r);
        record("marriage");
    }
    void showCampaign(const CampaignReport& r) override {
        campaigns.push_back(r);
        record("campaign");
    }
    void showPromotion(const PromotionReport& r) override {
        promotions.push_back(r);
        record("promotion");
    }
    void showChronicle(const ChronicleReport& r) override {
        chronicles.push_back(r);
        record("chronicle");
    }
    void refreshMainWindow() override { record("refresh"); }

  private:
    void record(std::string name) {
        if (watched != nullptr)
            stateAtShow.insert_or_assign(name, *watched);
        calls.push_back(std::move(name));
    }
};

// A game state, a generator on a clock that stands still, queued draws and a
// recording presenter, wired together.
struct YearEndRig {
    FixedClock clock{4512345};
    Random random{clock};
    QueuedDraws draws;
    RecordingPresenter presenter;
    GameState state;

    YearEndRig() {
        random.setOverride(&draws);
        draws.watched = &random;
        presenter.watched = &state;
    }

    // The generator's state right after seeding from this clock.
    uint32_t clockSeed() const {
        Random fresh(clock);
        fresh.seedFromClock();
        return fresh.state();
    }
};

} // namespace marvola::testing
