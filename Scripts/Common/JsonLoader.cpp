/*
 * Loads a JSON settings file into memory and writes it back on request. Reload notes whether an
 * existing file failed to parse, and Write relies on that note to set the file aside before
 * replacing it. Save wraps Write, turning its errors into log lines, and logs the saved content
 * with passwords masked.
 */
#include "Scripts/Common/JsonLoader.h"

#include "Scripts/Common/Log.h"
#include "Scripts/Common/Utils/FileUtils.h"
#include "engine/core/Files.h"

#include <QFile>

namespace Quorvel::Common {
namespace {

// Goes down through objects and arrays at any depth. The test for an object must come first,
// because an array's iterator has no key.
void MaskPasswords(Engine::Json& json) {
    if (!json.is_structured())
        return;
    for (auto member = json.begin(); member != json.end(); ++member) {
        if (json.is_object() && member.key() == "password")
            *member = "******";
        else
            MaskPasswords(*member);
    }
}

} // namespace

JsonLoader::JsonLoader(QString path) : _path(std::move(path)) {
    Reload();
}

void JsonLoader::Reload() {
    auto loaded = Engine::ParseJsonObject(Utils::ReadAllText(_path).toUtf8());
    // A missing file is no cause for alarm; only one that exists and does not parse is marked for
    // keeping.
    _fileIsUnusable = !loaded && QFileInfo(_path).isFile();
    _data = loaded ? std::move(*loaded) : Engine::Json::object();
    LOG::Log(_path + " has been loaded!");
}

void JsonLoader::Save() {
    try {
        Write();
    } catch (const Engine::Error& error) {
        LOG::LogErr(error.what());
        return;
    }
    // The masking works on a copy, as it would otherwise wipe the passwords from the live
    // settings.
    Engine::Json masked = _data;
    MaskPasswords(masked);
    LOG::PrintVariable("jsonString", Engine::ToIndentedText(masked));
    LOG::Log(_path + " has been saved!");
}

void JsonLoader::Write() {
    // A file that did not load may still hold the operator's accounts, with one comma too many.
    const QString keptAs = _fileIsUnusable && QFile::exists(_path) ? Engine::SetAside(_path) : QString();
    try {
        Engine::WritePrivateFile(_path, ToString().toUtf8());
    } catch (const Engine::Error&) {
        // The new file could not be written, so the old one goes back to its place. The mark stays
        // set, and the next save tries again.
        if (!keptAs.isEmpty())
            QFile::rename(keptAs, _path);
        throw;
    }
    _fileIsUnusable = false;
    if (!keptAs.isEmpty()) {
        _keptAs = keptAs;
        LOG::LogWarn(_path + " could not be loaded, and is kept as " + keptAs);
    }
}

JsonToken JsonLoader::operator[](const QString& key) const {
    // The explicit token selects the read-only look-up, which does not add a member that is
    // absent.
    const JsonToken member = JsonToken(_data)[key];
    return member && member->is_object() ? member : JsonToken();
}

void JsonLoader::LogWrongType(const QString& paramName) const {
    LOG::LogErr(_path + " has no usable value for " + paramName);
}

} // namespace Quorvel::Common
