/*
 * Carries one request from raw bytes to a closed connection. Read gathers head and body and calls
 * the handler, Reply turns the result into _output, Send applies the slow start, and Write sends
 * the bytes and closes. Two single-shot timers hold the flow between these steps: _thinking for a
 * reply's own delay, _pause for slowness. The faults are looked up anew at each step, so a change
 * can take effect midway.
 */
#include "simulator/net/HttpExchange.h"

#include "simulator/net/Wire.h"

namespace Simulator {
namespace {

constexpr qsizetype MaxBodySize = qsizetype{1} << 30;
constexpr int SlowSlices = 20;

bool IsDownload(const HttpReply& reply) {
    return reply.contentType == "application/octet-stream" || reply.contentType.startsWith("image/");
}

QByteArray Head(const HttpReply& reply, bool withLength) {
    const QByteArray length =
        withLength ? "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n" : QByteArray();
    return "HTTP/1.1 " + QByteArray::number(reply.status) + (reply.status < 400 ? " OK" : " Error") +
           "\r\nContent-Type: " + reply.contentType + "\r\n" + length + "Connection: close\r\n\r\n";
}

} // namespace

HttpExchange::HttpExchange(QTcpSocket* socket, const FaultSet& faults, std::chrono::milliseconds slowDelay,
                           HttpHandler handler, QObject* parent)
    : QObject(parent), _socket(socket), _faults(faults), _slowDelay(slowDelay), _handler(std::move(handler)) {
    _socket->setParent(this);
    _pause.setSingleShot(true);
    connect(&_pause, &QTimer::timeout, this, &HttpExchange::Write);
    _thinking.setSingleShot(true);
    connect(&_thinking, &QTimer::timeout, this, &HttpExchange::Send);
    connect(_socket, &QTcpSocket::readyRead, this, &HttpExchange::Read);
    connect(_socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
}

HttpExchange::~HttpExchange() {
    _socket->abort();
}

// Resumes a stalled reply, for which Write returned without starting a timer. A running _thinking
// delay is left to end by itself, and a slow pause is cut short once Slow is lifted.
void HttpExchange::FaultsChanged() {
    if (_faults.contains(Fault::LinkLost) || _faults.contains(Fault::HttpClosed))
        _socket->abort();
    else if (!_thinking.isActive() && (!_pause.isActive() || !_faults.contains(Fault::Slow)))
        Write();
}

void HttpExchange::Read() {
    const QByteArray received = _socket->readAll();
    if (!_output.isEmpty() || _socket->state() != QAbstractSocket::ConnectedState)
        return;
    _input += received;
    if (!_request)
        _request = TakeRequestHead(_input);
    if (!_request)
        return;

    // The head has been taken out of _input, so only body bytes are left there. Without a
    // Content-Length the length is 0 and the request is complete at once.
    const qsizetype length = _request->headers.value("content-length").toLongLong();
    // UploadDropped aborts an upload of 1000 bytes once 500 have come. That test precedes the one
    // for a complete body, so an upload that arrives in one go is dropped too.
    const bool isUpload = _request->headers.value("content-type").startsWith("multipart/");
    if (_request->method.isEmpty() || length < 0 || length > MaxBodySize) {
        Reply({.body = R"({"detail":"Bad Request"})", .status = 400});
    } else if (_faults.contains(Fault::HangsUp) ||
               (isUpload && _faults.contains(Fault::UploadDropped) && _input.size() >= length / 2)) {
        _socket->abort();
    } else if (_input.size() >= length) {
        // Bytes beyond the declared length are discarded, as the connection serves a single
        // request.
        _request->body = std::exchange(_input, {}).first(length);
        Reply(_handler(*_request));
    }
}

void HttpExchange::Reply(HttpReply reply) {
    if (reply.unanswered) {
        _socket->disconnectFromHost();
        return;
    }
    // Done before Head is called, so that Content-Length fits the replaced body.
    if (_faults.contains(Fault::Garbled))
        reply.body = "<html>{[: this is not what was asked for";
    _output = Head(reply, !(_faults.contains(Fault::DownloadUnframed) && IsDownload(reply))) + reply.body;
    // The head is already built, so any Content-Length still counts the whole body: one of 5 bytes
    // loses (5 + 1) / 2 = 3.
    if (_faults.contains(Fault::DownloadCutShort) && IsDownload(reply))
        _output.chop((reply.body.size() + 1) / 2);

    if (reply.delay.count() > 0)
        _thinking.start(reply.delay);
    else
        Send();
}

void HttpExchange::Send() {
    if (_faults.contains(Fault::Slow))
        _pause.start(_slowDelay);
    else
        Write();
}

void HttpExchange::Write() {
    // The equality holds before there is a reply and after all of it has gone out, so a late timer
    // or fault change does nothing.
    if (_written == _output.size() || _socket->state() != QAbstractSocket::ConnectedState ||
        _faults.contains(Fault::Stalled) || _faults.contains(Fault::HttpStalled))
        return;

    // When slow, an output of 100,000 bytes goes out in 20 slices of 5,000, and one of 4,000 in
    // three of 1,024 and a last of 928.
    const qsizetype slice =
        _faults.contains(Fault::Slow) ? std::max<qsizetype>(1024, _output.size() / SlowSlices) : _output.size();
    const QByteArray bytes = _output.mid(_written, slice);
    _socket->write(bytes);
    _written += bytes.size();
    if (_written < _output.size())
        _pause.start(_slowDelay / SlowSlices);
    else
        _socket->disconnectFromHost();
}

} // namespace Simulator
