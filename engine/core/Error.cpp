#include "engine/core/Error.h"

#include "engine/core/LogStream.h"

namespace Engine {

void LogException(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        LogStream::Write(LogType::Exception, error.what());
    } catch (...) {
        LogStream::Write(LogType::Exception, "Unknown exception");
    }
}

} // namespace Engine
