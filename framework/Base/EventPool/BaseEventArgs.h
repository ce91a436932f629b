#pragma once

#include "framework/Base/References/IReference.h"
#include "framework/Common/Delegate.h"

#include <any>

namespace Dunmoral {

/// What an event carries. It is pooled, so a handler must not keep it.
class BaseEventArgs : public IReference {
public:
    /// The kind of event.
    virtual int Id() const = 0;
};

/// Whoever fired an event, usually as a pointer; empty for nobody.
using Sender = std::any;

template <std::derived_from<BaseEventArgs> T>
using EventHandler = Delegate<void(const Sender&, T&)>;

} // namespace Dunmoral
