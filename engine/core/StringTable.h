#pragma once

#include <QTranslator>

#include <optional>

namespace Engine {

/// The texts of one language, from a compiled Qt Linguist file. A key means the same in every context.
class StringTable final : public QTranslator {
public:
    /// A file that does not load is logged, and gives an empty table.
    explicit StringTable(const QString& path);

    std::optional<QString> Find(const QString& key) const;

    /// Has qsTr answer from this table, in place of the one selected before, for as long as it lives.
    void Select();

    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override;
};

} // namespace Engine
