/*
 * Creates the shared container on first use; the static's initialiser runs once, so ClearAll is
 * tracked only once.
 */
#include "framework/IOC/IOC.h"

#include "framework/Common/StaticState.h"

namespace Dunmoral {

void IOC::ClearAll() {
    Container().Clear();
}

IocContainer& IOC::Container() {
    static IocContainer container = [] {
        StaticState::Track(ClearAll);
        return IocContainer();
    }();
    return container;
}

} // namespace Dunmoral
