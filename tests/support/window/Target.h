#pragma once

#include <QString>

#include <functional>

class QObject;
class QQuickItem;

namespace Testing {

/// Says which item of the window is meant.
struct Target {
    /// The item whose `widget` this is.
    Target(const QObject& widget);
    Target(QString description, std::function<bool(const QQuickItem&)> matches);

    /// The same, but only inside `container`.
    Target In(const Target& container) const;

    QString description;
    std::function<bool(const QQuickItem&)> matches;
};

Target Named(const QString& objectName);

/// A label or a control that reads exactly `text`.
Target WithText(const QString& text);

} // namespace Testing
