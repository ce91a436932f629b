#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

// What a class shows to QML, as typed properties that qmllint can check. Name each type with its namespace, and the
// class's base too: the type registrar does not look names up.

/// Follows Q_OBJECT in a class that QML may name but not create.
#define SCENE_TYPE                                                                                                     \
    QML_ELEMENT                                                                                                        \
    QML_UNCREATABLE("The scene makes it.")

/// A member, usually a widget, that the class holds by value. Further arguments go to its constructor.
#define SCENE_VALUE(Type, name, ...)                                                                                   \
    Q_PROPERTY(Type* name READ name##Address CONSTANT)                                                                 \
    Type* name##Address() {                                                                                            \
        return &name;                                                                                                  \
    }                                                                                                                  \
    Type name{__VA_ARGS__};

/// A pointer to something that the scene owns and wires before the creation step.
#define SCENE_REFERENCE(Type, name)                                                                                    \
    Q_PROPERTY(Type* name MEMBER name CONSTANT)                                                                        \
    Type* name = nullptr;
