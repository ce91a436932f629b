#include "Scripts/Common/DroxNtrip/CasterReplyReader.h"

#include <algorithm>
#include <array>
#include <optional>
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
constexpr std::array<QByteArrayView, 4> Protocols{"ICY", "HTTP/1.0", "HTTP/1.1", "SOURCETABLE"};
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

/// A control character, which no status line holds. Binary corrections begin with one, or with 0xD3.
bool IsControl(unsigned char c) {
    return (c < ' ' && c != '\t' && c != '\r' && c != '\n') || c == 0x7F;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Whether a line grants the request, by the one test that decides it, wherever the code stands.
bool Grants(QByteArrayView line) {
    return line.contains("200 OK");
}

/// Where the status line that `bytes` begin with has ended, if it has: after its line break, or before a byte that
/// cannot be part of it. A refusal's words may be in any script, but corrections may follow an acceptance at once.
std::optional<qsizetype> StatusLineSize(QByteArrayView bytes) {
    for (qsizetype at = 0; at < std::min(bytes.size(), MaxLineSize); ++at) {
        const auto c = static_cast<unsigned char>(bytes[at]);
        if (c == '\n')
            return at + 1;
        if (IsControl(c) || (c >= 0x80 && Grants(bytes.first(at))))
            return at;
    }
    return std::nullopt;
}

} // namespace

bool CasterReplyReader::IsWholeStatusLine(QByteArrayView line) {
    // Nothing that follows can take a grant back.
    if (Grants(line))
        return true;
    while (!line.isEmpty() && IsBlank(line.back()))
        line.chop(1);
    const qsizetype codeAt = line.indexOf(' ') + 1;
    constexpr qsizetype CodeSize = 3;
    if (codeAt == 0 || line.size() < codeAt + CodeSize ||
        std::ranges::find(Protocols, line.first(codeAt - 1)) == Protocols.end())
        return false;
    const QByteArrayView code = line.sliced(codeAt, CodeSize);
    const QByteArrayView rest = line.sliced(codeAt + CodeSize);
    if (!std::ranges::all_of(code, IsDigit) || !(rest.isEmpty() || rest.front() == ' ' || rest.front() == '\t'))
        return false;
    // Code 200 without "OK" refuses, once its first word can no longer become that.
    return code != "200" || (!rest.isEmpty() && !QByteArrayView("OK").startsWith(rest.sliced(1)));
}

CasterReplyReader::Parts CasterReplyReader::Feed(QByteArrayView bytes) {
    if (!IsDone())
        _held.append(bytes);
    while (!_held.isEmpty() && Step()) {
    }
    return std::exchange(_parts, {});
}

CasterReplyReader::Parts CasterReplyReader::Pause(std::chrono::nanoseconds silence) {
    if (_state == State::StatusLine && !_held.isEmpty())
        ReadStatusLine(silence);
    else if (_state == State::Table && silence >= TableSilence)
        ShowTableSoFar();
    return std::exchange(_parts, {});
}

CasterReplyReader::Parts CasterReplyReader::Finish() {
    if (_state == State::Table)
        EmitTable(_text.lastIndexOf('\n') + 1);
    else if (!_held.isEmpty())
        // Half a header line is no correction; what follows the blank line is, even if it looks like a table.
        EmitHeld(_state == State::StatusLine                             ? Kind::Refusal
                 : _state == State::BodyStart || _state == State::Stream ? Kind::Corrections
                                                                         : Kind::Header);
    _state = State::Done;
    return std::exchange(_parts, {});
}

bool CasterReplyReader::Step() {
    switch (_state) {
    case State::StatusLine: return ReadStatusLine();
    case State::StatusLineEnd: return ReadStatusLineEnd();
    case State::RefusalLineEnd:
    case State::RefusalWords: return ReadRefusalLineEnd();
    case State::Headers: return ReadHeader();
    case State::BodyStart: return ReadBodyStart();
    case State::Stream: EmitHeld(Kind::Corrections); return true;
    case State::Table: return ReadTable();
    case State::Done: break;
    }
    return false;
}

bool CasterReplyReader::ReadStatusLine(std::optional<std::chrono::nanoseconds> silence) {
    qsizetype size = 0;
    bool isEndedBySilence = false;
    // A reply that is no status line at all may still say "200 OK" somewhere in its first line.
    if (const auto end = StatusLineSize(_held)) {
        size = *end;
    } else if (_held.size() >= MaxLineSize) {
        // Decided as it stands, by the same test.
        size = MaxLineSize;
    } else if (silence && (*silence >= StatusSilence || IsWholeStatusLine(_held))) {
        size = _held.size();
        isEndedBySilence = true;
    } else {
        return false;
    }

    if (!Grants(_held.first(size))) {
        EmitHeld(Kind::Refusal);
        if (isEndedBySilence)
            _state = State::RefusalLineEnd;
        return true;
    }
    const bool hasLineBreak = _held[size - 1] == '\n';
    if (const QByteArray line = TakeHeadLine(size); line.contains("SOURCETABLE")) {
        _state = State::Table;
    } else {
        // At once, as no blank line need follow, and a virtual station sends nothing before it has our position.
        _parts.push_back({Kind::Acceptance, line});
        _state = hasLineBreak ? State::Headers : State::StatusLineEnd;
    }
    return true;
}

bool CasterReplyReader::ReadStatusLineEnd() {
    // The words that come after the silence which ended an acceptance still belong to it, up to its line break, or to
    // a byte that no status line that grants holds, where corrections may begin at once.
    const QByteArrayView words = QByteArrayView(_held).first(std::clamp(MaxLineSize - _text.size(), {}, _held.size()));
    const auto end =
        std::ranges::find_if(words, [](unsigned char c) { return c == '\n' || IsControl(c) || c >= 0x80; });
    const qsizetype size = (end - words.begin()) + (end != words.end() && *end == '\n' ? 1 : 0);
    if (size > 0)
        _parts.push_back({Kind::Header, TakeHeadLine(size)});
    if (end != words.end() || _text.size() >= MaxLineSize)
        _state = State::Headers;
    return true;
}

bool CasterReplyReader::ReadRefusalLineEnd() {
    // The words that follow the silence which ended a refusal are its own, up to the line break, unless another
    // reply begins there.
    if (_state == State::RefusalLineEnd) {
        const Match reply = StartsWithAny(_held, StatusStarts);
        if (reply == Match::Undecided)
            return false;
        if (reply == Match::Yes) {
            _state = State::StatusLine;
            return true;
        }
    }
    const qsizetype lineEnd = _held.indexOf('\n') + 1;
    const qsizetype size = lineEnd > 0 ? lineEnd : _held.size();
    _parts.push_back({Kind::Header, _held.first(size)});
    _held.remove(0, size);
    _state = lineEnd > 0 ? State::StatusLine : State::RefusalWords;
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
        EmitTable(_text.lastIndexOf('\n') + 1);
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

void CasterReplyReader::ShowTableSoFar() {
    // Up to the last whole record: one that was cut short would name a mount point that does not exist.
    if (const qsizetype size = _text.lastIndexOf('\n') + 1; size > _tableShown) {
        _parts.push_back({Kind::SourceTable, _text.first(size)});
        _tableShown = size;
    }
}

void CasterReplyReader::EmitTable(qsizetype size) {
    if (size > _tableShown)
        _parts.push_back({Kind::SourceTable, _text.first(size)});
    else if (_tableShown == 0)
        // A status line and nothing after it.
        _parts.push_back({Kind::Refusal, _text});
    _text.clear();
    _state = State::Done;
}

} // namespace Quorvel::Common::DroxNtrip
