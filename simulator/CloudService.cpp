/*
 * Passes calls from any thread to a CloudSite that Hosted runs on a thread of its own. Lambdas
 * capture arguments by reference, which holds because Call has finished with them when it returns.
 */
#include "simulator/CloudService.h"

#include "simulator/cloud/CloudSite.h"
#include "simulator/net/Hosted.h"

namespace Simulator {

CloudService::CloudService(const CloudOptions& options) : _site(std::make_unique<Hosted<CloudSite>>(options)) {}

// Defaulted here, where CloudSite and Hosted are complete; the header only declares them, and
// unique_ptr needs the whole type to delete it.
CloudService::~CloudService() = default;

quint16 CloudService::Port() const {
    return _site->Call([](auto& site) { return site.Http().Port(); });
}

QString CloudService::Url() const {
    return _site->Call([](auto& site) { return site.Url(); });
}

void CloudService::SetFault(Fault fault, bool on) {
    _site->Call([&](auto& site) { site.SetFault(fault, on); });
}

std::vector<HttpRequest> CloudService::Requests(const QString& pathEnd) const {
    return _site->Call([&](auto& site) { return site.Http().Requests(pathEnd); });
}

void CloudService::Answer(const QString& pathEnd, const std::optional<HttpReply>& reply) {
    _site->Call([&](auto& site) { site.Http().Answer(pathEnd, reply); });
}

} // namespace Simulator
