/*
 * Walks the tree of Qt Quick items and answers what is shown, what it reads and where it lies in
 * the scene. Rectangles are in scene coordinates, so those of different items can be compared and
 * intersected.
 */
#include "tests/support/window/ItemTree.h"

#include "engine/widgets/TextWidget.h"

namespace Testing {
namespace {

void Collect(QQuickItem& item, std::vector<QQuickItem*>& shown) {
    // Children keep an opacity of their own under a transparent parent, so the walk has to stop
    // here to leave the whole subtree out.
    if (!item.isVisible() || item.opacity() <= 0)
        return;
    item.ensurePolished();
    shown.push_back(&item);
    QList<QQuickItem*> children = item.childItems();
    // Siblings of equal z keep their order, in which Qt Quick paints them.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children)
        Collect(*child, shown);
}

} // namespace

std::vector<QQuickItem*> ShownItems(QQuickItem& root) {
    std::vector<QQuickItem*> shown;
    Collect(root, shown);
    return shown;
}

std::vector<QQuickItem*> Ancestors(const QQuickItem& item) {
    std::vector<QQuickItem*> ancestors;
    for (QQuickItem* ancestor = item.parentItem(); ancestor; ancestor = ancestor->parentItem())
        ancestors.push_back(ancestor);
    return ancestors;
}

QObject* WidgetOf(const QQuickItem& item) {
    return item.property("widget").value<QObject*>();
}

QString PlainText(const QQuickItem& item) {
    const auto* widget = qobject_cast<Engine::TextWidget*>(WidgetOf(item));
    return widget ? widget->Text() : item.property("text").toString();
}

QRectF SceneRect(const QQuickItem& item) {
    return item.mapRectToScene({0, 0, item.width(), item.height()});
}

QRectF Unclipped(const QQuickItem& item, QRectF sceneRect) {
    for (const QQuickItem* ancestor : Ancestors(item)) {
        // The topmost ancestor has no parent and stands for the window's bounds.
        if (ancestor->clip() || !ancestor->parentItem())
            sceneRect &= SceneRect(*ancestor);
    }
    return sceneRect;
}

} // namespace Testing
