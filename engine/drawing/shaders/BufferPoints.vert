// One point for each record of a storage buffer: three floats of position and a packed colour, blue first.
uniform mat4 _Transform;
// Mid grey leaves the colours as they are.
uniform vec4 _Tint;
uniform float _PointSize;
uniform float _PointTransparency;

#ifndef _COMPUTE_BUFFER
#error The points have no other source.
#endif

layout(std430, binding = 0) readonly buffer _PointBuffer {
    uvec4 records[];
};

out vec4 color;

// Black at the origin.
const uvec4 NeverWritten = uvec4(0u, 0u, 0u, 0x01000000u);

// Three channels, and in the high byte the scale that they share.
vec3 DecodeColor(uint bits) {
    vec4 bytes = unpackUnorm4x8(bits);
    return bytes.xyz * bytes.w * 16.0;
}

void main() {
    uvec4 record = records[gl_VertexID];
    vec4 position = _Transform * vec4(uintBitsToFloat(record.xyz), 1.0);
    color = Premultiplied(DecodeColor(record.w).bgr * _Tint.rgb * 2.0, _PointTransparency);
    gl_Position = record != NeverWritten ? ObjectToClip * position : Nowhere;
    gl_PointSize = max(_PointSize * PixelRatio, 1.0);
}
