/*
 * Turns the program's arguments into a CommandLine, or throws with a sentence for the user. Parse
 * starts from ScannerOptions::Lifelike, hands those values to Options as the defaults, and then
 * reads the settings back through the parser, so an option left out yields its default. Small
 * readers check and convert one text each and end in Reject on a bad one. Nothing is started here;
 * faults come out as plans with times.
 */
#include "simulator/CommandLine.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <QStandardPaths>

#include <stdexcept>

namespace Simulator {
namespace {

constexpr auto UsbAddress = "127.0.42.47";

// As it never returns, callers go on as if their check had passed: Plan dereferences its optional
// right after the test.
[[noreturn]] void Reject(const QString& reason) {
    throw std::runtime_error(reason.toStdString());
}

// The defaults are texts that go through the same readers as typed values, so each must be one
// that its reader accepts.
QList<QCommandLineOption> Options(const ScannerOptions& scanner) {
    const auto option = [](const QString& name, const QString& value, const QString& meaning, const QVariant& usual) {
        // The default appears twice: in the help, such as "Points a second (100000).", and as the
        // value the parser gives when the option is absent.
        return QCommandLineOption(name, QString("%1 (%2).").arg(meaning, usual.toString()), value, usual.toString());
    };
    const CloudOptions cloud;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/QuorvelSimulator";
    // Written in the form that CameraSize parses back, such as 320x240.
    const QString cameraSize = QString("%1x%2").arg(scanner.cameraSize.width()).arg(scanner.cameraSize.height());
    return {
        {{"h", "help"}, "Show this help."},
        option("model", "id", "The scanner's model", scanner.model),
        option("serial", "number", "Its serial number, which tells it from another of its model", scanner.serialNumber),
        option("software", "version", "Its software, which sets the status layout", scanner.softwareVersion),
        {"api", "Its API (the one that goes with the software).", "version"},
        option("point-rate", "count", "Points a second", scanner.pointRate),
        option("camera-size", "size", "Width and height of the camera pictures", cameraSize),
        option("health-codes", "count", "Codes that hms.yaml explains, made up beyond its own", scanner.healthCodes),
        option("rtcm-source", "source", "external, internal or forbidden", "external"),
        {"escape-slashes", "Write rosbridge's other spelling of JSON."},
        option("data", "folder", "Where the projects last", data),
        {"usb", QString("Be on the simulated phone's USB subnet too, as %1.").arg(UsbAddress)},
        option("api-port", "port", "The scanner's HTTP API; 0 takes a free port", scanner.apiPort),
        option("bridge-port", "port", "The scanner's ROS bridge", scanner.bridgePort),
        option("discovery-port", "port", "The scanner's discovery responder", scanner.discoveryPort),
        option("caster-port", "port", "The NTRIP caster", 2101),
        option("cloud-port", "port", "The cloud service", 8090),
        option("latest-app", "version", "The app that the cloud offers", cloud.appVersion),
        option("latest-firmware", "version", "The firmware that the cloud offers", cloud.firmwareVersion),
        {"fault", "A fault of the scanner; may be given several times.", "fault"},
        {"caster-fault", "A fault of the caster.", "fault"},
        {"cloud-fault", "A fault of the cloud service.", "fault"},
    };
}

QString FaultHelp() {
    QString help = "\nA fault is NAME, NAME@FROM or NAME@FROM-UNTIL, in seconds after the start,\n"
                   "such as link-lost@20-30. The names:\n";
    for (const FaultInfo& info : AllFaults())
        help += QString("  %1%2\n").arg(QLatin1String(info.name), -20).arg(QLatin1String(info.description));
    return help;
}

// Text that is no whole number, or one too large for an int, leaves isNumber false and is refused
// like a number out of range. Both 0 and `most` are allowed.
int Number(const QCommandLineParser& parser, const QString& option, int most) {
    bool isNumber = false;
    const int number = parser.value(option).toInt(&isNumber);
    if (!isNumber || number < 0 || number > most)
        Reject(QString("--%1 takes a number from 0 to %2.").arg(option).arg(most));
    return number;
}

quint16 Port(const QCommandLineParser& parser, const QString& option) {
    // The bound makes the cast lossless: 65535 is the largest quint16.
    return static_cast<quint16>(Number(parser, option, 65535));
}

QSize CameraSize(const QString& text) {
    // Each side has one to four digits and no leading zero, so 1 to 9999; 0x240 is refused, and
    // toInt below cannot fail.
    const auto match = QRegularExpression(R"(^([1-9]\d{0,3})x([1-9]\d{0,3})$)").match(text);
    if (!match.hasMatch())
        Reject("--camera-size takes a size such as 1008x760.");
    return {match.captured(1).toInt(), match.captured(2).toInt()};
}

RtcmSource Source(const QString& name) {
    const QMap<QString, RtcmSource> sources{
        {"external", RtcmSource::External}, {"internal", RtcmSource::Internal}, {"forbidden", RtcmSource::Forbidden}};
    // Must come before value(), which would quietly return a default-constructed source for an
    // unknown name.
    if (!sources.contains(name))
        Reject("--rtcm-source takes external, internal or forbidden.");
    return sources.value(name);
}

// "link-lost@20-30" gives from 20 s and until 30 s; "link-lost@20" has no end; "link-lost" alone
// starts at 0 s, as the missing number converts to 0. The name is not checked against the peer, so
// a fault that means nothing to it still makes a plan.
FaultPlan Plan(FaultPlan::Peer peer, const QString& text) {
    const auto match = QRegularExpression(R"(^([a-z-]+)(?:@(\d{1,6})(?:-(\d{1,6}))?)?$)").match(text);
    // Text that does not fit the pattern captures nothing, and no fault has an empty name, so this
    // one test catches both bad form and unknown names.
    const std::optional<Fault> fault = FaultNamed(match.captured(1).toStdString());
    if (!fault)
        Reject(QString("\"%1\" is not a fault; --help lists them.").arg(text));
    FaultPlan plan{peer, *fault, std::chrono::seconds(match.captured(2).toInt()), std::nullopt};
    if (match.hasCaptured(3))
        plan.until = std::chrono::seconds(match.captured(3).toInt());
    // The first test is needed because an empty optional compares less than any value, which would
    // reject a fault without an end. Equal times, as in @20-20, are refused too.
    if (plan.until && plan.until <= plan.from)
        Reject(QString("\"%1\" ends before it begins.").arg(text));
    return plan;
}

// Expects `scanner` to hold the Lifelike values; fields without an option, such as initTime, keep
// them.
void ReadScanner(const QCommandLineParser& parser, ScannerOptions& scanner) {
    scanner.model = parser.value("model");
    scanner.serialNumber = parser.value("serial");
    scanner.softwareVersion = parser.value("software");
    // Options gives this no default, so it is empty unless typed, and the API then follows from
    // the software version.
    scanner.apiVersion = parser.value("api");
    scanner.rtcmSource = Source(parser.value("rtcm-source"));
    scanner.apiPort = Port(parser, "api-port");
    scanner.bridgePort = Port(parser, "bridge-port");
    scanner.discoveryPort = Port(parser, "discovery-port");
    scanner.spelling = parser.isSet("escape-slashes") ? Spelling::Escaped : Spelling::Spaced;
    scanner.dataFolder = parser.value("data");
    scanner.pointRate = Number(parser, "point-rate", 5'000'000);
    scanner.cameraSize = CameraSize(parser.value("camera-size"));
    scanner.healthCodes = Number(parser, "health-codes", 100'000);
    if (parser.isSet("usb"))
        scanner.addresses += UsbAddress;
}

} // namespace

CommandLine CommandLine::Parse(const QStringList& arguments) {
    using namespace std::chrono_literals;
    CommandLine line;
    // Must precede Options, which takes its defaults from here.
    line.scanner = ScannerOptions::Lifelike();

    QCommandLineParser parser;
    parser.setApplicationDescription("Plays a Quorvel scanner, an NTRIP caster and the cloud service on loopback.");
    parser.addOptions(Options(line.scanner));
    // Unlike process(), parse() neither prints nor ends the program on an error, so the caller
    // gets an exception instead.
    if (!parser.parse(arguments))
        Reject(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        Reject(QString("\"%1\" is not an option.").arg(parser.positionalArguments().first()));
    // Reading goes on after this, so the other fields are filled even when help is asked for.
    if (parser.isSet("help"))
        line.help = parser.helpText() + FaultHelp();

    ReadScanner(parser, line.scanner);
    line.caster = {.port = Port(parser, "caster-port"), .period = 1s};
    // The package is 12 << 20 = 12,582,912 bytes, 12 MiB, in place of the usual 256 KiB, and
    // Fault::Slow delays the cloud as long as the scanner.
    line.cloud = {.port = Port(parser, "cloud-port"),
                  .appVersion = parser.value("latest-app"),
                  .firmwareVersion = parser.value("latest-firmware"),
                  .packageSize = 12 << 20,
                  .slowDelay = line.scanner.slowDelay};

    using enum FaultPlan::Peer;
    // Plans are grouped by peer, not in the order typed: `--cloud-fault slow --fault stalled` puts
    // the scanner's first. Within one option the typed order stays. The first pair is spelled out
    // because the type of the list is deduced from it.
    for (const auto& [option, peer] : {std::pair{"fault", Scanner}, {"caster-fault", Caster}, {"cloud-fault", Cloud}})
        for (const QString& text : parser.values(option))
            line.faults.push_back(Plan(peer, text));
    return line;
}

} // namespace Simulator
