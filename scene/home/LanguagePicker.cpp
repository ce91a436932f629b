/*
 * Passes the locale manager's nominal locale to QML by name, and a chosen name back to the
 * manager.
 */
#include "scene/home/LanguagePicker.h"

#include "Scripts/Common/Enum.h"
#include "Scripts/LocaleManager.h"

namespace Quorvel::Screens {

void LanguagePicker::Bind(LocaleManager& localeManager) {
    _localeManager = &localeManager;
    LocaleManager::LocaleChanged.AddListener(this, [this] { Q_EMIT chosenChanged(); });
}

QString LanguagePicker::Chosen() {
    return Common::EnumName(LocaleManager::GetNominalLocale());
}

void LanguagePicker::choose(const QString& name) {
    // The pointer is null until Bind has run, so Bind has to come before the first choice.
    _localeManager->SetNominalLocale(name);
}

} // namespace Quorvel::Screens
