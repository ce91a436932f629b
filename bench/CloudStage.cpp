/*
 * Prepares the app for the cloud benchmarks, and draws the same points with a minimal OpenGL
 * renderer for comparison. Fill writes FullCloud to a file and plays it back through Load, which
 * advances the app tick by tick. BareLoop uploads its points once, when it is built, and Paint
 * then only sets the matrix and draws, so both need the same current context.
 */
#include "bench/CloudStage.h"

#include "Scripts/Settings.h"

namespace Bench {

using namespace Quorvel;
using Render3D::DroxPoint;

const Testing::Points& FullCloud() {
    static const Testing::Points points = Testing::BuildingPoints(FullRing);
    return points;
}

CloudStage::CloudStage() {
    app.windows.home.TurnOff();
    app.windows.recordReplay.TurnOn();
    Start();
    Settings::viewMode = Types::ViewMode::FV;
    Camera().pixelSize = ViewSize;
}

int CloudStage::Load(const QString& file) {
    Render3D::CloudRender& feed = *app.view3d.cloudRender;
    feed.Reset();
    feed.filePath = file;
    int ticks = 0;
    // An empty path is not enough to stop, since points can still wait in the reader.
    for (; !feed.filePath.isEmpty() || feed.cloudReader.Count() > 0; ++ticks)
        Advance(0.1);
    return ticks;
}

void CloudStage::Fill(Render3D::CloudContainerType type) {
    Ring().SetContainerCount(0);
    Ring().cloudContainerType = type;
    Ring().SetPointCount(FullRing);
    Load(Testing::WritePcd(DataPath("Preview.pcd"), FullCloud()));
    Advance(0.5);
}

void CloudStage::Orbit() const {
    const Render3D::FingerEvent& rig = *app.view3d.fingerEvent;
    // One degree a call, applied to the offset from the focus, whose length a rotation keeps.
    const QQuaternion turn = QQuaternion::fromAxisAndAngle(Engine::Axis::Up, 1);
    app.view3d.fingerEvent->PlaceCamera(turn * (rig.cam->Position() - rig.focus->Position()));
}

BareLoop::BareLoop(Testing::Points points, std::uint32_t pointSize) : _count(static_cast<GLsizei>(points.size())) {
    initializeOpenGLFunctions();
    _program.addShaderFromSourceCode(QOpenGLShader::Vertex, R"(#version 310 es
        uniform mat4 toClip;
        uniform float size;
        layout(location = 0) in vec4 position;
        layout(location = 1) in vec4 bytes;
        out vec4 color;
        void main() { gl_Position = toClip * position; gl_PointSize = size; color = bytes; })");
    _program.addShaderFromSourceCode(QOpenGLShader::Fragment, R"(#version 310 es
        in highp vec4 color;
        out highp vec4 fragment;
        void main() { fragment = color; })");
    _program.bind();
    _program.setUniformValue("size", static_cast<float>(pointSize));

    // The points came by value, so they are rewritten in place without touching the caller's
    // cloud.
    for (DroxPoint& point : points) {
        const QVector3D place = Render3D::ToScenePosition(point.x, point.y, point.z);
        point = {place.x(), place.y(), place.z(), point.r, point.g, point.b};
    }
    _buffer.create();
    _buffer.bind();
    _buffer.allocate(points.data(), static_cast<int>(points.size() * sizeof(DroxPoint)));
}

void BareLoop::Paint(const Engine::Camera& camera) {
    _target.bind();
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    _program.bind();
    _program.setUniformValue("toClip", camera.Projection() * camera.WorldToCamera());
    _buffer.bind();
    _program.setAttributeBuffer(0, GL_FLOAT, 0, 3, sizeof(DroxPoint));
    // The bytes arrive normalised, so 255 reads as 1.0 in the shader.
    _program.setAttributeBuffer(1, GL_UNSIGNED_BYTE, DroxPoint::PositionSize, 4, sizeof(DroxPoint));
    for (const int location : {0, 1})
        _program.enableAttributeArray(location);
    glDrawArrays(GL_POINTS, 0, _count);
    for (const int location : {0, 1})
        _program.disableAttributeArray(location);
    // Waits for the drawing to end, as a timer around Paint would otherwise stop too early.
    glFinish();
}

} // namespace Bench
