// The least that a Qt Quick program can be, against which the app's start is measured.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine qml;
    qml.loadData("import QtQuick; Window { width: 1280; height: 720; visible: true }");
    return QGuiApplication::exec();
}
