#include "framework/Base/References/ReferencePool.h"

#include "framework/Base/References/ReferenceCollection.h"

#include <atomic>
#include <map>

namespace Dunmoral {
namespace {

struct Collections {
    std::mutex mutex;
    /// Shared, so that ClearAll cannot take a collection from under another thread.
    std::map<std::type_index, std::shared_ptr<ReferenceCollection>> byType;
};

constinit std::atomic<bool> strictCheck = false;

/// Never destroyed: a static Pooled may come back after main has returned.
Collections& All() {
    static Collections& collections = *new Collections;
    return collections;
}

std::shared_ptr<ReferenceCollection> GetReferenceCollection(std::type_index type) {
    const std::scoped_lock lock(All().mutex);
    auto& collection = All().byType[type];
    if (!collection)
        collection = std::make_shared<ReferenceCollection>(type);
    return collection;
}

std::type_index InternalCheckReferenceType(const ReferenceType& type) {
    if (strictCheck)
        type.Check();
    return type.Id();
}

} // namespace

void ReturnToPool::operator()(IReference* reference) const noexcept {
    Engine::RunLogged([reference] { ReferencePool::Release(reference); });
}

bool ReferencePool::EnableStrictCheck() {
    return strictCheck;
}

void ReferencePool::SetEnableStrictCheck(bool enable) {
    strictCheck = enable;
}

int ReferencePool::Count() {
    const std::scoped_lock lock(All().mutex);
    return static_cast<int>(All().byType.size());
}

std::vector<ReferencePoolInfo> ReferencePool::GetAllReferencePoolInfos() {
    const std::scoped_lock lock(All().mutex);
    std::vector<ReferencePoolInfo> infos;
    for (const auto& [type, collection] : All().byType)
        infos.push_back(collection->Info());
    return infos;
}

void ReferencePool::ClearAll() {
    // Freed after the lock, as a destructor may give other objects back.
    decltype(Collections::byType) dropped;
    const std::scoped_lock lock(All().mutex);
    dropped.swap(All().byType);
}

Pooled<IReference> ReferencePool::Acquire(const ReferenceType& type) {
    return Pooled<IReference>(GetReferenceCollection(InternalCheckReferenceType(type))->Acquire(type).release());
}

void ReferencePool::Release(IReference* reference) {
    if (!reference)
        throw Engine::Error("Reference is invalid.");
    if (!GetReferenceCollection(typeid(*reference))->Release(*reference) && strictCheck)
        throw Engine::Error("The reference has been released.");
}

void ReferencePool::Add(const ReferenceType& type, int count) {
    GetReferenceCollection(InternalCheckReferenceType(type))->Add(type, count);
}

void ReferencePool::Remove(const ReferenceType& type, int count) {
    RemoveIdle(InternalCheckReferenceType(type), count);
}

void ReferencePool::RemoveAll(const ReferenceType& type) {
    RemoveAllIdle(InternalCheckReferenceType(type));
}

void ReferencePool::RemoveIdle(std::type_index type, int count) {
    GetReferenceCollection(type)->Remove(count);
}

void ReferencePool::RemoveAllIdle(std::type_index type) {
    GetReferenceCollection(type)->RemoveAll();
}

} // namespace Dunmoral
