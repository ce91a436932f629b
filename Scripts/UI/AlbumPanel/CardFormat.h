#pragma once

#include "Scripts/UI/AlbumPanel/AlbumLinks.h"
#include "engine/core/Json.h"
#include "engine/core/Lifetime.h"

namespace Quorvel::UI {

class AlbumList;

/// Checks and formats the scanner's SD card.
class CardFormat : public Engine::Lifetime {
public:
    CardFormat(const AlbumLinks& links, AlbumList& list) : _links(links), _list(list) {}

    /// Tells the operator of a card that the scanner cannot use.
    void Check() const;

    /// Asks, and formats on a yes.
    void Ask();

private:
    bool Refuse() const;
    void Format();
    void Finish(bool success, const Engine::Json& reply);

    const AlbumLinks& _links;
    AlbumList& _list;
};

} // namespace Quorvel::UI
