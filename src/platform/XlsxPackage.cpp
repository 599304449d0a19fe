#include "platform/XlsxPackage.h"

#include <QDir>
#include <QFile>

#include <zip.h>

namespace {

// Far above any workbook a grid import or a template holds; a part claiming more is taken
// as damaged rather than filling the memory.
constexpr zip_uint64_t kMaxPartSize = 256u * 1024u * 1024u;

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

bool XlsxPackage::open(const QString& path, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Cannot open %1: %2").arg(native(path), file.errorString());
        return false;
    }
    m_bytes = file.readAll();
    zip_error_t ze;
    zip_error_init(&ze);
    zip_source_t* source = zip_source_buffer_create(m_bytes.constData(), zip_uint64_t(m_bytes.size()), 0, &ze);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &ze) : nullptr;
    if (!archive) {
        if (source)
            zip_source_free(source);
        error = QStringLiteral("%1 is not an Excel workbook (.xlsx) or is damaged: %2")
                    .arg(native(path), QString::fromUtf8(zip_error_strerror(&ze)));
        zip_error_fini(&ze);
        return false;
    }
    zip_error_fini(&ze);
    m_archive.reset(archive);
    return true;
}

bool XlsxPackage::hasPart(const QString& name) const
{
    return zip_name_locate(m_archive.get(), name.toUtf8().constData(), ZIP_FL_NOCASE) >= 0;
}

std::optional<QByteArray> XlsxPackage::part(const QString& name, QString& error) const
{
    const zip_int64_t index = zip_name_locate(m_archive.get(), name.toUtf8().constData(), ZIP_FL_NOCASE);
    if (index < 0) {
        error = QStringLiteral("The workbook is damaged: its part %1 is missing.").arg(name);
        return std::nullopt;
    }
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(m_archive.get(), zip_uint64_t(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)
        || st.size > kMaxPartSize) {
        error = QStringLiteral("The workbook is damaged: its part %1 cannot be read.").arg(name);
        return std::nullopt;
    }
    LibZip::Entry entry(zip_fopen_index(m_archive.get(), zip_uint64_t(index), 0));
    QByteArray data(qsizetype(st.size), Qt::Uninitialized);
    const zip_int64_t got = entry ? zip_fread(entry.get(), data.data(), st.size) : -1;
    if (got < 0 || zip_uint64_t(got) != st.size) {
        error = QStringLiteral("The workbook is damaged: its part %1 cannot be read.").arg(name);
        return std::nullopt;
    }
    return data;
}

QStringList XlsxPackage::partNames() const
{
    QStringList names;
    const zip_int64_t count = zip_get_num_entries(m_archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i)
        if (const char* name = zip_get_name(m_archive.get(), zip_uint64_t(i), 0))
            names.append(QString::fromUtf8(name));
    return names;
}

bool XlsxPackage::relationships(const QString& part, Relationships& rels, QString& error) const
{
    const QString relsPart = relationshipsPartOf(part);
    if (!hasPart(relsPart))
        return true;
    const std::optional<QByteArray> data = this->part(relsPart, error);
    if (!data)
        return false;
    QXmlStreamReader xml(*data);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != u"Relationship"
            || XlsxXml::attribute(xml, u"TargetMode") == u"External")
            continue;
        rels.insert(XlsxXml::attribute(xml, u"Id"),
                    Relationship{XlsxXml::attribute(xml, u"Type"),
                                 resolve(folderOf(part), XlsxXml::attribute(xml, u"Target"))});
    }
    return !XlsxXml::failed(xml, relsPart, error);
}

QString XlsxPackage::workbookPart(QString& error) const
{
    Relationships rootRels;
    if (!relationships(QString(), rootRels, error))
        return {};
    QString bookPart = targetOfType(rootRels, u"/officeDocument");
    if (bookPart.isEmpty())
        bookPart = QStringLiteral("xl/workbook.xml");
    if (!hasPart(bookPart)) {
        error = QStringLiteral("The file is not an Excel workbook: it has no workbook part.");
        return {};
    }
    return bookPart;
}

QString XlsxPackage::relationshipsPartOf(const QString& part)
{
    const QString folder = folderOf(part);
    const QString file = part.mid(folder.isEmpty() ? 0 : folder.size() + 1);
    return (folder.isEmpty() ? QString() : folder + u'/') + QStringLiteral("_rels/") + file + QStringLiteral(".rels");
}

QString XlsxPackage::folderOf(const QString& part)
{
    const qsizetype slash = part.lastIndexOf(u'/');
    return slash < 0 ? QString() : part.left(slash);
}

QString XlsxPackage::resolve(const QString& baseFolder, const QString& target)
{
    if (target.startsWith(u'/'))
        return QDir::cleanPath(target.mid(1));
    return QDir::cleanPath(baseFolder.isEmpty() ? target : baseFolder + u'/' + target);
}

QString XlsxPackage::targetOfType(const Relationships& rels, QStringView typeSuffix)
{
    for (const Relationship& r : rels)
        if (r.type.endsWith(typeSuffix))
            return r.target;
    return {};
}

namespace XlsxXml {

QString attribute(const QXmlStreamReader& xml, QStringView localName)
{
    for (const QXmlStreamAttribute& a : xml.attributes())
        if (a.name() == localName)
            return a.value().toString();
    return {};
}

bool failed(const QXmlStreamReader& xml, const QString& part, QString& error)
{
    if (!xml.hasError())
        return false;
    error = QStringLiteral("The workbook is damaged: %1, line %2: %3")
                .arg(part).arg(xml.lineNumber()).arg(xml.errorString());
    return true;
}

} // namespace XlsxXml
