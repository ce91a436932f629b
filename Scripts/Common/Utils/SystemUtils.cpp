#include "Scripts/Common/Utils/SystemUtils.h"

#include "Scripts/Common/Deployment.h"
#include "Scripts/Common/Log.h"
#include "Scripts/Common/Utils/HttpUtils.h"
#include "engine/network/HostNetwork.h"
#include "engine/network/HttpClient.h"
#include "engine/phone/Phone.h"

#include <QProcess>

namespace Quorvel::Common::Utils {

namespace HostNetwork = Engine::HostNetwork;

bool IsIphonePlatform() {
    const Engine::PlatformKind platform = Engine::Phone::Current().Platform();
    return platform == Engine::PlatformKind::IPhone || platform == Engine::PlatformKind::MacOS;
}

QStringList GetLocalIPv4Addresses() {
    return HostNetwork::IPv4Addresses(HostNetwork::Interfaces::All);
}

QString GetLocalIPAddress() {
    const QStringList addresses = HostNetwork::IPv4Addresses(HostNetwork::Interfaces::WifiAndEthernet);
    for (const QString& address : addresses)
        LOG::Log("---GetIP: " + address);
    return addresses.value(0);
}

QString GetLocalIPv4() {
    const auto addresses = HostNetwork::ResolveOwnName();
    if (!addresses)
        LOG::LogErr("IP 获取失败");
    return addresses ? addresses->value(0) : QString();
}

Engine::Task<QString> GetExtranetIpAddress() {
    const Engine::HttpRequest request{.url = Deployment::Current().ipEchoUrl, .timeoutSeconds = DefaultTimeout};
    const Engine::HttpResponse response = co_await Engine::HttpClient::Current().Fetch(request);
    co_return response.Succeeded() ? QString::fromUtf8(response.body).remove('\r').remove('\n') : QString();
}

bool IsInSameSubnet(const QString& ipAddress, const QString& networkAddress, const QString& subnetMask) {
    try {
        const QByteArray address = HostNetwork::AddressBytes(ipAddress);
        const QByteArray network = HostNetwork::AddressBytes(networkAddress);
        const QByteArray mask = HostNetwork::AddressBytes(subnetMask);
        if (address.size() != network.size() || address.size() != mask.size()) {
            LOG::LogErr("IP address, network address, and subnet mask type are inconsistent");
            return false;
        }
        return std::ranges::all_of(std::views::iota(qsizetype{0}, mask.size()),
                                   [&](qsizetype i) { return ((address[i] ^ network[i]) & mask[i]) == 0; });
    } catch (const Engine::Error& error) {
        LOG::LogErr(QString("判断IP网段时发生错误: ") + error.what());
        return false;
    }
}

bool IsPortAvailable(int port) {
    return port > 0 && std::in_range<quint16>(port) && HostNetwork::CanBind(static_cast<quint16>(port));
}

QString ExecuteResult::ToString() const {
    return Engine::Format("returncode={0}\nstdout={1}\nstderr={2}", returncode, stdout_, stderr_);
}

ExecuteResult ExecuteCommand(const QString& command, const QString& arguments) {
    LOG::Log(command + ' ' + arguments);
    QProcess process;
    process.start(command, QProcess::splitCommand(arguments));
    if (!process.waitForStarted(-1))
        throw Engine::Error("Cannot run " + command + ": " + process.errorString());
    process.closeWriteChannel();
    process.waitForFinished(-1);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

} // namespace Quorvel::Common::Utils
