#pragma once

#include "engine/widgets/WindowWidget.h"

namespace Quorvel {
class LocaleManager;
}

namespace Quorvel::Screens {

/// The choice of language. Its rows are the names of NominalLocaleType's enumerators.
class LanguagePicker : public QObject, public Engine::Lifetime {
    Q_OBJECT
    SCENE_TYPE
    Q_PROPERTY(QString chosen READ Chosen NOTIFY chosenChanged)

public:
    SCENE_VALUE(Engine::WindowWidget, window)

    void Bind(LocaleManager& localeManager);

    static QString Chosen();
    Q_INVOKABLE void choose(const QString& name);

Q_SIGNALS:
    void chosenChanged();

private:
    LocaleManager* _localeManager = nullptr;
};

} // namespace Quorvel::Screens
