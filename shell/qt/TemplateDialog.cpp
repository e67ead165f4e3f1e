// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qt/TemplateDialog.h"

#include "shell/qt/ChartView.h"
#include "shell/qt/IconView.h"
#include "shell/qt/Placement.h"
#include "shell/qt/QtText.h"
#include "ui/Chart.h"
#include "ui/KeyboardRule.h"
#include "ui/Mnemonic.h"
#include "ui/ShownText.h"
#include "ui/Translate.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcutEvent>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QVBoxLayout>
#include <QWindow>
#include <utility>

namespace marvola::qt {

using ui::ControlKind;
namespace keyboard = ui::keyboard;

namespace {

// A push button that never becomes Qt's default or auto-default button, so
// that only the keyboard rule decides what Enter presses; it still wears the
// default button's frame while it is the one Enter would press.
class TemplateButton final : public QPushButton {
  public:
    explicit TemplateButton(QWidget* parent) : QPushButton(parent) {
        setAutoDefault(false);
        setDefault(false);
    }
    void setLooksDefault(bool on) {
        if (on == looksDefault_)
            return;
        looksDefault_ = on;
        update();
    }

  protected:
    void initStyleOption(QStyleOptionButton* option) const override {
        QPushButton::initStyleOption(option);
        if (looksDefault_)
            option->features |= QStyleOptionButton::DefaultButton;
    }

  private:
    bool looksDefault_ = false;
};

// A radio button whose group the model keeps exclusive, not Qt.
class TemplateRadio final : public QRadioButton {
  public:
    explicit TemplateRadio(QWidget* parent) : QRadioButton(parent) { setAutoExclusive(false); }
};

// Qt reads a radio button that is not auto-exclusive as a check box; screen
// readers are to hear a radio button, its text and its mark.
class TemplateRadioAccessible final : public QAccessibleWidget {
  public:
    explicit TemplateRadioAccessible(QWidget* radio)
        : QAccessibleWidget(radio, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return toQt(ui::parseMnemonic(fromQt(radio().text())).text);
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = radio().isChecked();
        s.pressed = radio().isDown();
        return s;
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            if (widget()->isEnabled())
                radio().click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

  private:
    QRadioButton& radio() const { return *static_cast<QRadioButton*>(widget()); }
};

QAccessibleInterface* templateRadioFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QRadioButton"))
        if (auto* radio = dynamic_cast<TemplateRadio*>(object))
            return new TemplateRadioAccessible(radio);
    return nullptr;
}

// The letter of an Alt+letter stroke, folded as the rule wants it.
std::string mnemonicLetter(const QKeyEvent& event) {
    QString letter = event.text();
    if (letter.isEmpty() && event.key() > 0 && event.key() < 0x100)
        letter = QChar(event.key());
    if (letter.isEmpty() || !letter.front().isPrint())
        return {};
    return ui::foldLetter(ui::firstChar(fromQt(letter.toLower())));
}

std::string mnemonicLetter(const QKeySequence& sequence) {
    if (sequence.isEmpty())
        return {};
    const int key = sequence[0].key();
    if (key <= 0 || key >= 0x100)
        return {};
    return ui::foldLetter(fromQt(QString(QChar(key)).toLower()));
}

// The application's style, but a menu bar that puts what follows a separator
// at its right end, as QMenuBar does where the style asks for it.
class SeparatingMenuBarStyle final : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_DrawMenuBarSeparator)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QStyle* separatingMenuBarStyle() {
    static QPointer<QStyle> style;
    if (style == nullptr) {
        style = new SeparatingMenuBarStyle(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(qApp);
    }
    return style;
}

// The bar is as high as it was while its right-hand menus sat in a bar of
// their own in its corner, which made it taller: the window stays as it was.
void keepCornerBarHeight(QMenuBar& bar, const ui::MenuTemplate& menu) {
    QMenuBar probe;
    probe.setFont(bar.font());
    probe.setStyle(bar.style());
    QMenuBar* corner = nullptr;
    for (const auto& popup : menu.popups) {
        if (!popup.rightAligned) {
            probe.addMenu(toQt(popup.text));
            continue;
        }
        if (corner == nullptr) {
            corner = new QMenuBar(&probe);
            probe.setCornerWidget(corner, Qt::TopRightCorner);
        }
        corner->addMenu(toQt(popup.text));
    }
    bar.setMinimumHeight(probe.sizeHint().height());
}

Qt::Alignment textAlignment(const ui::ControlTemplate& c) {
    if (ui::hasStyle(c, ui::Right))
        return Qt::AlignRight | Qt::AlignTop;
    if (ui::hasStyle(c, ui::Center))
        return Qt::AlignHCenter | Qt::AlignTop;
    return Qt::AlignLeft | Qt::AlignTop;
}

Qt::WindowFlags flagsFor(const ui::DialogTemplate& tpl, bool topLevel) {
    Qt::WindowFlags flags = topLevel ? Qt::Window : Qt::Dialog;
    if (!tpl.titleBar)
        return flags | Qt::FramelessWindowHint;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowCloseButtonHint;
    if (topLevel)
        flags |= Qt::WindowMinimizeButtonHint;
    return flags;
}

} // namespace

TemplateDialog::TemplateDialog(ui::DialogWindow& model, const QFont& font, QWidget* parent)
    : QDialog(parent), model_(model), units_(font) {
    // Once, and after the widgets' own factory, so that it is asked first.
    [[maybe_unused]] static const bool radiosRead =
        (QAccessible::installFactory(templateRadioFactory), true);
    const ui::DialogTemplate& tpl = model.tpl();
    setObjectName(toQt(tpl.name));
    setWindowTitle(toQt(ui::shownCaption(tpl)));
    shownLanguage_ = ui::languageSerial();
    setWindowFlags(flagsFor(tpl, parent == nullptr));
    setFont(font);
    // Not Qt's centring on the parent: it takes a frame off a position that
    // then places the client area, and the dialog opens a title bar too high.
    placeWhenShown(*this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    canvas_ = new QFrame(this);
    canvas_->setObjectName(QStringLiteral("canvas"));
    // A window without a title bar still needs an edge to stand out.
    if (!tpl.titleBar) {
        canvas_->setFrameStyle(QFrame::Panel | QFrame::Raised);
        canvas_->setLineWidth(2);
    }
    canvas_->setFixedSize(units_.size(tpl.width, tpl.height));
    layout->addWidget(canvas_);
    if (model.menu() != nullptr)
        buildMenuBar();

    widgets_.reserve(model.controls().size());
    for (const auto& control : model.controls())
        widgets_.push_back(makeControl(control, canvas_));
    // Frames lie under the controls they surround.
    for (std::size_t i = 0; i < widgets_.size(); ++i) {
        const ControlKind kind = model.controls()[i].tpl->kind;
        if (kind == ControlKind::Group || kind == ControlKind::Frame)
            widgets_[i]->lower();
    }
    sync();
    // A dialog that chose its focus while setting up keeps it.
    const auto request = model.takeFocusRequest();
    if (!request || !focusControl(*request, Qt::OtherFocusReason))
        focusControl(keyboard::initialFocus(model), Qt::OtherFocusReason);
    showEnterTarget();
}

QWidget* TemplateDialog::canvas() const {
    return canvas_;
}

QWidget* TemplateDialog::makeControl(const ui::ControlState& control, QWidget* canvas) {
    const ui::ControlTemplate& c = *control.tpl;
    QWidget* w = nullptr;
    switch (c.kind) {
    case ControlKind::Button: {
        auto* button = new TemplateButton(canvas);
        connect(button, &QPushButton::clicked, this, [this, id = c.id] { clicked(id); });
        w = button;
        break;
    }
    case ControlKind::Radio: {
        auto* radio = new TemplateRadio(canvas);
        connect(radio, &QRadioButton::clicked, this, [this, id = c.id] { clicked(id); });
        w = radio;
        break;
    }
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(canvas);
        edit->setMaxLength(c.capacity);
        const std::size_t index = widgets_.size();
        connect(edit, &QLineEdit::textEdited, this,
                [this, index](const QString& text) { edited(index, text); });
        w = edit;
        break;
    }
    case ControlKind::Text: {
        auto* label = new TemplateLabel(canvas);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(textAlignment(c));
        w = label;
        break;
    }
    case ControlKind::Group:
        w = new QGroupBox(canvas);
        break;
    case ControlKind::Frame: {
        if (ui::hasStyle(c, ui::Chart)) {
            w = new ChartView(canvas);
            break;
        }
        auto* frame = new QFrame(canvas);
        frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
        w = frame;
        break;
    }
    case ControlKind::Icon:
        w = new IconView(canvas);
        break;
    }
    if (c.id != ui::kNoId)
        w->setObjectName(QString::number(c.id));
    w->setGeometry(units_.rect(c.rect));
    w->installEventFilter(this);
    return w;
}

void TemplateDialog::buildMenuBar() {
    // One bar, so that the arrow keys go from menu to menu and a screen reader
    // finds them all; the popups after its separator stand at the right end.
    menuBar_ = new QMenuBar(this);
    menuBar_->setStyle(separatingMenuBarStyle());
    bool parted = false;
    for (const auto& popup : model_.menu()->popups) {
        if (popup.rightAligned && !std::exchange(parted, true))
            menuBar_->addSeparator();
        QMenu* menu = menuBar_->addMenu(toQt(ui::shownMenuText(*model_.menu(), popup.text)));
        menu->setProperty("marvolaText", toQt(popup.text));
        for (const auto& item : popup.items) {
            if (item.id == 0) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(toQt(ui::shownMenuText(*model_.menu(), item.text)));
            action->setProperty("marvolaText", toQt(item.text));
            action->setObjectName(QString::number(item.id));
            connect(action, &QAction::triggered, this, [this, id = item.id] { clicked(id); });
        }
    }
    keepCornerBarHeight(*menuBar_, *model_.menu());
    // The bar and a line under it, which parts it from the dialog as the old
    // menu bars were parted.
    auto* top = new QWidget(this);
    auto* column = new QVBoxLayout(top);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    menuBar_->setParent(top);
    column->addWidget(menuBar_);
    auto* line = new QFrame(top);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    column->addWidget(line);
    layout()->setMenuBar(top);
}

int TemplateDialog::focusedControl() const {
    QWidget* focus = focusWidget();
    for (std::size_t i = 0; focus != nullptr && i < widgets_.size(); ++i)
        if (widgets_[i] == focus)
            return static_cast<int>(i);
    return keyboard::kNone;
}

void TemplateDialog::followLanguage() {
    if (shownLanguage_ == ui::languageSerial())
        return;
    shownLanguage_ = ui::languageSerial();
    setWindowTitle(toQt(ui::shownCaption(model_.tpl())));
    if (model_.menu() == nullptr)
        return;
    // Each menu and item keeps its German text, the one the catalogs know.
    const auto retitle = [this](QObject* o) {
        const QVariant german = o->property("marvolaText");
        if (!german.isValid())
            return;
        const QString shown = toQt(ui::shownMenuText(*model_.menu(), fromQt(german.toString())));
        if (auto* menu = qobject_cast<QMenu*>(o))
            menu->setTitle(shown);
        else if (auto* action = qobject_cast<QAction*>(o))
            action->setText(shown);
    };
    for (QMenu* menu : findChildren<QMenu*>()) {
        retitle(menu);
        for (QAction* action : menu->actions())
            retitle(action);
    }
}

void TemplateDialog::sync() {
    followLanguage();
    // Qt moves the focus off a widget it disables along its own chain; the
    // rule moves it once every widget shows the model.
    syncing_ = true;
    auto& controls = model_.controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ui::ControlState& state = controls[i];
        QWidget* w = widgets_[i];
        const QString text = toQt(ui::shownText(model_, state));
        w->setEnabled(state.enabled);
        switch (state.tpl->kind) {
        case ControlKind::Button:
            static_cast<QPushButton*>(w)->setText(text);
            // A button without a label is left out, as in every front end.
            if (w->isHidden() != text.isEmpty())
                w->setHidden(text.isEmpty());
            break;
        case ControlKind::Radio: {
            auto* radio = static_cast<QRadioButton*>(w);
            radio->setText(text);
            radio->setChecked(state.checked);
            break;
        }
        case ControlKind::Edit: {
            auto* edit = static_cast<QLineEdit*>(w);
            // Only a changed text is put back, so that the cursor stays put.
            if (edit->text() != text)
                edit->setText(text);
            break;
        }
        case ControlKind::Text:
            static_cast<QLabel*>(w)->setText(toQtShown(ui::shownText(model_, state)));
            break;
        case ControlKind::Group:
            static_cast<QGroupBox*>(w)->setTitle(text);
            break;
        case ControlKind::Frame:
            if (auto* chart = qobject_cast<ChartView*>(w)) {
                const ui::ChartSource* source = ui::chartSourceOf(model_.dialog());
                chart->setChart(text, source != nullptr ? source->chartPoints(state.tpl->id)
                                                        : std::vector<ui::ChartPoint>{});
            }
            break;
        case ControlKind::Icon:
            static_cast<IconView*>(w)->setIconName(text);
            break;
        }
    }
    syncing_ = false;
    keepFocusOnAStop();
    showEnterTarget();
    accessibility_.update();
}

void TemplateDialog::keepFocusOnAStop() {
    const int focus = focusedControl();
    if (focus == keyboard::kNone ||
        keyboard::takesFocus(model_.controls()[static_cast<std::size_t>(focus)]))
        return;
    if (!focusControl(keyboard::nextStop(model_, focus, 1), Qt::OtherFocusReason))
        widgets_[static_cast<std::size_t>(focus)]->clearFocus();
}

bool TemplateDialog::focusControl(int index, Qt::FocusReason reason) {
    if (index < 0 || static_cast<std::size_t>(index) >= widgets_.size() ||
        !keyboard::takesFocus(model_.controls()[static_cast<std::size_t>(index)]))
        return false;
    widgets_[static_cast<std::size_t>(index)]->setFocus(reason);
    return true;
}

void TemplateDialog::showEnterTarget() {
    const int target = keyboard::enterTarget(model_, focusedControl());
    for (std::size_t i = 0; i < widgets_.size(); ++i)
        if (model_.controls()[i].tpl->kind == ControlKind::Button)
            static_cast<TemplateButton*>(widgets_[i])
                ->setLooksDefault(static_cast<int>(i) == target);
}

void TemplateDialog::setHiddenForAWhile(bool hidden) {
    if (hidden && isVisible())
        wasHidden_ = true;
    setVisible(!hidden);
}

bool TemplateDialog::takeWasHidden() {
    return std::exchange(wasHidden_, false);
}

void TemplateDialog::clicked(int id) {
    if (model_.ended())
        return;
    const int before = std::exchange(focusBeforeClick_, keyboard::kNone);
    const int focus = before != keyboard::kNone ? before : focusedControl();
    childClosed_ = false;
    accessibility_.takeTexts();
    model_.click(id);
    const bool cameBack = std::exchange(childClosed_, false);
    afterEvent(cameBack ? focus : keyboard::kNone);
    // A window that comes back is read anew; what changed in it meanwhile is
    // no news of this click.
    if (!model_.ended() && !cameBack)
        accessibility_.announceChanges(id);
}

void TemplateDialog::edited(std::size_t index, const QString& text) {
    if (model_.ended())
        return;
    model_.type(model_.controls()[index].tpl->id, fromQt(text));
    afterEvent();
}

void TemplateDialog::closeRequested() {
    if (!model_.ended())
        model_.close();
    afterEvent();
}

void TemplateDialog::afterEvent(int restoreFocus) {
    if (model_.ended()) {
        done(model_.endCode());
        return;
    }
    sync();
    // What the dialog asks for wins over where the focus was.
    if (const auto request = model_.takeFocusRequest())
        focusControl(*request, Qt::OtherFocusReason);
    else if (restoreFocus != keyboard::kNone)
        focusControl(restoreFocus, Qt::ActiveWindowFocusReason);
}

void TemplateDialog::press(int index) {
    if (index == keyboard::kNone)
        return;
    // A pressed control takes the focus, as a click gives it.
    focusControl(index, Qt::OtherFocusReason);
    clicked(model_.controls()[static_cast<std::size_t>(index)].tpl->id);
}

void TemplateDialog::closeEvent(QCloseEvent* event) {
    // The model decides whether the window may go (the main window may ask
    // first); done() then hides it.
    event->ignore();
    closeRequested();
}

void TemplateDialog::showEvent(QShowEvent* event) {
    // The window system gets a title with no text as Qt's program name; a
    // blank one leaves the title bar empty, as the template has it.
    if (windowTitle().isEmpty() && windowHandle() != nullptr)
        windowHandle()->setTitle(QStringLiteral(" "));
    QDialog::showEvent(event);
}

void TemplateDialog::reject() {
    closeRequested();
}

bool TemplateDialog::handleKey(const QKeyEvent& event) {
    focusBeforeClick_ = keyboard::kNone;
    const int focus = focusedControl();
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    const bool ctrlOrAlt = (mods & (Qt::ControlModifier | Qt::AltModifier)) != 0;
    const bool inEdit =
        focus != keyboard::kNone &&
        model_.controls()[static_cast<std::size_t>(focus)].tpl->kind == ControlKind::Edit;
    switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        if (ctrlOrAlt)
            return false;
        const bool back = event.key() == Qt::Key_Backtab || (mods & Qt::ShiftModifier) != 0;
        focusControl(keyboard::nextStop(model_, focus, back ? -1 : 1),
                     back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        press(keyboard::enterTarget(model_, focus));
        return true;
    case Qt::Key_Escape:
        if (keyboard::escapeCloses(model_))
            closeRequested();
        return true;
    case Qt::Key_Space: {
        const int target = keyboard::spaceTarget(model_, focus);
        if (target == keyboard::kNone)
            return false;
        // Held down, a button is pressed once, not at the key's repeat rate.
        if (!event.isAutoRepeat())
            press(target);
        return true;
    }
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right: {
        // With a modifier an arrow key selects in an edit field and does
        // nothing elsewhere.
        if (mods != Qt::NoModifier)
            return !inEdit;
        const keyboard::Arrow arrow = event.key() == Qt::Key_Up     ? keyboard::Arrow::Up
                                      : event.key() == Qt::Key_Down ? keyboard::Arrow::Down
                                      : event.key() == Qt::Key_Left ? keyboard::Arrow::Left
                                                                    : keyboard::Arrow::Right;
        const int target = keyboard::arrowTarget(model_, focus, arrow);
        if (target == keyboard::kNone)
            return !inEdit;
        focusControl(target, Qt::OtherFocusReason);
        if (keyboard::arrowPresses(model_, target))
            press(target);
        return true;
    }
    default:
        break;
    }
    // Alt+letter presses a "&"-marked button; unmarked ones have no accelerator,
    // and the letter is not typed either. Ctrl+Alt is AltGr on some systems.
    if ((mods & Qt::AltModifier) != 0 && (mods & Qt::ControlModifier) == 0) {
        const std::string letter = mnemonicLetter(event);
        if (letter.empty())
            return false;
        press(keyboard::mnemonicTarget(model_, letter));
        return true;
    }
    return false;
}

void TemplateDialog::keyPressEvent(QKeyEvent* event) {
    if (handleKey(*event)) {
        event->accept();
        return;
    }
    // Not QDialog's: its Enter and Esc would act behind the model's back.
    QWidget::keyPressEvent(event);
}

bool TemplateDialog::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (focusBeforeClick_ == keyboard::kNone)
            focusBeforeClick_ = focusedControl();
        break;
    case QEvent::KeyPress:
        if (handleKey(*static_cast<QKeyEvent*>(event)))
            return true;
        break;
    case QEvent::Shortcut:
        // A "&" in a button's text makes Qt grab Alt+letter for it; the press
        // goes through the rule all the same, at once and to the right button.
        press(keyboard::mnemonicTarget(model_,
                                       mnemonicLetter(static_cast<QShortcutEvent*>(event)->key())));
        return true;
    case QEvent::FocusIn:
        // Qt gives a clicked control the focus before the click arrives.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
            focusBeforeClick_ = lastFocused_;
        lastFocused_ = focusedControl();
        showEnterTarget();
        break;
    case QEvent::FocusOut:
        showEnterTarget();
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

bool TemplateDialog::focusNextPrevChild(bool next) {
    // Qt asks when it moves the focus by itself, e.g. off a widget it
    // disables; sync() puts it on the rule's stop afterwards.
    if (syncing_)
        return true;
    return focusControl(keyboard::nextStop(model_, focusedControl(), next ? 1 : -1),
                        next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

} // namespace marvola::qt
