#pragma once

#include <QString>
#include <QStringView>

// LIKE patterns that match typed text literally: "50%" finds "50%" and not "500", "a_b"
// finds "a_b" and not "axb". Both engines take the same escape clause.
namespace LikePattern {

// " ESCAPE '\'", to follow every LIKE whose pattern comes from here.
QString escapeClause();

// A pattern that matches `text` anywhere in a value.
QString contains(QStringView text);

} // namespace LikePattern
