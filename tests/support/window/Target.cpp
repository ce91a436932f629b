#include "tests/support/window/Target.h"

#include "engine/widgets/TextWidget.h"

#include <QQuickItem>

namespace Testing {
namespace {

QObject* WidgetOf(const QQuickItem& item) {
    return item.property("widget").value<QObject*>();
}

} // namespace

Target::Target(const QObject& widget)
    : Target(QString("the item of a ") + widget.metaObject()->className(),
             [&widget](const QQuickItem& item) { return WidgetOf(item) == &widget; }) {}

Target::Target(QString description, std::function<bool(const QQuickItem&)> matches)
    : description(std::move(description)), matches(std::move(matches)) {}

Target Target::In(const Target& container) const {
    return {description + " in " + container.description,
            [inner = matches, outer = container.matches](const QQuickItem& item) {
                if (!inner(item))
                    return false;
                const QQuickItem* ancestor = item.parentItem();
                while (ancestor && !outer(*ancestor))
                    ancestor = ancestor->parentItem();
                return ancestor != nullptr;
            }};
}

Target Named(const QString& objectName) {
    return {"the item named " + objectName,
            [objectName](const QQuickItem& item) { return item.objectName() == objectName; }};
}

Target WithText(const QString& text) {
    return {"the text \"" + text + '"', [text](const QQuickItem& item) {
                const auto* widget = qobject_cast<Engine::TextWidget*>(WidgetOf(item));
                return (widget ? widget->Text() : item.property("text").toString()) == text;
            }};
}

} // namespace Testing
