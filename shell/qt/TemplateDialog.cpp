#include "shell/qt/TemplateDialog.h"

#include "shell/qt/IconView.h"
#include "shell/qt/QtText.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

namespace marvola::qt {

using ui::ControlKind;

namespace {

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
    const ui::DialogTemplate& tpl = model.tpl();
    setObjectName(toQt(tpl.name));
    setWindowTitle(toQt(tpl.caption));
    setWindowFlags(flagsFor(tpl, parent == nullptr));
    setFont(font);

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
}

QWidget* TemplateDialog::canvas() const {
    return canvas_;
}

QWidget* TemplateDialog::makeControl(const ui::ControlState& control, QWidget* canvas) {
    const ui::ControlTemplate& c = *control.tpl;
    QWidget* w = nullptr;
    switch (c.kind) {
    case ControlKind::Button: {
        auto* button = new QPushButton(canvas);
        button->setDefault(ui::hasStyle(c, ui::Default));
        connect(button, &QPushButton::clicked, this, [this, id = c.id] { clicked(id); });
        w = button;
        break;
    }
    case ControlKind::Radio: {
        auto* radio = new QRadioButton(canvas);
        // The model decides which button of a group is marked.
        radio->setAutoExclusive(false);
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
        auto* label = new QLabel(canvas);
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
    return w;
}

void TemplateDialog::buildMenuBar() {
    menuBar_ = new QMenuBar(this);
    // The right-hand popups sit in a bar of their own in the corner.
    QMenuBar* corner = nullptr;
    for (const auto& popup : model_.menu()->popups) {
        QMenuBar* bar = menuBar_;
        if (popup.rightAligned) {
            if (corner == nullptr) {
                corner = new QMenuBar(menuBar_);
                menuBar_->setCornerWidget(corner, Qt::TopRightCorner);
            }
            bar = corner;
        }
        QMenu* menu = bar->addMenu(toQt(popup.text));
        for (const auto& item : popup.items) {
            if (item.id == 0) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(toQt(item.text));
            action->setObjectName(QString::number(item.id));
            connect(action, &QAction::triggered, this, [this, id = item.id] { clicked(id); });
        }
    }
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

void TemplateDialog::sync() {
    auto& controls = model_.controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ui::ControlState& state = controls[i];
        QWidget* w = widgets_[i];
        const QString text = toQt(state.text);
        w->setEnabled(state.enabled);
        switch (state.tpl->kind) {
        case ControlKind::Button:
            static_cast<QPushButton*>(w)->setText(text);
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
            static_cast<QLabel*>(w)->setText(toQtShown(state.text));
            break;
        case ControlKind::Group:
            static_cast<QGroupBox*>(w)->setTitle(text);
            break;
        case ControlKind::Frame:
            break;
        case ControlKind::Icon:
            static_cast<IconView*>(w)->setIconName(text);
            break;
        }
    }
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
    model_.click(id);
    afterEvent();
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

void TemplateDialog::afterEvent() {
    if (model_.ended()) {
        done(model_.endCode());
        return;
    }
    sync();
}

void TemplateDialog::closeEvent(QCloseEvent* event) {
    // The model decides whether the window may go (the main window may ask
    // first); done() then hides it.
    event->ignore();
    closeRequested();
}

void TemplateDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Escape closes a dialog as its close box does; a main window stays.
        if (model_.menu() == nullptr)
            closeRequested();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace marvola::qt
