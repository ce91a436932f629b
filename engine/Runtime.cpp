#include "engine/Runtime.h"

#include "engine/core/Error.h"
#include "engine/core/FrameTime.h"

namespace Engine {
namespace {

Runtime* current = nullptr;

} // namespace

Runtime::Registration::Registration(Runtime* runtime) {
    if (current)
        throw Error("A runtime exists already.");
    current = runtime;
}

Runtime::Registration::~Registration() {
    current = nullptr;
}

Runtime::Runtime(std::unique_ptr<Phone> phone, std::unique_ptr<Clock> clock, std::unique_ptr<HttpTransport> transport,
                 std::unique_ptr<LinkTransport> linkTransport)
    : _phone(std::move(phone)), _clock(std::move(clock)), _httpClient(std::move(transport)),
      _linkTransport(std::move(linkTransport)) {
    _frameTimer.setSingleShot(true);
    _frameTimer.setTimerType(Qt::PreciseTimer);
    _frameTimer.callOnTimeout([this] {
        if (_clock->Now() >= _now + FramePeriod)
            Frame();
        ScheduleFrame();
    });
}

Runtime::~Runtime() = default;

Runtime& Runtime::Current() {
    if (!current)
        throw Error("There is no runtime.");
    return *current;
}

void Runtime::RunFrames() {
    ScheduleFrame();
}

void Runtime::ScheduleFrame() {
    const Duration wait = std::max(_now + FramePeriod - _clock->Now(), Duration::zero());
    _frameTimer.start(std::chrono::ceil<std::chrono::milliseconds>(wait));
}

void Runtime::Frame() {
    // Frame times lie on a fixed grid, so that a timer's jitter never stretches a wait by a frame.
    const Duration now = _clock->Now() / FramePeriod * FramePeriod;
    _delta = now - std::exchange(_now, now);

    _scene.RunFrame();
    _scheduler.RunFrame(_now);
    _scene.FreeDestroyed();
}

void Runtime::ResumeAfter(Duration delay, Continuation continuation) {
    _scheduler.ResumeAt(_now + std::max(delay, Duration(1)), std::move(continuation));
}

Scene& Scene::Current() {
    return Runtime::Current().GetScene();
}

Phone& Phone::Current() {
    return Runtime::Current().GetPhone();
}

HttpClient& HttpClient::Current() {
    return Runtime::Current().GetHttpClient();
}

LinkTransport& LinkTransport::Current() {
    return Runtime::Current().GetLinkTransport();
}

double FrameTime::Now() {
    return ToSeconds(Runtime::Current().Now());
}

double FrameTime::Delta() {
    return ToSeconds(Runtime::Current().Delta());
}

} // namespace Engine
