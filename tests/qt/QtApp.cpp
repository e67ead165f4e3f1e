// One application object for the whole test program, on the offscreen platform,
// with the look the program itself uses.
#include "shell/qt/ClassicLook.h"
#include "shell/qt/IconStore.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {

class QtApp : public ::testing::Environment {
  public:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<QApplication>(argc_, argv_);
        QApplication::setQuitOnLastWindowClosed(false);
        QApplication::setWindowIcon(marvola::qt::applicationIcon());
        marvola::qt::applyClassicLook(*app_);
    }
    void TearDown() override { app_.reset(); }

  private:
    int argc_ = 1;
    char name_[16] = "test_qt";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] ::testing::Environment* const kQtApp =
    ::testing::AddGlobalTestEnvironment(new QtApp);

} // namespace
