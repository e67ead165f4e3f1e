// SPDX-License-Identifier: GPL-3.0-or-later
// Every template, drawn by the one renderer: each control shown, inside its
// window, clear of the others, its text whole. With MARVOLA_SCREENSHOTS set to
// a folder, a picture of every window that no launcher opens is written there
// for a look by eye; the launched ones are pictured as the game fills them.
#include "LaunchedDialogs.h"
#include "QtTestSupport.h"
#include "resources/Templates.h"
#include "shell/qt/IconView.h"
#include "shell/qt/TemplateDialog.h"
#include "ui/DialogWindow.h"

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
#include <tuple>

namespace marvola::qt {
namespace {

using ui::ControlKind;

class PlainDialog : public ui::Dialog {
  public:
    using Dialog::Dialog;
};

// A template and the point size of the dialog font (0: the desktop's own).
using Case = std::tuple<const ui::DialogTemplate*, int>;

class TemplateLayout : public ::testing::TestWithParam<Case> {};

TEST_P(TemplateLayout, EveryControlShownWholeAndApart) {
    const auto [tpl, pointSize] = GetParam();
    QFont font = QApplication::font();
    if (pointSize > 0)
        font.setPointSize(pointSize);
    PlainDialog dialog{std::string(tpl->name)};
    ui::DialogWindow model(*tpl, dialog);
    model.open();
    TemplateDialog window(model, font, nullptr);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    for (const std::string& fault : testing::layoutFaults(window))
        ADD_FAILURE() << fault;
    // The window keeps the template's proportions at any font size.
    const QSize canvas = window.canvas()->size();
    const double units = double(tpl->width) / tpl->height;
    const double pixels = double(canvas.width()) / canvas.height();
    const double cell = window.units().charWidth() * 2 / window.units().charHeight();
    EXPECT_NEAR(pixels / units, cell, 0.05 * cell);

    if (pointSize == 0 && !testing::openedByALauncher(tpl->name))
        testing::saveScreenshot(window, window.objectName());
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name;
    for (char ch : std::get<0>(info.param)->name)
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    const int size = std::get<1>(info.param);
    return name + (size == 0 ? std::string() : "_" + std::to_string(size) + "pt");
}

INSTANTIATE_TEST_SUITE_P(AllTemplates, TemplateLayout,
                         ::testing::Combine(::testing::ValuesIn(resources::allTemplates().begin(),
                                                                resources::allTemplates().end()),
                                            ::testing::Values(0, 7, 16)),
                         caseName);

} // namespace
} // namespace marvola::qt
