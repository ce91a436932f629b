#include "engine/core/LogStream.h"
#include "scene/Application.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    const Quorvel::Application application(argc, argv);
    Engine::LogStream::SetEchoEnabled(false);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
