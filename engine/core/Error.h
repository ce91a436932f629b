#pragma once

#include <QString>

#include <exception>
#include <stdexcept>
#include <utility>

namespace Engine {

/// A failure with a message.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
};

void LogException(const std::exception_ptr& exception);

/// Calls `action`; an exception ends it alone and is logged. For the places where Qt calls into the app.
template <typename Action>
void RunLogged(Action&& action) {
    try {
        std::forward<Action>(action)();
    } catch (...) {
        LogException(std::current_exception());
    }
}

} // namespace Engine
