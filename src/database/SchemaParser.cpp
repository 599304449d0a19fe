#include "database/SchemaParser.h"

#include "platform/SqlDialect.h"

#include <QRegularExpression>
#include <QSet>

using namespace SchemaModel;

namespace {

// Words that neither engine accepts as a plain column or table name.
const QSet<QString>& reservedWords()
{
    static const QSet<QString> words = {
        QStringLiteral("ALL"), QStringLiteral("ANALYSE"), QStringLiteral("ANALYZE"), QStringLiteral("AND"),
        QStringLiteral("ANY"), QStringLiteral("ARRAY"), QStringLiteral("AS"), QStringLiteral("ASC"),
        QStringLiteral("ASYMMETRIC"), QStringLiteral("AUTHORIZATION"), QStringLiteral("BINARY"),
        QStringLiteral("BOTH"), QStringLiteral("CASE"), QStringLiteral("CAST"), QStringLiteral("CHECK"),
        QStringLiteral("COLLATE"), QStringLiteral("COLLATION"), QStringLiteral("COLUMN"),
        QStringLiteral("CONCURRENTLY"), QStringLiteral("CONSTRAINT"), QStringLiteral("CREATE"),
        QStringLiteral("CROSS"), QStringLiteral("CURRENT_CATALOG"), QStringLiteral("CURRENT_DATE"),
        QStringLiteral("CURRENT_ROLE"), QStringLiteral("CURRENT_SCHEMA"), QStringLiteral("CURRENT_TIME"),
        QStringLiteral("CURRENT_TIMESTAMP"), QStringLiteral("CURRENT_USER"), QStringLiteral("DEFAULT"),
        QStringLiteral("DEFERRABLE"), QStringLiteral("DESC"), QStringLiteral("DISTINCT"), QStringLiteral("DO"),
        QStringLiteral("ELSE"), QStringLiteral("END"), QStringLiteral("EXCEPT"), QStringLiteral("FALSE"),
        QStringLiteral("FETCH"), QStringLiteral("FOR"), QStringLiteral("FOREIGN"), QStringLiteral("FREEZE"),
        QStringLiteral("FROM"), QStringLiteral("FULL"), QStringLiteral("GRANT"), QStringLiteral("GROUP"),
        QStringLiteral("HAVING"), QStringLiteral("ILIKE"), QStringLiteral("IN"), QStringLiteral("INITIALLY"),
        QStringLiteral("INNER"), QStringLiteral("INTERSECT"), QStringLiteral("INTO"), QStringLiteral("IS"),
        QStringLiteral("ISNULL"), QStringLiteral("JOIN"), QStringLiteral("LATERAL"), QStringLiteral("LEADING"),
        QStringLiteral("LEFT"), QStringLiteral("LIKE"), QStringLiteral("LIMIT"), QStringLiteral("LOCALTIME"),
        QStringLiteral("LOCALTIMESTAMP"), QStringLiteral("NATURAL"), QStringLiteral("NOT"),
        QStringLiteral("NOTNULL"), QStringLiteral("NULL"), QStringLiteral("OFFSET"), QStringLiteral("ON"),
        QStringLiteral("ONLY"), QStringLiteral("OR"), QStringLiteral("ORDER"), QStringLiteral("OUTER"),
        QStringLiteral("OVERLAPS"), QStringLiteral("PLACING"), QStringLiteral("PRIMARY"),
        QStringLiteral("REFERENCES"), QStringLiteral("RETURNING"), QStringLiteral("RIGHT"),
        QStringLiteral("SELECT"), QStringLiteral("SESSION_USER"), QStringLiteral("SIMILAR"),
        QStringLiteral("SOME"), QStringLiteral("SYMMETRIC"), QStringLiteral("TABLE"),
        QStringLiteral("TABLESAMPLE"), QStringLiteral("THEN"), QStringLiteral("TO"), QStringLiteral("TRAILING"),
        QStringLiteral("TRUE"), QStringLiteral("UNION"), QStringLiteral("UNIQUE"), QStringLiteral("USER"),
        QStringLiteral("USING"), QStringLiteral("VARIADIC"), QStringLiteral("VERBOSE"), QStringLiteral("WHEN"),
        QStringLiteral("WHERE"), QStringLiteral("WINDOW"), QStringLiteral("WITH"),
        // SQLite's own
        QStringLiteral("AUTOINCREMENT"), QStringLiteral("EXISTS"), QStringLiteral("INDEX"),
        QStringLiteral("TRANSACTION"), QStringLiteral("VALUES"), QStringLiteral("SET"),
        QStringLiteral("BETWEEN"), QStringLiteral("BY"), QStringLiteral("DELETE"), QStringLiteral("DROP"),
        QStringLiteral("INSERT"), QStringLiteral("UPDATE"), QStringLiteral("ADD"), QStringLiteral("ALTER"),
        QStringLiteral("IF"), QStringLiteral("ESCAPE"), QStringLiteral("RAISE"),
    };
    return words;
}

// Seed rows quote with double quotes only: an apostrophe there is part of a caption.
QString stripComment(const QString& line, bool singleQuotesToo = true)
{
    QChar quote;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || (singleQuotesToo && c == u'\'')) {
            quote = c;
        } else if (c == u'#') {
            return line.left(i);
        }
    }
    return line;
}

// Splits on blanks, keeping quoted texts and parenthesised lists whole.
QStringList tokenize(const QString& line)
{
    QStringList tokens;
    QString current;
    QChar quote;
    int depth = 0;
    for (QChar c : line) {
        if (!quote.isNull()) {
            current.append(c);
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
            current.append(c);
        } else if (c == u'(') {
            ++depth;
            current.append(c);
        } else if (c == u')') {
            --depth;
            current.append(c);
        } else if (c.isSpace() && depth == 0) {
            if (!current.isEmpty())
                tokens << current;
            current.clear();
        } else {
            current.append(c);
        }
    }
    if (!current.isEmpty())
        tokens << current;
    return tokens;
}

// "(a, b)" -> {"a", "b"}; an empty list when the text is no parenthesised list.
QStringList nameList(const QString& token)
{
    if (!token.startsWith(u'(') || !token.endsWith(u')'))
        return {};
    QStringList names;
    for (const QString& part : token.mid(1, token.size() - 2).split(u','))
        names << part.trimmed();
    names.removeAll(QString());
    return names;
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

std::optional<std::optional<QString>> seedValue(const QString& raw)
{
    const QString v = raw.trimmed();
    if (v.size() >= 2 && v.startsWith(u'"') && v.endsWith(u'"'))
        return std::optional<QString>(v.mid(1, v.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\"")));
    if (v == u"null")
        return std::optional<QString>();
    return std::optional<QString>(v);
}

// Splits a seed line on "|" outside double quotes.
QStringList seedCells(const QString& line)
{
    QStringList cells;
    QString current;
    bool quoted = false;
    for (QChar c : line) {
        if (c == u'"')
            quoted = !quoted;
        if (c == u'|' && !quoted) {
            cells << current;
            current.clear();
        } else {
            current.append(c);
        }
    }
    cells << current;
    return cells;
}

} // namespace

void SchemaParser::error(const QString& message)
{
    m_errors << QStringLiteral("%1:%2: %3").arg(m_file).arg(m_line).arg(message);
}

Database& SchemaParser::current()
{
    Database& db = m_databases[*m_kind];
    db.kind = *m_kind;
    return db;
}

std::optional<int> SchemaParser::sinceOption(const QStringList& tokens, qsizetype& i)
{
    if (i + 1 >= tokens.size()) {
        error(QStringLiteral("\"since\" needs a version"));
        return std::nullopt;
    }
    bool ok = false;
    const int v = tokens[++i].toInt(&ok);
    if (!ok || v < 1 || v > kCurrentVersion) {
        error(QStringLiteral("version must be 1 to %1: %2").arg(kCurrentVersion).arg(tokens[i]));
        return std::nullopt;
    }
    return v;
}

void SchemaParser::parse(const QString& text, const QString& fileName)
{
    m_file = fileName;
    m_line = 0;
    m_kind.reset();
    m_block = Block::None;
    const QStringList lines = text.split(u'\n');
    for (const QString& rawLine : lines) {
        ++m_line;
        const QString raw = rawLine.endsWith(u'\r') ? rawLine.chopped(1) : rawLine;
        const QString line = stripComment(raw, m_block != Block::Seed).trimmed();
        if (line.isEmpty())
            continue;
        const QStringList tokens = tokenize(line);
        const QString head = tokens.first().toLower();

        if (head == u"end" && tokens.size() == 1) {
            if (m_block == Block::None)
                error(QStringLiteral("\"end\" outside a block"));
            else
                endBlock();
            continue;
        }
        switch (m_block) {
        case Block::Table:
            tableLine(tokens);
            continue;
        case Block::View:
            viewLine(raw);
            continue;
        case Block::Seed:
            seedLine(raw);
            continue;
        case Block::None:
            break;
        }

        if (head == u"database") {
            const auto kind = tokens.size() == 2 ? kindFromName(tokens[1]) : std::nullopt;
            if (!kind)
                error(QStringLiteral("unknown database: %1").arg(line));
            m_kind = kind;
            continue;
        }
        if (!m_kind) {
            error(QStringLiteral("a \"database\" line must come first"));
            continue;
        }
        if (head == u"table")
            startTable(tokens);
        else if (head == u"view")
            startView(tokens);
        else if (head == u"seed")
            startSeed(tokens);
        else
            error(QStringLiteral("expected table, view or seed: %1").arg(line));
    }
    if (m_block != Block::None) {
        error(QStringLiteral("the file ends inside a block"));
        m_block = Block::None;
    }
}

void SchemaParser::startTable(const QStringList& tokens)
{
    m_table = Table{};
    m_table.file = m_file;
    m_table.line = m_line;
    m_block = Block::Table;
    if (tokens.size() < 2 || !SqlDialect::isValidIdentifier(tokens[1])) {
        error(QStringLiteral("a table needs a plain name"));
        return;
    }
    m_table.name = tokens[1];
    if (reservedWords().contains(m_table.name.toUpper()))
        error(QStringLiteral("%1 is a reserved word").arg(m_table.name));
    for (qsizetype i = 2; i < tokens.size(); ++i) {
        if (tokens[i] == u"since") {
            if (auto v = sinceOption(tokens, i))
                m_table.since = *v;
        } else {
            error(QStringLiteral("unexpected \"%1\" after the table name").arg(tokens[i]));
        }
    }
}

void SchemaParser::tableLine(const QStringList& tokens)
{
    const QString head = tokens.first().toLower();
    const QString second = tokens.size() > 1 ? tokens[1].toLower() : QString();

    if (head == u"primary" && second == u"key") {
        const QStringList cols = tokens.size() > 2 ? nameList(tokens[2]) : QStringList();
        if (cols.isEmpty() || tokens.size() > 3)
            error(QStringLiteral("primary key needs one list of columns"));
        m_table.primaryKey = cols;
        return;
    }
    if (head == u"index" || head == u"unique") {
        Index ix;
        qsizetype i = 1;
        ix.unique = head == u"unique";
        if (ix.unique && second == u"index")
            ++i;
        if (i >= tokens.size() || !SqlDialect::isValidIdentifier(tokens[i])) {
            error(QStringLiteral("an index needs a plain name"));
            return;
        }
        ix.name = tokens[i++];
        ix.columns = i < tokens.size() ? nameList(tokens[i++]) : QStringList();
        if (ix.columns.isEmpty())
            error(QStringLiteral("index %1 needs a list of columns").arg(ix.name));
        for (; i < tokens.size(); ++i) {
            if (tokens[i] == u"since") {
                if (auto v = sinceOption(tokens, i))
                    ix.since = *v;
            } else if (tokens[i] == u"include" && i + 1 < tokens.size() && !nameList(tokens[i + 1]).isEmpty()) {
                ix.included = nameList(tokens[++i]);
            } else {
                error(QStringLiteral("unexpected \"%1\"").arg(tokens[i]));
            }
        }
        ix.since = std::max(ix.since, m_table.since);
        m_table.indexes.push_back(ix);
        return;
    }
    if (head == u"foreign" && second == u"key") {
        ForeignKey fk;
        qsizetype i = 2;
        if (i >= tokens.size() || !SqlDialect::isValidIdentifier(tokens[i])) {
            error(QStringLiteral("a foreign key needs a plain name"));
            return;
        }
        fk.name = tokens[i++];
        fk.columns = i < tokens.size() ? nameList(tokens[i++]) : QStringList();
        if (i + 1 >= tokens.size() || tokens[i] != u"references") {
            error(QStringLiteral("foreign key %1: expected \"references Table (columns)\"").arg(fk.name));
            return;
        }
        fk.refTable = tokens[++i];
        ++i;
        fk.refColumns = i < tokens.size() ? nameList(tokens[i++]) : QStringList();
        if (fk.columns.isEmpty() || fk.refColumns.size() != fk.columns.size())
            error(QStringLiteral("foreign key %1: the column lists do not match").arg(fk.name));
        for (; i < tokens.size(); ++i) {
            if (tokens[i] == u"on" && i + 2 < tokens.size() && tokens[i + 1] == u"delete"
                && tokens[i + 2] == u"cascade") {
                fk.cascadeDelete = true;
                i += 2;
            } else if (tokens[i] == u"since") {
                if (auto v = sinceOption(tokens, i))
                    fk.since = *v;
            } else {
                error(QStringLiteral("unexpected \"%1\"").arg(tokens[i]));
            }
        }
        // SQLite cannot add a foreign key to a table that exists, so one arrives with its table.
        if (fk.since != 1 && fk.since != m_table.since)
            error(QStringLiteral("foreign key %1 must arrive with its table").arg(fk.name));
        fk.since = m_table.since;
        m_table.foreignKeys.push_back(fk);
        return;
    }
    columnLine(tokens);
}

void SchemaParser::columnLine(const QStringList& tokens)
{
    Column col;
    col.name = tokens.first();
    if (!SqlDialect::isValidIdentifier(col.name)) {
        error(QStringLiteral("not a plain column name: %1").arg(col.name));
        return;
    }
    if (reservedWords().contains(col.name.toUpper()))
        error(QStringLiteral("%1 is a reserved word").arg(col.name));
    if (m_table.column(col.name))
        error(QStringLiteral("column %1 appears twice in %2").arg(col.name, m_table.name));
    if (tokens.size() < 2) {
        error(QStringLiteral("column %1 needs a type").arg(col.name));
        return;
    }

    static const QRegularExpression typeRe(QStringLiteral("^([a-z]+)(?:\\(\\s*(\\d+)\\s*(?:,\\s*(\\d+)\\s*)?\\))?$"));
    const auto m = typeRe.match(tokens[1].toLower());
    const QString type = m.hasMatch() ? m.captured(1) : QString();
    const bool hasSize = m.hasMatch() && !m.captured(2).isEmpty();
    static const std::map<QString, ColumnType> simple = {
        {QStringLiteral("identity"), ColumnType::Identity}, {QStringLiteral("int"), ColumnType::Int},
        {QStringLiteral("smallint"), ColumnType::SmallInt}, {QStringLiteral("tinyint"), ColumnType::TinyInt},
        {QStringLiteral("bigint"), ColumnType::BigInt}, {QStringLiteral("bit"), ColumnType::Bit},
        {QStringLiteral("money"), ColumnType::Money}, {QStringLiteral("float"), ColumnType::Float},
        {QStringLiteral("real"), ColumnType::Real}, {QStringLiteral("memo"), ColumnType::Memo},
        {QStringLiteral("date"), ColumnType::Date}, {QStringLiteral("datetime"), ColumnType::DateTime},
        {QStringLiteral("blob"), ColumnType::Blob},
    };
    if (type == u"text" && hasSize && m.captured(3).isEmpty()) {
        col.type = ColumnType::Text;
        col.length = m.captured(2).toInt();
    } else if (type == u"numeric" && hasSize) {
        col.type = ColumnType::Numeric;
        col.precision = m.captured(2).toInt();
        col.scale = m.captured(3).toInt();
    } else if (simple.count(type) && !hasSize) {
        col.type = simple.at(type);
    } else {
        error(QStringLiteral("unknown type for %1: %2").arg(col.name, tokens[1]));
        return;
    }
    if (col.type == ColumnType::Identity) {
        col.notNull = true;
        if (m_table.identity())
            error(QStringLiteral("%1 has a second identity column").arg(m_table.name));
    }

    for (qsizetype i = 2; i < tokens.size(); ++i) {
        const QString t = tokens[i].toLower();
        if (t == u"not" && i + 1 < tokens.size() && tokens[i + 1].toLower() == u"null") {
            col.notNull = true;
            ++i;
        } else if (t == u"null") {
            col.notNull = false;
        } else if (t == u"primary" && i + 1 < tokens.size() && tokens[i + 1].toLower() == u"key") {
            col.primaryKey = true;
            col.notNull = true;
            ++i;
        } else if (t == u"since") {
            if (auto v = sinceOption(tokens, i))
                col.since = *v;
        } else if (t == u"default") {
            if (++i >= tokens.size()) {
                error(QStringLiteral("default of %1 needs a value").arg(col.name));
                break;
            }
            const QString v = tokens[i];
            bool isNumber = false;
            v.toDouble(&isNumber);
            if (v.toLower() == u"null") {
                col.defaultKind = DefaultKind::Null;
            } else if (v.toLower() == u"today") {
                col.defaultKind = DefaultKind::Today;
            } else if (v.toLower() == u"now") {
                col.defaultKind = DefaultKind::Now;
            } else if (isNumber) {
                col.defaultKind = DefaultKind::Number;
                col.defaultValue = v;
            } else if (v.size() >= 2 && v.startsWith(u'\'') && v.endsWith(u'\'')) {
                col.defaultKind = DefaultKind::Text;
                col.defaultValue = v.mid(1, v.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
            } else {
                error(QStringLiteral("default of %1 is no number, quoted text, today, now or null: %2")
                          .arg(col.name, v));
            }
        } else {
            error(QStringLiteral("unexpected \"%1\" after column %2").arg(tokens[i], col.name));
        }
    }
    col.since = std::max(col.since, m_table.since);
    m_table.columns.push_back(col);
}

void SchemaParser::startView(const QStringList& tokens)
{
    m_view = View{};
    m_view.file = m_file;
    m_view.line = m_line;
    m_block = Block::View;
    m_viewTarget = &m_view.sql;
    if (tokens.size() < 2 || !SqlDialect::isValidIdentifier(tokens[1])) {
        error(QStringLiteral("a view needs a plain name"));
        return;
    }
    m_view.name = tokens[1];
    for (qsizetype i = 2; i < tokens.size(); ++i) {
        if (tokens[i] == u"since") {
            if (auto v = sinceOption(tokens, i))
                m_view.since = *v;
        } else {
            error(QStringLiteral("unexpected \"%1\" after the view name").arg(tokens[i]));
        }
    }
}

void SchemaParser::viewLine(const QString& raw)
{
    const QString t = raw.trimmed();
    if (t == u"sqlite:") {
        m_viewTarget = &m_view.sqliteSql;
        return;
    }
    if (t == u"postgres:") {
        m_viewTarget = &m_view.postgresSql;
        return;
    }
    m_viewTarget->append(stripComment(raw).trimmed() + u'\n');
}

void SchemaParser::startSeed(const QStringList& tokens)
{
    m_seed = Seed{};
    m_seed.file = m_file;
    m_seed.line = m_line;
    m_seedHeaderRead = false;
    m_block = Block::Seed;
    if (tokens.size() < 4 || tokens[2] != u"key") {
        error(QStringLiteral("expected \"seed Table key (columns)\""));
        return;
    }
    m_seed.table = tokens[1];
    m_seed.keyColumns = nameList(tokens[3]);
    if (m_seed.keyColumns.isEmpty())
        error(QStringLiteral("seed of %1 needs key columns").arg(m_seed.table));
    for (qsizetype i = 4; i < tokens.size(); ++i) {
        if (tokens[i] == u"since") {
            if (auto v = sinceOption(tokens, i))
                m_seed.since = *v;
        } else {
            error(QStringLiteral("unexpected \"%1\" after the seed's key").arg(tokens[i]));
        }
    }
}

void SchemaParser::seedLine(const QString& raw)
{
    const QStringList cells = seedCells(stripComment(raw, false));
    if (!m_seedHeaderRead) {
        for (const QString& c : cells)
            m_seed.columns << c.trimmed();
        m_seedHeaderRead = true;
        for (const QString& k : m_seed.keyColumns)
            if (!m_seed.columns.contains(k, Qt::CaseInsensitive))
                error(QStringLiteral("seed of %1: key column %2 is not among the columns").arg(m_seed.table, k));
        return;
    }
    if (cells.size() != m_seed.columns.size()) {
        error(QStringLiteral("seed of %1: %2 values for %3 columns")
                  .arg(m_seed.table).arg(cells.size()).arg(m_seed.columns.size()));
        return;
    }
    std::vector<std::optional<QString>> row;
    for (const QString& c : cells)
        row.push_back(*seedValue(c));
    m_seed.rows.push_back(std::move(row));
}

void SchemaParser::endBlock()
{
    Database& db = current();
    switch (m_block) {
    case Block::Table: {
        if (m_table.name.isEmpty())
            break;
        if (db.table(m_table.name)) {
            error(QStringLiteral("table %1 is described twice").arg(m_table.name));
            break;
        }
        for (const Column& c : m_table.columns)
            if (c.primaryKey && m_table.primaryKey.isEmpty())
                m_table.primaryKey << c.name;
        if (const Column* id = m_table.identity()) {
            if (!m_table.primaryKey.isEmpty() && !(m_table.primaryKey.size() == 1 && sameName(m_table.primaryKey[0], id->name)))
                error(QStringLiteral("%1: the identity column must be the primary key").arg(m_table.name));
            m_table.primaryKey = QStringList{id->name};
        }
        if (m_table.primaryKey.isEmpty())
            error(QStringLiteral("%1 has no primary key").arg(m_table.name));
        auto check = [&](const QStringList& cols, const QString& what) {
            for (const QString& c : cols)
                if (!m_table.column(c))
                    error(QStringLiteral("%1 of %2 names no column %3").arg(what, m_table.name, c));
        };
        check(m_table.primaryKey, QStringLiteral("the primary key"));
        // Keys cannot be added to a table that exists: they arrive with it.
        for (const QString& k : m_table.primaryKey)
            if (const Column* c = m_table.column(k); c && c->since != m_table.since)
                error(QStringLiteral("%1: key column %2 must arrive with the table").arg(m_table.name, k));
        for (const Index& ix : m_table.indexes) {
            check(ix.columns, ix.name);
            check(ix.included, ix.name);
        }
        for (const ForeignKey& fk : m_table.foreignKeys)
            check(fk.columns, fk.name);
        db.tables.push_back(m_table);
        break;
    }
    case Block::View:
        if (m_view.sql.trimmed().isEmpty()
            && (m_view.sqliteSql.trimmed().isEmpty() || m_view.postgresSql.trimmed().isEmpty()))
            error(QStringLiteral("view %1 needs SQL for both engines").arg(m_view.name));
        db.views.push_back(m_view);
        break;
    case Block::Seed:
        db.seeds.push_back(m_seed);
        break;
    case Block::None:
        break;
    }
    m_block = Block::None;
}

void SchemaParser::validate()
{
    for (auto& [kind, db] : m_databases) {
        QSet<QString> indexNames;
        for (const Table& t : db.tables) {
            for (const Index& ix : t.indexes) {
                if (indexNames.contains(ix.name.toLower()))
                    m_errors << QStringLiteral("%1:%2: index name %3 is used twice").arg(t.file).arg(t.line).arg(ix.name);
                indexNames.insert(ix.name.toLower());
            }
            for (const ForeignKey& fk : t.foreignKeys) {
                const Table* ref = db.table(fk.refTable);
                if (!ref) {
                    m_errors << QStringLiteral("%1:%2: %3 refers to a table not described: %4")
                                    .arg(t.file).arg(t.line).arg(fk.name, fk.refTable);
                    continue;
                }
                for (const QString& c : fk.refColumns)
                    if (!ref->column(c))
                        m_errors << QStringLiteral("%1:%2: %3 refers to no column %4.%5")
                                        .arg(t.file).arg(t.line).arg(fk.name, fk.refTable, c);
            }
        }
        for (const View& v : db.views)
            if (db.table(v.name))
                m_errors << QStringLiteral("%1:%2: view %3 has the name of a table").arg(v.file).arg(v.line).arg(v.name);
        for (Seed& s : db.seeds) {
            const Table* t = db.table(s.table);
            if (!t) {
                m_errors << QStringLiteral("%1:%2: seed for a table not described: %3").arg(s.file).arg(s.line).arg(s.table);
                continue;
            }
            // A seed row can only be written once every column it gives exists.
            s.since = std::max(s.since, t->since);
            for (const QString& c : s.columns) {
                if (const Column* col = t->column(c))
                    s.since = std::max(s.since, col->since);
                else
                    m_errors << QStringLiteral("%1:%2: seed of %3 names no column %4").arg(s.file).arg(s.line).arg(s.table, c);
            }
            for (const Column& c : t->columns)
                if (c.notNull && c.type != ColumnType::Identity && c.defaultKind == DefaultKind::None
                    && !s.columns.contains(c.name, Qt::CaseInsensitive))
                    m_errors << QStringLiteral("%1:%2: seed of %3 must give %4, which has no default")
                                    .arg(s.file).arg(s.line).arg(s.table, c.name);
        }
    }
}
