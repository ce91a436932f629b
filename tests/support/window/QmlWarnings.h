#pragma once

#include <QtGlobal>

namespace Testing {

/// While it lives, a warning from QML, Qt Quick or an icon fails the running test.
class QmlWarnings {
public:
    QmlWarnings();
    ~QmlWarnings();
    Q_DISABLE_COPY_MOVE(QmlWarnings)
};

} // namespace Testing
