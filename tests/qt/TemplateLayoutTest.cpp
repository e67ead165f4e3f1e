// Every template, drawn by the one renderer: each control shown, inside its
// window, clear of the others, its text whole. With MARVOLA_SCREENSHOTS set to
// a folder, a picture of every window is written there for a look by eye.
#include "QtTestSupport.h"
#include "resources/Templates.h"
#include "shell/qt/IconView.h"
#include "shell/qt/TemplateDialog.h"
#include "shell/ui/DialogWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace marvola::qt {
namespace {

using ui::ControlKind;

class PlainDialog : public ui::Dialog {
  public:
    using Dialog::Dialog;
};

class TemplateLayout : public ::testing::TestWithParam<const ui::DialogTemplate*> {};

TEST_P(TemplateLayout, EveryControlShownWholeAndApart) {
    const ui::DialogTemplate& tpl = *GetParam();
    PlainDialog dialog{std::string(tpl.name)};
    ui::DialogWindow model(tpl, dialog);
    model.open();
    TemplateDialog window(model, QApplication::font(), nullptr);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    for (const std::string& fault : testing::layoutFaults(window))
        ADD_FAILURE() << fault;

    testing::saveScreenshot(window, window.objectName());
}

std::string templateName(const ::testing::TestParamInfo<const ui::DialogTemplate*>& info) {
    std::string name;
    for (char ch : info.param->name)
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(AllTemplates, TemplateLayout,
                         ::testing::ValuesIn(resources::allTemplates().begin(),
                                             resources::allTemplates().end()),
                         templateName);

} // namespace
} // namespace marvola::qt
