#pragma once

#include <QString>

#include <map>
#include <variant>

namespace Engine {

/// Texts and integers by key, kept in one file across runs. A key of the other type reads as the default.
class Preferences {
public:
    explicit Preferences(QString path);

    bool HasKey(const QString& key) const { return _values.contains(key); }

    QString GetString(const QString& key, const QString& fallback = {}) const;
    int GetInt(const QString& key, int fallback = 0) const;
    void SetString(const QString& key, const QString& value) { _values[key] = value; }
    void SetInt(const QString& key, int value) { _values[key] = value; }

    /// A failure is logged and leaves the old file.
    void Save() const;

private:
    template <typename T>
    T Get(const QString& key, const T& fallback) const;

    QString _path;
    std::map<QString, std::variant<QString, int>> _values;
};

} // namespace Engine
