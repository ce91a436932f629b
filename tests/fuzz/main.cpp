#include "engine/core/LogStream.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/JsonMutator.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

namespace {

const Fuzz::FuzzTarget* target = nullptr;

QByteArray View(const std::uint8_t* data, std::size_t size) {
    // No copy, which would have spare bytes behind it that hide a read past the end.
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

} // namespace

extern "C" {

std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

/// libFuzzer leaves the options with two dashes to us.
int LLVMFuzzerInitialize(int* argc, char*** argv) {
    for (const QString argument : std::span(*argv, static_cast<std::size_t>(*argc))) {
        for (const auto& [name, candidate] : Fuzz::Targets()) {
            if (argument == "--target=" + name)
                target = &candidate;
        }
    }
    if (!target) {
        std::fputs("Usage: quorvel-fuzz --target=NAME [LIBFUZZER OPTION...], with a NAME of tests/fuzz/seeds\n",
                   stderr);
        std::exit(EXIT_FAILURE);
    }
    Engine::LogStream::SetEchoEnabled(false);
    return 0;
}

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    target->run(View(data, size));
    return 0;
}

std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    if (target->readsJson && seed % 2 == 0) {
        const auto text = Fuzz::MutateJson(View(data, size), seed);
        if (text && std::cmp_less_equal(text->size(), maxSize))
            return static_cast<std::size_t>(std::ranges::copy(*text, data).out - data);
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}
}
