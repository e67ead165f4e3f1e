// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qt/TemplateAccessible.h"

#include "shell/qt/QtText.h"
#include "ui/AccessibleLines.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QHash>
#include <algorithm>

namespace marvola::qt {

namespace a11y = ui::accessible;

namespace {

// Holds no links of its own: each query reads labelFor and labelledBy from the label, so what
// relate() last stored counts at once without a new interface.
class TemplateLabelAccessible final : public QAccessibleWidget {
  public:
    explicit TemplateLabelAccessible(TemplateLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    // A name set on the widget wins; without one, the label's current text is its name, so it
    // follows every setText().
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return label().text();
        return QAccessibleWidget::text(t);
    }

    // The relation in each pair is the part the other object plays: the widget in labelFor is
    // Labelled by this text, those in labelledBy are each a Label of it. match is a bit mask, so
    // one query may ask for both kinds, and a figure with a label and a unit then returns two
    // Label entries.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto all = QAccessibleWidget::relations(match);
        auto add = [&all](QWidget* other, QAccessible::Relation relation) {
            // The links are QPointers: null before the first relate() and again once the widget
            // they point to is destroyed.
            if (other == nullptr)
                return;
            if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(other))
                all.append({iface, relation});
        };
        if ((match & QAccessible::Labelled) != 0)
            add(label().labelFor, QAccessible::Labelled);
        if ((match & QAccessible::Label) != 0)
            for (const auto& by : label().labelledBy)
                add(by, QAccessible::Label);
        return all;
    }

  private:
    const TemplateLabel& label() const { return *static_cast<const TemplateLabel*>(widget()); }
};

// TemplateLabel has no meta-object of its own, so Qt asks for it as "QLabel", the name plain
// labels have too; the dynamic_cast tells them apart. A null answer leaves the object to the other
// factories.
QAccessibleInterface* templateLabelFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QLabel"))
        if (auto* label = dynamic_cast<TemplateLabel*>(object))
            return new TemplateLabelAccessible(label);
    return nullptr;
}

// The template windows open now, each with what it says.
QHash<const QObject*, const TemplateAccessibility*>& openWindows() {
    // The constructor of TemplateAccessibility adds its window and the destructor takes it out, so
    // no entry outlives the object it points to.
    static QHash<const QObject*, const TemplateAccessibility*> windows;
    return windows;
}

// Looks its window up at each query instead of keeping a pointer, since Qt may hold this interface
// longer than the TemplateAccessibility lives; without an entry, the widget's own description
// answers.
class TemplateWindowAccessible final : public QAccessibleWidget {
  public:
    explicit TemplateWindowAccessible(QWidget* window)
        : QAccessibleWidget(window, QAccessible::Dialog) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description)
            if (const TemplateAccessibility* a = openWindows().value(object()))
                return a->windowDescription();
        return QAccessibleWidget::text(t);
    }
};

// The class name does not matter here, only whether the window is registered; a window asked about
// before that gets Qt's ordinary interface.
QAccessibleInterface* templateWindowFactory(const QString&, QObject* object) {
    if (openWindows().contains(object))
        return new TemplateWindowAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

// A result, a refusal, the calculator's display: said once, as a
// notification shows up, and gone with the next one.
class Announcement final : public QWidget {
  public:
    // As a child of the window it goes with it at the latest, and it can take neither keys nor
    // clicks from the controls.
    Announcement(const QString& text, QWidget* window) : QWidget(window), text_(text) {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
    }
    const QString& text() const { return text_; }

  private:
    QString text_;
};

class AnnouncementAccessible final : public QAccessibleWidget {
  public:
    explicit AnnouncementAccessible(Announcement* a)
        : QAccessibleWidget(a, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return static_cast<const Announcement*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    // Standing right under the program, it is said alone, without the
    // window around it (which the reader would read again before it).
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(qApp);
    }
};

QAccessibleInterface* announcementFactory(const QString&, QObject* object) {
    if (auto* a = dynamic_cast<Announcement*>(object))
        return new AnnouncementAccessible(a);
    return nullptr;
}

void setName(QWidget& w, const QString& name) {
    if (w.accessibleName() != name)
        w.setAccessibleName(name);
}

void setDescription(QWidget& w, const QString& description) {
    if (w.accessibleDescription() != description)
        w.setAccessibleDescription(description);
}

} // namespace

TemplateLabel::TemplateLabel(QWidget* parent) : QLabel(parent) {
    [[maybe_unused]] static const bool labelsRelated =
        (QAccessible::installFactory(templateLabelFactory), true);
}

// widgets is kept by reference and may still be empty here, but once filled it must have the order
// of model.controls(), because one index serves both. Model, window and vector must all outlive
// this object.
TemplateAccessibility::TemplateAccessibility(const ui::DialogWindow& model, QWidget& window,
                                             const std::vector<QWidget*>& widgets)
    : model_(model), window_(window), widgets_(widgets) {
    [[maybe_unused]] static const bool installed =
        (QAccessible::installFactory(templateWindowFactory),
         QAccessible::installFactory(announcementFactory), true);
    // Registered before the query below, since the factory answers only for windows already in the
    // table.
    openWindows().insert(&window_, this);
    // Qt made the window's interface while it built the dialog under its
    // parent, before the window was one of ours: the next question makes it
    // anew, ours.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&window_);
    if (made != nullptr && dynamic_cast<TemplateWindowAccessible*>(made) == nullptr)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

TemplateAccessibility::~TemplateAccessibility() {
    openWindows().remove(&window_);
}

QString TemplateAccessibility::lastAnnouncement() const {
    return announcement_ != nullptr ? static_cast<Announcement*>(announcement_.data())->text()
                                    : QString();
}

QString TemplateAccessibility::descriptionOf(const QWidget* w) const {
    if (w == &window_) {
        // The main window says where the game stands; others what they show.
        const std::string summary = a11y::returnSummary(model_);
        return toQt(summary.empty() ? a11y::windowDescription(model_) : summary);
    }
    const auto it = std::find(widgets_.begin(), widgets_.end(), w);
    if (it == widgets_.end())
        return {};
    return toQt(a11y::controlDescription(model_, static_cast<int>(it - widgets_.begin())));
}

void TemplateAccessibility::update() {
    setName(window_, toQt(a11y::windowName(model_)));
    windowDescription_ = descriptionOf(&window_);
    for (std::size_t i = 0; i < widgets_.size(); ++i) {
        QWidget& w = *widgets_[i];
        // The widgets skipped here get no name or description; texts among them are reached
        // through relate() instead.
        if (!ui::accessible::lines::isFocusable(*model_.controls()[i].tpl))
            continue;
        setName(w, toQt(a11y::controlName(model_, static_cast<int>(i))));
        setDescription(w, descriptionOf(&w));
    }
    relate();
}

// Every text is the label of something: the figure it names, the control
// that reads it, or the window whose description says it.
void TemplateAccessibility::relate() {
    const std::vector<int> readBy = a11y::lines::readBy(model_);
    const auto count = static_cast<int>(widgets_.size());
    auto label = [&](int i) { return dynamic_cast<TemplateLabel*>(widgets_[std::size_t(i)]); };
    // This pass must be complete before the next one starts: that one hands texts still tied to
    // the window over to figures, and a later reset would undo the link.
    for (int i = 0; i < count; ++i)
        if (TemplateLabel* l = label(i)) {
            l->labelledBy.clear();
            const int reader = readBy[static_cast<std::size_t>(i)];
            l->labelFor = reader != a11y::kNone ? widgets_[std::size_t(reader)] : &window_;
        }
    for (int i = 0; i < count; ++i) {
        TemplateLabel* figure = label(i);
        // A figure is a text with an id that no control reads; the other texts keep what the first
        // pass gave them.
        if (figure == nullptr || readBy[static_cast<std::size_t>(i)] != a11y::kNone ||
            model_.controls()[std::size_t(i)].tpl->id == ui::kNoId)
            continue;
        // Its label, and the texts after it on its line: its unit.
        std::vector<int> parts;
        if (const int l = a11y::labelOf(model_, i); l != a11y::kNone)
            parts.push_back(l);
        const std::vector<int> line = a11y::lineOf(model_, i);
        for (auto it = std::find(line.begin(), line.end(), i); it != line.end(); ++it)
            if (*it != i && label(*it) != nullptr &&
                model_.controls()[std::size_t(*it)].tpl->id == ui::kNoId)
                parts.push_back(*it);
        for (const int p : parts)
            if (TemplateLabel* by = label(p); by != nullptr && by != figure) {
                figure->labelledBy.emplace_back(by);
                // The first figure to claim a text keeps it: a text already tied to a control or
                // another figure still joins labelledBy, but its labelFor stays.
                if (by->labelFor == &window_)
                    by->labelFor = figure;
            }
    }
}

// Needs takeTexts() before the event, as before_ is what the model is compared with; it is cleared
// here, so each comparison needs a fresh call.
void TemplateAccessibility::announceChanges(int pressed) {
    int index = a11y::kNone;
    for (std::size_t i = 0; i < model_.controls().size(); ++i)
        if (model_.controls()[i].tpl->id == pressed &&
            ui::isClickable(model_.controls()[i].tpl->kind))
            index = static_cast<int>(i);
    const QString text = toQt(a11y::announcement(model_, before_, index));
    before_.clear();
    // With nothing to say, the previous announcement stays, and lastAnnouncement() still returns
    // it.
    if (text.isEmpty())
        return;
    // A new object each time: the reader keeps no old words of it.
    delete announcement_;
    announcement_ = new Announcement(text, &window_);
    // A child created after its window is shown stays hidden until shown itself, and it is the
    // appearing that gets spoken.
    announcement_->show();
}

} // namespace marvola::qt
