// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qt/NameEntryDialog.h"

#include "persist/Cp1252.h"
#include "shell/qt/ClassicLook.h"
#include "shell/qt/Placement.h"
#include "shell/qt/QtText.h"
#include "ui/DialogServices.h"
#include "ui/ShownText.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>
#include <algorithm>

namespace marvola::qt {

namespace {

using namespace ui::service;

// Builds a text-entry dialog from a model's controls and leaves it to the model to decide when the
// dialog ends. The constructor turns the text, edit and button controls into widgets. A button
// click goes through press, Esc and the close box through reject; both pass the event to the model
// and then call endIfEnded, which finishes the Qt dialog only once the model has ended. The
// validator refuses an edit whose result the code page cannot represent.
class CodePageValidator : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        return persist::isCp1252Representable(input.toStdString()) ? Acceptable : Invalid;
    }
};

// The window manager writes the caption in bold, centred on the whole title
// bar, with the room of its three buttons on either side of it; a narrower
// window cuts the caption short.
int captionRoom(const QString& caption, const QFont& font) {
    QFont bold = font;
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // With a font height of 16 this adds 128 pixels, 64 on either side of the centred caption.
    return metrics.horizontalAdvance(caption) + 8 * metrics.height();
}

} // namespace

NameEntryDialog::NameEntryDialog(ui::DialogWindow& model, const QFont& font, QWidget* parent)
    : QDialog(parent), model_(model) {
    setObjectName(QStringLiteral("textInput"));
    setWindowTitle(toQt(ui::shownCaption(model.tpl())));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(font);
    placeWhenShown(*this);

    auto* layout = new QVBoxLayout(this);
    // The dialog stays at its size hint, so the field's minimum width below also sets how wide the
    // window can be.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* buttons = new QDialogButtonBox(this);
    QLabel* prompt = nullptr;
    for (const ui::ControlState& c : model.controls()) {
        switch (c.tpl->kind) {
        case ui::ControlKind::Text:
            prompt = new QLabel(toQtShown(ui::shownText(model, c)), this);
            prompt->setTextFormat(Qt::PlainText);
            layout->addWidget(prompt);
            break;
        case ui::ControlKind::Edit:
            edit_ = new QLineEdit(this);
            edit_->setValidator(new CodePageValidator(edit_));
            edit_->setMaxLength(c.tpl->capacity);
            edit_->setText(toQt(c.text));
            edit_->selectAll();
            // The layout puts its margins around the field, so they are taken off the caption's
            // room: 400 pixels with margins of 9 leave 382 for the field. The window title must
            // already be set here.
            edit_->setMinimumWidth(std::max(fontMetrics().averageCharWidth() * 30,
                                            captionRoom(windowTitle(), font) -
                                                layout->contentsMargins().left() -
                                                layout->contentsMargins().right()));
            layout->addWidget(edit_);
            break;
        case ui::ControlKind::Button: {
            const int id = c.tpl->id;
            // The role only tells the box how to arrange the button; accepted and rejected are not
            // connected, so press alone handles the click.
            QPushButton* button = buttons->addButton(toQt(ui::shownText(model, c)),
                                                     id == ui::kOk ? QDialogButtonBox::AcceptRole
                                                                   : QDialogButtonBox::RejectRole);
            button->setObjectName(QString::number(id));
            giveClassicSize(*button);
            // What Enter presses from the field: the box's default button, as
            // in every window of the program.
            button->setDefault(ui::hasStyle(*c.tpl, ui::Default));
            connect(button, &QPushButton::clicked, this, [this, id] { press(id); });
            break;
        }
        default:
            break;
        }
    }
    layout->addWidget(buttons);
    if (edit_ == nullptr)
        return;
    // A screen reader names the field by its prompt.
    if (prompt != nullptr)
        prompt->setBuddy(edit_);
    edit_->setFocus();
}

QString NameEntryDialog::text() const {
    return edit_ != nullptr ? edit_->text() : QString();
}

void NameEntryDialog::press(int id) {
    if (model_.ended())
        return;
    // The model gets the field's text before the click, so that it already holds the current entry
    // when it handles the button.
    if (edit_ != nullptr)
        model_.type(kEdit, fromQt(edit_->text()));
    model_.click(id);
    endIfEnded();
}

// QDialog::reject is not called: if the model stays open after close, so does the dialog.
void NameEntryDialog::reject() {
    if (!model_.ended())
        model_.close();
    endIfEnded();
}

void NameEntryDialog::endIfEnded() {
    // The model's end code becomes the dialog's result, whichever way it ended.
    if (model_.ended())
        done(model_.endCode());
}

} // namespace marvola::qt
