#pragma once

#include "Scripts/LocaleTypes.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class StringTable;
} // namespace Engine

namespace Quorvel {

/// Chooses the language, fixed by the user or following the phone, and translates the app's texts into it.
class LocaleManager : public Engine::Component {
public:
    using Tables = std::vector<std::shared_ptr<Engine::StringTable>>;

    /// In the order of ActualLocaleType.
    Tables StringTables = LoadShippedTables();

    static inline Tables sStringTables;
    static inline int localeId = 0;

    /// Raised once a language is in force, for texts that were composed in the one before.
    static inline Engine::Event<> LocaleChanged;

    /// The key's translation; without one the default, and without that the key.
    /// Mark a key that gets here through a variable with QT_TR_NOOP, so that tools/translations checks it.
    static QString tr(const QString& key, const std::optional<QString>& defaultText = std::nullopt);

    /// Of the table in force, such as "zh_TW"; empty without one.
    static QString LanguageCode();

    static NominalLocaleType GetNominalLocale();
    static ActualLocaleType GetActualLocaleType();
    static ActualLocaleType ToActualLocale(NominalLocaleType nominalLocaleType);

    /// Stores the choice and applies it.
    void SetNominalLocale(NominalLocaleType nominalLocaleType);

    /// By the picker's row: 1 follows the phone, 2 is English, and so on.
    void SetNominalLocale(int nominalLocaleIndex);

    void SetNominalLocale(const QString& enumeratorName);

    /// Applies a language without storing it.
    void SetLocale(ActualLocaleType localeType);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static Tables LoadShippedTables();

    Engine::Task<> TimerLocaleChanged();
    Engine::Task<> DelaySetLocale(ActualLocaleType localeType);

    bool _initialised = false;
};

} // namespace Quorvel
