/*
 * Puts a message handler in front of the current one for the lifetime of a QmlWarnings, and turns
 * warnings of the interface into test failures. The former handler sits in one global, so only one
 * QmlWarnings may live at a time.
 */
#include "tests/support/window/QmlWarnings.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace Testing {
namespace {

QtMessageHandler previousHandler = nullptr;

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    static const QRegularExpression fromInterface(R"(\.qml|\.svg|^(qml|js|qt\.qml|qt\.quick)|QQuick|QQml)");
    // Category and file are searched along with the message, as the text alone may not tell its
    // origin.
    const QString line = QString("%1 %2 %3").arg(context.category, context.file, message);
    if (type != QtDebugMsg && type != QtInfoMsg && line.contains(fromInterface))
        ADD_FAILURE() << "QML warning: " << message.toStdString();
    else if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

QmlWarnings::QmlWarnings() {
    previousHandler = qInstallMessageHandler(Handle);
}

QmlWarnings::~QmlWarnings() {
    qInstallMessageHandler(previousHandler);
}

} // namespace Testing
