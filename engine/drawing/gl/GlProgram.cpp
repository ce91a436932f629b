/*
 * Builds a shader program from two resource files and feeds it values by name. SetValues hands
 * each value to SetValue, which sends textures and buffers through GlArrays and gives them units
 * and bindings, and sets the rest as plain uniforms. The program must be bound before any value is
 * set, as uniforms go to the current program.
 */
#include "engine/drawing/gl/GlProgram.h"

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/drawing/gl/GlArrays.h"

namespace Engine {
namespace {

// The version must come first, and the keywords come before the prelude so that both it and the
// file can test them. The #line makes the driver's messages count lines from the start of the file
// itself.
QByteArray Source(const QString& file, const QByteArrayList& keywords) {
    QByteArray source = "#version 310 es\n";
    for (const QByteArray& keyword : keywords)
        source += "#define " + keyword + '\n';
    return source + ReadFile(":/shaders/Prelude.glsl").value() + "#line 1\n" + ReadFile(":/shaders/" + file).value();
}

} // namespace

GlProgram::GlProgram(const QString& vertexFile, const QString& fragmentFile, const QByteArrayList& keywords) {
    initializeOpenGLFunctions();
    if (!_program.addShaderFromSourceCode(QOpenGLShader::Vertex, Source(vertexFile, keywords)) ||
        !_program.addShaderFromSourceCode(QOpenGLShader::Fragment, Source(fragmentFile, keywords)) || !_program.link())
        throw Error(Format("The driver refused {0}: {1}", vertexFile, _program.log().trimmed()));
}

// Numbering starts afresh for every call. QMap goes through its keys in order, so of two buffers
// named _A and _B, _A gets binding 0 and _B gets 1.
bool GlProgram::SetValues(const QMap<QByteArray, ShaderValue>& values, GlArrays& arrays) {
    _nextTextureUnit = 0;
    _nextBufferBinding = 0;
    for (const auto& [name, value] : values.asKeyValueRange()) {
        if (!SetValue(name, value, arrays))
            return false;
    }
    return true;
}

// A name the program lacks is remembered too, as -1, which OpenGL ignores when a uniform is set.
int GlProgram::Location(const QByteArray& name) {
    const auto known = _locations.constFind(name);
    return known != _locations.cend() ? *known : *_locations.insert(name, _program.uniformLocation(name));
}

bool GlProgram::SetValue(const QByteArray& name, const ShaderValue& value, GlArrays& arrays) {
    const auto set = [&]<typename T>(const T& held) {
        if constexpr (std::same_as<T, TexelRow>) {
            if (held.texels.IsEmpty())
                return false;
            glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + _nextTextureUnit));
            arrays.BindTexture(held);
            Set(name, _nextTextureUnit++);
        } else if constexpr (std::same_as<T, GpuData>) {
            if (held.IsEmpty())
                return false;
            // OpenGL ES fixes the bindings in the shader, which numbers its buffers in the order of their names.
            glBindBufferBase(GL_SHADER_STORAGE_BUFFER, _nextBufferBinding++,
                             arrays.BindBuffer(GL_SHADER_STORAGE_BUFFER, held));
        } else if constexpr (std::same_as<T, unsigned>) {
            // OpenGL rejects a signed value for a uint uniform, so this type has its own call.
            glUniform1ui(Location(name), held);
        } else {
            Set(name, held);
        }
        return true;
    };
    return std::visit(set, value);
}

} // namespace Engine
