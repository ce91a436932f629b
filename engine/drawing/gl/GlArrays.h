#pragma once

#include "engine/drawing/DataTexture.h"

#include <QOpenGLExtraFunctions>

#include <unordered_map>

namespace Engine {

/// The GPU's copies of the arrays that are being drawn. Each is uploaded once, and kept while every picture uses it.
class GlArrays : private QOpenGLExtraFunctions {
public:
    GlArrays();
    ~GlArrays();
    Q_DISABLE_COPY_MOVE(GlArrays)

    /// Binds the array's buffer to `target`, and returns it.
    GLuint BindBuffer(GLenum target, const GpuData& data);

    /// Binds the row's texture to the active unit. The row is folded into a block: phones need not take more than
    /// 2048 texels a side, and drivers pad a single row to four.
    void BindTexture(const TexelRow& row);

    /// Frees what has not been bound since the last call.
    void Sweep();

private:
    struct Copy {
        /// Held, so that no other array can take its address.
        GpuData data;
        GLuint buffer = 0;
        GLuint texture = 0;
        bool used = false;
    };

    Copy& Use(const GpuData& data);
    void UploadTexels(const TexelRow& row);
    void Free(const Copy& copy);

    std::unordered_map<const void*, Copy> _copies;
};

} // namespace Engine
