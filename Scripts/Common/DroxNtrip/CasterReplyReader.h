#pragma once

#include <QByteArray>

#include <chrono>
#include <optional>
#include <vector>

namespace Quorvel::Common::DroxNtrip {

struct CasterReplyPart {
    enum class Kind {
        Acceptance,  ///< The status line that grants the request.
        Header,      ///< A line between that and the corrections, or the rest of a status line that a silence ended.
        Corrections, ///< Bytes of the stream, as they came.
        SourceTable, ///< The reply from its status line on. Only a fuller table may follow it.
        Refusal      ///< Whatever came in place of an acceptance; another reply may follow.
    };

    Kind kind;
    QByteArray bytes;
};

/// Reads what an NTRIP 1 caster sends on one connection, however that is cut into packets and pauses.
class CasterReplyReader {
public:
    using Parts = std::vector<CasterReplyPart>;

    static constexpr qsizetype MaxTableSize = 4 << 20;
    /// A table that lacks its end mark is shown as it stands once the caster has been this quiet.
    static constexpr std::chrono::seconds TableSilence{1};
    /// A status line that is not whole is decided as it stands once the caster has been this quiet, as no caster that
    /// is still sending pauses so long within its first line.
    static constexpr std::chrono::milliseconds StatusSilence{1500};

    /// Whether `line` is a whole status line, so that a caster may have ended it by falling silent: one that grants,
    /// whatever follows it, or one whose code and first word are whole, each perhaps followed by blanks.
    static bool IsWholeStatusLine(QByteArrayView line);

    Parts Feed(QByteArrayView bytes);

    /// Nothing has come for `silence`. A whole status line held so far is taken, since some casters end it with no
    /// line break and then wait for the rover's position, and after `StatusSilence` any status line is; a table that
    /// has been quiet for `TableSilence` is reported as it stands, though reading goes on.
    Parts Pause(std::chrono::nanoseconds silence);

    /// Nothing more will come: gives what was held back.
    Parts Finish();

    /// No reply has begun since the start, or since the last refusal.
    bool AwaitsReply() const {
        return (_state == State::StatusLine || _state == State::RefusalLineEnd || _state == State::RefusalWords) &&
               _held.isEmpty();
    }
    bool IsReadingTable() const { return _state == State::Table; }
    bool IsDone() const { return _state == State::Done; }

private:
    enum class State {
        StatusLine,
        StatusLineEnd,  ///< An acceptance ended before its line break, whose words may yet follow.
        RefusalLineEnd, ///< A silence ended a refusal, whose words may yet follow.
        RefusalWords,   ///< Those words have begun.
        Headers,
        BodyStart,
        Stream,
        Table,
        Done
    };

    // Each returns whether it got anywhere with the bytes held.
    bool Step();
    /// `silence`: how long the caster has been quiet since, if it has fallen silent.
    bool ReadStatusLine(std::optional<std::chrono::nanoseconds> silence = std::nullopt);
    bool ReadStatusLineEnd();
    bool ReadRefusalLineEnd();
    bool ReadHeader();
    bool ReadBodyStart();
    bool ReadTable();

    QByteArray TakeHeadLine(qsizetype size);
    void EmitHeld(CasterReplyPart::Kind kind);
    void EmitTable(qsizetype size);
    void ShowTableSoFar();

    State _state = State::StatusLine;
    QByteArray _held;
    QByteArray _text;          ///< The reply so far, until it turns out to be a stream.
    qsizetype _tableShown = 0; ///< How much of the table has been reported.
    Parts _parts;
};

} // namespace Quorvel::Common::DroxNtrip
