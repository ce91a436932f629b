#pragma once

#include "Scripts/Common/Enum.h"

#include <QObject>

namespace Quorvel {

namespace Locales {
Q_NAMESPACE

/// The language that the user chose.
enum class NominalLocaleType {
    FollowSystem = -1,
    English,
    ChineseSimplified,
    ChineseTraditional,
    Spanish,
    French,
    Russian,
    Japanese,
    Portuguese,
    Korean,
};
Q_ENUM_NS(NominalLocaleType)

/// The language that is shown, and the index of its string table.
enum class ActualLocaleType {
    English,
    ChineseSimplified,
    ChineseTraditional,
    Spanish,
    French,
    Russian,
    Japanese,
    Portuguese,
    Korean,
};
Q_ENUM_NS(ActualLocaleType)

} // namespace Locales

using Locales::ActualLocaleType;
using Locales::NominalLocaleType;

} // namespace Quorvel
