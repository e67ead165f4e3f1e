// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/web/Page.h"
#include "shell/web/Snapshot.h"
#include "shell/web/WebWindow.h"
#include "ui/BoxServices.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace marvola {
class Game;
}

namespace marvola::web {

// The dialog services in a web page. Every open window is one frame of a
// stack, the main window at the bottom; while the top one waits, the page is
// shown the whole stack and the services wait for the page's next event.
class WebServices final : public ui::BoxServices {
  public:
    // Saved games go into savesFolder, a folder the page keeps in the
    // browser's storage.
    WebServices(Page& page, std::filesystem::path savesFolder);

    int runModal(ui::Dialog& dialog) override;
    int fileChoice(ui::FileMode mode, std::string_view caption, std::string& path) override;
    void error(std::string_view text, std::string_view caption) override;
    void setMainWindowVisible(bool visible) override;
    void showPicture(const ui::PictureView& view) override;
    void notice(std::string_view text) override;

    // The game whose unsaved state the page's leave question asks about, and
    // whose chronicle the CHRONIK window offers.
    void setGame(const Game* game) { game_ = game; }
    // The saved games a file choice for loading offers, newest first: the
    // player's saves, then the autosaves.
    std::vector<std::string> storedGames() const;
    static std::string detailsOf(const std::string& path);

  private:
    struct Frame {
        WebWindow window;
        int serial = 0;
        bool service = false;
        const ui::PictureView* picture = nullptr;
        std::string pictureKey;
        std::vector<std::string> files;
        std::vector<std::string> fileDetails;
    };
    struct FileIdentity {
        unsigned long long inode = 0;
        long long modified = 0; // nanoseconds
        bool operator==(const FileIdentity&) const = default;
    };
    static std::optional<FileIdentity> identityOf(const std::filesystem::path& path);
    // A file the player chose to save to, offered for download once written.
    struct PendingSave {
        std::filesystem::path path;
        // The file as it was before: saving replaces it by a new file, so its
        // identity changes even where the clock has not moved on.
        std::optional<FileIdentity> before;
    };

    int run(ui::DialogWindow& window, bool service, const ui::PictureView* picture = nullptr,
            std::vector<std::string> files = {}, std::vector<std::string> fileDetails = {});
    int runService(ui::ServiceWindow& box) override { return runService(box, {}, {}); }
    int runService(ui::ServiceWindow& box, std::vector<std::string> files,
                   std::vector<std::string> fileDetails);
    void publish();
    void offerWrittenSave();
    void offerChronicle();
    std::string savePathFor(const std::string& chosen) const;

    Page& page_;
    std::filesystem::path saves_;
    std::vector<Frame*> stack_;
    int opened_ = 0; // windows opened so far, the last one's serial
    bool mainHidden_ = false;
    const Game* game_ = nullptr;
    std::string notice_;
    int noticeNumber_ = 0;
    // The last thing an event gave the page to say.
    Saying said_;
    std::optional<PendingSave> pendingSave_;
    std::vector<std::string> picturesSent_;
};

} // namespace marvola::web
