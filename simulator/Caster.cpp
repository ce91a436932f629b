/*
 * Passes each operation to the caster service through Hosted's Call, so that callers never touch
 * the service directly.
 */
#include "simulator/Caster.h"

#include "simulator/caster/CasterService.h"
#include "simulator/net/Hosted.h"

namespace Simulator {

Caster::Caster(const CasterOptions& options) : _service(std::make_unique<Hosted<CasterService>>(options)) {}

// Defined here because the unique_ptr needs the complete Hosted type to delete it, and the header
// only declares that.
Caster::~Caster() = default;

quint16 Caster::Port() const {
    return _service->Call([](auto& s) { return s.Port(); });
}

void Caster::SetFault(Fault fault, bool on) {
    _service->Call([&](auto& s) { s.SetFault(fault, on); });
}

void Caster::Send(const QByteArray& bytes) {
    _service->Call([&](auto& s) { s.Send(bytes); });
}

int Caster::ClientCount() const {
    return _service->Call([](auto& s) { return s.ClientCount(); });
}

std::vector<HttpRequest> Caster::Requests() const {
    // The lambda returns by value, so the caller gets a copy of the list.
    return _service->Call([](auto& s) { return s.requests.All(); });
}

std::vector<QByteArray> Caster::Sentences() const {
    return _service->Call([](auto& s) { return s.sentences.All(); });
}

} // namespace Simulator
