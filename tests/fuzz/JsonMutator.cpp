#include "tests/fuzz/JsonMutator.h"

#include "engine/core/Json.h"

#include <random>
#include <vector>

namespace Fuzz {
namespace {

using Engine::Json;

constexpr auto AwkwardValues = R"([
    null, true, false, {}, [], [null], [[]], 0, 1, -1, -0.0, 0.5, -0.5, 32768, -32769, 2147483647, 2147483648,
    -2147483648, -2147483649, 4294967295, 4294967296, 9223372036854775807, -9223372036854775808, 18446744073709551615,
    9223372036854775808.0, 18446744073709551616.0, 3.5e38, 1e308, -1e308, 5e-324,
    "", " ", "7", "-7", "1e999", "nan", "inf", "True", "\u0000", "\ufeff", "<color=red>", "{0}", "AA==", "A===",
    "v3.9", "v4.0", "v4.0.1", "v4.1", "v4.3", "v18446744073709551616"])";

void Collect(Json& value, std::vector<Json*>& values) {
    values.push_back(&value);
    if (value.is_structured()) {
        for (Json& child : value)
            Collect(child, values);
    }
}

} // namespace

std::optional<QByteArray> MutateJson(const QByteArray& text, unsigned seed) {
    static const Json awkward = Json::parse(AwkwardValues);
    auto document = Engine::ParseJson(text);
    if (!document)
        return std::nullopt;
    std::vector<Json*> values;
    Collect(*document, values);

    std::minstd_rand random(seed);
    const auto below = [&random](std::size_t count) { return random() % count; };
    Json& value = *values[below(values.size())];
    if (value.is_structured() && !value.empty() && below(2) == 0)
        value.erase(std::next(value.begin(), static_cast<std::ptrdiff_t>(below(value.size()))));
    else
        value = below(4) == 0 ? *values[below(values.size())] : awkward[below(awkward.size())];
    return Engine::ToCompactText(*document).toUtf8();
}

} // namespace Fuzz
