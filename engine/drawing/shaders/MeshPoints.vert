// One point for each vertex. Colours are blue first; a vertex whose alpha is 0 was never written.
uniform float _PointSize;
uniform float _PointTransparency;

layout(location = 0) in vec3 position;
layout(location = 2) in vec4 vertexColor;
out vec4 color;

void main() {
    color = Premultiplied(vertexColor.bgr, _PointTransparency);
    gl_Position = vertexColor.a > 0.0 ? ObjectToClip * vec4(position, 1.0) : Nowhere;
    gl_PointSize = max(_PointSize * PixelRatio, 1.0);
}
