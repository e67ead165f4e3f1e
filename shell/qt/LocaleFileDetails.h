// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QIdentityProxyModel>

namespace marvola::qt {

// The file dialog's list as the program's locale writes sizes and dates:
// Qt's file model writes them as the system's locale does, which is English
// under LANG=C while every other word of the dialog is German.
class LocaleFileDetails final : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override;
};

} // namespace marvola::qt
