// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qt/IconStore.h"

#include "shell/platform/DataPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <string>

namespace marvola::qt {

QString iconFile(std::string_view name) {
    if (name.empty())
        return {};
    const std::string relative = "icons/" + std::string(name) + ".svg";
    const QString found = QString::fromStdString(findDataFile(relative));
    if (QFileInfo(found).isFile())
        return found;
    // An installation moved away from the prefix it was built for still finds its
    // data beside its own program.
    const QString beside = QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../share/marvola/") + QString::fromStdString(relative);
    if (QFileInfo(beside).isFile())
        return QDir::cleanPath(beside);
    return {};
}

QIcon applicationIcon() {
    const QString file = iconFile("marvola");
    return file.isEmpty() ? QIcon() : QIcon(file);
}

} // namespace marvola::qt
