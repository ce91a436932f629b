#pragma once

#include <QObject>
#include <QThread>

#include <future>
#include <memory>

namespace Simulator {

/// A service that is created, used and destroyed on a thread of its own, and so needs no locks.
template <typename Service>
class Hosted {
public:
    template <typename Options>
    explicit Hosted(const Options& options) {
        _context.moveToThread(&_thread);
        _thread.setObjectName("simulator");
        _thread.start();
        Run([&] { _service = std::make_unique<Service>(options); });
    }

    ~Hosted() {
        Run([this] { _service.reset(); });
    }

    /// Runs `action` with the service and waits for its result, or its exception.
    template <typename Action>
    auto Call(Action action) {
        return Run([&] { return action(*_service); });
    }

private:
    struct JoiningThread : QThread {
        ~JoiningThread() override {
            quit();
            wait();
        }
    };

    template <typename Action>
    auto Run(Action action) {
        std::packaged_task<decltype(action())()> task(std::move(action));
        QMetaObject::invokeMethod(
            &_context, [&task] { task(); }, Qt::BlockingQueuedConnection);
        return task.get_future().get();
    }

    QObject _context;
    JoiningThread _thread;
    std::unique_ptr<Service> _service;
};

} // namespace Simulator
