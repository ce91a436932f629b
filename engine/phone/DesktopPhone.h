#pragma once

#include "engine/audio/Speaker.h"
#include "engine/phone/KeyStore.h"
#include "engine/phone/Phone.h"

namespace Engine {

/// A Linux desktop in the phone's place.
class DesktopPhone : public Phone {
public:
    /// $XDG_DATA_HOME/<application name>.
    static QString StandardDataFolder();

    /// The folder "assets" beside the executable's folder.
    static QString StandardAssetsFolder();

    explicit DesktopPhone(QString dataFolder = StandardDataFolder(), QString assetsFolder = StandardAssetsFolder());

    PlatformKind Platform() const override { return PlatformKind::Linux; }
    QString OperatingSystem() const override;
    QString DeviceIdentifier() const override;
    QLocale SystemLocale() const override { return QLocale::system(); }
    QString DataFolder() const override { return _dataFolder; }
    QString AssetsFolder() const override { return _assetsFolder; }
    std::int64_t FreeSpaceMiB() const override;
    Preferences& GetPreferences() override { return _preferences; }
    KeyStore& GetKeyStore() override { return _keyStore; }
    AndroidBridge* Android() override { return nullptr; }

    /// A desktop window does not rotate and is not paused in the background; sleep is its user's to decide.
    void SetDisplayPolicy(const DisplayPolicy&) override {}

    bool OpenUrl(const QUrl& url) final;
    bool OpenSystemSettings(const QString&) override { return false; }
    void PlaySound(const QString& filePath) override { _speaker.Play(filePath); }
    bool Share(const ShareRequest&) override { return false; }

protected:
    /// Opens a link whose scheme has been checked.
    virtual bool Launch(const QUrl& url);

private:
    QString _dataFolder;
    QString _assetsFolder;
    Preferences _preferences;
    KeyStore _keyStore;
    Speaker _speaker;
};

} // namespace Engine
