/*
 * Answers lookups from one loaded table, through Find or, once Select has installed it, through
 * Qt's own translation calls. Both reach the translate override, which replaces the caller's
 * context with the fixed one.
 */
#include "engine/core/StringTable.h"

#include "engine/core/LogStream.h"

#include <QCoreApplication>
#include <QPointer>

namespace Engine {
namespace {

/// The one context that tools/translations writes.
constexpr char Context[] = "App";

} // namespace

StringTable::StringTable(const QString& path) {
    if (!load(path))
        LogStream::Error("Cannot load the string table " + path);
}

std::optional<QString> StringTable::Find(const QString& key) const {
    QString text = translate(Context, key.toUtf8().constData(), nullptr, -1);
    // A key that is not found gives a null string, so a text translated as empty counts as missing
    // too.
    return text.isEmpty() ? std::nullopt : std::optional(std::move(text));
}

void StringTable::Select() {
    // Turns null when the selected table is destroyed, so a table that is gone is never passed to
    // removeTranslator.
    static QPointer<StringTable> selected;
    if (selected)
        QCoreApplication::removeTranslator(selected);
    selected = this;
    QCoreApplication::installTranslator(this);
}

QString StringTable::translate(const char* /*context*/, const char* sourceText, const char* /*disambiguation*/,
                               int n) const {
    return QTranslator::translate(Context, sourceText, nullptr, n);
}

} // namespace Engine
