/*
 * Builds the correction bytes of a simulated base station: Pack lays out fields bit by bit,
 * RtcmFrame adds header and checksum to a message, and RtcmEpoch joins four such frames. No state
 * outlives a call, so equal arguments give equal bytes.
 */
#include "simulator/caster/Rtcm.h"

#include <cstdint>
#include <initializer_list>
#include <random>

namespace Simulator {
namespace {

constexpr int StationId = 47;

struct Field {
    std::int64_t value;
    int bits;
};

/// Most significant bit first, with no gaps.
QByteArray Pack(std::initializer_list<Field> fields) {
    QByteArray bytes;
    int position = 0;
    for (const Field& field : fields) {
        for (int bit = field.bits - 1; bit >= 0; --bit, ++position) {
            if (position % 8 == 0)
                bytes += '\0';
            // Position 10, for example, lands in byte 1 with a shift of 7 - 2 = 5.
            bytes.back() = static_cast<char>(bytes.back() | ((field.value >> bit) & 1) << (7 - position % 8));
        }
    }
    return bytes;
}

std::uint32_t Crc24q(const QByteArray& bytes) {
    std::uint32_t crc = 0;
    for (const char byte : bytes) {
        crc ^= std::uint32_t{static_cast<std::uint8_t>(byte)} << 16;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc << 1) ^ (crc & 0x800000 ? 0x1864CFB : 0);
    }
    return crc;
}

QByteArray StationPosition() {
    // Earth-centred, in tenths of a millimetre: a short way from the simulated site.
    constexpr std::int64_t X = 42'787'900'000, Y = 6'426'100'000, Z = 46'712'400'000;
    // The fields add up to 152 bits, so they fill 19 bytes with no padding.
    return Pack({{1005, 12}, {StationId, 12}, {0, 6}, {0b1100, 4}, {X, 38}, {0, 2}, {Y, 38}, {0, 2}, {Z, 38}});
}

} // namespace

QByteArray RtcmFrame(const QByteArray& message) {
    // The length field has 10 bits, so a message may hold at most 1023 bytes.
    const QByteArray framed = Pack({{0xD3, 8}, {0, 6}, {message.size(), 10}}) + message;
    return framed + Pack({{Crc24q(framed), 24}});
}

QByteArray RtcmEpoch(unsigned number) {
    QByteArray epoch = RtcmFrame(StationPosition());
    // The + 1 keeps epochs 0 and 1 apart, as this generator turns a seed of 0 into 1.
    std::minstd_rand noise(number + 1);
    for (const int type : {1074, 1084, 1124}) {
        QByteArray message = Pack({{type, 12}, {StationId, 12}});
        while (message.size() < 150)
            message += static_cast<char>(noise() >> 8);
        epoch += RtcmFrame(message);
    }
    return epoch;
}

} // namespace Simulator
