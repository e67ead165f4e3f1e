// SPDX-License-Identifier: GPL-3.0-or-later
// One application object for the whole test program, on the offscreen platform,
// set up as the program sets up its own.
#include "shell/qt/QtMain.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The offscreen platform warns about window hints it cannot pass on; the
// warnings say nothing about the program.
QtMessageHandler standardHandler = nullptr;

void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QStringLiteral("propagateSizeHints")))
        return;
    if (standardHandler != nullptr)
        standardHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

class QtApp : public ::testing::Environment {
  public:
    void SetUp() override {
        // A child that a test starts on a display of its own says so.
        qputenv(
            "QT_QPA_PLATFORM",
            qEnvironmentVariable("MARVOLA_TEST_QPA", QStringLiteral("offscreen")).toLocal8Bit());
        // The settings of a test program are its own, never the player's.
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
        standardHandler = qInstallMessageHandler(quietOffscreen);
        app_ = std::make_unique<QApplication>(argc_, argv_);
        marvola::qt::setUpApplication(*app_);
    }
    void TearDown() override { app_.reset(); }

  private:
    int argc_ = 1;
    char name_[16] = "test_qt";
    char* argv_[2] = {name_, nullptr};
    QTemporaryDir config_;
    std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] ::testing::Environment* const kQtApp =
    ::testing::AddGlobalTestEnvironment(new QtApp);

} // namespace
