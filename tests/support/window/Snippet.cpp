/*
 * Compiles a piece of QML in the window's own engine and hands the resulting item to the caller,
 * who owns it.
 */
#include "tests/support/window/Snippet.h"

#include "engine/core/Error.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

namespace Testing {

std::unique_ptr<QQuickItem> ShowSnippet(QQuickWindow& window, const QByteArray& qml, QVariantMap properties) {
    QQmlComponent component(qmlEngine(&window));
    component.setData("import QtQuick\nimport QtQuick.Layouts\nimport Quorvel\n" + qml, QUrl("qrc:/Snippet.qml"));
    // Passed as an initial property, the parent is there when the bindings are first evaluated. It
    // is a visual parent and does not delete the item.
    properties["parent"] = QVariant::fromValue(window.findChild<QQuickItem*>("screens"));
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties)));
    if (!item)
        throw Engine::Error(component.errorString());
    return item;
}

} // namespace Testing
