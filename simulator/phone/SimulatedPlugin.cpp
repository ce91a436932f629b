/*
 * Plays the plugin's Java classes. `Create` maps a full class name to a new object whose
 * constructor fills its member table; the objects share state only through the plugin, whose
 * fields they consult. `Note` is the other end: it turns each use of a member into a line of text
 * in `calls`.
 */
#include "simulator/phone/SimulatedPlugin.h"

#include "simulator/phone/DroxNtrip.h"
#include "simulator/phone/DroxRequest.h"

namespace Simulator {
namespace {

/// The app asks for the network's state several times a second, for as long as it runs.
constexpr qsizetype KeptCalls = 10'000;

class DroxActivity final : public PluginObject {
public:
    explicit DroxActivity(SimulatedPlugin& plugin) : PluginObject(plugin, "DroxActivity") {
        // The host is made once per `DroxActivity`, so repeated calls give the same object. It has
        // no members of its own, and using one by name throws.
        Define(Kind::StaticMethod, "getKembraActivity",
               [host = Activity(std::make_shared<PluginObject>(plugin, "Activity"))] { return host; });
        // An empty body still matters: it makes the member known, has its argument type checked
        // and lets the use be noted.
        Define(Kind::StaticField, "enablePip", [](bool) {});
        Define(Kind::Method, "checkAndRequestPermissions", [] {});
    }
};

class DroxNet final : public PluginObject {
public:
    explicit DroxNet(SimulatedPlugin& plugin) : PluginObject(plugin, "DroxNet") {
        Define(Kind::StaticMethod, "bindProcessToNetwork", [](const Activity&, const QString&) {});
        // The lambdas here hold the plugin by reference and read its fields when called, so a
        // changed setting shows at once in objects that already exist.
        Define(Kind::StaticMethod, "isCellularEnabled", [&plugin](const Activity&) { return plugin.cellularEnabled; });
        Define(Kind::StaticMethod, "isVpnEnabled", [&plugin](const Activity&) { return plugin.vpnEnabled; });
        Define(Kind::StaticMethod, "checkUsbNetworkMonitoring",
               [&plugin](const Activity&) { return !plugin.usbAddress.isEmpty(); });
        for (const char* name : {"getUsbNetworkIPFromInterfaces", "getUsbTetheringIP"})
            Define(Kind::StaticMethod, name, [&plugin] { return plugin.usbAddress; });
    }
};

// `std::visit` needs an overload for each type that an argument can hold, so a new type there
// needs one here.
struct Describe {
    QString operator()(std::monostate) const { return "null"; }
    QString operator()(bool value) const { return value ? "true" : "false"; }
    QString operator()(int value) const { return QString::number(value); }
    QString operator()(const QString& value) const { return value; }
    QString operator()(const std::shared_ptr<Engine::AndroidObject>& value) const { return value ? "object" : "null"; }
};

} // namespace

// Each object keeps a reference to this plugin, which must outlive it.
std::shared_ptr<Engine::AndroidObject> SimulatedPlugin::Create(const QString& className) {
    if (className == "com.zavelin.droxplugin.DroxActivity")
        return std::make_shared<DroxActivity>(*this);
    if (className == "com.zavelin.droxplugin.common.DroxNet")
        return std::make_shared<DroxNet>(*this);
    if (className == "com.zavelin.droxplugin.DroxRequest")
        return std::make_shared<DroxRequest>(*this);
    if (className == "com.zavelin.droxplugin.DroxNtrip")
        return std::make_shared<DroxNtrip>(*this);
    throw Engine::Error("There is no class " + className);
}

void SimulatedPlugin::Note(const QString& member, const Engine::AndroidArguments& arguments) {
    QStringList texts;
    for (const auto& argument : arguments)
        texts.append(std::visit(Describe{}, argument));
    // Setting `enablePip` to true, for instance, gives "DroxActivity.enablePip(true)".
    calls.append(member + '(' + texts.join(", ") + ')');
    // Each call adds one line, so dropping one is enough: the 10,001st pushes out the oldest.
    if (calls.size() > KeptCalls)
        calls.removeFirst();
}

} // namespace Simulator
