// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/script/DrawQueue.h"
#include "sim/Random.h"
#include "ui/BoxServices.h"
#include "ui/DialogWindow.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace marvola {
class Game;
}

namespace marvola::script {

// Thrown when standard input ends: the program ends at once, from whatever
// dialog it was waiting in.
struct InputEnded {};

// The headless front end: answers every dialog service from a command stream
// and writes each window the program waits in as one JSON line.
class ScriptServices final : public ui::BoxServices {
  public:
    ScriptServices(std::istream& in, std::ostream& out, Random& random);
    ~ScriptServices() override;
    ScriptServices(const ScriptServices&) = delete;
    ScriptServices& operator=(const ScriptServices&) = delete;

    int runModal(ui::Dialog& dialog) override;
    int fileChoice(ui::FileMode mode, std::string_view caption, std::string& path) override;
    void setMainWindowVisible(bool visible) override;
    void showPicture(const ui::PictureView& view) override;
    bool drawsPictures() const override { return false; }
    // Diagnostics go to standard error; standard output is the protocol's.
    void notice(std::string_view text) override;

    void writeLine(const std::string& json);
    // The game the state command reports on.
    void setGame(const Game* game) { game_ = game; }

  private:
    struct Frame {
        ui::DialogWindow* window;
        std::string name;
        bool isPicture;
        int focus = -1; // an index into the window's controls, by the keyboard rule
    };

    int run(ui::DialogWindow& window, std::string name, bool isPicture = false);
    int runService(ui::ServiceWindow& box) override { return runService(box, false); }
    int runService(ui::ServiceWindow& box, bool isPicture);
    void writeSnapshot();
    // Where the focus is once a command has run: where the dialog asked for it,
    // else where it was while that still takes the focus, else the next stop.
    static void settleFocus(Frame& frame);
    // False for a line that holds no command.
    bool handle(const std::string& line);
    bool click(Frame& frame, const std::string& arg, std::string& error);
    bool type(Frame& frame, const std::string& rest, std::string& error);
    bool clock(const std::string& arg, std::string& error);
    bool state(std::string& error);

    std::istream& in_;
    std::ostream& out_;
    Random& random_;
    const Clock& originalClock_;
    PinnedClock pinned_{0};
    DrawQueue draws_;
    std::vector<Frame> frames_;
    bool mainHidden_ = false;
    const Game* game_ = nullptr;
};

} // namespace marvola::script
