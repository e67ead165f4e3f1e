// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/web/Page.h"

namespace marvola::web {

// The browser's page, reached through the functions page.js sets on the
// module (Module.marvolaPage). Only the WebAssembly build has it.
class PageBridge final : public Page {
  public:
    void show(const std::string& json) override;
    std::string nextEvent() override;
    void picture(const std::string& key, const ui::Picture& picture) override;
    void offerDownload(const std::string& path) override;
    void keepFiles() override;
};

} // namespace marvola::web
