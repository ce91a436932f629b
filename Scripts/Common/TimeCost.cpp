/*
 * Measures spans with an injected clock and keeps running figures over them. The text methods only
 * format what the last toc() stored, so they read no clock.
 */
#include "Scripts/Common/TimeCost.h"

#include "Scripts/Common/Log.h"

#include <algorithm>

namespace Quorvel::Common::Debug {
namespace {

QString CostText(double milliseconds) {
    return Engine::Format("{0:.3f}ms", milliseconds);
}

} // namespace

TimeCost::TimeCost(QString name, TimeSource now) : _name(std::move(name)), _now(std::move(now)) {
    // Needs _now, which the initialiser list has already set.
    tic();
}

double TimeCost::toc(double scale) {
    _t_end = _now();
    const double elapsed = std::chrono::duration<double, std::milli>(_t_end - _t_start).count();
    // Counted before the division below, so the divisor is at least 1. A span of 8 ms with scale
    // 0.5 adds 4 to the sum, yet 8 is returned.
    _t_cost_cnt += 1;
    _t_cost_cur = elapsed * scale;
    _t_cost_sum += _t_cost_cur;
    _t_cost_aver = _t_cost_sum / _t_cost_cnt;
    _t_cost_max = std::max(_t_cost_max, _t_cost_cur);
    _t_cost_min = std::min(_t_cost_min, _t_cost_cur);
    return elapsed;
}

QString TimeCost::timeCostCur() const {
    return CostText(_t_cost_cur);
}

QString TimeCost::timeCostAver() const {
    return CostText(_t_cost_aver);
}

QString TimeCost::timeCostMax() const {
    return CostText(_t_cost_max);
}

QString TimeCost::timeCostMin() const {
    return CostText(_t_cost_min);
}

QString TimeCost::PrintTimeCost() const {
    QString line = Engine::Format("[TimeCost] [{0}] {1:.3f} ms", _name, _t_cost_cur);
    LOG::Log(line);
    return line;
}

} // namespace Quorvel::Common::Debug
