#include "Scripts/LocaleManager.h"

#include "Scripts/Common/Log.h"
#include "Scripts/Settings.h"
#include "engine/core/StringTable.h"
#include "engine/phone/Phone.h"
#include "engine/tasks/Waits.h"

namespace Quorvel {
namespace {

constexpr char NominalLocaleKey[] = "NominalLocaleType";

ActualLocaleType FromSystem(const QLocale& locale) {
    using enum ActualLocaleType;
    switch (locale.language()) {
    case QLocale::Chinese:
        return locale.script() == QLocale::TraditionalHanScript ? ChineseTraditional : ChineseSimplified;
    case QLocale::Spanish: return Spanish;
    case QLocale::French: return French;
    case QLocale::Russian: return Russian;
    case QLocale::Japanese: return Japanese;
    case QLocale::Portuguese: return Portuguese;
    case QLocale::Korean: return Korean;
    default: return English;
    }
}

Engine::StringTable* CurrentTable() {
    const auto index = static_cast<std::size_t>(LocaleManager::localeId);
    return index < LocaleManager::sStringTables.size() ? LocaleManager::sStringTables[index].get() : nullptr;
}

} // namespace

LocaleManager::Tables LocaleManager::LoadShippedTables() {
    const QString folder = Engine::Phone::Current().AssetsFolder() + "/translations/";
    Tables tables;
    for (const char* language : {"en", "zh_CN", "zh_TW", "es", "fr", "ru", "ja", "pt", "ko"})
        tables.push_back(std::make_shared<Engine::StringTable>(folder + language + ".qm"));
    return tables;
}

void LocaleManager::OnCreate() {
    sStringTables = StringTables;
    _initialised = true;
}

void LocaleManager::OnDestroy() {
    sStringTables.clear();
    localeId = 0;
    LocaleChanged.RemoveAllListeners();
}

QString LocaleManager::tr(const QString& key, const std::optional<QString>& defaultText) {
    const Engine::StringTable* table = CurrentTable();
    if (const auto text = table ? table->Find(key) : std::nullopt)
        return *text;
    LOG::Trace("no key=" + key);
    return defaultText.value_or(key);
}

QString LocaleManager::LanguageCode() {
    const Engine::StringTable* table = CurrentTable();
    return table ? table->language() : QString();
}

NominalLocaleType LocaleManager::GetNominalLocale() {
    int stored = qToUnderlying(NominalLocaleType::FollowSystem);
    if (Settings::userConfig)
        Settings::userConfig->GetParam(NominalLocaleKey, &stored);
    return NominalLocaleType{stored};
}

ActualLocaleType LocaleManager::GetActualLocaleType() {
    return ToActualLocale(GetNominalLocale());
}

ActualLocaleType LocaleManager::ToActualLocale(NominalLocaleType nominalLocaleType) {
    if (nominalLocaleType == NominalLocaleType::FollowSystem)
        return FromSystem(Engine::Phone::Current().SystemLocale());
    return ActualLocaleType{qToUnderlying(nominalLocaleType)};
}

void LocaleManager::SetNominalLocale(NominalLocaleType nominalLocaleType) {
    LOG_VARIABLE(nominalLocaleType);
    Settings::Store(NominalLocaleKey, nominalLocaleType);
    StopAllTasks();
    StartTask(TimerLocaleChanged());
}

void LocaleManager::SetNominalLocale(int nominalLocaleIndex) {
    const auto choices = Common::EnumValues<NominalLocaleType>();
    SetNominalLocale(choices[std::clamp(nominalLocaleIndex, 1, static_cast<int>(choices.size())) - 1]);
}

void LocaleManager::SetNominalLocale(const QString& enumeratorName) {
    if (const auto choice = Common::ParseEnum<NominalLocaleType>(enumeratorName))
        SetNominalLocale(*choice);
    else
        LOG::LogWarn("There is no locale named " + enumeratorName);
}

void LocaleManager::SetLocale(ActualLocaleType localeType) {
    StartTask(DelaySetLocale(localeType));
}

Engine::Task<> LocaleManager::TimerLocaleChanged() {
    std::optional<QLocale> notedSystemLocale;
    while (true) {
        const NominalLocaleType nominal = GetNominalLocale();
        if (const QLocale systemLocale = Engine::Phone::Current().SystemLocale(); systemLocale != notedSystemLocale) {
            const ActualLocaleType actual = ToActualLocale(nominal);
            SetLocale(actual);
            LOG::LogWarn(Engine::Format("nominalLocaleType={0}, actualLocaleType={1}", nominal, actual));
            notedSystemLocale = systemLocale;
        }
        if (nominal != NominalLocaleType::FollowSystem)
            co_return;
        co_await Engine::Seconds(1);
    }
}

Engine::Task<> LocaleManager::DelaySetLocale(ActualLocaleType localeType) {
    localeId = qToUnderlying(localeType);
    LOG_VARIABLE(localeId);
    while (!_initialised)
        co_await Engine::NextFrame();

    if (Engine::StringTable* table = CurrentTable()) {
        table->Select();
        LocaleChanged.Invoke();
    } else {
        LOG::Trace(Engine::Format("illegal localeID={0}!", localeId));
    }
}

} // namespace Quorvel
