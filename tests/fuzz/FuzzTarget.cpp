#include "tests/fuzz/FuzzTarget.h"

#include <stdexcept>

namespace Fuzz {

const std::map<QString, FuzzTarget>& Targets() {
    static const std::map<QString, FuzzTarget> targets{
        {"cloud", {ReadPointCloud}},
        {"hms", {ReadHealthCodes}},
        {"ntrip", {ReadCasterReply}},
        {"pcd", {ReadPcdFile}},
        {"report", {ReadJobReport}},
        {"richtext", {ReadRichText}},
        {"rosbridge", {.run = ReadRosFrame, .readsJson = true}},
        {"status", {.run = ReadStatus, .readsJson = true}},
    };
    return targets;
}

void Require(bool holds, const char* promise) {
    if (!holds)
        throw std::logic_error(std::string("Broken promise: ") + promise);
}

} // namespace Fuzz
