// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qt/QtServices.h"

#include "persist/Autosave.h"
#include "persist/FileNames.h"
#include "resources/OpenDialog.h"
#include "shell/qt/ClassicLook.h"
#include "shell/qt/LocaleFileDetails.h"
#include "shell/qt/NameEntryDialog.h"
#include "shell/qt/NoticeNote.h"
#include "shell/qt/PictureWindow.h"
#include "shell/qt/Placement.h"
#include "shell/qt/QtText.h"
#include "shell/qt/TemplateDialog.h"
#include "shell/qt/WindowActivation.h"
#include "ui/DialogWindow.h"
#include "ui/ServiceWindows.h"
#include "ui/ShownText.h"
#include "ui/Translate.h"
#include "ui/Utf8.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTreeView>
#include <QUrl>
#include <utility>
#include <vector>

namespace marvola::qt {

namespace {

using namespace ui::service;

// A question or error box as a message box: its caption, text and buttons are
// the box's controls, the preselected button its default one, and the end
// code is the one the model gives the button pressed.
int runMessageBox(ui::ServiceWindow& box, QMessageBox::Icon icon, const QString& name,
                  const QFont& font, QWidget* owner) {
    ui::DialogWindow model(box.tpl(), box);
    model.open();
    QMessageBox message(icon, toQt(ui::shownCaption(model.tpl())), QString(), QMessageBox::NoButton,
                        owner);
    message.setObjectName(name);
    message.setFont(font);
    message.setTextFormat(Qt::PlainText);
    placeWhenShown(message);
    std::vector<std::pair<QAbstractButton*, int>> buttons;
    for (const ui::ControlState& c : model.controls()) {
        if (c.tpl->kind == ui::ControlKind::Text) {
            message.setText(toQtShown(ui::shownText(model, c)));
            continue;
        }
        if (c.tpl->kind != ui::ControlKind::Button)
            continue;
        const int id = c.tpl->id;
        QPushButton* button =
            message.addButton(toQt(ui::shownText(model, c)),
                              id == ui::kOk ? QMessageBox::AcceptRole : QMessageBox::RejectRole);
        button->setObjectName(QString::number(id));
        giveClassicSize(*button);
        if (ui::hasStyle(*c.tpl, ui::Default))
            message.setDefaultButton(button);
        // Esc closes the box as its close box does, with "Abbrechen"'s code.
        if (id == ui::kCancel)
            message.setEscapeButton(button);
        buttons.emplace_back(button, id);
    }
    message.exec();
    for (const auto& [button, id] : buttons)
        if (message.clickedButton() == button)
            model.click(id);
    if (!model.ended())
        model.close();
    return model.endCode();
}

// Tells the window below that the one above it has gone, when it is a
// template window, so that its focus goes back, and makes it the active
// window again, so that keys and the screen reader find it.
class ChildWindow {
  public:
    explicit ChildWindow(QWidget* owner) : owner_(owner) {}
    ~ChildWindow() {
        if (owner_ == nullptr)
            return;
        if (auto* dialog = qobject_cast<TemplateDialog*>(owner_))
            dialog->childClosed();
        activateAgain(*owner_);
    }
    ChildWindow(const ChildWindow&) = delete;
    ChildWindow& operator=(const ChildWindow&) = delete;

  private:
    QPointer<QWidget> owner_;
};

// Qt's file dialog, which takes its popups (the completer's list of names,
// the file type's list) with it when it goes: a key that reaches the name
// field past the open list, as the accessibility bridge hands keys on, would
// close the dialog under it.
class FileDialog final : public QFileDialog {
  public:
    using QFileDialog::QFileDialog;
    void done(int result) override {
        closePopups();
        QFileDialog::done(result);
    }
};

// Where the player chose last, as long as it is still there; the program's
// folder before the first choice.
QString startFolder() {
    const QString last = QSettings().value(QLatin1String(kLastFolderKey)).toString();
    if (!last.isEmpty() && QDir(last).exists())
        return last;
    return QDir::currentPath();
}

// The games saved by themselves are one click away, beside the usual places.
void offerAutosaves(QFileDialog& dialog) {
    const std::filesystem::path folder = persist::autosaveFolder();
    if (folder.empty())
        return;
    const QUrl autosaves = QUrl::fromLocalFile(QString::fromStdString(folder.string()));
    QList<QUrl> places = dialog.sidebarUrls();
    if (!places.contains(autosaves))
        places.append(autosaves);
    dialog.setSidebarUrls(places);
}

// Qt's own column widths cut the file type and the date to a few letters
// each; the name takes what room is left.
void showDetailsWhole(QFileDialog& dialog) {
    const QFontMetrics metrics(dialog.font());
    dialog.resize(dialog.sizeHint().expandedTo(
        QSize(metrics.averageCharWidth() * 110, metrics.height() * 30)));
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (list == nullptr)
        return;
    QHeaderView* header = list->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

QString tooLongText(int capacity) {
    return toQt(ui::tr(N_("Der Dateiname ist zu lang: erlaubt sind höchstens %1 Zeichen.")))
        .arg(capacity);
}

} // namespace

QtServices::QtServices(QFont font) : font_(std::move(font)) {}

QWidget* QtServices::owner() const {
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it)
        if ((*it)->isVisible())
            return *it;
    return stack_.empty() ? nullptr : stack_.back();
}

int QtServices::runModal(ui::Dialog& dialog) {
    return resources::runFromTemplate(*this, dialog, [this](ui::DialogWindow& model) {
        ChildWindow child(owner());
        TemplateDialog window(model, font_, owner());
        stack_.push_back(&window);
        if (stack_.size() == 1 && window.parentWidget() == nullptr)
            window.setWindowIcon(QApplication::windowIcon());
        do
            window.exec();
        while (!model.ended() && window.takeWasHidden());
        stack_.pop_back();
    });
}

int QtServices::question(std::string_view text, std::string_view caption) {
    ui::QuestionBox box(text, caption);
    ChildWindow child(owner());
    return runMessageBox(box, QMessageBox::Critical, QStringLiteral("question"), font_, owner()) ==
                   ui::kOk
               ? ui::kOk
               : ui::kCancel;
}

void QtServices::error(std::string_view text, std::string_view caption) {
    ui::ErrorBox box(text, caption);
    ChildWindow child(owner());
    runMessageBox(box, QMessageBox::Warning, QStringLiteral("error"), font_, owner());
}

int QtServices::textInput(std::string_view caption, std::string_view prompt, std::string& buffer,
                          int maxChars) {
    ui::TextInputBox box(caption, prompt, buffer, maxChars);
    ChildWindow child(owner());
    ui::DialogWindow model(box.tpl(), box);
    model.open();
    NameEntryDialog entry(model, font_, owner());
    entry.exec();
    if (model.endCode() != ui::kOk)
        return ui::kCancel;
    buffer = box.result();
    return ui::kOk;
}

int QtServices::fileChoice(ui::FileMode mode, std::string_view caption, std::string& path) {
    ui::FileChoiceBox box(mode, caption, path);
    ChildWindow child(owner());
    ui::DialogWindow model(box.tpl(), box);
    model.open();
    const int capacity = box.control(kEdit)->capacity;
    QString folder = startFolder();
    // The file the game came from or went to last is proposed in its own folder.
    QString proposed = toQt(model.text(kEdit, capacity));
    if (mode == ui::FileMode::Save && proposed.contains(QLatin1Char('/'))) {
        const QFileInfo last(proposed);
        folder = last.absolutePath();
        proposed = last.fileName();
    }
    for (;;) {
        FileDialog dialog(owner(), toQt(ui::shownCaption(model.tpl())), folder);
        dialog.setObjectName(QStringLiteral("fileChoice"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setProxyModel(new LocaleFileDetails(&dialog));
        showDetailsWhole(dialog);
        placeWhenShown(dialog);
        offerAutosaves(dialog);
        dialog.setNameFilters(
            {toQt(ui::tr(N_("Spielstände (*.sav)"))), toQt(ui::tr(N_("Alle Dateien (*)")))});
        dialog.setDefaultSuffix(QStringLiteral("sav"));
        if (mode == ui::FileMode::Save) {
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setFileMode(QFileDialog::AnyFile);
            if (!proposed.contains(QLatin1Char('*')))
                dialog.selectFile(proposed);
        } else {
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            dialog.setFileMode(QFileDialog::ExistingFile);
        }
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            model.click(ui::kCancel);
            return ui::kCancel;
        }
        // The folder of the file chosen, which a typed path may put elsewhere.
        folder = QFileInfo(dialog.selectedFiles().front()).absolutePath();
        QSettings().setValue(QLatin1String(kLastFolderKey), folder);
        const std::string chosen = persist::withSavExtension(
            fromQt(QDir::toNativeSeparators(dialog.selectedFiles().front())));
        // A path cut short would name another file; the player chooses again.
        if (ui::utf8Length(chosen) > static_cast<std::size_t>(capacity)) {
            error(fromQt(tooLongText(capacity)), model.tpl().caption);
            continue;
        }
        model.type(kEdit, chosen);
        model.click(ui::kOk);
        path = box.result();
        return ui::kOk;
    }
}

void QtServices::setMainWindowVisible(bool visible) {
    if (stack_.empty())
        return;
    stack_.front()->setHiddenForAWhile(!visible);
    // Back after the year end, it is where the keys go, whatever the window
    // manager thinks of a window that comes back unasked.
    if (visible)
        activateAgain(*stack_.front());
}

void QtServices::showPicture(const ui::PictureView& view) {
    ChildWindow child(owner());
    PictureWindow window(view, owner());
    window.exec();
}

void QtServices::beep() {
    QApplication::beep();
}

void QtServices::notice(std::string_view text) {
    delete notice_;
    QWidget* window = owner();
    notice_ = new NoticeNote(toQtShown(text),
                             window != nullptr && window->isVisible() ? window : nullptr);
}

} // namespace marvola::qt
