#include "Scripts/Common/Utils/HttpUtils.h"

#include "Scripts/Common/Log.h"
#include "Scripts/Common/Utils/FileUtils.h"
#include "engine/network/HttpClient.h"

#include <QUrl>

namespace Quorvel::Common::Utils {
namespace {

using Engine::HttpRequest;
using Engine::HttpResponse;

enum class Logging { Nothing, Failures };

/// A scanner checks a firmware package before it answers the upload.
constexpr double UploadAnswerSeconds = 10 * 60;

/// Reports a successful exchange; by throwing it turns it into a failed one.
using SuccessReport = std::function<void(const HttpResponse&)>;
using FailureReport = std::function<void(const HttpResponse&)>;

void Send(HttpRequest request, Logging logging, SuccessReport succeed, FailureReport fail) {
    auto report = [url = request.url, logging, succeed, fail](const HttpResponse& response) {
        QString error = response.error;
        if (response.Succeeded()) {
            try {
                return succeed(response);
            } catch (const std::exception& exception) {
                error = exception.what();
            }
        }
        if (logging != Logging::Nothing)
            LogFailure(url, error);
        fail(response);
    };
    Engine::HttpClient::Current().Send(std::move(request), std::move(report));
}

void Call(const auto& callback, const auto&... arguments) {
    if (callback)
        callback(arguments...);
}

void LogSuccess(const QString& url) {
    LOG::Log("success, url=" + url + '\n');
}

void SendJsonCall(HttpRequest request, int timeout, Logging logging, const JsonCallback& callback) {
    request.timeoutSeconds = timeout;
    if (!request.body.isEmpty())
        request.headers["Content-Type"] = "application/json";
    const auto succeed = [callback](const HttpResponse& response) {
        const auto reply = Engine::ParseJsonObject(response.body);
        if (!reply)
            throw Engine::Error("The reply is not a JSON object");
        Call(callback, true, *reply);
    };
    Send(std::move(request), logging, succeed,
         [callback](const HttpResponse&) { Call(callback, false, Engine::Json()); });
}

HttpRequest MakeTransfer(const QString& url, const QString& method, const ProcessCallback& processCallback) {
    HttpRequest request{.method = method.toUpper(), .url = url};
    if (processCallback)
        request.onProgress = [processCallback](float fraction) { processCallback(static_cast<int>(fraction * 100)); };
    return request;
}

void SendDownload(HttpRequest request, const ResponseCallback& callback) {
    const auto succeed = [callback, url = request.url, filePath = request.filePath](const HttpResponse& response) {
        LogSuccess(url);
        Call(callback, true, response, DownloadHandler{filePath, response.body});
    };
    Send(std::move(request), Logging::Failures, succeed,
         [callback](const HttpResponse&) { Call(callback, false, HttpResponse(), DownloadHandler()); });
}

} // namespace

QByteArray DownloadHandler::Data() const {
    return filePath.isEmpty() ? buffer : ReadAllBytes(filePath);
}

void LogFailure(const QString& url, const QString& error) {
    LOG::LogErr("fail, url=" + url + "\nerr=" + error + '\n');
}

QString WithQuery(const QString& url, const std::vector<std::pair<QString, QString>>& parameters) {
    QString result = url;
    for (const auto& [name, value] : parameters) {
        result += result.contains('?') ? '&' : '?';
        result += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return result;
}

bool IsWebUrl(const QString& url) {
    return Engine::IsWebUrl(QUrl(url));
}

void FastGet(const QString& url, const QString& body, JsonCallback completeCallback, int timeout, Resend resend) {
    SendJsonCall({.method = "GET", .url = url, .body = body.toUtf8(), .sendOnce = resend == Resend::Never}, timeout,
                 Logging::Failures, completeCallback);
}

void FastPost(const QString& url, const QString& body, JsonCallback completeCallback, int timeout) {
    SendJsonCall({.method = "POST", .url = url, .body = body.toUtf8(), .sendOnce = true}, timeout, Logging::Nothing,
                 completeCallback);
}

Engine::Task<std::optional<Engine::Json>> GetRequestAsync(QString url) {
    const HttpRequest request{.url = std::move(url), .timeoutSeconds = DefaultTimeout};
    const HttpResponse response = co_await Engine::HttpClient::Current().Fetch(request);
    if (!response.Succeeded()) {
        LOG::LogErr("GetRequestAsync error: " + response.error);
        throw Engine::Error(response.error);
    }
    auto reply = Engine::ParseJsonObject(response.body);
    if (!reply)
        LOG::LogErr("GetRequestAsync failed: The reply is not a JSON object");
    co_return reply;
}

bool RefuseEnvelope(const Engine::HttpHeaders& /*headers*/, const QByteArray& head) {
    // A refusal may come without its data, and no file of the scanner's is a JSON object with a code.
    return !Envelope::HasCode(Engine::ParseJsonObject(head));
}

void DownloadFile(const QString& url, const QString& filePath, const QString& method, CompleteCallback completeCallback,
                  ProcessCallback processCallback, FileFilter acceptFile, WholeTest provesWhole) {
    const auto report = [completeCallback](bool success, const DownloadHandler&) { Call(completeCallback, success); };
    DownloadFile(url, filePath, method, report, std::move(processCallback), std::move(acceptFile),
                 std::move(provesWhole));
}

void DownloadFile(const QString& url, const QString& filePath, const QString& method, HandlerCallback completeCallback,
                  ProcessCallback processCallback, FileFilter acceptFile, WholeTest provesWhole) {
    HttpRequest request = MakeTransfer(url, method, processCallback);
    request.filePath = filePath;
    request.acceptFile = std::move(acceptFile);
    request.provesWhole = std::move(provesWhole);
    SendDownload(std::move(request), [completeCallback](bool success, const HttpResponse&, const auto& handler) {
        Call(completeCallback, success, handler);
    });
}

void DownloadFile(const QString& url, const QString& method, ResponseCallback completeCallback,
                  ProcessCallback processCallback) {
    SendDownload(MakeTransfer(url, method, processCallback), completeCallback);
}

void UploadFile(const QString& url, const Engine::HttpHeaders& header, const MultipartForm& form,
                const QByteArray& uploadHandler, CompleteCallback completeCallback, ProcessCallback processCallback) {
    const auto report = [completeCallback](bool success, const QByteArray&) { Call(completeCallback, success); };
    UploadFile(url, header, form, uploadHandler, report, std::move(processCallback));
}

void UploadFile(const QString& url, const Engine::HttpHeaders& header, const MultipartForm& form,
                const QByteArray& uploadHandler, ReplyCallback completeCallback, ProcessCallback processCallback) {
    HttpRequest request = MakeTransfer(url, "POST", processCallback);
    request.headers = header;
    request.body = uploadHandler;
    request.answerSeconds = UploadAnswerSeconds;
    if (!form.IsEmpty())
        request.headers["Content-Type"] = form.ContentType();

    const auto succeed = [completeCallback, url](const HttpResponse& response) {
        // A reply without an envelope is the scanner's plain acknowledgement.
        const auto json = Engine::ParseJsonObject(response.body);
        if (Envelope::HasCode(json)) {
            const Envelope reply = Envelope::Require(json);
            if (!reply.Succeeded())
                throw Engine::Error(Engine::Format("Failed, code={0}, msg={1}", reply.code, reply.msg));
        }
        LogSuccess(url);
        Call(completeCallback, true, response.body);
    };
    Send(std::move(request), Logging::Failures, succeed,
         [completeCallback](const HttpResponse& response) { Call(completeCallback, false, response.body); });
}

QByteArray BuildMultipartFormData(const QByteArray& fileData, const QString& boundary) {
    // The stray quote is what the scanner expects.
    const QByteArray partHeader =
        "Content-Disposition: form-data; name=\"file\"; \"\r\nContent-Type: application/octet-stream\r\n\r\n";
    const QByteArray delimiter = "--" + boundary.toUtf8();
    return delimiter + "\r\n" + partHeader + fileData + "\r\n" + delimiter + "--\r\n";
}

} // namespace Quorvel::Common::Utils
