#pragma once

#include <QByteArray>
#include <QString>

#include <map>

namespace Fuzz {

struct FuzzTarget {
    /// Gives any bytes to a reader, and throws if that breaks a promise. False when the reader refused them.
    bool (*run)(const QByteArray& input);
    bool readsJson = false;
};

/// By name, which is also that of a target's seeds and dictionary.
const std::map<QString, FuzzTarget>& Targets();

/// Throws std::logic_error, which no reader catches.
void Require(bool holds, const char* promise);

bool ReadCasterReply(const QByteArray& input);
bool ReadHealthCodes(const QByteArray& input);
bool ReadJobReport(const QByteArray& input);
bool ReadPcdFile(const QByteArray& input);
bool ReadPointCloud(const QByteArray& input);
bool ReadRichText(const QByteArray& input);
bool ReadRosFrame(const QByteArray& input);
bool ReadStatus(const QByteArray& input);

} // namespace Fuzz
