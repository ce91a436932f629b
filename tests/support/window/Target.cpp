/*
 * Builds predicates over items, each with a description for error messages. In combines two
 * targets into a new one that holds copies of both predicates, so its container may be a
 * temporary.
 */
#include "tests/support/window/Target.h"

#include "tests/support/window/ItemTree.h"

namespace Testing {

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
                // The search begins at the parent, so an item is not inside itself, and it accepts
                // a container at any depth.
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
    return {"the text \"" + text + '"', [text](const QQuickItem& item) { return PlainText(item) == text; }};
}

} // namespace Testing
