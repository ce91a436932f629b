// Rounds off the ends of a segment of Line.vert.
in vec4 color;
in vec2 fromStart;
flat in float segmentLength;
out vec4 fragment;

void main() {
    float beyond = max(-fromStart.x, fromStart.x - segmentLength);
    if (beyond > 0.0 && beyond * beyond + fromStart.y * fromStart.y > 1.0)
        discard;
    fragment = color;
}
