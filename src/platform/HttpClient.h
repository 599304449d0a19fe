#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

// Web requests that the program waits for, as its callers expect an answer before they go
// on. The event loop keeps running meanwhile, so the window still paints.
namespace HttpClient {

struct Response {
    int status = 0;         // the HTTP status; 0 when no answer came
    QByteArray body;
    QString error;          // empty on success
    bool ok() const { return error.isEmpty() && status >= 200 && status < 300; }
};

using Headers = QList<QPair<QByteArray, QByteArray>>;

Response get(const QUrl& url, const Headers& headers = {}, int timeoutMs = 60000);
Response post(const QUrl& url, const QByteArray& body, const Headers& headers = {}, int timeoutMs = 60000);

} // namespace HttpClient
