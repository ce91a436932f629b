#pragma once

#include <QByteArray>

#include <vector>

namespace Quorvel::Common::DroxNtrip {

struct CasterReplyPart {
    enum class Kind {
        Acceptance,  ///< The status line that grants the request.
        Header,      ///< A line between that and the corrections.
        Corrections, ///< Bytes of the stream, as they came.
        SourceTable, ///< The reply, from its status line to its end mark. Nothing follows it.
        Refusal      ///< Whatever came in place of an acceptance; another reply may follow.
    };

    Kind kind;
    QByteArray bytes;
};

/// Reads what an NTRIP 1 caster sends on one connection, however that is cut into packets.
class CasterReplyReader {
public:
    using Parts = std::vector<CasterReplyPart>;

    static constexpr qsizetype MaxTableSize = 4 << 20;

    Parts Feed(QByteArrayView bytes);

    /// Nothing has come for a read's time-out: a status line held so far is taken as whole, since some casters end it
    /// with no line break and then wait for the rover's position.
    Parts Pause();

    /// Nothing more will come: gives what was held back.
    Parts Finish();

    /// No reply has begun since the start, or since the last refusal.
    bool AwaitsReply() const { return _state == State::StatusLine && _held.isEmpty(); }
    bool IsReadingTable() const { return _state == State::Table; }
    bool IsDone() const { return _state == State::Done; }

private:
    enum class State { StatusLine, Headers, BodyStart, Stream, Table, Done };

    // Each returns whether it got anywhere with the bytes held.
    bool Step();
    bool ReadStatusLine(bool isWhole = false);
    bool ReadHeader();
    bool ReadBodyStart();
    bool ReadTable();

    QByteArray TakeHeadLine(qsizetype size);
    void EmitHeld(CasterReplyPart::Kind kind);
    void EmitTable(qsizetype size);
    void EmitUnfinishedTable();

    State _state = State::StatusLine;
    QByteArray _held;
    QByteArray _text; ///< The reply so far, until it turns out to be a stream.
    Parts _parts;
};

} // namespace Quorvel::Common::DroxNtrip
