#include "platform/ZipArchive.h"

#include "platform/LibZipHandles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <zip.h>

#include <algorithm>
#include <memory>

namespace ZipArchive {

namespace {

constexpr zip_int64_t kToEnd = -1;

using LibZip::Archive;
using LibZip::Entry;

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString codeText(int code)
{
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&e));
    zip_error_fini(&e);
    return text;
}

QString archiveText(zip_t* archive)
{
    return QString::fromUtf8(zip_error_strerror(zip_get_error(archive)));
}

Archive openArchive(const QString& path, int flags, QString& error)
{
#ifdef _WIN32
    // The narrow zip_open takes the ANSI code page there; names outside it need the wide source.
    zip_error_t e;
    zip_error_init(&e);
    zip_source_t* source =
        zip_source_win32w_create(reinterpret_cast<const wchar_t*>(path.utf16()), 0, kToEnd, &e);
    zip_t* archive = source ? zip_open_from_source(source, flags, &e) : nullptr;
    if (!archive) {
        if (source)
            zip_source_free(source);
        error = QStringLiteral("The archive %1 cannot be opened: %2")
                    .arg(native(path), QString::fromUtf8(zip_error_strerror(&e)));
    }
    zip_error_fini(&e);
    return Archive(archive);
#else
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), flags, &code);
    if (!archive)
        error = QStringLiteral("The archive %1 cannot be opened: %2").arg(native(path), codeText(code));
    return Archive(archive);
#endif
}

zip_source_t* fileSource(zip_t* archive, const QString& path)
{
#ifdef _WIN32
    return zip_source_win32w(archive, reinterpret_cast<const wchar_t*>(path.utf16()), 0, kToEnd);
#else
    return zip_source_file(archive, QFile::encodeName(path).constData(), 0, kToEnd);
#endif
}

// Writes the archive's changes out; the handle is gone either way once it succeeded.
bool closeArchive(Archive& archive, const QString& zipPath, QString& error)
{
    if (zip_close(archive.get()) != 0) {
        error = QStringLiteral("The archive %1 cannot be written: %2").arg(native(zipPath), archiveText(archive.get()));
        return false;
    }
    (void)archive.release();  // zip_close freed it
    return true;
}

struct Item {
    QString entryName;  // "sub/file.txt", or "sub/" for a folder
    QString filePath;   // empty for a folder
};

// libzip reads the files only when the archive is closed, so a failure shows there too.
bool writeItems(const QString& zipPath, const QList<Item>& items, QString& error)
{
    Archive archive = openArchive(zipPath, ZIP_CREATE, error);
    if (!archive)
        return false;
    if (items.isEmpty())
        return true;
    for (const Item& item : items) {
        const QByteArray name = item.entryName.toUtf8();
        if (item.filePath.isEmpty()) {
            if (zip_dir_add(archive.get(), name.constData(), ZIP_FL_ENC_UTF_8) < 0) {
                error = QStringLiteral("The folder %1 cannot be added to %2: %3")
                            .arg(item.entryName, native(zipPath), archiveText(archive.get()));
                return false;
            }
            continue;
        }
        zip_source_t* source = fileSource(archive.get(), item.filePath);
        if (!source || zip_file_add(archive.get(), name.constData(), source,
                                    ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            if (source)
                zip_source_free(source);
            error = QStringLiteral("The file %1 cannot be added to %2: %3")
                        .arg(native(item.filePath), native(zipPath), archiveText(archive.get()));
            return false;
        }
    }
    return closeArchive(archive, zipPath, error);
}

QString normalised(const QString& entryName)
{
    QString n = entryName;
    n.replace(u'\\', u'/');
    return n;
}

bool isInside(const QString& canonicalPath, const QString& canonicalFolder)
{
    return canonicalPath == canonicalFolder
        || canonicalPath.startsWith(canonicalFolder.endsWith(u'/') ? canonicalFolder : canonicalFolder + u'/');
}

// A folder already on disk on the way to the entry's place (a link to elsewhere, say) must
// not lead out of the target folder either.
bool landsInside(const QString& canonicalFolder, const QString& entryName)
{
    QString path = QDir(canonicalFolder).filePath(entryName);
    while (path.endsWith(u'/'))
        path.chop(1);
    QFileInfo existing(QFileInfo(path).absolutePath());
    while (!existing.exists() && !existing.isSymLink() && existing.absoluteFilePath() != canonicalFolder) {
        const QString parent = existing.absolutePath();
        if (parent == existing.absoluteFilePath())
            break;
        existing = QFileInfo(parent);
    }
    const QString canonical = existing.canonicalFilePath();
    return !canonical.isEmpty() && isInside(canonical, canonicalFolder);
}

bool extractEntry(zip_t* archive, zip_uint64_t index, const QString& path, QString& error)
{
    Entry entry(zip_fopen_index(archive, index, 0));
    if (!entry) {
        error = archiveText(archive);
        return false;
    }
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        error = out.errorString();
        return false;
    }
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    for (;;) {
        const zip_int64_t n = zip_fread(entry.get(), buffer.data(), zip_uint64_t(buffer.size()));
        if (n < 0) {
            // A damaged entry (its checksum included) shows here, after its last byte.
            error = QString::fromUtf8(zip_error_strerror(zip_file_get_error(entry.get())));
            return false;
        }
        if (n == 0)
            break;
        if (out.write(buffer.constData(), n) != n) {
            error = out.errorString();
            return false;
        }
    }
    return true;
}

} // namespace

QByteArray emptyArchive()
{
    QByteArray bytes(22, '\0');
    bytes[0] = 'P';
    bytes[1] = 'K';
    bytes[2] = 5;
    bytes[3] = 6;
    return bytes;
}

bool writeEmpty(const QString& zipPath, QString& error)
{
    QFile file(zipPath);
    const QByteArray bytes = emptyArchive();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()
        || !file.flush()) {
        error = file.errorString();
        return false;
    }
    return true;
}

bool createWithFile(const QString& zipPath, const QString& filePath, QString& error)
{
    if (!writeEmpty(zipPath, error))
        return false;
    if (addFile(zipPath, filePath, error))
        return true;
    // An empty archive left behind would pass for the finished one.
    QFile::remove(zipPath);
    return false;
}

bool addFile(const QString& zipPath, const QString& filePath, QString& error)
{
    const QFileInfo info(filePath);
    if (!info.isFile()) {
        error = QStringLiteral("The file %1 doesn't exist.").arg(native(filePath));
        return false;
    }
    return writeItems(zipPath, {{info.fileName(), info.absoluteFilePath()}}, error);
}

bool addFolderItems(const QString& zipPath, const QString& folder, QString& error)
{
    const QDir dir(folder);
    if (!dir.exists()) {
        error = QStringLiteral("The folder %1 doesn't exist.").arg(native(folder));
        return false;
    }
    const QString self = QFileInfo(zipPath).absoluteFilePath();
    QList<Item> items;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.absoluteFilePath() == self)
            continue;
        const QString relative = dir.relativeFilePath(info.absoluteFilePath());
        if (info.isDir())
            items.append({relative + u'/', QString()});
        else
            items.append({relative, info.absoluteFilePath()});
    }
    std::sort(items.begin(), items.end(),
              [](const Item& a, const Item& b) { return a.entryName < b.entryName; });
    return writeItems(zipPath, items, error);
}

bool updateEntries(const QString& zipPath, const QList<QPair<QString, QByteArray>>& entries,
                   const QStringList& removed, QString& error)
{
    Archive archive = openArchive(zipPath, 0, error);
    if (!archive)
        return false;
    for (const QString& name : removed) {
        const zip_int64_t index = zip_name_locate(archive.get(), name.toUtf8().constData(), 0);
        if (index >= 0 && zip_delete(archive.get(), zip_uint64_t(index)) != 0) {
            error = QStringLiteral("%1 cannot be taken out of %2: %3").arg(name, native(zipPath), archiveText(archive.get()));
            return false;
        }
    }
    for (const auto& [name, data] : entries) {
        // The data stays alive in `entries` until the archive is closed below.
        zip_source_t* source = zip_source_buffer(archive.get(), data.constData(), zip_uint64_t(data.size()), 0);
        if (!source || zip_file_add(archive.get(), name.toUtf8().constData(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            if (source)
                zip_source_free(source);
            error = QStringLiteral("%1 cannot be written into %2: %3").arg(name, native(zipPath), archiveText(archive.get()));
            return false;
        }
    }
    return closeArchive(archive, zipPath, error);
}

bool entryNames(const QString& zipPath, QStringList& names, QString& error)
{
    names.clear();
    Archive archive = openArchive(zipPath, ZIP_RDONLY, error);
    if (!archive)
        return false;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive.get(), zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (!name) {
            error = archiveText(archive.get());
            return false;
        }
        names << QString::fromUtf8(name);
    }
    return true;
}

bool isSafeEntryName(const QString& name)
{
    const QString n = normalised(name);
    if (n.isEmpty() || n.startsWith(u'/') || n.contains(u':') || n.contains(QChar(0)))
        return false;
    bool named = false;
    for (const QString& part : n.split(u'/')) {
        if (part == u"..")
            return false;
        if (!part.isEmpty() && part != u".")
            named = true;
    }
    return named;
}

bool extractAll(const QString& zipPath, const QString& folder, QString& error)
{
    const QFileInfo folderInfo(folder);
    if (!folderInfo.isDir()) {
        error = QStringLiteral("The folder %1 doesn't exist.").arg(native(folder));
        return false;
    }
    const QString canonicalFolder = folderInfo.canonicalFilePath();

    QStringList names;
    if (!entryNames(zipPath, names, error))
        return false;
    for (const QString& name : std::as_const(names)) {
        if (!isSafeEntryName(name) || !landsInside(canonicalFolder, normalised(name))) {
            error = QStringLiteral("The archive %1 holds the entry \"%2\", which would be written outside "
                                   "the folder %3. Nothing was extracted.")
                        .arg(native(zipPath), name, native(folder));
            return false;
        }
    }

    Archive archive = openArchive(zipPath, ZIP_RDONLY, error);
    if (!archive)
        return false;
    QTemporaryDir staging(QDir(canonicalFolder).filePath(QStringLiteral(".unzip-XXXXXX")));
    if (!staging.isValid()) {
        error = QStringLiteral("Nothing can be extracted into the folder %1: %2")
                    .arg(native(folder), staging.errorString());
        return false;
    }
    const QDir stage(staging.path());
    QStringList files;
    QStringList folders;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString name = normalised(names[i]);
        if (name.endsWith(u'/')) {
            folders << name;
            if (!stage.mkpath(name)) {
                error = QStringLiteral("The folder %1 of the archive %2 cannot be made.").arg(name, native(zipPath));
                return false;
            }
            continue;
        }
        const QString staged = stage.filePath(name);
        QString why = QStringLiteral("its folder cannot be made");
        if (!stage.mkpath(QFileInfo(staged).absolutePath())
            || !extractEntry(archive.get(), zip_uint64_t(i), staged, why)) {
            error = QStringLiteral("The entry \"%1\" of the archive %2 cannot be extracted: %3. Nothing was "
                                   "extracted.")
                        .arg(names[i], native(zipPath), why);
            return false;
        }
        if (!files.contains(name))
            files << name;
    }

    // Everything is read; now put it in its place, replacing files of the same name.
    const QDir target(canonicalFolder);
    for (const QString& name : std::as_const(folders))
        target.mkpath(name);
    for (const QString& name : std::as_const(files)) {
        const QString destination = target.filePath(name);
        const QFileInfo info(destination);
        if (!target.mkpath(info.absolutePath()) || info.isDir()) {
            error = QStringLiteral("The file %1 cannot be written.").arg(native(destination));
            return false;
        }
        if (info.exists() || info.isSymLink())
            QFile::remove(destination);
        if (!QFile::rename(stage.filePath(name), destination)) {
            error = QStringLiteral("The file %1 cannot be written.").arg(native(destination));
            return false;
        }
    }
    return true;
}

} // namespace ZipArchive
