/*
 * Turns the command line into a simulated phone and runs the app on it. The defaults come from the
 * simulator's own classes, so the help text and the real defaults stay the same. The options are
 * set on the phone's plugin after the phone is built and before Run takes it over, the last point
 * at which main still holds it.
 */
#include "scene/Application.h"
#include "simulator/phone/SimulatedPhone.h"

#include <QCommandLineParser>

using Simulator::SimulatedPhone;

int main(int argc, char** argv) {
    const Quorvel::Application application(argc, argv);

    const QCommandLineOption noCellular("no-cellular", "Cellular data is off.");
    const QCommandLineOption vpn("vpn", "A VPN is on.");
    // A throwaway plugin, made only to read the default in its header.
    const QString usualAddress = Simulator::SimulatedPlugin().usbAddress;
    const QCommandLineOption usbAddress(
        "usb-address", QString("The phone's address on USB; empty for no cable (%1).").arg(usualAddress), "address",
        usualAddress);
    const QString usualFolder = SimulatedPhone::StandardDataFolder() + "Phone";
    const QCommandLineOption data("data", QString("The app's data folder (%1).").arg(usualFolder), "folder",
                                  usualFolder);

    QCommandLineParser parser;
    parser.setApplicationDescription("Runs Quorvel on a simulated Android phone with the maker's plugin.");
    parser.addHelpOption();
    parser.addOptions({noCellular, vpn, usbAddress, data});
    parser.process(application);

    auto phone = std::make_unique<SimulatedPhone>(parser.value(data));
    phone->systemLocale = QLocale::system();
    phone->plugin.cellularEnabled = !parser.isSet(noCellular);
    phone->plugin.vpnEnabled = parser.isSet(vpn);
    phone->plugin.usbAddress = parser.value(usbAddress);
    return application.Run(std::move(phone));
}
