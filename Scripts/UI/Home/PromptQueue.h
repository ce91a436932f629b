#pragma once

#include "engine/tasks/TaskOwner.h"
#include "engine/widgets/WindowWidget.h"

#include <map>

namespace Quorvel::UI {

/// Opens the dialogs that nobody asked for: one at a time, and only over a home screen at rest with no scan running.
class PromptQueue : public Engine::TaskOwner {
public:
    explicit PromptQueue(const Engine::WindowWidget& home) : _home(home) {}

    /// No prompt opens while one of these is on.
    void YieldTo(std::initializer_list<const Engine::WindowWidget*> windows);

    /// Opens `dialog` when its turn comes, unless by then `needed` is false or the operator has opened it.
    void Offer(Engine::WindowWidget& dialog, const bool& needed);

private:
    Engine::Task<> DelayOpen(Engine::WindowWidget& dialog, const bool& needed);
    bool IsQuiet() const;

    const Engine::WindowWidget& _home;
    std::vector<const Engine::WindowWidget*> _rivals;
    std::map<const Engine::WindowWidget*, Engine::TaskHandle> _waiting;
};

} // namespace Quorvel::UI
