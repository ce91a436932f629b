// Points have no normals to light. Darkening a pixel by how far it lies behind its neighbours brings out edges and
// slopes all the same.
layout(binding = 0) uniform sampler2D Colors;
layout(binding = 1) uniform sampler2D Depths;
uniform vec4 SkyColor;
uniform vec4 GroundColor;
uniform float Relief;

in float height;
out vec4 fragment;

// Even the deepest shadow keeps its colour.
const float Darkest = 0.55;

// Nearly in proportion to 1 / distance, and 0 where nothing was drawn.
float Nearness(ivec2 pixel) {
    return 1.0 - texelFetch(Depths, clamp(pixel, ivec2(0), textureSize(Depths, 0) - 1), 0).r;
}

void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    ivec2 reach = ivec2(2.0 * PixelRatio + 0.5, 0);
    float own = Nearness(pixel);
    vec4 around = vec4(Nearness(pixel + reach), Nearness(pixel - reach),
                       Nearness(pixel + reach.yx), Nearness(pixel - reach.yx));
    float behind = own > 0.0 ? dot(1.0 - own / max(around, own), vec4(0.25)) : 0.0;
    float shade = mix(Darkest, 1.0, 1.0 / (1.0 + Relief * behind));

    vec4 drawn = texelFetch(Colors, pixel, 0);
    fragment = vec4(drawn.rgb * shade + mix(GroundColor, SkyColor, height).rgb * (1.0 - drawn.a), 1.0);
}
