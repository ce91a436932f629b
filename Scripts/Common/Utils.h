#pragma once

#include "Scripts/Common/Utils/FileUtils.h"
#include "Scripts/Common/Utils/HttpUtils.h"
#include "Scripts/Common/Utils/ImageUtils.h"
#include "Scripts/Common/Utils/SystemUtils.h"
#include "Scripts/Common/Utils/ValueUtils.h"

namespace Quorvel {
namespace Utils = Common::Utils;
} // namespace Quorvel
