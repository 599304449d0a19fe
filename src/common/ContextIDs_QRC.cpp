#include "common/ContextIDs_QRC.h"

#include "platform/Ui.h"
#include "platform/ZipArchive.h"

#include <QFile>

namespace ContextIDs_QRC {

namespace {

void completeZipPath(QString& path)
{
    if (path.right(4).toUpper() != u".ZIP")
        path += QStringLiteral(".ZIP");
}

void showError(Ui& ui, const QString& text)
{
    ui.Message(text, Ui::Icon::Exclamation, QStringLiteral("Error"));
}

} // namespace

bool CreateEmptyZip(const QString& path, Ui& ui)
{
    QString error;
    if (!ZipArchive::writeEmpty(path, error)) {
        showError(ui, error);
        return false;
    }
    return true;
}

bool ZipUnzip(const QString& action, QString& source, QString& target, Ui& ui)
{
    if (source.isEmpty() || target.isEmpty())
        return false;
    const QString what = action.toUpper();
    QString error;
    if (what == u"ZIPFILE" || what == u"ZIPFOLDER") {
        completeZipPath(target);
        if (!CreateEmptyZip(target, ui))
            return false;
        const bool zipped = what == u"ZIPFILE" ? ZipArchive::addFile(target, source, error)
                                               : ZipArchive::addFolderItems(target, source, error);
        if (!zipped) {
            // An empty archive left behind would pass for the finished one.
            QFile::remove(target);
            showError(ui, error);
        }
        return zipped;
    }
    if (what == u"UNZIP") {
        completeZipPath(source);
        if (!ZipArchive::extractAll(source, target, error)) {
            showError(ui, error);
            return false;
        }
        return true;
    }
    return false;
}

} // namespace ContextIDs_QRC
