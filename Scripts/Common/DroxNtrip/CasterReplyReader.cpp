#include "Scripts/Common/DroxNtrip/CasterReplyReader.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace Quorvel::Common::DroxNtrip {
namespace {

using Kind = CasterReplyPart::Kind;

constexpr qsizetype MaxLineSize = 1024;
constexpr qsizetype MaxHeadSize = 16 << 10;
constexpr qsizetype MaxHeaderNameSize = 40;

constexpr QByteArrayView TableEnd = "\nENDSOURCETABLE";
constexpr std::array<QByteArrayView, 3> StatusStarts{"ICY ", "HTTP/", "SOURCETABLE "};
constexpr std::array<QByteArrayView, 4> TableStarts{"STR;", "CAS;", "NET;", TableEnd.sliced(1)};
constexpr std::array<QByteArrayView, 2> BlankLines{"\r\n", "\n"};

enum class Match { No, Undecided, Yes };

Match StartsWithAny(QByteArrayView bytes, std::span<const QByteArrayView> starts) {
    if (std::ranges::any_of(starts, [&](QByteArrayView start) { return bytes.startsWith(start); }))
        return Match::Yes;
    const bool mayGrow = std::ranges::any_of(starts, [&](QByteArrayView start) { return start.startsWith(bytes); });
    return mayGrow ? Match::Undecided : Match::No;
}

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
}

bool IsValueCharacter(char c) {
    return (c >= ' ' && c <= '~') || c == '\t' || c == '\r';
}

/// Whether `bytes` begin with a whole line "Name: value". No format of corrections does.
Match StartsWithHeader(QByteArrayView bytes) {
    const auto nameEnd = std::ranges::find_if_not(bytes, IsNameCharacter);
    if (nameEnd - bytes.begin() > MaxHeaderNameSize)
        return Match::No;
    if (nameEnd == bytes.end())
        return Match::Undecided;
    if (nameEnd == bytes.begin() || *nameEnd != ':')
        return Match::No;
    const auto lineEnd = std::find_if_not(nameEnd, bytes.end(), IsValueCharacter);
    if (lineEnd - bytes.begin() > MaxLineSize)
        return Match::No;
    if (lineEnd == bytes.end())
        return Match::Undecided;
    return *lineEnd == '\n' ? Match::Yes : Match::No;
}

} // namespace

CasterReplyReader::Parts CasterReplyReader::Feed(QByteArrayView bytes) {
    if (!IsDone())
        _held.append(bytes);
    while (!_held.isEmpty() && Step()) {
    }
    return std::exchange(_parts, {});
}

CasterReplyReader::Parts CasterReplyReader::Pause() {
    if (_state == State::StatusLine && !_held.isEmpty())
        ReadStatusLine(true);
    return std::exchange(_parts, {});
}

CasterReplyReader::Parts CasterReplyReader::Finish() {
    if (_state == State::Table)
        EmitUnfinishedTable();
    else if (!_held.isEmpty())
        // Half a header line, or the start of what may be a table, is no correction.
        EmitHeld(_state == State::StatusLine ? Kind::Refusal
                 : _state == State::Stream   ? Kind::Corrections
                                             : Kind::Header);
    _state = State::Done;
    return std::exchange(_parts, {});
}

bool CasterReplyReader::Step() {
    switch (_state) {
    case State::StatusLine: return ReadStatusLine();
    case State::Headers: return ReadHeader();
    case State::BodyStart: return ReadBodyStart();
    case State::Stream: EmitHeld(Kind::Corrections); return true;
    case State::Table: return ReadTable();
    case State::Done: break;
    }
    return false;
}

bool CasterReplyReader::ReadStatusLine(bool isWhole) {
    qsizetype size = _held.left(MaxLineSize).indexOf('\n') + 1;
    if (size == 0 && _held.size() < MaxLineSize && StartsWithAny(_held, StatusStarts) != Match::No) {
        if (!isWhole)
            return false;
        size = _held.size();
    }

    if (!_held.first(size).contains("200 OK")) {
        EmitHeld(Kind::Refusal);
    } else if (const QByteArray line = TakeHeadLine(size); line.contains("SOURCETABLE")) {
        _state = State::Table;
    } else {
        // At once, as no blank line need follow, and a virtual station sends nothing before it has our position.
        _parts.push_back({Kind::Acceptance, line});
        _state = State::Headers;
    }
    return true;
}

bool CasterReplyReader::ReadHeader() {
    const Match blank = StartsWithAny(_held, BlankLines);
    const Match header = _text.size() < MaxHeadSize ? StartsWithHeader(_held) : Match::No;
    if (blank == Match::Undecided || header == Match::Undecided)
        return false;

    if (header == Match::Yes) {
        _parts.push_back({Kind::Header, TakeHeadLine(_held.indexOf('\n') + 1)});
        return true;
    }
    if (blank == Match::Yes)
        TakeHeadLine(_held.indexOf('\n') + 1);
    _state = State::BodyStart;
    return true;
}

bool CasterReplyReader::ReadBodyStart() {
    // Some casters send their table under a plain "HTTP/1.1 200 OK".
    const Match table = StartsWithAny(_held, TableStarts);
    if (table == Match::Undecided)
        return false;
    _state = table == Match::Yes ? State::Table : State::Stream;
    return true;
}

bool CasterReplyReader::ReadTable() {
    const qsizetype searchFrom = std::max<qsizetype>(_text.size() - TableEnd.size(), 0);
    _text += std::exchange(_held, {}).left(MaxTableSize - _text.size());
    if (const qsizetype end = _text.indexOf(TableEnd, searchFrom); end >= 0)
        EmitTable(end + TableEnd.size());
    else if (_text.size() == MaxTableSize)
        EmitUnfinishedTable();
    return true;
}

QByteArray CasterReplyReader::TakeHeadLine(qsizetype size) {
    const QByteArray line = _held.first(size);
    _held.remove(0, size);
    _text += line;
    return line;
}

void CasterReplyReader::EmitHeld(Kind kind) {
    _parts.push_back({kind, std::exchange(_held, {})});
}

void CasterReplyReader::EmitTable(qsizetype size) {
    _parts.push_back({Kind::SourceTable, std::exchange(_text, {}).first(size)});
    _state = State::Done;
}

void CasterReplyReader::EmitUnfinishedTable() {
    // A record that was cut short would name a mount point that does not exist.
    EmitTable(_text.lastIndexOf('\n') + 1);
}

} // namespace Quorvel::Common::DroxNtrip
