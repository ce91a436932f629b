/*
 * Builds the EventManager here, so that the component's header needs only the interface.
 */
#include "framework/Event/EventComponent.h"

#include "framework/Event/EventManager.h"

namespace Dunmoral::Event {

EventComponent::EventComponent() : _eventManager(std::make_unique<EventManager>()) {}

} // namespace Dunmoral::Event
