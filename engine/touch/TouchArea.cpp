/*
 * Turns Qt's pointer and wheel events into calls on a TouchInput; without one they have no effect.
 */
#include "engine/touch/TouchArea.h"

namespace Engine {
namespace {

constexpr int MouseId = -1;

} // namespace

TouchArea::TouchArea(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptTouchEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

void TouchArea::SetInput(TouchInput* input) {
    if (std::exchange(_input, input) != input)
        Q_EMIT inputChanged();
}

void TouchArea::touchEvent(QTouchEvent* event) {
    if (event->type() == QEvent::TouchCancel)
        LiftAll();
    else
        Report(*event);
}

void TouchArea::wheelEvent(QWheelEvent* event) {
    // One step of an ordinary wheel, 120 units in Qt, gives 1, and finer devices give fractions.
    if (_input)
        _input->TurnWheel(static_cast<float>(event->angleDelta().y()) / int{QWheelEvent::DefaultDeltasPerStep});
}

void TouchArea::Report(const QPointerEvent& event) {
    if (!_input)
        return;
    for (const QEventPoint& point : event.points()) {
        // A touch event does not count as single-point even with one finger down, so MouseId is
        // left to the mouse.
        const int id = event.isSinglePointEvent() ? MouseId : point.id();
        // Qt's y grows downwards and is flipped here: in an area 100 high, 30 becomes 70.
        _input->Touch(id, QVector2D(QPointF(point.position().x(), height() - point.position().y())));
        if (point.state() == QEventPoint::Released)
            _input->Lift(id);
    }
}

void TouchArea::LiftAll() {
    if (_input)
        _input->LiftAll();
}

} // namespace Engine
