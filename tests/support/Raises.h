#pragma once

#include <gmock/gmock.h>

#include <exception>

/// Expects `statement` to throw an exception whose message is exactly `message`.
#define EXPECT_RAISES(statement, message)                                                                              \
    EXPECT_THAT([&] { static_cast<void>(statement); }, testing::ThrowsMessage<std::exception>(testing::StrEq(message)))
