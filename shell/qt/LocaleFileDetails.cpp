// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qt/LocaleFileDetails.h"

#include <QDateTime>
#include <QFileSystemModel>
#include <QLocale>

namespace marvola::qt {

namespace {

// The columns of Qt's file model.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

} // namespace

QVariant LocaleFileDetails::data(const QModelIndex& index, int role) const {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    const int column = index.column();
    if (role != Qt::DisplayRole || files == nullptr ||
        (column != kSizeColumn && column != kDateColumn))
        return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    // Folders have no size shown, and an entry not yet read no date.
    const QVariant shown = files->data(source, role);
    if (shown.toString().isEmpty())
        return shown;
    const QLocale locale;
    if (column == kSizeColumn)
        return locale.formattedDataSize(files->size(source));
    return locale.toString(files->lastModified(source), QLocale::ShortFormat);
}

} // namespace marvola::qt
