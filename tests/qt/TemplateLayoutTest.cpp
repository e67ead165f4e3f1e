// Every template, drawn by the one renderer: each control shown, inside its
// window, clear of the others, its text whole. With MARVOLA_SCREENSHOTS set to
// a folder, a picture of every window is written there for a look by eye.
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

bool isContainer(ControlKind k) {
    return k == ControlKind::Group || k == ControlKind::Frame;
}

QString withoutMnemonic(QString text) {
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// Empty when the widget shows its whole text, else what is cut.
std::string cutText(QWidget& w) {
    const QFontMetrics fm(w.font());
    if (auto* label = qobject_cast<QLabel*>(&w)) {
        const QString text = label->text();
        if (fm.horizontalAdvance(text) <= label->width() && !text.contains(QLatin1Char('\n')) &&
            fm.height() <= label->height())
            return {};
        if (label->wordWrap() && label->heightForWidth(label->width()) <= label->height())
            return {};
        return "text \"" + text.toStdString() + "\" needs " +
               std::to_string(label->heightForWidth(label->width())) + " px of " +
               std::to_string(label->height());
    }
    if (auto* radio = qobject_cast<QRadioButton*>(&w)) {
        if (radio->sizeHint().width() <= radio->width())
            return {};
        return "radio \"" + radio->text().toStdString() + "\"";
    }
    if (auto* button = qobject_cast<QPushButton*>(&w)) {
        const int margin = 2 * (w.style()->pixelMetric(QStyle::PM_ButtonMargin) / 2 +
                                w.style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
        const QString text = withoutMnemonic(button->text());
        if (fm.horizontalAdvance(text) + margin <= button->width() &&
            fm.height() <= button->height())
            return {};
        return "button \"" + text.toStdString() + "\"";
    }
    if (auto* group = qobject_cast<QGroupBox*>(&w)) {
        if (fm.horizontalAdvance(group->title()) + 2 * fm.averageCharWidth() <= group->width())
            return {};
        return "group \"" + group->title().toStdString() + "\"";
    }
    if (auto* icon = dynamic_cast<IconView*>(&w)) {
        if (icon->iconName().isEmpty() || icon->hasDrawing())
            return {};
        return "icon \"" + icon->iconName().toStdString() + "\" has no drawing";
    }
    return {};
}

class TemplateLayout : public ::testing::TestWithParam<const ui::DialogTemplate*> {};

TEST_P(TemplateLayout, EveryControlShownWholeAndApart) {
    const ui::DialogTemplate& tpl = *GetParam();
    PlainDialog dialog{std::string(tpl.name)};
    ui::DialogWindow model(tpl, dialog);
    model.open();
    TemplateDialog window(model, QApplication::font(), nullptr);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const auto& controls = model.controls();
    const QRect inside = window.canvas()->rect();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ui::ControlTemplate& c = *controls[i].tpl;
        QWidget& w = *window.controlWidget(i);
        SCOPED_TRACE("control " + std::to_string(i) + " id " + std::to_string(c.id) + " \"" +
                     std::string(c.text) + "\"");
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(inside.contains(w.geometry())) << "outside the window";
        EXPECT_EQ(cutText(w), "");
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const QRect a = w.geometry();
            const QRect b = window.controlWidget(j)->geometry();
            const bool containers = isContainer(c.kind) || isContainer(controls[j].tpl->kind);
            const bool apart = !a.intersects(b);
            const bool nested = containers && (a.contains(b) || b.contains(a));
            EXPECT_TRUE(apart || nested)
                << "overlaps control " << j << " \"" << controls[j].tpl->text << "\"";
        }
    }

    if (const QByteArray dir = qgetenv("MARVOLA_SCREENSHOTS"); !dir.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(dir));
        window.grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') +
                           QString::fromUtf8(tpl.name.data(), tpl.name.size()) +
                           QStringLiteral(".png"));
    }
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
