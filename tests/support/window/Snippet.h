#pragma once

#include <QQuickItem>
#include <QVariantMap>

#include <memory>

namespace Testing {

/// Puts a piece of QML into `window`, above the screens and under the dialogs, with the kit imported and `properties`
/// set. It must go before the window does. Throws Engine::Error when it does not load.
std::unique_ptr<QQuickItem> ShowSnippet(QQuickWindow& window, const QByteArray& qml, QVariantMap properties = {});

} // namespace Testing
