#pragma once

#include <QString>

#include <chrono>
#include <functional>

namespace Quorvel::Common::Debug {

/// A named stopwatch that keeps its current, average, largest and smallest cost, in milliseconds.
class TimeCost {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    using TimeSource = std::function<TimePoint()>;

    TimeCost() = default;

    /// Starts at once.
    explicit TimeCost(QString name, TimeSource now = std::chrono::steady_clock::now);

    void tic() { _t_start = _now(); }

    /// Records the time since tic() multiplied by `scale`, and returns it unscaled. The watch runs on.
    double toc(double scale = 1);

    const QString& name() const { return _name; }

    /// The current cost in microseconds.
    double GetTimeCost() const { return _t_cost_cur * 1000; }

    QString timeCostCur() const;
    QString timeCostAver() const;
    QString timeCostMax() const;
    QString timeCostMin() const;

    /// Logs the current cost and returns the line.
    QString PrintTimeCost() const;

private:
    QString _name = "TimeCost";
    TimeSource _now = std::chrono::steady_clock::now;
    TimePoint _t_start;
    TimePoint _t_end;
    double _t_cost_cnt = 0;
    double _t_cost_sum = 0;
    double _t_cost_cur = 0;
    double _t_cost_aver = 0;
    double _t_cost_max = 0;
    double _t_cost_min = 10000;
};

} // namespace Quorvel::Common::Debug
