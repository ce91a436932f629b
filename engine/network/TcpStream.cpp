/*
 * Looks up IPv4 addresses and moves bytes over a non-blocking TCP socket. Connecting, reading and
 * writing share one wait, which polls the socket together with one end of a local socket pair. A
 * stop request shuts down the other end, which wakes that wait.
 */
#include "engine/network/TcpStream.h"

#include "engine/core/Error.h"

#include <arpa/inet.h>
#include <array>
#include <condition_variable>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace Engine {
namespace {

Error SystemError(const QString& action, int code = errno) {
    return Error(action + ": " + QString::fromStdString(std::system_category().message(code)));
}

// Reads errno, so it must directly follow the call that failed.
bool MayRetry() {
    return errno == EAGAIN || errno == EINTR;
}

std::string LookUp(const std::string& host) {
    // Asking for AF_INET alone is what makes the cast to sockaddr_in below valid.
    const addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0)
        return {};
    std::array<char, INET_ADDRSTRLEN> text{};
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr, text.data(), text.size());
    freeaddrinfo(found);
    return text.data();
}

/// Owns a file descriptor, which it makes non-blocking.
class Descriptor {
public:
    // A throw here skips the destructor, so `close` never gets a negative value.
    explicit Descriptor(int value) : _value(value) {
        if (value < 0)
            throw SystemError("Cannot open a socket");
        fcntl(value, F_SETFD, FD_CLOEXEC);
        fcntl(value, F_SETFL, O_NONBLOCK);
    }

    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(_value); }

    operator int() const { return _value; }

private:
    int _value;
};

std::array<Descriptor, 2> OpenSocketPair() {
    // When `socketpair` fails, both stay -1 and the first Descriptor throws.
    std::array ends{-1, -1};
    socketpair(AF_UNIX, SOCK_STREAM, 0, ends.data());
    return {Descriptor(ends[0]), Descriptor(ends[1])};
}

} // namespace

QString ResolveHost(const QString& host, const std::stop_token& stop) {
    const std::string name = host.toStdString();
    if (in_addr address{}; name.empty() || inet_pton(AF_INET, name.c_str(), &address) == 1)
        return host;

    // Shared by the waiting caller and the detached thread, so it outlives whichever leaves first.
    // No `address` means that the lookup still runs, an empty one that it failed; the caller gets
    // an empty string for both.
    struct Query {
        std::mutex mutex;
        std::condition_variable_any answered;
        std::optional<std::string> address;
    };
    // The resolver cannot be interrupted, so it gets a thread that nobody has to wait for.
    const auto query = std::make_shared<Query>();
    std::thread([query, name] {
        std::string address = LookUp(name);
        const std::scoped_lock lock(query->mutex);
        query->address = std::move(address);
        query->answered.notify_all();
    }).detach();

    std::unique_lock lock(query->mutex);
    query->answered.wait(lock, stop, [&] { return query->address.has_value(); });
    return QString::fromStdString(query->address.value_or(""));
}

class TcpStream::Socket {
public:
    enum class Outcome { Ready, TimedOut, Stopped };

    explicit Socket(const std::stop_token& stop) : _onStop(stop, [this] { shutdown(_alarm[1], SHUT_WR); }) {}

    // A stop wins over a socket that is ready too. An error or hang-up also counts as Ready, and
    // shows in the call that follows. A signal restarts the wait with the full time-out.
    Outcome Await(short events, Timeout timeout) const {
        std::array<pollfd, 2> watched{{{_alarm[0], POLLIN, 0}, {descriptor, events, 0}}};
        while (poll(watched.data(), watched.size(), static_cast<int>(timeout.count())) < 0) {
            if (!MayRetry())
                throw SystemError("Cannot wait for the socket");
        }
        if (watched[0].revents != 0)
            return Outcome::Stopped;
        return watched[1].revents != 0 ? Outcome::Ready : Outcome::TimedOut;
    }

    void Connect(const sockaddr_in& peer, Timeout timeout, const QString& action) const {
        if (connect(descriptor, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0 && errno != EINPROGRESS)
            throw SystemError(action);
        if (const Outcome outcome = Await(POLLOUT, timeout); outcome != Outcome::Ready)
            throw SystemError(action, outcome == Outcome::Stopped ? ECANCELED : ETIMEDOUT);
        // The socket turns writable when connecting has ended, whether well or badly; only
        // SO_ERROR tells which.
        int failure = 0;
        socklen_t size = sizeof failure;
        getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &failure, &size);
        if (failure != 0)
            throw SystemError(action, failure);
        const int on = 1;
        setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }

    const Descriptor descriptor{socket(AF_INET, SOCK_STREAM, 0)};

private:
    /// The first end turns readable at the stop request, and stays so.
    const std::array<Descriptor, 2> _alarm = OpenSocketPair();
    // Must stay the last member. If the stop was already requested, the callback runs during
    // construction and needs `_alarm`; on destruction it is unregistered before the descriptors
    // close.
    std::stop_callback<std::function<void()>> _onStop;
};

TcpStream::TcpStream(const QString& address, int port, Timeout timeout, const std::stop_token& stop)
    : _socket(std::make_unique<Socket>(stop)) {
    const QString action = "Cannot connect to \"" + address + "\", port " + QString::number(port);
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(static_cast<std::uint16_t>(port));
    // The port is checked as the int it came as, since the cast above would turn 70000 into 4464.
    // Names fail here: they go through ResolveHost first.
    if (port < 1 || port > 0xFFFF || inet_pton(AF_INET, address.toStdString().c_str(), &peer.sin_addr) != 1)
        throw Error(action + ": no valid address");
    _socket->Connect(peer, timeout, action);
}

TcpStream::~TcpStream() {
    shutdown(_socket->descriptor, SHUT_RDWR);
}

std::optional<QByteArray> TcpStream::Read(qsizetype limit, Timeout timeout) {
    if (_socket->Await(POLLIN, timeout) != Socket::Outcome::Ready)
        return QByteArray();
    QByteArray bytes(limit, Qt::Uninitialized);
    const ssize_t count = recv(_socket->descriptor, bytes.data(), static_cast<std::size_t>(limit), 0);
    // Zero bytes mean that the peer has closed, so `limit` must be above 0. A read that would
    // block or was interrupted gives an empty array, just like a time-out.
    if (count == 0 || (count < 0 && !MayRetry()))
        return std::nullopt;
    bytes.truncate(std::max<ssize_t>(count, 0));
    return bytes;
}

// The time-out starts anew for each wait, so a long write may take many times `timeout` as long as
// some bytes keep going out.
void TcpStream::Write(QByteArrayView bytes, Timeout timeout) {
    while (!bytes.isEmpty()) {
        const auto outcome = _socket->Await(POLLOUT, timeout);
        if (outcome == Socket::Outcome::Stopped)
            return;
        if (outcome == Socket::Outcome::TimedOut)
            throw SystemError("Cannot send", ETIMEDOUT);
        // Without MSG_NOSIGNAL, sending to a closed connection would raise SIGPIPE, which by
        // default ends the process.
        const ssize_t count =
            send(_socket->descriptor, bytes.data(), static_cast<std::size_t>(bytes.size()), MSG_NOSIGNAL);
        if (count < 0 && !MayRetry())
            throw SystemError("Cannot send");
        // Of 10000 bytes of which 4000 were taken, 6000 stay for the next round; a retry drops
        // none.
        bytes = bytes.sliced(std::max<ssize_t>(count, 0));
    }
}

} // namespace Engine
