#pragma once

#include "engine/phone/Preferences.h"

#include <QLocale>
#include <QString>
#include <QUrl>

#include <cstdint>

namespace Engine {

class AndroidBridge;
class KeyStore;

enum class PlatformKind { Android, IPhone, MacOS, Linux };

QString ToString(PlatformKind platform);

struct DisplayPolicy {
    int targetFrameRate = 0;
    bool landscapeOnly = false;
    bool neverSleep = false;
    bool runInBackground = false;

    bool operator==(const DisplayPolicy&) const = default;
};

struct ShareRequest {
    QString filePath;
    QString mimeType;
    QString subject;
    QString text;
    QString chooserTitle;
};

/// What the app runs on, chosen once in main(). Platform branches ask it at run time, so that every branch is
/// compiled and tested everywhere.
class Phone {
public:
    virtual ~Phone() = default;

    static Phone& Current();

    virtual PlatformKind Platform() const = 0;
    virtual QString OperatingSystem() const = 0;
    virtual QString DeviceIdentifier() const = 0;
    virtual QLocale SystemLocale() const = 0;

    /// The app's private, lasting folder. It exists.
    virtual QString DataFolder() const = 0;

    /// The shipped, read-only files.
    virtual QString AssetsFolder() const = 0;

    virtual std::int64_t FreeSpaceMiB() const = 0;

    virtual Preferences& GetPreferences() = 0;
    virtual KeyStore& GetKeyStore() = 0;

    /// None on any other platform.
    virtual AndroidBridge* Android() = 0;

    virtual void SetDisplayPolicy(const DisplayPolicy& policy) = 0;

    /// Hands an http, https, tel or mailto link to the app that serves it. False for any other, or when none does.
    virtual bool OpenUrl(const QUrl& url) = 0;

    /// Opens the system's settings screen for an Android intent action. False where there is none.
    virtual bool OpenSystemSettings(const QString& action) = 0;

    /// Starts to play a WAV file. Without an audio device it does nothing.
    virtual void PlaySound(const QString& filePath) = 0;

    /// False where there is no share sheet.
    virtual bool Share(const ShareRequest& request) = 0;
};

} // namespace Engine
