/*
 * Routes every use of the played object, static field writes included, through `Use`, which looks
 * the member up by kind and name, notes the call and runs the body.
 */
#include "simulator/phone/PluginObject.h"

#include "simulator/phone/SimulatedPlugin.h"

namespace Simulator {

using Engine::AndroidArguments;
using Engine::AndroidValue;

void PluginObject::SetStatic(const QString& field, const AndroidValue& value) {
    // A static field is a member that takes the new value as its one argument.
    Use(Kind::StaticField, field, {value});
}

AndroidValue PluginObject::Invoke(const QString& method, const AndroidArguments& arguments) {
    return Use(Kind::Method, method, arguments);
}

AndroidValue PluginObject::InvokeStatic(const QString& method, const AndroidArguments& arguments) {
    return Use(Kind::StaticMethod, method, arguments);
}

AndroidValue PluginObject::Use(Kind kind, const QString& name, const AndroidArguments& arguments) {
    const QString fullName = _className + '.' + name;
    const auto member = _members.find({kind, name});
    if (member == _members.end())
        throw Engine::Error("There is no " + fullName);

    // Noted before the failure check, so a call that is made to fail is still recorded, while an
    // unknown member is not. `failingMembers` holds bare names, so an entry applies to that name
    // in any class.
    _plugin.Note(fullName, arguments);
    if (_plugin.failingMembers.contains(name))
        throw Engine::Error(fullName + " failed");
    try {
        return member->second(arguments);
    } catch (const std::bad_variant_access&) {
        throw Engine::Error(fullName + " takes other arguments");
    }
}

} // namespace Simulator
