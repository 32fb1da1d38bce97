/*
 * Puts a proxy over a QFileDialog's file model that rewrites the display text of the size, type
 * and date columns through the program's default QLocale. The file model itself formats these by
 * the system locale. UseJapaneseFileDetails forces Qt's own dialog, because a proxy model only
 * applies there, then fits the window size and the date column.
 */
#include "app/FileDialogs.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>

namespace vernoa {

namespace {

// The file list's columns.
constexpr int kSizeColumn = 1;
constexpr int kTypeColumn = 2;
constexpr int kDateColumn = 3;

// The file list's size, type and date in Japanese. The file model writes them by the system's
// locale, which is English on a machine set to C.UTF-8, and not by the program's.
class JapaneseFileDetails : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        // Other roles, and any source that is not a QFileSystemModel, pass through unchanged.
        if (role != Qt::DisplayRole || files == nullptr) {
            return QIdentityProxyModel::data(index, role);
        }
        const QModelIndex source = mapToSource(index);
        switch (index.column()) {
            case kSizeColumn:
                // Folders get an empty size; files get a size formatted by the default locale,
                // which ApplyJapaneseLook sets.
                return files->isDir(source) ? QString()
                                            : QLocale().formattedDataSize(files->size(source));
            case kTypeColumn:
                return TypeName(*files, source);
            case kDateColumn:
                return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
            default:
                return QIdentityProxyModel::data(index, role);
        }
    }

private:
    static QString TypeName(const QFileSystemModel& files, const QModelIndex& source) {
        if (files.isDir(source)) {
            return "フォルダ";
        }
        const QString suffix = files.fileInfo(source).suffix().toUpper();
        // "report.pdf" gives "PDF ファイル"; a name without a suffix gives "ファイル".
        return suffix.isEmpty() ? QString("ファイル") : suffix + " ファイル";
    }
};

constexpr QSize kFileDialogSize(760, 480);

}  // namespace

void UseJapaneseFileDetails(QFileDialog& dialog) {
    // Must be set before the proxy, since a proxy model has no effect on a native dialog.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new JapaneseFileDetails(&dialog));
    dialog.resize(kFileDialogSize);
    // The first tree view child is the detail list; if none is found, the column is left as it is.
    if (auto* details = dialog.findChild<QTreeView*>()) {
        details->header()->setSectionResizeMode(kDateColumn, QHeaderView::ResizeToContents);
    }
}

}  // namespace vernoa
