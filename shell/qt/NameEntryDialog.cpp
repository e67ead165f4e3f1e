#include "shell/qt/NameEntryDialog.h"

#include "persist/Cp1252.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

namespace marvola::qt {

namespace {

class CodePageValidator : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        return persist::isCp1252Representable(input.toStdString()) ? Acceptable : Invalid;
    }
};

} // namespace

NameEntryDialog::NameEntryDialog(const QString& caption, const QString& prompt, const QString& text,
                                 int maxChars, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("textInput"));
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(new QLabel(prompt, this));
    edit_ = new QLineEdit(this);
    edit_->setValidator(new CodePageValidator(edit_));
    edit_->setMaxLength(maxChars < 0 ? 0 : maxChars);
    edit_->setText(text.left(maxChars < 0 ? 0 : maxChars));
    edit_->selectAll();
    edit_->setMinimumWidth(fontMetrics().averageCharWidth() * 30);
    layout->addWidget(edit_);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QString NameEntryDialog::text() const {
    return edit_->text();
}

} // namespace marvola::qt
