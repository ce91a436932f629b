#pragma once

#include "engine/phone/AndroidBridge.h"

#include <functional>
#include <map>

namespace Simulator {

class SimulatedPlugin;

/// A Java object played from a table of its members. Every use is noted with the plugin.
class PluginObject : public Engine::AndroidObject {
public:
    PluginObject(SimulatedPlugin& plugin, QString className) : _plugin(plugin), _className(std::move(className)) {}

    void SetStatic(const QString& field, const Engine::AndroidValue& value) override;

protected:
    enum class Kind { Method, StaticMethod, StaticField };

    SimulatedPlugin& Plugin() const { return _plugin; }

    /// Adds a member. As in Java, it is found only by arguments of the types that `body` takes.
    template <typename Body>
    void Define(Kind kind, const QString& name, Body body) {
        _members[{kind, name}] = Adapt(std::function(std::move(body)));
    }

private:
    using Member = std::function<Engine::AndroidValue(const Engine::AndroidArguments&)>;

    Engine::AndroidValue Invoke(const QString& method, const Engine::AndroidArguments& arguments) override;
    Engine::AndroidValue InvokeStatic(const QString& method, const Engine::AndroidArguments& arguments) override;
    Engine::AndroidValue Use(Kind kind, const QString& name, const Engine::AndroidArguments& arguments);

    template <typename Result, typename... Args>
    static Member Adapt(std::function<Result(Args...)> body) {
        return [body = std::move(body)](const Engine::AndroidArguments& arguments) -> Engine::AndroidValue {
            if (arguments.size() != sizeof...(Args))
                throw std::bad_variant_access();
            [[maybe_unused]] auto next = arguments.begin();
            const std::tuple<std::decay_t<Args>...> values{std::get<std::decay_t<Args>>(*next++)...};
            if constexpr (std::is_void_v<Result>) {
                std::apply(body, values);
                return {};
            } else {
                return std::apply(body, values);
            }
        };
    }

    SimulatedPlugin& _plugin;
    QString _className;
    std::map<std::pair<Kind, QString>, Member> _members;
};

/// The host activity, as a parameter of a member.
using Activity = std::shared_ptr<Engine::AndroidObject>;

} // namespace Simulator
