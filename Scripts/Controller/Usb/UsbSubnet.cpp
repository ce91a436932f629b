/*
 * Turns the phone's address into its first three numbers and a list of the other hosts, which
 * serves both as the sweep's targets and as the filter on who may answer. For a.b.c.7 the list
 * runs from a.b.c.1 to a.b.c.255 without a.b.c.7, 254 hosts in all.
 */
#include "Scripts/Controller/Usb/UsbSubnet.h"

#include "Scripts/Common/Version.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"

#include <QRegularExpression>

namespace Quorvel::Usb {
namespace {

constexpr unsigned LastHost = 255;

} // namespace

UsbSubnet::UsbSubnet(const Common::Version& phoneAddress)
    : _gatewayStr(Engine::Format("{0}.{1}.{2}", phoneAddress.major, phoneAddress.minor, phoneAddress.patch)) {
    for (unsigned host = 1; host <= LastHost; ++host) {
        if (host != phoneAddress.build)
            _otherHosts.append(_gatewayStr + '.' + QString::number(host));
    }
}

UsbSubnet UsbSubnet::Parse(const QString& phoneAddress) {
    // A version may leave parts out; an address may not.
    static const QRegularExpression fourNumbers(R"(\d+(\.\d+){3})");
    const auto address = Common::Version::TryParse(fourNumbers.match(phoneAddress).captured());
    // A version's numbers may exceed 255 but an address's may not, so the largest of the four
    // decides.
    if (!address || std::max({address->major, address->minor, address->patch, address->build}) > LastHost)
        throw Engine::Error('"' + phoneAddress + "\" is no IPv4 address");
    return UsbSubnet(*address);
}

} // namespace Quorvel::Usb
