/*
 * Returns the local path only when the drop holds exactly one URL, a local file whose suffix is
 * L46 in any case; any other drop yields an empty string.
 */
#include "shell/HDataFileDrop.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

QString HDataFileDrop::FileOf(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) {
        return {};
    }
    const QUrl url = data->urls().constFirst();
    if (!url.isLocalFile()) {
        return {};
    }
    const QString path = url.toLocalFile();
    return QFileInfo(path).suffix().compare(QStringLiteral("L46"), Qt::CaseInsensitive) == 0
               ? path
               : QString();
}
