// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtTestSupport.h"
#include "resources/MainWindowIds.h"
#include "resources/Templates.h"
#include "shell/qt/QtMain.h"
#include "shell/qt/TemplateDialog.h"
#include "ui/DialogWindow.h"
#include "ui/Translate.h"

#include <QApplication>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace marvola::qt {
namespace {

// Builds template windows over a dialog that adds no behaviour of its own and checks them after
// the game's language changes. One test switches under an existing window and syncs it, the other
// switches first and builds each window afterwards. The language is global state, so a guard
// object sets it and puts German back at the end of its scope.
class PlainDialog : public ui::Dialog {
  public:
    using Dialog::Dialog;
};

struct InLanguage {
    explicit InLanguage(ui::Language l) {
        ui::setLanguage(l);
        followGameLanguage();
    }
    // Goes back to German, not to the language found before, so these guards do not nest. It also
    // runs when a failed ASSERT returns early, which keeps later tests in German.
    ~InLanguage() {
        ui::setLanguage(ui::Language::German);
        followGameLanguage();
    }
};

QString toQ(const std::string& s) {
    return QString::fromStdString(s);
}

// A switch of language reaches an open window at its next sync: its
// buttons, its caption and its menu, and Qt's own locale.
TEST(LanguageSwitch, AnOpenWindowFollowsAtOnce) {
    const auto* tpl = resources::findTemplate(ids::main_window::kName);
    PlainDialog dialog{std::string(tpl->name)};
    ui::DialogWindow model(*tpl, dialog);
    model.open();
    TemplateDialog window(model, QApplication::font(), nullptr);
    auto* trade = window.findChild<QPushButton*>(QStringLiteral("401"));
    ASSERT_NE(trade, nullptr);
    // Pins the German text first, so that the later checks prove a change.
    EXPECT_EQ(trade->text(), QStringLiteral("Handel"));
    InLanguage english(ui::Language::English);
    window.sync();
    EXPECT_EQ(trade->text(), toQ(ui::tr("Handel")));
    // If tr handed its key back untranslated, the comparison above would still hold; this one
    // would not.
    EXPECT_NE(trade->text(), QStringLiteral("Handel"));
    EXPECT_EQ(window.windowTitle(), toQ(ui::tr(tpl->caption)));
    bool menuShown = false;
    for (const QMenu* menu : window.findChildren<QMenu*>())
        menuShown = menuShown || menu->title() == toQ(ui::tr("&Spiel"));
    EXPECT_TRUE(menuShown);
    EXPECT_EQ(QLocale().language(), QLocale::English);
}

// Every template laid out in English on the desktop: nothing clipped, nothing
// on top of another.
TEST(LanguageSwitch, EveryTemplateFitsInEnglish) {
    // Set before the loop, so each window is built in English from the start.
    InLanguage english(ui::Language::English);
    for (const auto* tpl : resources::allTemplates()) {
        SCOPED_TRACE(std::string(tpl->name));
        PlainDialog dialog{std::string(tpl->name)};
        ui::DialogWindow model(*tpl, dialog);
        model.open();
        TemplateDialog window(model, QApplication::font(), nullptr);
        window.show();
        // The window has to be shown first, because layoutFaults reports invisible controls as
        // faults.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        for (const std::string& fault : testing::layoutFaults(window))
            ADD_FAILURE() << fault;
    }
}

} // namespace
} // namespace marvola::qt
