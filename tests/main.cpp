/*
 * Runs the tests inside one Qt application, with a listener that collects log lines as the engine
 * writes them. The end of each test empties that buffer, and prints it if the test failed.
 */
#include "engine/core/LogStream.h"
#include "engine/core/RichText.h"
#include "scene/Application.h"

#include <gtest/gtest.h>

#include <iostream>

namespace {

/// Keeps the engine's log quiet, and prints its end when a test fails. QUORVEL_TEST_LOG=1 shows all of it.
class LogOnFailure : public testing::EmptyTestEventListener {
public:
    LogOnFailure() {
        // Only the presence of the variable counts, so a value of 0 echoes too.
        Engine::LogStream::SetEchoEnabled(qEnvironmentVariableIsSet("QUORVEL_TEST_LOG"));
        Engine::LogStream::Written().AddListener([this](const Engine::LogEntry& entry) {
            _lines.append(entry.message);
            if (_lines.size() > KeptLines)
                _lines.removeFirst();
        });
    }

    ~LogOnFailure() override { Engine::LogStream::Written().RemoveAllListeners(); }

    void OnTestEnd(const testing::TestInfo& test) override {
        // The exchange clears the buffer after a passed test as well, so a failure never shows
        // lines of an earlier test.
        for (const QString& line : std::exchange(_lines, {})) {
            if (test.result()->Failed())
                std::cout << "  log: " << Engine::RichText::ToPlain(line).left(300).toStdString() << '\n';
        }
    }

private:
    static constexpr int KeptLines = 30;

    QStringList _lines;
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Qt picks its platform when the application is constructed, so this has to come first.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const Quorvel::Application application(argc, argv);

    auto& listeners = testing::UnitTest::GetInstance()->listeners();
    LogOnFailure log;
    listeners.Append(&log);
    const int result = RUN_ALL_TESTS();
    // The list would otherwise delete the listener, which lives on the stack.
    listeners.Release(&log);
    return result;
}
