#pragma once

#include "engine/core/Error.h"

#include <QObject>
#include <QString>

#include <memory>
#include <variant>
#include <vector>

namespace Engine {

class AndroidObject;

/// What crosses the bridge; the first alternative is Java's null, and the result of a void method.
using AndroidValue = std::variant<std::monostate, bool, int, QString, std::shared_ptr<AndroidObject>>;
using AndroidArguments = std::vector<AndroidValue>;

/// An instance of a Java class. An unknown member, a result of another type and a Java exception all throw Error;
/// a null text or object comes back empty. Main thread only.
class AndroidObject {
public:
    virtual ~AndroidObject() = default;

    template <typename Result = void, typename... Args>
    Result Call(const QString& method, const Args&... arguments) {
        return As<Result>(Invoke(method, {AndroidValue(arguments)...}), method);
    }

    /// Calls a static method of this object's class.
    template <typename Result = void, typename... Args>
    Result CallStatic(const QString& method, const Args&... arguments) {
        return As<Result>(InvokeStatic(method, {AndroidValue(arguments)...}), method);
    }

    virtual void SetStatic(const QString& field, const AndroidValue& value) = 0;

private:
    virtual AndroidValue Invoke(const QString& method, const AndroidArguments& arguments) = 0;
    virtual AndroidValue InvokeStatic(const QString& method, const AndroidArguments& arguments) = 0;

    template <typename Result>
    static Result As([[maybe_unused]] const AndroidValue& value, [[maybe_unused]] const QString& method) {
        if constexpr (!std::is_void_v<Result>) {
            if (const auto* result = std::get_if<Result>(&value))
                return *result;
            if (std::is_class_v<Result> && std::holds_alternative<std::monostate>(value))
                return {};
            throw Error(method + " answered with another type.");
        }
    }
};

/// The way into the Android runtime and back.
class AndroidBridge {
public:
    virtual ~AndroidBridge() = default;

    /// A new instance, by the constructor without arguments. Throws Error for an unknown class.
    virtual std::shared_ptr<AndroidObject> Create(const QString& className) = 0;

    /// For the Java side, from any thread: the scene object gets the message later, on the main thread.
    void SendMessage(const QString& objectName, const QString& method, const QString& payload);

private:
    QObject _mainThread;
};

} // namespace Engine
