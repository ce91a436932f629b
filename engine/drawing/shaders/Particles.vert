// One point for each texel of the two maps. Colours are blue first; a position whose w is 0 was never written.
uniform sampler2D PositionMap;
uniform sampler2D ColorMap;
uniform uint PixelSize;
uniform float ParticleTransparency;

out vec4 color;

void main() {
    ivec2 texel = FoldedTexel(gl_VertexID);
    vec4 position = texelFetch(PositionMap, texel, 0);
    color = Premultiplied(texelFetch(ColorMap, texel, 0).bgr, ParticleTransparency);
    gl_Position = position.w > 0.0 ? ObjectToClip * position : Nowhere;
    gl_PointSize = max(float(PixelSize) * PixelRatio, 1.0);
}
