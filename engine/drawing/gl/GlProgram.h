#pragma once

#include "engine/drawing/Material.h"

#include <QHash>
#include <QOpenGLExtraFunctions>
#include <QOpenGLShaderProgram>

namespace Engine {

class GlArrays;

/// A pair of files from engine/drawing/shaders/, compiled and linked.
class GlProgram : private QOpenGLExtraFunctions {
public:
    /// Throws Error with the driver's message.
    GlProgram(const QString& vertexFile, const QString& fragmentFile, const QByteArrayList& keywords = {});

    void Bind() { _program.bind(); }

    /// A name that the shaders do not use is ignored.
    template <typename T>
    void Set(const QByteArray& name, const T& value) {
        _program.setUniformValue(Location(name), value);
    }

    /// False when a texture or a buffer among them is empty, so that there is nothing to draw from.
    bool SetValues(const QMap<QByteArray, ShaderValue>& values, GlArrays& arrays);

private:
    int Location(const QByteArray& name);
    bool SetValue(const QByteArray& name, const ShaderValue& value, GlArrays& arrays);

    QOpenGLShaderProgram _program;
    QHash<QByteArray, int> _locations;
    GLint _nextTextureUnit = 0;
    GLuint _nextBufferBinding = 0;
};

} // namespace Engine
