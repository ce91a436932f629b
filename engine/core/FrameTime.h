#pragma once

/// The engine's time, in seconds. It stands still within a frame.
namespace Engine::FrameTime {

/// The time of the current frame since the start.
double Now();

/// The time between the previous frame and this one.
double Delta();

} // namespace Engine::FrameTime
