/*
 * Loads the file into a map once, at construction. Reads and changes then touch only that map, and
 * nothing reaches the disk until Save writes all of it.
 */
#include "engine/phone/Preferences.h"

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"

namespace Engine {

Preferences::Preferences(QString path) : _path(std::move(path)) {
    // A file that yields no JSON object counts as an empty one.
    const Json stored = ParseJsonObject(ReadFile(_path).value_or("")).value_or(Json::object());
    // Values of other kinds are skipped, so the next Save drops them from the file.
    for (const auto& [key, value] : stored.items()) {
        if (value.is_string())
            SetString(QString::fromStdString(key), value.get<QString>());
        else if (value.is_number_integer())
            SetInt(QString::fromStdString(key), value.get<int>());
    }
}

template <typename T>
T Preferences::Get(const QString& key, const T& fallback) const {
    const auto found = _values.find(key);
    // get_if gives null for a value of the other type, which then falls back like a missing key.
    const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

QString Preferences::GetString(const QString& key, const QString& fallback) const {
    return Get(key, fallback);
}

int Preferences::GetInt(const QString& key, int fallback) const {
    return Get(key, fallback);
}

void Preferences::Save() const {
    Json json = Json::object();
    for (const auto& [key, value] : _values)
        json[key.toStdString()] = std::visit([](const auto& held) { return Json(held); }, value);
    RunLogged([&] { WritePrivateFile(_path, ToIndentedText(json).toUtf8()); });
}

} // namespace Engine
