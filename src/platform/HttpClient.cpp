#include "platform/HttpClient.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace HttpClient {

namespace {

Response send(const QUrl& url, const QByteArray* body, const Headers& headers, int timeoutMs)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    // Never follow a redirect from https down to plain http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    QNetworkReply* reply = body ? manager.post(request, *body) : manager.get(request);

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(timeoutMs);
    loop.exec();

    Response r;
    if (!reply->isFinished()) {
        reply->abort();
        r.error = QStringLiteral("The request timed out.");
    } else {
        r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        r.body = reply->readAll();
        if (reply->error() != QNetworkReply::NoError && r.status == 0)
            r.error = reply->errorString();
    }
    reply->deleteLater();
    return r;
}

} // namespace

Response get(const QUrl& url, const Headers& headers, int timeoutMs)
{
    return send(url, nullptr, headers, timeoutMs);
}

Response post(const QUrl& url, const QByteArray& body, const Headers& headers, int timeoutMs)
{
    return send(url, &body, headers, timeoutMs);
}

} // namespace HttpClient
