// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace marvola::ui {

// A press of the mouse (or a touch) as a front end sees it: when, in
// milliseconds of any steady clock, and where, in whatever units the front end
// measures the double-click distance in (pixels, or cells in the terminal).
struct PointerPress {
    int64_t ms = 0;
    int x = 0;
    int y = 0;
};

// Keeps a double click from reaching the window its first click opened: a
// double click on "Ende der Runde" must not press "Weiter" of the first report
// that opens beneath the pointer, nor a button the second click was never
// aimed at. The second press is swallowed when the top window changed since
// the last press that was delivered, it comes within the double-click interval
// of that press and within the double-click distance of its place; so is the
// release of a press the window never saw. Every other press goes through at
// once, however soon after a window opened; keys are not the guard's concern.
class DoubleClickGuard {
  public:
    DoubleClickGuard(int intervalMs, int distance) : intervalMs_(intervalMs), distance_(distance) {}

    // The window that takes the pointer's presses changed: one opened, closed
    // or came back. A press held across the change was never seen by the new
    // window, so its release is not delivered either.
    void windowChanged() {
        changedSinceLastPress_ = true;
        held_ = false;
    }
    // True when the press is to be delivered.
    bool press(PointerPress p);
    // True when the release is to be delivered: its press was.
    bool release();
    // The press held now was delivered and has not been released.
    bool held() const { return held_; }

  private:
    int intervalMs_;
    int distance_;
    bool hadPress_ = false;
    PointerPress last_;
    bool changedSinceLastPress_ = false;
    bool held_ = false;
};

} // namespace marvola::ui
