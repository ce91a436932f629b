// A band of steady width on screen. Six vertices a segment make a rectangle that reaches half the width beyond either
// end, which Line.frag rounds off: the ends of two segments then meet in a round join.
uniform sampler2D _Points;
// In dp. One for the whole line, as the rounding of Line.frag takes both ends of a segment to be equally wide.
uniform float _Width;
uniform vec4 _StartColor;
uniform vec4 _EndColor;
// Numbers within the whole line: of this piece's first point, and of the line's last.
uniform float _FirstPoint;
uniform float _LastPoint;

out vec4 color;
// Where the vertex lies from the segment's start, in half widths: along it and across it.
out vec2 fromStart;
flat out float segmentLength;

const float LeastWidthInDp = 2.5;
// Of each corner of the two triangles: which end of the segment, and which side of it.
const ivec2 Corners[6] = ivec2[6](ivec2(0, -1), ivec2(1, -1), ivec2(1, 1), ivec2(0, -1), ivec2(1, 1), ivec2(0, 1));

vec4 PointToClip(int point) {
    return ObjectToClip * vec4(texelFetch(_Points, FoldedTexel(point), 0).xyz, 1.0);
}

// How far in front of the near plane.
float InFront(vec4 clip) {
    return clip.z + clip.w;
}

void main() {
    int segment = gl_VertexID / 6;
    ivec2 corner = Corners[gl_VertexID % 6];
    vec4 start = PointToClip(segment);
    vec4 end = PointToClip(segment + 1);
    if (InFront(start) < 0.0 && InFront(end) < 0.0) {
        gl_Position = Nowhere;
        return;
    }
    // Cut off what lies behind the near plane before anything is divided by w, so that a segment which passes by the
    // camera stays a band and never turns inside out.
    if (InFront(start) < 0.0)
        start = mix(start, end, InFront(start) / (InFront(start) - InFront(end)));
    else if (InFront(end) < 0.0)
        end = mix(end, start, InFront(end) / (InFront(end) - InFront(start)));

    vec2 toPixels = 0.5 * ViewSize;
    vec2 startPixel = start.xy / start.w * toPixels;
    vec2 endPixel = end.xy / end.w * toPixels;
    float span = distance(startPixel, endPixel);
    // A segment seen end on is a dot, whichever way it is drawn.
    vec2 along = span > 1e-3 ? (endPixel - startPixel) / span : vec2(1.0, 0.0);

    float share = (_FirstPoint + float(segment + corner.x)) / _LastPoint;
    float halfWidth = 0.5 * PixelRatio * max(_Width, LeastWidthInDp);
    segmentLength = span / halfWidth;
    fromStart = vec2(corner.x == 0 ? -1.0 : segmentLength + 1.0, float(corner.y));

    vec4 place = corner.x == 0 ? start : end;
    vec2 pixel = (corner.x == 0 ? startPixel : endPixel) + halfWidth * (float(corner.x * 2 - 1) * along +
                                                                         float(corner.y) * vec2(-along.y, along.x));
    color = vec4(mix(_StartColor, _EndColor, share).rgb, 1.0);
    // Divided already, so that the rounding above is kept straight across the screen.
    gl_Position = vec4(pixel / toPixels, place.z / place.w, 1.0);
}
