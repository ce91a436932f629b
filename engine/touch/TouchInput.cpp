/*
 * Gathers touch and wheel reports as they come and turns them into one snapshot a frame. Touch and
 * Lift change only the contacts; OnFrame copies those to the fingers that readers see, so a tap
 * that begins and ends between two frames still shows for one.
 */
#include "engine/touch/TouchInput.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// The rest of a fast spin is left for the next frames, as no pinch is that sudden.
constexpr float MostNotchesAFrame = 2;

} // namespace

float TouchInput::PinchScale(float wheelSensitivity) const {
    // At a sensitivity of 0.1, two notches forward give 1.21 and one back about 0.91.
    float scale = std::pow(1 + wheelSensitivity, _wheel);
    if (_fingers.size() == 2) {
        if (const float lastSpread = _fingers[0].lastPosition.distanceToPoint(_fingers[1].lastPosition); lastSpread > 0)
            scale *= _fingers[0].position.distanceToPoint(_fingers[1].position) / lastSpread;
    }
    return scale;
}

void TouchInput::Touch(int id, const QVector2D& position) {
    const auto [entry, isNew] = _contacts.try_emplace(id);
    Contact& contact = entry->second;
    // A lifted id that is touched again before the frame starts afresh, without a jump from its
    // old place.
    if (isNew || contact.lifted)
        contact = {{position, position}};
    contact.finger.position = position;
}

void TouchInput::Lift(int id) {
    if (const auto entry = _contacts.find(id); entry != _contacts.end())
        entry->second.lifted = true;
}

void TouchInput::LiftAll() {
    for (auto& [id, contact] : _contacts)
        contact.lifted = true;
}

void TouchInput::OnFrame() {
    _fingers.clear();
    for (auto& [id, contact] : _contacts) {
        _fingers.push_back(contact.finger);
        contact.finger.lastPosition = contact.finger.position;
    }
    // Comes after the copy, so that a lifted finger is reported once more.
    std::erase_if(_contacts, [](const auto& entry) { return entry.second.lifted; });

    // Five pending notches reach the frames as 2, 2 and 1.
    _wheel = std::clamp(_pendingWheel, -MostNotchesAFrame, MostNotchesAFrame);
    _pendingWheel -= _wheel;
}

} // namespace Engine
