#include "Scripts/Common/DroxNtrip/NtripMailbox.h"

#include <utility>

namespace Quorvel::Common::DroxNtrip {
namespace {

constexpr std::size_t RoomForCalls = 96;

} // namespace

void NtripMailbox::Process(NtripDataFlag flag, const QString& data) {
    Post({Call::To::Process, DroxResponse{flag, data}.ToJsonText()});
}

void NtripMailbox::Log(const QString& msg) {
    Post({Call::To::Log, msg});
}

void NtripMailbox::Post(Call call) {
    const std::scoped_lock lock(_mutex);
    _calls.push_back(std::move(call));
}

void NtripMailbox::WaitForRoom(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    _emptied.wait(lock, stop, [this] { return _calls.size() < RoomForCalls; });
}

std::vector<NtripMailbox::Call> NtripMailbox::TakeCalls() {
    const std::scoped_lock lock(_mutex);
    _emptied.notify_all();
    return std::exchange(_calls, {});
}

void NtripMailbox::PutSentence(const QString& sentence) {
    const std::scoped_lock lock(_mutex);
    _timeCost.tic();
    _sentence = sentence;
}

std::optional<QString> NtripMailbox::TakeSentence(const std::stop_token& stop) {
    const std::scoped_lock lock(_mutex);
    if (stop.stop_requested() || !_sentence.startsWith('$'))
        return std::nullopt;
    return std::exchange(_sentence, {});
}

QString NtripMailbox::MeasureCost() {
    const std::scoped_lock lock(_mutex);
    _timeCost.toc();
    return _timeCost.timeCostCur();
}

} // namespace Quorvel::Common::DroxNtrip
