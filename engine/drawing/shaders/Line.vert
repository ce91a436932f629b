// A ribbon that faces the camera. Each point of the line comes twice, once for either edge.
uniform float _StartWidth;
uniform float _EndWidth;
uniform vec4 _StartColor;
uniform vec4 _EndColor;
// Numbers within the whole line: of this piece's first point, and of the line's last.
uniform float _FirstPoint;
uniform float _LastPoint;

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 direction;
out vec4 color;

const float LeastWidthInDp = 2.5;

void main() {
    float along = (_FirstPoint + float(gl_VertexID / 2)) / _LastPoint;
    vec3 toCamera = CameraPosition - position;
    float width = max(mix(_StartWidth, _EndWidth, along), LeastWidthInDp * PixelRatio * PixelAngle * length(toCamera));
    vec3 across = cross(direction, toCamera);
    across *= (float(gl_VertexID % 2) - 0.5) * width / max(length(across), 1e-12);
    color = vec4(mix(_StartColor, _EndColor, along).rgb, 1.0);
    gl_Position = ObjectToClip * vec4(position + across, 1.0);
}
