#pragma once

#include <QQuickItem>

#include <vector>

namespace Testing {

/// The items under `root` that can be seen, with their layouts brought up to date, from the bottom one to the top one.
std::vector<QQuickItem*> ShownItems(QQuickItem& root);

/// The item's parent, its parent's parent and so on.
std::vector<QQuickItem*> Ancestors(const QQuickItem& item);

QObject* WidgetOf(const QQuickItem& item);

/// What a label or a control reads, without markup.
QString PlainText(const QQuickItem& item);

QRectF SceneRect(const QQuickItem& item);

/// What the window and the clipping ancestors of `item` leave of `sceneRect`.
QRectF Unclipped(const QQuickItem& item, QRectF sceneRect);

inline bool IsText(const QQuickItem& item) {
    return item.inherits("QQuickText");
}

inline bool IsButton(const QQuickItem& item) {
    return item.inherits("QQuickAbstractButton");
}

inline bool IsFlickable(const QQuickItem& item) {
    return item.inherits("QQuickFlickable");
}

} // namespace Testing
