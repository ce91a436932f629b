#pragma once

#include "Scripts/Common/Envelope.h"
#include "Scripts/Common/Utils/HttpUtils.h"
#include "engine/tasks/Task.h"

// Utils::FastGet and FastPost for a task to await. Each gives none when the request fails or its reply has no code.
// Stopping the task drops the reply; the request itself still goes out.
namespace Quorvel::Common {

Engine::Task<std::optional<Envelope>> GetEnvelope(QString url, int timeout = Utils::DefaultTimeout,
                                                  Utils::Resend resend = Utils::Resend::Allowed);
Engine::Task<std::optional<Envelope>> PostEnvelope(QString url, QString body = {});

/// A web API that cannot be reached, leaves a request unanswered or answers 5xx is away for now, as while it comes up.
/// Any other answer is its own, and would be the same again.
bool IsAway(const Engine::HttpResponse& response);

} // namespace Quorvel::Common
