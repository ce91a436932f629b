#pragma once

#include "Scripts/Common/Envelope.h"
#include "Scripts/Common/MultipartForm.h"
#include "engine/network/Http.h"
#include "engine/tasks/Task.h"

#include <functional>
#include <vector>

// Each call starts one request and returns. Callbacks run on the main thread and may be empty; wrap them in Guard().
// One that throws while it is told of a success is called again, with a failure.
namespace Quorvel::Common::Utils {

constexpr int DefaultTimeout = 20;

/// The finished download's bytes, wherever they went.
struct DownloadHandler {
    QString filePath;
    QByteArray buffer;

    /// Throws Engine::Error when the file cannot be read.
    QByteArray Data() const;
};

/// `reply` is null after a failure. Read it through Envelope or JsonToken: it comes from outside.
using JsonCallback = std::function<void(bool success, const Engine::Json& reply)>;
using CompleteCallback = std::function<void(bool success)>;
using HandlerCallback = std::function<void(bool success, const DownloadHandler& handler)>;
using ResponseCallback =
    std::function<void(bool success, const Engine::HttpResponse& response, const DownloadHandler& handler)>;
using ReplyCallback = std::function<void(bool success, const QByteArray& reply)>;
using ProcessCallback = std::function<void(int percent)>;

/// Judges a download by its headers, by lower-case name, and its first bytes.
using FileFilter = std::function<bool(const Engine::HttpHeaders& headers, const QByteArray& head)>;

/// Judges whether a download that came without a length is all there, by reading it from its start.
using WholeTest = std::function<bool(QIODevice& file)>;

/// `url` with a query, each name and value percent-encoded. The one way to put a value into a URL.
QString WithQuery(const QString& url, const std::vector<std::pair<QString, QString>>& parameters);

/// The line with which every call that logs its failures does so.
void LogFailure(const QString& url, const QString& error);

/// Whether `url` is an http or https URL with a host.
bool IsWebUrl(const QString& url);

/// Whether the transport may send a GET again by itself, when the peer closes without a reply. A command that must
/// not run twice goes out once, as every POST does.
enum class Resend { Allowed, Never };

// Calls whose reply is a JSON object. An empty `body` sends none. Only FastGet logs its failures.
void FastGet(const QString& url, const QString& body, JsonCallback completeCallback, int timeout = DefaultTimeout,
             Resend resend = Resend::Allowed);
void FastPost(const QString& url, const QString& body, JsonCallback completeCallback, int timeout = DefaultTimeout);

/// Throws Engine::Error when the request fails; none for a reply that is no JSON object. Stop the task to cancel it.
Engine::Task<std::optional<Engine::Json>> GetRequestAsync(QString url);

/// A FileFilter for the scanner's downloads, which answer with an envelope when they have no file to give.
bool RefuseEnvelope(const Engine::HttpHeaders& headers, const QByteArray& head);

// To a file, which is replaced only by a whole download that `acceptFile` lets pass. A reply without a length is
// whole only when `provesWhole` says so.
void DownloadFile(const QString& url, const QString& filePath, const QString& method, CompleteCallback completeCallback,
                  ProcessCallback processCallback = {}, FileFilter acceptFile = {}, WholeTest provesWhole = {});
void DownloadFile(const QString& url, const QString& filePath, const QString& method, HandlerCallback completeCallback,
                  ProcessCallback processCallback = {}, FileFilter acceptFile = {}, WholeTest provesWhole = {});

/// To memory.
void DownloadFile(const QString& url, const QString& method, ResponseCallback completeCallback,
                  ProcessCallback processCallback = {});

// Posts `uploadHandler`, with the content type of `form` when that is filled. A reply with a non-zero code is a
// failure.
void UploadFile(const QString& url, const Engine::HttpHeaders& header, const MultipartForm& form,
                const QByteArray& uploadHandler, CompleteCallback completeCallback,
                ProcessCallback processCallback = {});
void UploadFile(const QString& url, const Engine::HttpHeaders& header, const MultipartForm& form,
                const QByteArray& uploadHandler, ReplyCallback completeCallback, ProcessCallback processCallback = {});

/// The one-part body that the scanner takes for a firmware upload.
QByteArray BuildMultipartFormData(const QByteArray& fileData, const QString& boundary);

} // namespace Quorvel::Common::Utils
