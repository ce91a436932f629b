#pragma once

#include "engine/touch/TouchInput.h"

#include <QPointer>
#include <QQuickItem>

namespace Engine {

/// Reports fingers, mouse and wheel to a TouchInput. Lay it under the controls: a finger that begins on one of them
/// stays that control's, and never gets here.
class TouchArea : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::TouchInput* input READ Input WRITE SetInput NOTIFY inputChanged)

public:
    explicit TouchArea(QQuickItem* parent = nullptr);

    TouchInput* Input() const { return _input; }
    void SetInput(TouchInput* input);

Q_SIGNALS:
    void inputChanged();

protected:
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override { LiftAll(); }
    void mousePressEvent(QMouseEvent* event) override { Report(*event); }
    void mouseMoveEvent(QMouseEvent* event) override { Report(*event); }
    void mouseReleaseEvent(QMouseEvent* event) override { Report(*event); }
    void mouseUngrabEvent() override { LiftAll(); }
    void wheelEvent(QWheelEvent* event) override;

private:
    void Report(const QPointerEvent& event);
    void LiftAll();

    QPointer<TouchInput> _input;
};

} // namespace Engine
