// Stands before every shader.
precision highp float;
precision highp int;
precision highp sampler2D;

uniform mat4 ObjectToWorld;
uniform mat4 ObjectToClip;
uniform vec3 CameraPosition;
// In pixels.
uniform vec2 ViewSize;
// Pixels to the dp.
uniform float PixelRatio;

// A position that is clipped away.
const vec4 Nowhere = vec4(2.0, 2.0, 2.0, 1.0);

// The texel of item `index` in a row that GlArrays folds into lines of 256.
ivec2 FoldedTexel(int index) {
    return ivec2(index & 255, index >> 8);
}

vec4 Premultiplied(vec3 color, float opacity) {
    return vec4(color, 1.0) * clamp(opacity, 0.0, 1.0);
}
