// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qt/IconStore.h"

#include "shell/platform/DataPaths.h"

#include <QFileInfo>
#include <string>

namespace marvola::qt {

QString iconFile(std::string_view name) {
    if (name.empty())
        return {};
    const std::string relative = "icons/" + std::string(name) + ".svg";
    // The data lookup already looks beside the program, wherever it was moved.
    const QString found = QString::fromStdString(findDataFile(relative));
    return QFileInfo(found).isFile() ? found : QString();
}

QIcon applicationIcon() {
    const QString file = iconFile("marvola");
    return file.isEmpty() ? QIcon() : QIcon(file);
}

} // namespace marvola::qt
