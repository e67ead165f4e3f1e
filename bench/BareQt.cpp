// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop baseline: a Qt Widgets program that opens one empty dialog of
// the game's main window size (60 average characters by 12 lines of the
// dialog font) and nothing else. With MARVOLA_BENCH_EXIT_AFTER_FIRST_FRAME set
// it ends right after the dialog's first paint, as the game's benchmark build
// does.
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QPainter>

#include <cstdio>
#include <cstdlib>

namespace {

class EmptyDialog final : public QDialog {
  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        if (std::getenv("MARVOLA_BENCH_EXIT_AFTER_FIRST_FRAME") != nullptr) {
            std::fflush(nullptr);
            std::_Exit(0);
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    EmptyDialog dialog;
    const QFontMetrics metrics(QApplication::font());
    dialog.setFixedSize(60 * metrics.averageCharWidth(), 12 * metrics.height());
    return dialog.exec();
}
