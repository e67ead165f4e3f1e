#include "shell/qt/NameEntryDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

namespace marvola::qt {

bool inWindows1252(char32_t c) {
    // The printable part of Latin-1, and the extra letters and signs the code
    // page puts where Latin-1 has control codes.
    static constexpr char32_t kExtras[] = {0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x017D, 0x2018,
                                           0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC,
                                           0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};
    if ((c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF))
        return true;
    for (char32_t e : kExtras)
        if (c == e)
            return true;
    return false;
}

namespace {

class CodePageValidator : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        for (char32_t c : input.toUcs4())
            if (!inWindows1252(c))
                return Invalid;
        return Acceptable;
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
