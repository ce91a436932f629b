#include "bench/Limits.h"
#include "engine/core/LogStream.h"
#include "scene/Application.h"

#include <benchmark/benchmark.h>

namespace {

/// The usual reporter. It remembers a failure, which the library keeps out of the exit code.
class Reporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override { return _usual->ReportContext(context); }
    void Finalize() override { _usual->Finalize(); }

    void ReportRuns(const std::vector<Run>& runs) override {
        failed = failed || std::ranges::any_of(runs, &Run::error_occurred);
        _usual->ReportRuns(runs);
    }

    bool failed = false;

private:
    benchmark::BenchmarkReporter* _usual = benchmark::CreateDefaultDisplayReporter();
};

} // namespace

int main(int argc, char** argv) {
    std::vector<char*> arguments(argv, argv + argc);
    // Where no time is judged, a benchmark without a count of its own runs one iteration.
    std::string fewest = "--benchmark_min_time=0";
    if (!Bench::JudgesTimes())
        arguments.insert(arguments.begin() + 1, fewest.data());
    argc = static_cast<int>(arguments.size());
    argv = arguments.data();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    const Quorvel::Application application(argc, argv);
    Engine::LogStream::SetEchoEnabled(qEnvironmentVariableIsSet("QUORVEL_TEST_LOG"));
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed ? 1 : 0;
}
