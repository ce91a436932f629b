#pragma once

#include "Scripts/Common/JsonToken.h"

namespace Quorvel::Common {

/// A settings store over a file that holds one JSON object. Changes stay in memory until Save.
class JsonLoader {
public:
    /// Loads the file. One that is missing or malformed gives an empty store.
    explicit JsonLoader(QString path);

    const QString& path() const { return _path; }
    const Engine::Json& data() const { return _data; }

    void Reload();

    /// Replaces the file in one step, for its owner's eyes only. A failure is logged and leaves the old file.
    void Save();

    /// Where a file that did not load was set aside by a save, so that nothing in it is lost. Empty while there is
    /// none.
    const QString& keptAs() const { return _keptAs; }

    /// The stored value as the default's type, or the default when it is missing, of another type or, for an
    /// enumeration, out of range. A Json default that is an object or an array asks for that kind.
    template <typename T>
    JsonValue<T> GetParam(const QString& paramName, T defaultValue) const {
        JsonValue<T> value = std::move(defaultValue);
        GetParam(paramName, &value);
        return value;
    }

    /// Sets `*variable` only when a fitting value is stored.
    template <typename T>
    requires(!std::is_const_v<T>) void GetParam(const QString& paramName, T* variable) const {
        const JsonToken member = paramName.isEmpty() ? JsonToken() : JsonToken(_data)[paramName];
        if (!member)
            return;
        if (const auto value = Convert(*member, *variable))
            *variable = *value;
        else
            LogWrongType(paramName);
    }

    template <typename T>
    void SetParam(const QString& paramName, const T& value) {
        if constexpr (std::same_as<T, float>)
            (*this)[paramName] = Engine::JsonNumber(value);
        else
            (*this)[paramName] = value;
    }

    /// The member of that name, which is added as a null when there is none.
    Engine::Json& operator[](const QString& key) { return _data[key.toStdString()]; }

    /// The member of that name; missing unless it is an object.
    JsonToken operator[](const QString& key) const;

    QString ToString() const { return Engine::ToIndentedText(_data); }

private:
    template <typename T>
    static std::optional<T> Convert(const Engine::Json& stored, const T& example) {
        if constexpr (std::same_as<T, QString>) {
            if (stored.is_null())
                return QString();
        } else if constexpr (std::same_as<T, Engine::Json>) {
            if (example.is_structured() && stored.type() != example.type())
                return std::nullopt;
        }
        return JsonToken(stored).As<T>();
    }

    void LogWrongType(const QString& paramName) const;
    void Write();

    QString _path;
    Engine::Json _data;
    bool _fileIsUnusable = false;
    QString _keptAs;
};

} // namespace Quorvel::Common
