// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>

namespace marvola::test_support {

// A folder of the running test's own under the system's temporary folder,
// named for the process and the test so that parallel runs never share one;
// empty when made, removed with everything in it at the end.
class TestFolder {
  public:
    explicit TestFolder(std::string_view purpose)
        : path_(std::filesystem::temp_directory_path() /
                ("marvola-" + std::string(purpose) + "-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TestFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Points XDG_STATE_HOME, where the autosaves and the hang-up save go, at a
// folder while it lives; then gives back what was there.
class StateHome {
  public:
    explicit StateHome(const std::filesystem::path& folder) {
        if (const char* old = std::getenv("XDG_STATE_HOME"))
            saved_ = old;
        ::setenv("XDG_STATE_HOME", folder.c_str(), 1);
    }
    ~StateHome() {
        if (saved_)
            ::setenv("XDG_STATE_HOME", saved_->c_str(), 1);
        else
            ::unsetenv("XDG_STATE_HOME");
    }
    StateHome(const StateHome&) = delete;
    StateHome& operator=(const StateHome&) = delete;

  private:
    std::optional<std::string> saved_;
};

} // namespace marvola::test_support
