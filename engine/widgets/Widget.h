#pragma once

#include "engine/core/Lifetime.h"
#include "engine/scene/SceneProperties.h"

#include <QColor>
#include <QObject>

namespace Engine {

/// The state of one element of the interface. Components hold and drive widgets; QML shows them and reports input.
/// A plain Widget stands for a group of elements.
class Widget : public QObject, public Lifetime {
    Q_OBJECT
    SCENE_TYPE
    Q_PROPERTY(bool visible READ IsVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool interactable READ IsInteractable NOTIFY interactableChanged)
    Q_PROPERTY(float opacity READ Opacity NOTIFY opacityChanged)
    Q_PROPERTY(QColor color READ Color NOTIFY colorChanged)
    Q_PROPERTY(bool hasColor READ HasColor NOTIFY colorChanged)

public:
    // Two switches, so that two rules can hide a widget without knowing of each other.
    bool IsActive() const { return _active; }
    void SetActive(bool active) { Change(_active, active, &Widget::visibleChanged); }
    bool IsShown() const { return _shown; }
    void SetShown(bool shown) { Change(_shown, shown, &Widget::visibleChanged); }
    bool IsVisible() const { return _active && _shown; }

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { Change(_interactable, interactable, &Widget::interactableChanged); }

    float Opacity() const { return _opacity; }
    void SetOpacity(float opacity) { Change(_opacity, opacity, &Widget::opacityChanged); }

    /// Until a colour is set, the theme's applies.
    bool HasColor() const { return _color.isValid(); }
    QColor Color() const { return _color; }
    void SetColor(const QColor& color) { Change(_color, color, &Widget::colorChanged); }

Q_SIGNALS:
    void visibleChanged();
    void interactableChanged();
    void opacityChanged();
    void colorChanged();

protected:
    bool AcceptsInput() const { return IsVisible() && _interactable; }

    /// Signals only a real change, so that a loop that rewrites the same state repaints nothing.
    template <typename T, typename Self>
    bool Change(T& field, const T& value, void (Self::*changed)()) {
        if (field == value)
            return false;
        field = value;
        (static_cast<Self*>(this)->*changed)();
        return true;
    }

private:
    bool _active = true;
    bool _shown = true;
    bool _interactable = true;
    float _opacity = 1;
    QColor _color;
};

} // namespace Engine
