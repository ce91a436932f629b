#include "framework/Base/References/ReferenceType.h"

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "framework/Common/TypeName.h"

namespace Dunmoral {

std::type_index ReferenceType::Id() const {
    if (!_id)
        throw Engine::Error("ReferenceType is invalid.");
    return *_id;
}

void ReferenceType::Check() const {
    if (!_id)
        throw Engine::Error("Reference type is invalid.");
    if (!_isConcreteClass)
        throw Engine::Error("Reference type is not a non-abstract class type.");
    if (!_isReference)
        throw Engine::Error(Engine::Format("Reference type '{0}' is invalid.", FullTypeName(*_id)));
}

std::unique_ptr<IReference> ReferenceType::Create() const {
    if (_create)
        return _create();
    Check();
    throw Engine::Error(Engine::Format("Reference type '{0}' has no default constructor.", FullTypeName(Id())));
}

} // namespace Dunmoral
