#include "shell/qt/QtServices.h"

#include "persist/FileNames.h"
#include "resources/Templates.h"
#include "shell/qt/NameEntryDialog.h"
#include "shell/qt/PictureWindow.h"
#include "shell/qt/QtText.h"
#include "shell/qt/TemplateDialog.h"
#include "ui/DialogWindow.h"
#include "ui/Utf8.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace marvola::qt {

QtServices::QtServices(QFont font) : font_(std::move(font)) {}

QWidget* QtServices::owner() const {
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it)
        if ((*it)->isVisible())
            return *it;
    return stack_.empty() ? nullptr : stack_.back();
}

int QtServices::runModal(ui::Dialog& dialog) {
    const ui::DialogTemplate* tpl = resources::findTemplate(dialog.templateName());
    if (tpl == nullptr) {
        error("Der Dialog \"" + dialog.templateName() + "\" fehlt.", "Marvola");
        return ui::kClosedByWindow;
    }
    ui::DialogWindow model(*tpl, dialog);
    model.open();
    if (model.ended())
        return model.endCode();

    TemplateDialog window(model, font_, owner());
    stack_.push_back(&window);
    if (stack_.size() == 1 && window.parentWidget() == nullptr)
        window.setWindowIcon(QApplication::windowIcon());
    do
        window.exec();
    while (!model.ended() && window.takeWasHidden());
    stack_.pop_back();
    return model.endCode();
}

int QtServices::question(std::string_view text, std::string_view caption) {
    QMessageBox box(QMessageBox::Critical, toQt(caption), toQtShown(text), QMessageBox::NoButton,
                    owner());
    box.setObjectName(QStringLiteral("question"));
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == ok ? ui::kOk : ui::kCancel;
}

void QtServices::error(std::string_view text, std::string_view caption) {
    QMessageBox box(QMessageBox::Warning, toQt(caption), toQtShown(text), QMessageBox::NoButton,
                    owner());
    box.setObjectName(QStringLiteral("error"));
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

int QtServices::textInput(std::string_view caption, std::string_view prompt, std::string& buffer,
                          int maxChars) {
    NameEntryDialog entry(toQt(caption), toQt(prompt), toQt(buffer), maxChars, owner());
    if (entry.exec() != QDialog::Accepted)
        return ui::kCancel;
    buffer = ui::utf8Prefix(fromQt(entry.text()), static_cast<std::size_t>(std::max(maxChars, 0)));
    return ui::kOk;
}

int QtServices::fileChoice(ui::FileMode mode, std::string_view caption, std::string& path) {
    QFileDialog dialog(owner(), toQt(caption), QDir::currentPath());
    dialog.setObjectName(QStringLiteral("fileChoice"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters(
        {QStringLiteral("Spielstände (*.sav)"), QStringLiteral("Alle Dateien (*)")});
    dialog.setDefaultSuffix(QStringLiteral("sav"));
    if (mode == ui::FileMode::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // A proposed name is a file name here, never a path into another folder.
        QString proposed = toQt(path);
        proposed.replace(QLatin1Char('/'), QLatin1Char('_'));
        if (!proposed.contains(QLatin1Char('*')))
            dialog.selectFile(proposed);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return ui::kCancel;
    path =
        persist::withSavExtension(fromQt(QDir::toNativeSeparators(dialog.selectedFiles().front())));
    return ui::kOk;
}

void QtServices::setMainWindowVisible(bool visible) {
    if (stack_.empty())
        return;
    stack_.front()->setHiddenForAWhile(!visible);
}

void QtServices::showPicture(const ui::PictureView& view) {
    PictureWindow window(view, owner());
    window.exec();
}

void QtServices::beep() {
    QApplication::beep();
}

} // namespace marvola::qt
