#pragma once

#include <QByteArray>

#include <optional>

namespace Fuzz {

/// The document with one value removed, replaced by an awkward one, or copied over another; none for a text that is not
/// JSON. Changing bytes seldom does any of that and leaves the syntax whole.
std::optional<QByteArray> MutateJson(const QByteArray& text, unsigned seed);

} // namespace Fuzz
